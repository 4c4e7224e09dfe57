// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandline.h"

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
#include "volume.h"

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

const char kUsage[] = "Uso: nivel-deposito [ORDEN OPCIONES]";
const char kHelp[] = R"(Uso: nivel-deposito [ORDEN OPCIONES]

Sin argumentos abre la ventana de la simulación; con la orden tabla, la ventana «Tabla
de aforo», que calcula, dibuja, guarda e imprime la tabla de cualquier depósito. Las demás
órdenes trabajan sin pantalla:

  volumen -l L -d D -a H [DEPÓSITO]
      los litros de un depósito de L m de longitud y D cm de diámetro cuando la varilla
      marca H cm; con fondos semiesféricos, sin inclinación y números enteros, el mismo
      texto que la ventana
  aforo -l L -d D [DEPÓSITO] [-p PASO] [-o FICHERO]
      la tabla de aforo: los litros y el porcentaje de la capacidad a cada PASO cm de
      altura (1 cm si no se indica), hasta lo más alto que marca la varilla; en CSV por
      la salida estándar, o en FICHERO, que termina en .csv (CSV) o en .pdf (tabla para
      imprimir, con su curva)
  altura -l L -d D [DEPÓSITO] -v LITROS
      la altura más baja, en centésimas de centímetro, que alcanza LITROS
  varilla -l L -d D [DEPÓSITO] [--cada LITROS] -o FICHERO.pdf
      la escala de la varilla a tamaño real, en tiras de A4 para recortar y pegar: una
      marca cada LITROS (un paso redondo con las marcas a 3 mm o más si no se indica) y
      los centímetros en el otro borde

Opciones (números con punto o con el separador decimal del sistema):
  -l, --longitud L      longitud del cilindro entre los fondos, en metros (0: una esfera)
  -d, --diametro D      diámetro interior, en centímetros
  -a, --altura H        altura que marca la varilla, en centímetros

DEPÓSITO (semiesférico y sin inclinación si no se indica):
  -f, --fondos TIPO     semiesferico, plano, eliptico, conico, casquete, klopper
                        (DIN 28011), korbbogen (DIN 28013) o asme
      --profundidad CM  profundidad de cada fondo: la piden conico y casquete (hasta el
                        radio); eliptico la toma si se da (D/4 si no)
  -i, --inclinacion P   inclinación en tanto por ciento, de -10 a 10: con P positivo el
                        fondo izquierdo es el más bajo
      --punto M         dónde está la varilla, en metros desde el fondo izquierdo, sobre
                        el fondo del cilindro (en el medio si no se indica)

Opciones de las órdenes:
  -p, --paso PASO       paso de la tabla, en centímetros
  -o, --salida FICHERO  fichero de la tabla, .csv o .pdf
  -v, --volumen LITROS  volumen en litros
      --cada LITROS     litros entre dos marcas de la varilla
  -h, --help            muestra esta ayuda
      --version         muestra la versión

Estado de salida: 0 si la orden se cumplió; 2 si los argumentos no valen (no se escribe
nada); 1 si la salida no pudo completarse (un fichero queda como estaba).
)";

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
            return QStringLiteral("argumento de más «%1» (nivel-deposito --help)")
                .arg(Options::shown(m_parser.positionalArguments().first()));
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

const QCommandLineOption kHeight({QStringLiteral("a"), QStringLiteral("altura")},
                                 QStringLiteral("altura en centímetros"), QStringLiteral("H"));
const QCommandLineOption kStep({QStringLiteral("p"), QStringLiteral("paso")},
                               QStringLiteral("paso en centímetros"), QStringLiteral("PASO"));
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
        refusal.isEmpty() ? TankOptions::read(p, refusal) : std::optional<TankOptions::Chosen>();
    if (!chosen) {
        return refuse(refusal);
    }
    const core::Tank &tank = chosen->tank;
    const std::int64_t top = core::topHundredths(tank);
    const auto h =
        Options::number(p,
                        {kHeight,
                         QStringLiteral("la altura del líquido en centímetros, un número de 0 a %1")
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
        return print(QString::fromStdString(
            core::volumeCaption(litres, Regional::decimalSeparator().toStdString())));
    }
    const long double litres = core::volumeAt(tank, hundredths / 10000.0L) * 1000;
    return print(withSeparator(core::centsText(litres)) + QStringLiteral(" Litros"));
}

// The lowest height, in hundredths of a centimetre, that holds the litres asked for.
std::optional<std::int64_t> lowestHeight(const QCommandLineParser &p,
                                         const TankOptions::Chosen &chosen, QString &refusal)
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
         QStringLiteral("un volumen en litros de 0 a %1, lo más que el depósito mide")
             .arg(withSeparator(most)),
         [mostLitres](long double v) { return v >= 0 && v <= mostLitres; }},
        refusal);
    if (!litres) {
        return std::nullopt;
    }
    return chosen.capsule ? core::heightForLitres(chosen.lengthM, chosen.diameterCm, litres->value)
                          : core::hundredthsForVolume(tank, litres->value / 1000);
}

int altura(const QStringList &arguments)
{
    Command command(arguments, tankAnd({kLitres}));
    QString refusal = command.parse();
    const QCommandLineParser &p = command.parser();
    const auto chosen =
        refusal.isEmpty() ? TankOptions::read(p, refusal) : std::optional<TankOptions::Chosen>();
    const auto hundredths = chosen ? lowestHeight(p, *chosen, refusal) : std::nullopt;
    if (!hundredths) {
        return refuse(refusal);
    }
    return print(QStringLiteral("%1%2%3 cm")
                     .arg(*hundredths / 100)
                     .arg(Regional::decimalSeparator())
                     .arg(*hundredths % 100, 2, 10, QLatin1Char('0')));
}

// The table's step in hundredths of a centimetre, and whether it was a whole number of them.
std::optional<Options::Read> stepFrom(const QCommandLineParser &p, QString &refusal)
{
    if (!p.isSet(kStep)) {
        return Options::Read{1, 1};
    }
    return Options::number(p,
                           {kStep,
                            QStringLiteral("el paso en centímetros, un número de 0%1 en adelante")
                                .arg(Regional::decimalSeparator() + QStringLiteral("01")),
                            [](long double v) { return v >= 0.01L && v < 1e12L; }},
                           refusal);
}

// Why a file cannot be written to, or nothing.
QString pathRefusal(const QString &path)
{
    if (path.contains(QChar::ReplacementCharacter)) {
        return QStringLiteral("%1 «%2» no es un nombre válido en la codificación del "
                              "sistema: elija un nombre con letras de ella")
            .arg(Options::name(kOutput), Options::shownPath(path));
    }
    if (const QString why = Output::unwritable(path); !why.isEmpty()) {
        return QStringLiteral("no se puede escribir «%1»: %2").arg(Options::shownPath(path), why);
    }
    return {};
}

// Writes the bytes to the file, whole or not at all, and returns the exit status.
int save(const QString &path, const QByteArray &bytes, QString reason)
{
    if (!bytes.isEmpty() && Output::save(path, bytes, reason)) {
        return 0;
    }
    std::fprintf(stderr, "nivel-deposito: no se puede escribir «%s»: %s\n",
                 Options::shownPath(path).toLocal8Bit().constData(),
                 reason.toLocal8Bit().constData());
    return 1;
}

int aforo(const QStringList &arguments)
{
    Command command(arguments, tankAnd({kStep, kOutput}));
    QString refusal = command.parse();
    const QCommandLineParser &p = command.parser();
    const auto chosen =
        refusal.isEmpty() ? TankOptions::read(p, refusal) : std::optional<TankOptions::Chosen>();
    const auto step = chosen ? stepFrom(p, refusal) : std::nullopt;
    if (!step) {
        return refuse(refusal);
    }
    const std::int64_t rows = TableFiles::rowCount(*chosen, *step);
    if (rows > core::kMostStrappingRows) {
        return refuse(QStringLiteral("la tabla tendría %1 filas y no puede pasar de %2: "
                                     "aumente %3 o reduzca %4")
                          .arg(rows)
                          .arg(core::kMostStrappingRows)
                          .arg(Options::name(kStep), Options::name(kDiameter)));
    }
    if (!p.isSet(kOutput)) {
        if (chosen->capsule && step->whole) {
            Output::writeCsv(chosen->lengthM, chosen->diameterCm, *step->whole,
                             StandardOutput::write);
        } else {
            Output::writeTankCsv(chosen->tank, TableFiles::rowsOf(*chosen),
                                 TableFiles::hundredths(*step), StandardOutput::write);
        }
        return StandardOutput::finish();
    }
    const QString path = p.value(kOutput);
    const bool toPdf = path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive);
    if (!toPdf && !path.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive)) {
        return refuse(QStringLiteral("%1 debe ser un fichero que termine en .csv o en .pdf, "
                                     "no «%2»")
                          .arg(Options::name(kOutput), Options::shownPath(path)));
    }
    if (const QString why = pathRefusal(path); !why.isEmpty()) {
        return refuse(why);
    }
    return save(path, toPdf ? TableFiles::pdf(*chosen, *step) : TableFiles::csv(*chosen, *step),
                QStringLiteral("no se pudo componer la tabla para imprimir"));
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
    const auto every = Options::number(
        p,
        {kEvery, QStringLiteral("los litros entre dos marcas, un número mayor que 0"),
         [](long double v) { return v > 0 && v < 1e15L; }},
        refusal);
    if (!every) {
        return std::nullopt;
    }
    const std::int64_t marks = core::dipstickMarkCount(tank, every->value);
    if (marks < 2 || marks > core::kMostDipstickMarks) {
        refusal = QStringLiteral("%1 %2 daría %3 en la varilla, y deben ser de 2 a %4")
                      .arg(Options::name(kEvery), Options::shown(p.value(kEvery)))
                      .arg(marks > core::kMostDipstickMarks
                               ? QStringLiteral("más de %1 marcas").arg(core::kMostDipstickMarks)
                           : marks == 1
                               ? QStringLiteral("una marca")
                               : QStringLiteral("%1 marcas").arg(std::max<std::int64_t>(marks, 0)))
                      .arg(core::kMostDipstickMarks);
        return std::nullopt;
    }
    Scale scale{every->value, core::dipstickMarks(tank, every->value)};
    const long double closest = core::closestMarks(scale.marks, tank);
    if (closest < core::kClosestPrintable) {
        refusal = QStringLiteral("con %1 %2 dos marcas quedarían a %3 mm, y no se distinguirían "
                                 "impresas: el paso debe dejarlas a 1 mm o más (sin %1, a 3 mm)")
                      .arg(Options::name(kEvery), Options::shown(p.value(kEvery)))
                      .arg(withSeparator(core::centsText(closest * 1000)));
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
        refusal.isEmpty() ? TankOptions::read(p, refusal) : std::optional<TankOptions::Chosen>();
    auto scale = chosen ? scaleFrom(p, chosen->tank, refusal) : std::nullopt;
    if (!scale) {
        return refuse(refusal);
    }
    const QString path = p.value(kOutput);
    if (!p.isSet(kOutput) || !path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) {
        return refuse(QStringLiteral("la varilla se escribe en PDF: indique %1 FICHERO.pdf")
                          .arg(Options::name(kOutput)));
    }
    if (const QString why = pathRefusal(path); !why.isEmpty()) {
        return refuse(why);
    }
    return save(path,
                DipstickPages(chosen->tank, scale->step, std::move(scale->marks),
                              Regional::decimalSeparator())
                    .pdf(),
                QStringLiteral("no se pudo componer la varilla para imprimir"));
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
        StandardOutput::write(kHelp);
        return StandardOutput::finish();
    }
    if (first.startsWith(QLatin1Char('-'))) {
        std::fprintf(stderr,
                     "nivel-deposito: falta la orden (volumen, aforo, altura o varilla) antes de "
                     "«%s»\n%s\n",
                     Options::shown(first).toLocal8Bit().constData(), kUsage);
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
        return refuse(QStringLiteral("la orden tabla abre la ventana «Tabla de aforo» y no toma "
                                     "opciones: el depósito se escribe en ella, no «%1»")
                          .arg(Options::shown(rest.value(1))));
    }
    return refuse(QStringLiteral("orden desconocida «%1»: las órdenes son volumen, aforo, altura y "
                                 "varilla "
                                 "(nivel-deposito --help)")
                      .arg(Options::shown(first)));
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
    return dispatch(QCoreApplication::arguments());
}

} // namespace CommandLine
