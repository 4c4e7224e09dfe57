// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands.h"

#include "calibrate.h"
#include "command.h"
#include "commandoptions.h"
#include "help.h"

#include "dipstick.h"
#include "dipstickpages.h"
#include "numbertext.h"
#include "options.h"
#include "output.h"
#include "regional.h"
#include "standardoutput.h"
#include "strapping.h"
#include "strappingpages.h"
#include "strappingsheet.h"
#include "tablefiles.h"
#include "tankoptions.h"
#include "tanktable.h"
#include "typing.h"
#include "volume.h"
#include "volumecaption.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QSet>

#include <charconv>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace Commands {

namespace {

using TankOptions::kDiameter;
using TankOptions::kLength;
using TankOptions::kStep;

using CommandOptions::kEvery;
using CommandOptions::kHeight;
using CommandOptions::kLitres;
using CommandOptions::kOutput;

int volumen(const QStringList &arguments)
{
    Command command(arguments, tankAnd({kHeight}));
    QString refusal = command.parse();
    const QCommandLineParser &p = command.parser();
    const auto chosen =
        refusal.isEmpty() ? TankOptions::read(p, refusal) : std::optional<core::DescribedTank>();
    if (!chosen) {
        return refuse(refusal);
    }
    const core::RowSource source = core::tableRows(*chosen);
    const std::int64_t top = source.topHundredths;
    const auto h = Options::number(
        p,
        {kHeight,
         //: What -a (--altura) takes, in "falta la opción %1: %2" and "%1 debe
         //: ser %2, no «%3»" (context Options); %1 is the highest height the
         //: dipstick reads.
         QCoreApplication::translate("CommandLine",
                                     "la altura del líquido en centímetros, un número de 0 a %1")
             .arg(Regional::written(core::hundredthsText(top))),
         // Read to the hundredth, as the table and altura read.
         [top](long double v) {
             return v >= 0 && v * 100 < static_cast<long double>(top) + 1 &&
                    std::llround(v * 100) <= top;
         }},
        refusal);
    if (!h) {
        return refuse(refusal);
    }
    const long double litres = source.litresAt(std::llround(h->value * 100));
    // The window's own tank is written as the window writes it; any other, to the cent.
    return print(volumeCaption(chosen->capsule
                                   ? QString::fromStdString(core::volumeText(
                                         litres, Regional::decimalSeparator().toStdString()))
                                   : Regional::written(source.litresText(litres))));
}

// The lowest height, in hundredths of a centimetre, that holds the litres asked for.
std::optional<std::int64_t> lowestHeight(const QCommandLineParser &p,
                                         const core::DescribedTank &chosen, QString &refusal)
{
    const core::RowSource source = core::tableRows(chosen);
    // What the dipstick can read, as the table's last row: a tilted tank may hold air above it.
    const std::string most = source.litresText(source.litresAt(source.topHundredths));
    // The C library's reading would follow the locale the toolkit set: "2094.39" gave 2094.
    long double mostLitres = 0;
    std::from_chars(most.data(), most.data() + most.size(), mostLitres);
    const auto litres = Options::number(
        p,
        {kLitres,
         //: What -v (--volumen) takes, in "falta la opción %1: %2" and "%1 debe ser %2, no «%3»"
         //: (context Options); %1 is the most litres the dipstick reads.
         QCoreApplication::translate("CommandLine",
                                     "un volumen en litros de 0 a %1, lo más que el depósito mide")
             .arg(Regional::written(most)),
         [mostLitres](long double v) { return v >= 0 && v <= mostLitres; }},
        refusal);
    if (!litres) {
        return std::nullopt;
    }
    // A tank tilted away from its dip point holds liquid before the stick reads anything: less
    // than that has no reading, and "0" would hide it.
    const long double atZero = source.litresAt(0);
    if (litres->value < atZero && source.litresText(litres->value) != source.litresText(atZero)) {
        //: %1 the litres asked for (with -v), %2 those the tank holds when the dipstick reads 0.
        refusal = QCoreApplication::translate(
                      "CommandLine",
                      "%1 litros no llegan al cero de la varilla: con el depósito inclinado, en el "
                      "cero ya hay %2 litros, y menos no se puede leer")
                      .arg(p.value(kLitres), Regional::written(source.litresText(atZero)));
        return std::nullopt;
    }
    return core::hundredthsForLitres(source, litres->value);
}

int altura(const QStringList &arguments)
{
    Command command(arguments, tankAnd({kLitres}));
    QString refusal = command.parse();
    const QCommandLineParser &p = command.parser();
    const auto chosen =
        refusal.isEmpty() ? TankOptions::read(p, refusal) : std::optional<core::DescribedTank>();
    const auto hundredths = chosen ? lowestHeight(p, *chosen, refusal) : std::nullopt;
    if (!hundredths) {
        return refuse(refusal);
    }
    const QString height = QStringLiteral("%1%2%3")
                               .arg(*hundredths / 100)
                               .arg(Regional::decimalSeparator())
                               .arg(*hundredths % 100, 2, 10, QLatin1Char('0'));
    //: The result of the command "altura": %1 is a height to the hundredth, and cm the symbol of
    //: the unit, centimetres.
    return print(QCoreApplication::translate("CommandLine", "%1 cm").arg(height));
}

int aforo(const QStringList &arguments)
{
    Command command(arguments, tankAnd({kStep, kOutput}));
    QString refusal = command.parse();
    const QCommandLineParser &p = command.parser();
    const auto chosen = refusal.isEmpty() ? TankOptions::read(p, refusal, true)
                                          : std::optional<core::DescribedTank>();
    if (!chosen) {
        return refuse(refusal);
    }
    if (!p.isSet(kOutput)) {
        TableFiles::writeCsv(*chosen, StandardOutput::write);
        return StandardOutput::finish();
    }
    const QString path = p.value(kOutput);
    if (const QString why = tableFileRefusal(path); !why.isEmpty()) {
        return refuse(why);
    }
    return saveTable(path, *chosen);
}

// The dipstick's marks and the step of litres between them: the one asked for, or a round one
// with the marks far enough apart.
struct Scale
{
    long double step;
    std::vector<core::DipstickMark> marks;
};

std::optional<Scale> scaleFrom(const QCommandLineParser &p, const core::Tank &tank,
                               QString &refusal)
{
    if (!p.isSet(kEvery)) {
        const long double step = core::dipstickStep(tank);
        if (core::dipstickMarkCount(tank, step) < 2) {
            //: %1 is how long the dipstick reads, in centimetres; %2 the option --cada.
            refusal = QCoreApplication::translate(
                          "CommandLine", "la varilla de este depósito lee %1 cm: no caben dos "
                                         "marcas a 3 mm o más (con %2, a 1 mm o más)")
                          .arg(Regional::written(core::readingRange(tank) * 100, 4),
                               Options::name(kEvery));
            return std::nullopt;
        }
        return Scale{step, core::dipstickMarks(tank, step)};
    }
    const auto every =
        Options::number(p,
                        {kEvery,
                         //: What --cada takes, in "falta la opción %1: %2" and "%1 debe ser %2, no
                         //: «%3»" (context Options): the litres between two marks of the dipstick.
                         QCoreApplication::translate(
                             "CommandLine", "los litros entre dos marcas, un número mayor que 0"),
                         [](long double v) { return v > 0 && v < core::kMostTableLitres; }},
                        refusal);
    if (!every) {
        return std::nullopt;
    }
    const std::int64_t marks = core::dipstickMarkCount(tank, every->value);
    if (marks < 2 || marks > core::kMostDipstickMarks) {
        const QString typed = Typing::shown(p.value(kEvery));
        const QString most = QString::number(core::kMostDipstickMarks);
        if (marks > core::kMostDipstickMarks) {
            //: %1 %2 are the option --cada and its value; %3 is the most marks a dipstick takes.
            refusal = QCoreApplication::translate("CommandLine",
                                                  "%1 %2 daría más de %3 marcas en la varilla, y "
                                                  "deben ser de 2 a %3")
                          .arg(Options::name(kEvery), typed, most);
        } else if (marks == 1) {
            //: %1 %2 are the option --cada and its value; %3 is the most marks a dipstick takes.
            refusal =
                QCoreApplication::translate(
                    "CommandLine", "%1 %2 daría una marca en la varilla, y deben ser de 2 a %3")
                    .arg(Options::name(kEvery), typed, most);
        } else {
            // No mark at all, here. Worked out before the call: lupdate 6.4 loops forever on a
            // '>' within parentheses among translate()'s arguments.
            const int count = marks < 0 ? 0 : int(marks);
            //: %1 %2 are the option --cada and its value; %n is the marks it would give, fewer
            //: than two (one has a message of its own); %3 is the most marks a dipstick takes.
            refusal =
                QCoreApplication::translate(
                    "CommandLine", "%1 %2 daría %n marcas en la varilla, y deben ser de 2 a %3",
                    nullptr, count)
                    .arg(Options::name(kEvery), typed, most);
        }
        return std::nullopt;
    }
    // A step far too fine is plain from the tank's widest surface, before its many marks are
    // found one by one.
    std::optional<Scale> scale;
    long double closest = core::likelyClosestMarks(tank, every->value);
    if (closest >= core::kClosestPrintable * 0.9L) {
        scale = Scale{every->value, core::dipstickMarks(tank, every->value)};
        closest = core::closestMarks(scale->marks, tank);
    }
    if (closest < core::kClosestPrintable) {
        //: %1 %2 are the option --cada and its value; %3 is a distance in millimetres (mm).
        refusal = QCoreApplication::translate(
                      "CommandLine", "con %1 %2 dos marcas quedarían a %3 mm, y no se "
                                     "distinguirían impresas: el paso debe dejarlas a 1 mm "
                                     "o más (sin %1, a 3 mm)")
                      .arg(Options::name(kEvery), Typing::shown(p.value(kEvery)),
                           Regional::written(core::centsText(closest * 1000)));
        return std::nullopt;
    }
    return scale;
}

int varilla(const QStringList &arguments)
{
    Command command(arguments, tankAnd({kEvery, kOutput}));
    QString refusal = command.parse();
    const QCommandLineParser &p = command.parser();
    const auto chosen =
        refusal.isEmpty() ? TankOptions::read(p, refusal) : std::optional<core::DescribedTank>();
    auto scale = chosen ? scaleFrom(p, chosen->tank, refusal) : std::nullopt;
    if (!scale) {
        return refuse(refusal);
    }
    const QString path = p.value(kOutput);
    if (!p.isSet(kOutput) || !path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) {
        //: %1 is the option -o (--salida); FICHERO is the placeholder of the help's lines.
        return refuse(QCoreApplication::translate(
                          "CommandLine", "la varilla se escribe en PDF: indique %1 FICHERO.pdf")
                          .arg(Options::name(kOutput)));
    }
    if (const QString why = pathRefusal(path); !why.isEmpty()) {
        return refuse(why);
    }
    return save(
        path,
        DipstickPages(chosen->tank, core::tableRows(*chosen), scale->step, std::move(scale->marks),
                      Regional::decimalSeparator())
            .pdf(),
        //: Why the dipstick's file was not written: its pages could not be made.
        QCoreApplication::translate("CommandLine", "no se pudo componer la varilla para imprimir"));
}

bool asksForHelpOrVersion(const char *word)
{
    return std::strcmp(word, "-h") == 0 || std::strcmp(word, "--help") == 0 ||
           std::strcmp(word, "--version") == 0;
}

} // namespace

int run(const QStringList &arguments)
{
    const QString first = arguments.value(1);
    if (first == QLatin1String("--version")) {
        return print(
            QStringLiteral("nivel-deposito %1").arg(QCoreApplication::applicationVersion()));
    }
    QStringList rest = arguments;
    rest.removeAt(1);
    if (asksForHelpOrVersion(qPrintable(first)) || rest.contains(QLatin1String("-h")) ||
        rest.contains(QLatin1String("--help"))) {
        StandardOutput::write(Help::text().toLocal8Bit().toStdString());
        return StandardOutput::finish();
    }
    if (first.startsWith(QLatin1Char('-'))) {
        //: %1 is what the user typed first, an option; the names of the commands stay as they
        //: are.
        const QString missing =
            QCoreApplication::translate(
                "CommandLine", "falta la orden (volumen, aforo, altura, varilla o calibrar) "
                               "antes de «%1»")
                .arg(Typing::shown(first));
        std::fprintf(stderr, "nivel-deposito: %s\n%s\n", missing.toLocal8Bit().constData(),
                     Help::usage().toLocal8Bit().constData());
        return 2;
    }
    if (first == QLatin1String("volumen")) {
        return volumen(rest);
    }
    if (first == QLatin1String("aforo")) {
        return aforo(rest);
    }
    if (first == QLatin1String("altura")) {
        return altura(rest);
    }
    if (first == QLatin1String("varilla")) {
        return varilla(rest);
    }
    if (first == QLatin1String("calibrar")) {
        return calibrar(rest);
    }
    if (first == QLatin1String("tabla")) {
        //: "tabla" is the command, typed as is; «Tabla de aforo» the window's title; %1 is what
        //: the user typed after the command.
        return refuse(QCoreApplication::translate("CommandLine",
                                                  "la orden tabla abre la ventana «Tabla de aforo» "
                                                  "y no toma opciones: el depósito se escribe en "
                                                  "ella, no «%1»")
                          .arg(Typing::shown(rest.value(1))));
    }
    //: %1 is what the user typed as a command; the names of the commands stay as they are.
    return refuse(QCoreApplication::translate(
                      "CommandLine", "orden desconocida «%1»: las órdenes son volumen, "
                                     "aforo, altura, varilla y calibrar (nivel-deposito --help)")
                      .arg(Typing::shown(first)));
}

} // namespace Commands
