// SPDX-License-Identifier: GPL-3.0-or-later
#include "tankoptions.h"

#include "options.h"
#include "strapping.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <cmath>
#include <utility>

namespace TankOptions {

// The descriptions are shown nowhere (the help is CommandLine's), and are not translated.
const QCommandLineOption kLength({QStringLiteral("l"), QStringLiteral("longitud")},
                                 QStringLiteral("longitud en metros"), QStringLiteral("L"));
const QCommandLineOption kDiameter({QStringLiteral("d"), QStringLiteral("diametro")},
                                   QStringLiteral("diámetro en centímetros"), QStringLiteral("D"));
const QCommandLineOption kHeads({QStringLiteral("f"), QStringLiteral("fondos")},
                                QStringLiteral("forma de los fondos"), QStringLiteral("TIPO"));
const QCommandLineOption kDepth(QStringLiteral("profundidad"),
                                QStringLiteral("profundidad de cada fondo, en centímetros"),
                                QStringLiteral("CM"));
const QCommandLineOption kSlope({QStringLiteral("i"), QStringLiteral("inclinacion")},
                                QStringLiteral("inclinación en tanto por ciento"),
                                QStringLiteral("P"));
const QCommandLineOption kDipPoint(QStringLiteral("punto"),
                                   QStringLiteral("punto de medida, en metros desde el fondo "
                                                  "izquierdo"),
                                   QStringLiteral("M"));

namespace {
using core::Heads;

// The name as typed, with its accents taken off: "Klöpper" and "cónico" are welcome.
QString plain(const QString &typed)
{
    QString text = typed.trimmed().toLower().normalized(QString::NormalizationForm_D);
    text.remove(QRegularExpression(QStringLiteral("\\p{Mn}")));
    return text;
}

std::optional<Heads> headsFrom(const QCommandLineParser &parser, QString &refusal)
{
    if (!parser.isSet(kHeads)) {
        return Heads::Hemispherical;
    }
    const QString typed = parser.value(kHeads);
    if (const auto heads = core::headsNamed(plain(typed).toStdString())) {
        return heads;
    }
    //: %1 is the option -f (--fondos), %2 the list of its values (words to type as they are), %3
    //: what the user typed.
    refusal = QCoreApplication::translate("TankOptions", "%1 debe ser uno de %2, no «%3»")
                  .arg(Options::name(kHeads), QString::fromStdString(core::headsWords(", ")),
                       Options::shown(typed));
    return std::nullopt;
}

// The head's depth, in metres, when the shape takes one: -1 for the shape's own.
std::optional<long double> depthFrom(const QCommandLineParser &parser, Heads heads,
                                     long double diameter, QString &refusal)
{
    const core::DepthRule rule = core::headsKind(heads).depth;
    const bool needed = rule == core::DepthRule::Required;
    const bool taken = rule != core::DepthRule::Implied;
    if (!parser.isSet(kDepth) && !needed) {
        return -1;
    }
    if (!taken) {
        //: %1 is the heads' name as typed on the command line (plano, klopper...), %2 the option
        //: --profundidad.
        refusal = QCoreApplication::translate(
                      "TankOptions", "esos fondos (%1) tienen su propia profundidad: quite %2")
                      .arg(headsName(heads), Options::name(kDepth));
        return std::nullopt;
    }
    const long double radiusCm = diameter * 50;
    const bool cap = heads == Heads::SphericalCap;
    const QString takes =
        //: What --profundidad takes for a spherical cap, in "falta la opción %1: %2" and "%1 debe
        //: ser %2, no «%3»" (context Options); %1 is the radius in centimetres.
        cap ? QCoreApplication::translate("TankOptions",
                                          "la profundidad de cada fondo en centímetros, un número "
                                          "mayor que 0 y no mayor que el radio, %1")
                  .arg(double(radiusCm))
            //: What --profundidad takes, in "falta la opción %1: %2" and "%1 debe ser %2, no
            //: «%3»" (context Options).
            : QCoreApplication::translate(
                  "TankOptions",
                  "la profundidad de cada fondo en centímetros, un número mayor que 0");
    const auto depth = Options::number(
        parser, {kDepth, takes, [&](long double v) { return v > 0 && (!cap || v <= radiusCm); }},
        refusal);
    return depth ? std::optional(depth->value / 100) : std::nullopt;
}
} // namespace

QList<QCommandLineOption> all()
{
    return {kLength, kDiameter, kHeads, kDepth, kSlope, kDipPoint};
}

QString headsName(Heads heads)
{
    return QString::fromStdString(std::string(core::headsKind(heads).word));
}

std::optional<Chosen> read(const QCommandLineParser &parser, QString &refusal)
{
    const auto length =
        Options::number(parser,
                        {kLength,
                         //: What -l (--longitud) takes, in "falta la opción %1: %2" and "%1 debe
                         //: ser %2, no «%3»" (context Options).
                         QCoreApplication::translate(
                             "TankOptions", "la longitud en metros, un número no menor que 0"),
                         [](long double v) { return v >= 0 && v < 1e12L; }},
                        refusal);
    const auto diameter =
        length
            ? Options::number(parser,
                              {kDiameter,
                               //: What -d (--diametro) takes, in "falta la opción %1: %2" and
                               //: "%1 debe ser %2, no «%3»" (context Options).
                               QCoreApplication::translate("TankOptions",
                                                           "el diámetro interior en centímetros, "
                                                           "un número mayor que 0"),
                               [](long double v) { return v > 0 && v < 1e12L; }},
                              refusal)
            : std::nullopt;
    const auto heads = diameter ? headsFrom(parser, refusal) : std::nullopt;
    if (!heads) {
        return std::nullopt;
    }
    Chosen c;
    c.tank.length = length->value;
    c.tank.diameter = diameter->value / 100;
    c.tank.heads = *heads;
    const auto depth = depthFrom(parser, *heads, c.tank.diameter, refusal);
    if (!depth) {
        return std::nullopt;
    }
    c.tank.depth = *depth;
    if (parser.isSet(kSlope)) {
        const auto slope = Options::number(
            parser,
            {kSlope,
             //: What -i (--inclinacion) takes, in "falta la opción %1: %2" and "%1 debe ser %2, no
             //: «%3»" (context Options).
             QCoreApplication::translate(
                 "TankOptions", "la inclinación en tanto por ciento, un número de -10 a 10"),
             [](long double v) { return v >= -10 && v <= 10; }},
            refusal);
        if (!slope) {
            return std::nullopt;
        }
        c.tank.slope = slope->value;
    }
    if (parser.isSet(kDipPoint)) {
        const long double L = c.tank.length;
        const auto dip = Options::number(
            parser,
            {kDipPoint,
             //: What --punto takes, in "falta la opción %1: %2" and "%1 debe ser %2, no «%3»"
             //: (context Options); %1 is the tank's length in metres.
             QCoreApplication::translate("TankOptions",
                                         "el punto de medida en metros desde el fondo izquierdo, "
                                         "un número de 0 a %1, la longitud")
                 .arg(double(L)),
             [L](long double v) { return v >= 0 && v <= L; }},
            refusal);
        if (!dip) {
            return std::nullopt;
        }
        c.tank.dipPoint = dip->value;
    }
    const long double capacity = core::capacity(c.tank);
    if (!(capacity > 0)) {
        //: %1 is the option -l (--longitud), %2 the option -f (--fondos).
        refusal = QCoreApplication::translate("TankOptions",
                                              "un depósito sin longitud y con fondos planos no "
                                              "guarda nada: aumente %1 o elija otros %2")
                      .arg(Options::name(kLength), Options::name(kHeads));
        return std::nullopt;
    }
    if (capacity * 1000 >= core::kMostTableLitres) {
        //: "mil billones" is 10^15 (a thousand million million); %1 is the option -l (--longitud),
        //: %2 the option -d (--diametro).
        refusal = QCoreApplication::translate("TankOptions",
                                              "el depósito pasa de mil billones de litros, más de "
                                              "lo que se calcula al céntimo: reduzca %1 o %2")
                      .arg(Options::name(kLength), Options::name(kDiameter));
        return std::nullopt;
    }
    c.capsule =
        *heads == Heads::Hemispherical && c.tank.slope == 0 && length->whole && diameter->whole;
    c.lengthM = length->whole.value_or(0);
    c.diameterCm = diameter->whole.value_or(0);
    return c;
}

} // namespace TankOptions
