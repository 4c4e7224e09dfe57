// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandline.h"

#include "dipstick.h"
#include "dipstickpages.h"
#include "languages.h"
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

#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace CommandLine {

namespace {

// The help's first line, and the line after a refusal that names no command.
//: The first line of "nivel-deposito --help", also shown after a refusal. ORDEN (a command) and
//: OPCIONES (its options) are placeholders in capitals: translate them as the help's others.
constexpr const char *kUsage =
    QT_TRANSLATE_NOOP("CommandLine", "Uso: nivel-deposito [ORDEN OPCIONES]");

// The help (nivel-deposito --help), a paragraph or a command a message, and what follows each.
struct HelpPart
{
    const char *text;
    const char *after;
};
// A line of the help, a line of literal.
// clang-format off
const HelpPart kHelp[] = {
    {kUsage, "\n\n"},
    //: Part of the help. "tabla" is a command, typed as is; «Tabla de aforo» is the title of the
    //: table window. Keep the lines within 90 columns.
    {QT_TRANSLATE_NOOP("CommandLine",
     "Sin argumentos abre la ventana de la simulación; con la orden tabla, la ventana «Tabla\n"
     "de aforo», que calcula, dibuja, guarda e imprime la tabla de cualquier depósito. Las demás\n"
     "órdenes trabajan sin pantalla:"),
     "\n\n"},
    //: Part of the help: the command "volumen". Keep the command, the options (-l, -d, -a) and the
    //: indentation as they are; L, D, H and DEPÓSITO are placeholders, named as in the help's
    //: other parts. Keep the lines within 90 columns.
    {QT_TRANSLATE_NOOP("CommandLine",
     "  volumen -l L -d D -a H [DEPÓSITO]\n"
     "      los litros de un depósito de L m de longitud y D cm de diámetro cuando la varilla\n"
     "      marca H cm; con fondos semiesféricos, sin inclinación y números enteros, el mismo\n"
     "      texto que la ventana"),
     "\n"},
    //: Part of the help: the command "aforo". Keep the command, the options, the file suffixes
    //: and the indentation as they are; L, D, DEPÓSITO, PASO and FICHERO are placeholders, named
    //: as in the help's other parts. Keep the lines within 90 columns.
    {QT_TRANSLATE_NOOP("CommandLine",
     "  aforo -l L -d D [DEPÓSITO] [-p PASO] [-o FICHERO]\n"
     "      la tabla de aforo: los litros y el porcentaje de la capacidad a cada PASO cm de\n"
     "      altura (1 cm si no se indica), hasta lo más alto que marca la varilla; en CSV por\n"
     "      la salida estándar, o en FICHERO, que termina en .csv (CSV) o en .pdf (tabla para\n"
     "      imprimir, con su curva)"),
     "\n"},
    //: Part of the help: the command "altura". Keep the command, the options and the indentation
    //: as they are; L, D, DEPÓSITO and LITROS are placeholders, named as in the help's other
    //: parts. Keep the lines within 90 columns.
    {QT_TRANSLATE_NOOP("CommandLine",
     "  altura -l L -d D [DEPÓSITO] -v LITROS\n"
     "      la altura más baja, en centésimas de centímetro, que alcanza LITROS"),
     "\n"},
    //: Part of the help: the command "varilla" (the dipstick's scale). Keep the command, the
    //: options, ".pdf" and the indentation as they are; L, D, DEPÓSITO, LITROS and FICHERO are
    //: placeholders, named as in the help's other parts. Keep the lines within 90 columns.
    {QT_TRANSLATE_NOOP("CommandLine",
     "  varilla -l L -d D [DEPÓSITO] [--cada LITROS] -o FICHERO.pdf\n"
     "      la escala de la varilla a tamaño real, en tiras de A4 para recortar y pegar: una\n"
     "      marca cada LITROS (un paso redondo con las marcas a 3 mm o más si no se indica) y\n"
     "      los centímetros en el otro borde"),
     "\n\n"},
    //: Part of the help: the tank's size. Keep the options (-l, --longitud...) as they are, and
    //: the descriptions in one column; L, D and H are placeholders, named as in the commands'
    //: lines. Keep the lines within 90 columns.
    {QT_TRANSLATE_NOOP("CommandLine",
     "Opciones (números con punto o con el separador decimal del sistema):\n"
     "  -l, --longitud L      longitud del cilindro entre los fondos, en metros (0: una esfera)\n"
     "  -d, --diametro D      diámetro interior, en centímetros\n"
     "  -a, --altura H        altura que marca la varilla, en centímetros"),
     "\n\n"},
    //: Part of the help: the tank's shape. Keep the options and the values of --fondos
    //: (semiesferico, plano, eliptico, conico, casquete, klopper, korbbogen, asme) as they are,
    //: and the descriptions in one column; DEPÓSITO is the placeholder of the commands' lines,
    //: TIPO, CM, P and M placeholders of values. Keep the lines within 90 columns.
    {QT_TRANSLATE_NOOP("CommandLine",
     "DEPÓSITO (semiesférico y sin inclinación si no se indica):\n"
     "  -f, --fondos TIPO     semiesferico, plano, eliptico, conico, casquete, klopper\n"
     "                        (DIN 28011), korbbogen (DIN 28013) o asme\n"
     "      --profundidad CM  profundidad de cada fondo: la piden conico y casquete (hasta el\n"
     "                        radio); eliptico la toma si se da (D/4 si no)\n"
     "  -i, --inclinacion P   inclinación en tanto por ciento, de -10 a 10: con P positivo el\n"
     "                        fondo izquierdo es el más bajo\n"
     "      --punto M         dónde está la varilla, en metros desde el fondo izquierdo, sobre\n"
     "                        el fondo del cilindro (en el medio si no se indica)"),
     "\n\n"},
    //: Part of the help: the commands' own options. Keep the options as they are, and the
    //: descriptions in one column; PASO, FICHERO and LITROS are placeholders, named as in the
    //: commands' lines. Keep the lines within 90 columns.
    {QT_TRANSLATE_NOOP("CommandLine",
     "Opciones de las órdenes:\n"
     "  -p, --paso PASO       paso de la tabla, en centímetros\n"
     "  -o, --salida FICHERO  fichero de la tabla, .csv o .pdf\n"
     "  -v, --volumen LITROS  volumen en litros\n"
     "      --cada LITROS     litros entre dos marcas de la varilla\n"
     "  -h, --help            muestra esta ayuda\n"
     "      --version         muestra la versión"),
     "\n\n"},
    //: The help's last part: the program's exit statuses 0, 2 and 1. Keep the lines within 90
    //: columns.
    {QT_TRANSLATE_NOOP("CommandLine",
     "Estado de salida: 0 si la orden se cumplió; 2 si los argumentos no valen (no se escribe\n"
     "nada); 1 si la salida no pudo completarse (un fichero queda como estaba)."),
     "\n"},
};
// clang-format on

QString helpText()
{
    QString text;
    for (const HelpPart &part : kHelp) {
        text += QCoreApplication::translate("CommandLine", part.text) + QLatin1String(part.after);
    }
    return text;
}

int refuse(const QString &message)
{
    std::fprintf(stderr, "nivel-deposito: %s\n", message.toLocal8Bit().constData());
    return 2;
}

// Prints one line and returns the exit status.
int print(const QString &text)
{
    StandardOutput::write((text + QLatin1Char('\n')).toLocal8Bit().toStdString());
    return StandardOutput::finish();
}

// The options of one command, read from its arguments (the command's name taken out).
class Command
{
public:
    Command(QStringList arguments, QList<QCommandLineOption> options)
        : m_arguments(std::move(arguments)), m_options(std::move(options))
    {
        m_parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        m_parser.addOptions(m_options);
    }

    // The message that refuses the arguments as a whole, or nothing.
    QString parse()
    {
        if (!m_parser.parse(m_arguments)) {
            return Options::parseRefusal(m_parser, m_arguments, m_options);
        }
        if (!m_parser.positionalArguments().isEmpty()) {
            //: %1 is an argument the command does not take, as the user typed it.
            return QCoreApplication::translate("CommandLine",
                                               "argumento de más «%1» (nivel-deposito --help)")
                .arg(Typing::shown(m_parser.positionalArguments().first()));
        }
        return {};
    }
    const QCommandLineParser &parser() const { return m_parser; }

private:
    QStringList m_arguments;
    QList<QCommandLineOption> m_options;
    QCommandLineParser m_parser;
};

using TankOptions::kDiameter;
using TankOptions::kLength;
using TankOptions::kStep;

// The options' descriptions are shown nowhere (the help is kHelp's), and are not translated.
const QCommandLineOption kHeight({QStringLiteral("a"), QStringLiteral("altura")},
                                 QStringLiteral("altura en centímetros"), QStringLiteral("H"));
const QCommandLineOption kOutput({QStringLiteral("o"), QStringLiteral("salida")},
                                 QStringLiteral("fichero"), QStringLiteral("FICHERO"));
const QCommandLineOption kLitres({QStringLiteral("v"), QStringLiteral("volumen")},
                                 QStringLiteral("litros"), QStringLiteral("LITROS"));
const QCommandLineOption kEvery(QStringLiteral("cada"), QStringLiteral("litros entre marcas"),
                                QStringLiteral("LITROS"));

QString withSeparator(const std::string &fullStop)
{
    return QString::fromStdString(fullStop).replace(QLatin1Char('.'), Regional::decimalSeparator());
}

// The options of a command: the tank's, and its own.
QList<QCommandLineOption> tankAnd(std::initializer_list<QCommandLineOption> own)
{
    QList<QCommandLineOption> options = TankOptions::all();
    options.append(own);
    return options;
}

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
    const core::Tank &tank = chosen->tank;
    const std::int64_t top = core::topHundredths(tank);
    const auto h = Options::number(
        p,
        {kHeight,
         //: What -a (--altura) takes, in "falta la opción %1: %2" and "%1 debe
         //: ser %2, no «%3»" (context Options); %1 is the highest height the
         //: dipstick reads.
         QCoreApplication::translate("CommandLine",
                                     "la altura del líquido en centímetros, un número de 0 a %1")
             .arg(withSeparator(core::hundredthsText(top))),
         // Read to the hundredth, as the table and altura read.
         [top](long double v) { return v >= 0 && std::llround(v * 100) <= top; }},
        refusal);
    if (!h) {
        return refuse(refusal);
    }
    const std::int64_t hundredths = std::llround(h->value * 100);
    if (chosen->capsule) {
        // The window's routine and text, for a whole centimetre or any hundredth between.
        const long double litres =
            core::litresAtHundredths(chosen->lengthM, chosen->diameterCm, hundredths);
        return print(volumeCaption(QString::fromStdString(
            core::volumeText(litres, Regional::decimalSeparator().toStdString()))));
    }
    const long double litres = core::volumeAt(tank, hundredths / 10000.0L) * 1000;
    return print(volumeCaption(withSeparator(core::centsText(litres))));
}

// The lowest height, in hundredths of a centimetre, that holds the litres asked for.
std::optional<std::int64_t> lowestHeight(const QCommandLineParser &p,
                                         const core::DescribedTank &chosen, QString &refusal)
{
    const core::Tank &tank = chosen.tank;
    // What the dipstick can read, as the table's last row: a tilted tank may hold air above it.
    const std::string most =
        chosen.capsule
            ? core::shownLitres(chosen.lengthM, chosen.diameterCm, chosen.diameterCm)
            : core::centsText(core::volumeAt(tank, core::topHundredths(tank) / 10000.0L) * 1000);
    const long double mostLitres = std::stold(most);
    const auto litres = Options::number(
        p,
        {kLitres,
         //: What -v (--volumen) takes, in "falta la opción %1: %2" and "%1 debe ser %2, no «%3»"
         //: (context Options); %1 is the most litres the dipstick reads.
         QCoreApplication::translate("CommandLine",
                                     "un volumen en litros de 0 a %1, lo más que el depósito mide")
             .arg(withSeparator(most)),
         [mostLitres](long double v) { return v >= 0 && v <= mostLitres; }},
        refusal);
    if (!litres) {
        return std::nullopt;
    }
    return core::hundredthsForLitres(core::tableRows(chosen), litres->value);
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

QString cannotWrite(const QString &path, const QString &reason)
{
    //: %1 is a file's name, %2 the reason, such as "no queda espacio en el disco" (context
    //: Reasons) or "es una carpeta" (context Output).
    return QCoreApplication::translate("CommandLine", "no se puede escribir «%1»: %2")
        .arg(Typing::shownPath(path), reason);
}

// Why a file cannot be written to, or nothing.
QString pathRefusal(const QString &path)
{
    if (path.contains(QChar::ReplacementCharacter)) {
        //: %1 is the option -o (--salida), %2 the file's name as typed, with a character the
        //: system's encoding has no letter for.
        return QCoreApplication::translate("CommandLine",
                                           "%1 «%2» no es un nombre válido en la codificación del "
                                           "sistema: elija un nombre con letras de ella")
            .arg(Options::name(kOutput), Typing::shownPath(path));
    }
    if (const QString why = Output::unwritable(path); !why.isEmpty()) {
        return cannotWrite(path, why);
    }
    return {};
}

// Writes the bytes to the file, whole or not at all, and returns the exit status.
int save(const QString &path, const QByteArray &bytes, QString reason)
{
    if (!bytes.isEmpty() && Output::save(path, bytes, reason)) {
        return 0;
    }
    std::fprintf(stderr, "nivel-deposito: %s\n",
                 cannotWrite(path, reason).toLocal8Bit().constData());
    return 1;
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
    const bool toPdf = path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive);
    if (!toPdf && !path.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive)) {
        //: %1 is the option -o (--salida), %2 the file's name as typed.
        return refuse(QCoreApplication::translate("CommandLine",
                                                  "%1 debe ser un fichero que termine en .csv o en "
                                                  ".pdf, no «%2»")
                          .arg(Options::name(kOutput), Typing::shownPath(path)));
    }
    if (const QString why = pathRefusal(path); !why.isEmpty()) {
        return refuse(why);
    }
    return save(
        path, toPdf ? TableFiles::pdf(*chosen) : TableFiles::csv(*chosen),
        //: Why the table's file was not written: the printable table could not be made.
        QCoreApplication::translate("CommandLine", "no se pudo componer la tabla para imprimir"));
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
        return Scale{step, core::dipstickMarks(tank, step)};
    }
    const auto every =
        Options::number(p,
                        {kEvery,
                         //: What --cada takes, in "falta la opción %1: %2" and "%1 debe ser %2, no
                         //: «%3»" (context Options): the litres between two marks of the dipstick.
                         QCoreApplication::translate(
                             "CommandLine", "los litros entre dos marcas, un número mayor que 0"),
                         [](long double v) { return v > 0 && v < 1e15L; }},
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
    Scale scale{every->value, core::dipstickMarks(tank, every->value)};
    const long double closest = core::closestMarks(scale.marks, tank);
    if (closest < core::kClosestPrintable) {
        //: %1 %2 are the option --cada and its value; %3 is a distance in millimetres (mm).
        refusal = QCoreApplication::translate(
                      "CommandLine", "con %1 %2 dos marcas quedarían a %3 mm, y no se "
                                     "distinguirían impresas: el paso debe dejarlas a 1 mm "
                                     "o más (sin %1, a 3 mm)")
                      .arg(Options::name(kEvery), Typing::shown(p.value(kEvery)),
                           withSeparator(core::centsText(closest * 1000)));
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
        DipstickPages(chosen->tank, scale->step, std::move(scale->marks),
                      Regional::decimalSeparator())
            .pdf(),
        //: Why the dipstick's file was not written: its pages could not be made.
        QCoreApplication::translate("CommandLine", "no se pudo componer la varilla para imprimir"));
}

enum class ToolkitOption { None, Flag, WithValue };

// Whether the word is one of Qt's options for any application, for a widget application or for
// its X11 platform, as Qt reads them, with one dash or two.
ToolkitOption toolkitOption(const char *word)
{
    static const QSet<QByteArray> withValue = {"platform",
                                               "platformpluginpath",
                                               "platformtheme",
                                               "plugin",
                                               "qwindowgeometry",
                                               "qwindowicon",
                                               "qwindowtitle",
                                               "session",
                                               "style",
                                               "stylesheet",
                                               "display",
                                               "geometry",
                                               "title",
                                               "name",
                                               "visual",
                                               "ncols",
                                               "cmap",
                                               "qmljsdebugger",
                                               "fn",
                                               "font",
                                               "bg",
                                               "background",
                                               "fg",
                                               "foreground",
                                               "btn",
                                               "button",
                                               "im",
                                               "inputstyle"};
    static const QSet<QByteArray> flags = {"reverse", "widgetcount", "nograb",
                                           "dograb",  "sync",        "testability"};
    QByteArray name(word);
    if (!name.startsWith('-')) {
        return ToolkitOption::None;
    }
    name.remove(0, name.startsWith("--") ? 2 : 1);
    if (name.startsWith("qmljsdebugger=") || name.startsWith("style=") ||
        name.startsWith("stylesheet=")) {
        return ToolkitOption::Flag;
    }
    return withValue.contains(name) ? ToolkitOption::WithValue
           : flags.contains(name)   ? ToolkitOption::Flag
                                    : ToolkitOption::None;
}

bool asksForHelpOrVersion(const char *word)
{
    return std::strcmp(word, "-h") == 0 || std::strcmp(word, "--help") == 0 ||
           std::strcmp(word, "--version") == 0;
}

int dispatch(const QStringList &arguments)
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
        StandardOutput::write(helpText().toLocal8Bit().toStdString());
        return StandardOutput::finish();
    }
    if (first.startsWith(QLatin1Char('-'))) {
        //: %1 is what the user typed first, an option; the names of the commands stay as they
        //: are.
        const QString missing =
            QCoreApplication::translate("CommandLine",
                                        "falta la orden (volumen, aforo, altura o varilla) "
                                        "antes de «%1»")
                .arg(Typing::shown(first));
        std::fprintf(stderr, "nivel-deposito: %s\n%s\n", missing.toLocal8Bit().constData(),
                     QCoreApplication::translate("CommandLine", kUsage).toLocal8Bit().constData());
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
    return refuse(QCoreApplication::translate("CommandLine",
                                              "orden desconocida «%1»: las órdenes son volumen, "
                                              "aforo, altura y varilla (nivel-deposito --help)")
                      .arg(Typing::shown(first)));
}

} // namespace

namespace {
// Whether the arguments from `first` on are the toolkit's own options and nothing else.
bool onlyToolkitOptions(int argc, char **argv, int first)
{
    for (int i = first; i < argc; ++i) {
        const ToolkitOption option = toolkitOption(argv[i]);
        if (option == ToolkitOption::None) {
            return false;
        }
        i += option == ToolkitOption::WithValue ? 1 : 0;
    }
    return true;
}
} // namespace

bool wanted(int argc, char **argv)
{
    // The windows take the toolkit's own options and nothing else.
    return !onlyToolkitOptions(argc, argv, 1) && !tableWanted(argc, argv);
}

bool tableWanted(int argc, char **argv)
{
    return argc > 1 && std::strcmp(argv[1], "tabla") == 0 && onlyToolkitOptions(argc, argv, 2);
}

int run(int argc, char **argv)
{
    StandardOutput::guard();
    // The commands keep nothing at run time: where the session has no runtime folder, the
    // toolkit's remark on it is no news to the user.
    static const QtMessageHandler toolkit = qInstallMessageHandler(nullptr);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &m) {
        if (!m.startsWith(QLatin1String("QStandardPaths: "))) {
            toolkit(type, context, m);
        }
    });
    // The printable table is painted with fonts, which need the toolkit's display layer; no
    // display is needed for it.
    std::unique_ptr<QCoreApplication> app;
    if (argc > 1 && (std::strcmp(argv[1], "aforo") == 0 || std::strcmp(argv[1], "varilla") == 0)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setApplicationName(QStringLiteral("nivel-deposito"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ND_VERSION));
    Languages::install();
    return dispatch(QCoreApplication::arguments());
}

} // namespace CommandLine
