// SPDX-License-Identifier: GPL-3.0-or-later
#include "tankoptions.h"

#include "options.h"
#include "regional.h"
#include "typing.h"

#include <QCoreApplication>
#include <QLocale>

#include <array>
#include <cmath>
#include <string>
#include <utility>

namespace TankOptions {

// The values' names and the descriptions are the help's; %1 in a description is filled from the
// table of the heads or the limits (descriptionOf).
const QCommandLineOption
    kLength({QStringLiteral("l"), QStringLiteral("longitud")},
            QString::fromUtf8(QT_TRANSLATE_NOOP(
                "Help", "longitud del cilindro entre los fondos, en metros (0: una esfera)")),
            //: The name of a value in the help: a length.
            QString::fromUtf8(QT_TRANSLATE_NOOP("Help", "L")));
const QCommandLineOption
    kDiameter({QStringLiteral("d"), QStringLiteral("diametro")},
              QString::fromUtf8(QT_TRANSLATE_NOOP("Help", "diámetro interior, en centímetros")),
              //: The name of a value in the help: a diameter.
              QString::fromUtf8(QT_TRANSLATE_NOOP("Help", "D")));
const QCommandLineOption
    kHeads({QStringLiteral("f"), QStringLiteral("fondos")},
           //: %1 lists the words the option takes, typed as they are.
           QString::fromUtf8(QT_TRANSLATE_NOOP("Help", "forma de los fondos: %1")),
           //: The name of a value in the help: a kind of heads.
           QString::fromUtf8(QT_TRANSLATE_NOOP("Help", "TIPO")));
const QCommandLineOption
    kDepth(QStringLiteral("profundidad"),
           //: %1 lists the heads that need a depth, %2 those that take one if given, as
           //: "conico y casquete (hasta D/2)" and "eliptico (D/4 si no se da)".
           QString::fromUtf8(QT_TRANSLATE_NOOP("Help", "profundidad de cada fondo, en centímetros: "
                                                       "obligatoria en %1, opcional en %2")),
           //: The name of a value in the help: centimetres.
           QString::fromUtf8(QT_TRANSLATE_NOOP("Help", "CM")));
const QCommandLineOption kSlope(
    {QStringLiteral("i"), QStringLiteral("inclinacion")},
    //: %1 is the steepest slope, 10; P is the name of the value, as translated.
    QString::fromUtf8(QT_TRANSLATE_NOOP("Help", "inclinación en tanto por ciento, de -%1 a %1: con "
                                                "P positivo el fondo izquierdo es el más bajo")),
    //: The name of a value in the help: a percentage.
    QString::fromUtf8(QT_TRANSLATE_NOOP("Help", "P")));
const QCommandLineOption kDipPoint(
    QStringLiteral("punto"),
    QString::fromUtf8(QT_TRANSLATE_NOOP("Help", "dónde está la varilla, en metros desde el fondo "
                                                "izquierdo, sobre el fondo del cilindro (en el "
                                                "medio si no se indica)")),
    //: The name of a value in the help: metres.
    QString::fromUtf8(QT_TRANSLATE_NOOP("Help", "M")));
const QCommandLineOption
    kStep({QStringLiteral("p"), QStringLiteral("paso")},
          QString::fromUtf8(QT_TRANSLATE_NOOP("Help", "paso de la tabla, en centímetros")),
          //: The name of a value in the help: a step.
          QString::fromUtf8(QT_TRANSLATE_NOOP("Help", "PASO")));

namespace {
using core::Fault;
using core::Field;

const QCommandLineOption &optionOf(Field field)
{
    static const std::array<const QCommandLineOption *, core::kFieldCount> options{
        &kLength, &kDiameter, &kHeads, &kDepth, &kSlope, &kDipPoint, &kStep};
    return *options[std::size_t(field)];
}

// What an option takes, said in full for "falta la opción %1: %2" and "%1 debe ser %2, no «%3»".
QString takes(Field field, const core::TankDescription &d)
{
    const core::Range range = core::rangeOf(field, d);
    switch (field) {
    case Field::Length:
        //: What -l (--longitud) takes, in "falta la opción %1: %2" and "%1 debe ser %2, no «%3»"
        //: (context Options).
        return QCoreApplication::translate("TankOptions",
                                           "la longitud en metros, un número no menor que 0");
    case Field::Diameter:
        //: What -d (--diametro) takes, in "falta la opción %1: %2" and "%1 debe ser %2, no
        //: «%3»" (context Options).
        return QCoreApplication::translate(
            "TankOptions", "el diámetro interior en centímetros, un número mayor que 0");
    case Field::Depth:
        if (std::isfinite(double(range.most))) {
            //: What --profundidad takes for a spherical cap, in "falta la opción %1: %2" and "%1
            //: debe ser %2, no «%3»" (context Options); %1 is the radius in centimetres.
            return QCoreApplication::translate("TankOptions",
                                               "la profundidad de cada fondo en centímetros, un "
                                               "número mayor que 0 y no mayor que el radio, %1")
                .arg(Regional::written(range.most));
        }
        //: What --profundidad takes, in "falta la opción %1: %2" and "%1 debe ser %2, no «%3»"
        //: (context Options).
        return QCoreApplication::translate(
            "TankOptions", "la profundidad de cada fondo en centímetros, un número mayor que 0");
    case Field::Slope:
        //: What -i (--inclinacion) takes, in "falta la opción %1: %2" and "%1 debe ser %2, no
        //: «%3»" (context Options); %1 is the steepest slope, 10.
        return QCoreApplication::translate(
                   "TankOptions", "la inclinación en tanto por ciento, un número de -%1 a %1")
            .arg(Regional::written(range.most));
    case Field::DipPoint:
        if (!std::isfinite(double(range.most))) {
            //: What --punto takes where no length is given (calibrar finds it), in "falta la
            //: opción %1: %2" and "%1 debe ser %2, no «%3»" (context Options).
            return QCoreApplication::translate("TankOptions",
                                               "el punto de medida en metros desde el fondo "
                                               "izquierdo, un número no menor que 0");
        }
        //: What --punto takes, in "falta la opción %1: %2" and "%1 debe ser %2, no «%3»"
        //: (context Options); %1 is the tank's length in metres.
        return QCoreApplication::translate("TankOptions",
                                           "el punto de medida en metros desde el fondo "
                                           "izquierdo, un número de 0 a %1, la longitud")
            .arg(Regional::written(range.most));
    case Field::Step:
        //: What -p (--paso) takes, in "falta la opción %1: %2" and "%1 debe ser %2, no «%3»"
        //: (context Options); %1 is the least step, 0.01 with the system's decimal separator.
        return QCoreApplication::translate("TankOptions",
                                           "el paso en centímetros, un número de %1 en adelante")
            .arg(Regional::hundredth());
    case Field::Heads:
        break;
    }
    return {};
}

struct Typed
{
    const QCommandLineParser &parser;
    std::array<std::optional<std::pair<QString, QString>>, core::kFieldCount> either{};

    std::optional<core::Typed> operator()(Field field, bool percent = false)
    {
        if (!parser.isSet(optionOf(field))) {
            return std::nullopt;
        }
        Typing::Reading r = Typing::read(parser.value(optionOf(field)), percent);
        either[std::size_t(field)] = std::move(r.either);
        return r.typed;
    }
};

QString worded(const core::Problem &problem, const core::TankDescription &d, const Typed &typed)
{
    const QCommandLineOption &option = optionOf(problem.field);
    const QString value = Typing::shown(typed.parser.value(option));
    switch (problem.fault) {
    case Fault::Missing:
        return QCoreApplication::translate("Options", "falta la opción %1: %2")
            .arg(Options::name(option), takes(problem.field, d));
    case Fault::NotANumber:
        if (const auto &either = typed.either[std::size_t(problem.field)]) {
            return Options::eitherRefusal(option, typed.parser.value(option), *either);
        }
        [[fallthrough]];
    case Fault::OutOfRange:
        return QCoreApplication::translate("Options", "%1 debe ser %2, no «%3»")
            .arg(Options::name(option), takes(problem.field, d), value);
    case Fault::NotTaken:
        //: %1 is the heads' name as typed on the command line (plano, klopper...), %2 the option
        //: --profundidad.
        return QCoreApplication::translate(
                   "TankOptions", "esos fondos (%1) tienen su propia profundidad: quite %2")
            .arg(headsName(d.heads), Options::name(kDepth));
    case Fault::NotHundredths: {
        const auto [below, above] = core::hundredthsAround(d.step->value);
        //: %1 is the option -p (--paso) and %2 the step typed, which falls between two
        //: hundredths of a centimetre; %3 and %4 are the hundredths below and above it.
        return QCoreApplication::translate("TankOptions",
                                           "%1 «%2» no es un número entero de centésimas: las "
                                           "alturas se leen al centésimo de centímetro; escriba "
                                           "%3 o %4")
            .arg(Options::name(option), value, Regional::written(below), Regional::written(above));
    }
    case Fault::HoldsNothing:
        //: %1 is the option -l (--longitud), %2 the option -f (--fondos).
        return QCoreApplication::translate("TankOptions",
                                           "un depósito sin longitud y con fondos planos no "
                                           "guarda nada: aumente %1 o elija otros %2")
            .arg(Options::name(kLength), Options::name(kHeads));
    case Fault::TooLarge:
        //: "mil billones" is 10^15 (a thousand million million); %1 is the option -l
        //: (--longitud), %2 the option -d (--diametro).
        return QCoreApplication::translate("TankOptions",
                                           "el depósito pasa de mil billones de litros, más de "
                                           "lo que se calcula al céntimo: reduzca %1 o %2")
            .arg(Options::name(kLength), Options::name(kDiameter));
    case Fault::TooManyRows:
        //: %1 is the rows the table would have, more than %2; %3 is the option -p (--paso) and
        //: %4 the option -d (--diametro).
        return QCoreApplication::translate("CommandLine",
                                           "la tabla tendría %1 filas y no puede pasar de %2: "
                                           "aumente %3 o reduzca %4")
            .arg(QString::number(problem.rows), QString::number(core::kMostStrappingRows),
                 Options::name(kStep), Options::name(kDiameter));
    }
    return {};
}

// The heads named, or the refusal of the word typed.
std::optional<core::Heads> headsFrom(const QCommandLineParser &parser, QString &refusal)
{
    if (!parser.isSet(kHeads)) {
        return core::Heads::Hemispherical;
    }
    const QString typed = parser.value(kHeads);
    if (const auto heads = core::headsNamed(Typing::plainWord(typed).toStdString())) {
        return heads;
    }
    //: %1 is the option -f (--fondos), %2 the list of its values (words to type as they are), %3
    //: what the user typed.
    refusal = QCoreApplication::translate("TankOptions", "%1 debe ser uno de %2, no «%3»")
                  .arg(Options::name(kHeads), QString::fromStdString(core::headsWords(", ")),
                       Typing::shown(typed));
    return std::nullopt;
}
} // namespace

namespace {
QString help(const char *text)
{
    return QCoreApplication::translate("Help", text);
}

// "a, b y c", or with `last` "o" "a, b o c".
QString listed(const QStringList &items, const char *last)
{
    if (items.size() < 2) {
        return items.value(0);
    }
    return QCoreApplication::translate("Help", last)
        .arg(items.mid(0, items.size() - 1).join(QStringLiteral(", ")), items.last());
}

// "D/4" for a quarter of the diameter.
QString ofDiameter(long double fraction)
{
    return QStringLiteral("D/%1").arg(double(1 / fraction));
}
} // namespace

QString descriptionOf(const QCommandLineOption &option)
{
    const QString text = help(option.description().toUtf8().constData());
    if (option.names() == kHeads.names()) {
        QStringList words;
        for (const core::HeadsKind &kind : core::allHeads()) {
            const QString word = QString::fromUtf8(kind.word.data(), qsizetype(kind.word.size()));
            words << (kind.standard.empty()
                          ? word
                          : QStringLiteral("%1 (%2)").arg(
                                word, QString::fromUtf8(kind.standard.data(),
                                                        qsizetype(kind.standard.size()))));
        }
        //: How the last of a list of choices joins the others: "a, b o c".
        return text.arg(listed(words, QT_TRANSLATE_NOOP("Help", "%1 o %2")));
    }
    if (option.names() == kDepth.names()) {
        QStringList needed, taken;
        for (const core::HeadsKind &kind : core::allHeads()) {
            const QString word = QString::fromUtf8(kind.word.data(), qsizetype(kind.word.size()));
            if (kind.depth == core::DepthRule::Required) {
                needed << (std::isfinite(double(kind.mostDepth))
                               //: A head that takes a depth no deeper than %2 ("D/2").
                               ? help(QT_TRANSLATE_NOOP("Help", "%1 (hasta %2)"))
                                     .arg(word, ofDiameter(kind.mostDepth))
                               : word);
            } else if (kind.depth == core::DepthRule::Optional) {
                //: A head whose depth is %2 ("D/4") unless one is given.
                taken << help(QT_TRANSLATE_NOOP("Help", "%1 (%2 si no se da)"))
                             .arg(word, ofDiameter(kind.usualDepth));
            }
        }
        //: How the last of a list joins the others: "a, b y c".
        const char *both = QT_TRANSLATE_NOOP("Help", "%1 y %2");
        return text.arg(listed(needed, both), listed(taken, both));
    }
    if (option.names() == kSlope.names()) {
        return text.arg(double(core::kMostSlope));
    }
    return text;
}

QList<QCommandLineOption> all()
{
    return {kLength, kDiameter, kHeads, kDepth, kSlope, kDipPoint};
}

QString headsName(core::Heads heads)
{
    return QString::fromStdString(std::string(core::headsKind(heads).word));
}

std::optional<core::TankDescription> readGiven(const QCommandLineParser &parser, QString &refusal)
{
    Typed typed{parser};
    const auto heads = headsFrom(parser, refusal);
    if (!heads) {
        return std::nullopt;
    }
    core::TankDescription d;
    d.length = typed(Field::Length);
    d.diameter = typed(Field::Diameter);
    d.heads = *heads;
    d.depth = typed(Field::Depth);
    d.slope = typed(Field::Slope, true);
    d.dipPoint = typed(Field::DipPoint);
    std::vector<core::Problem> problems;
    core::check(d, problems);
    for (const core::Problem &problem : problems) {
        // A measure left out is one to be found; the tank as a whole is judged once it is.
        if (problem.fault != Fault::Missing && !problem.wholeTank()) {
            refusal = worded(problem, d, typed);
            return std::nullopt;
        }
    }
    return d;
}

std::optional<core::DescribedTank> read(const QCommandLineParser &parser, QString &refusal,
                                        bool table)
{
    Typed typed{parser};
    QString headsRefusal;
    const auto heads = headsFrom(parser, headsRefusal);
    core::TankDescription d;
    d.length = typed(Field::Length);
    d.diameter = typed(Field::Diameter);
    d.heads = heads.value_or(core::Heads::Hemispherical);
    d.depth = typed(Field::Depth);
    d.slope = typed(Field::Slope, true);
    d.dipPoint = typed(Field::DipPoint);
    if (table) {
        d.step = parser.isSet(kStep) ? typed(Field::Step)
                                     : core::Typed{core::kUsualStep, core::kUsualStep};
    }
    std::vector<core::Problem> problems;
    auto tank = core::check(d, problems);
    // Heads of no known shape come in their place among the fields, before anything the tank as
    // a whole would be refused for.
    if (!heads && (problems.empty() || problems.front().field > Field::Heads ||
                   problems.front().wholeTank())) {
        refusal = headsRefusal;
        return std::nullopt;
    }
    if (!problems.empty()) {
        refusal = worded(problems.front(), d, typed);
        return std::nullopt;
    }
    return tank;
}

} // namespace TankOptions
