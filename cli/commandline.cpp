// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandline.h"

#include "numbertext.h"
#include "options.h"
#include "output.h"
#include "regional.h"
#include "standardoutput.h"
#include "strapping.h"
#include "strappingpages.h"
#include "volume.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QSet>

#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>

namespace CommandLine {

namespace {

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

const char kUsage[] = "Uso: nivel-deposito [ORDEN OPCIONES]";
const char kHelp[] = R"(Uso: nivel-deposito [ORDEN OPCIONES]

Sin argumentos abre la ventana de la simulación. Con una orden trabaja sin pantalla:

  volumen -l L -d D -a H
      el volumen que la ventana muestra para un depósito de L m de longitud y D cm de
      diámetro lleno hasta H cm (números enteros de 32 bits, como los de la ventana)
  aforo -l L -d D [-p PASO] [-o FICHERO]
      la tabla de aforo: los litros y el porcentaje del depósito lleno a cada PASO cm de
      altura (1 cm si no se indica), hasta el diámetro; en CSV por la salida estándar, o en
      FICHERO, que termina en .csv (CSV) o en .pdf (tabla para imprimir, con su curva)
  altura -l L -d D -v LITROS
      la altura más baja, en centésimas de centímetro, que alcanza LITROS

Opciones:
  -l, --longitud L      longitud del depósito, en metros
  -d, --diametro D      diámetro interior, en centímetros
  -a, --altura H        altura del líquido, en centímetros
  -p, --paso PASO       paso de la tabla, en centímetros
  -o, --salida FICHERO  fichero de la tabla, .csv o .pdf
  -v, --volumen LITROS  volumen en litros, con punto o con el separador decimal del sistema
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

const QCommandLineOption kLength({QStringLiteral("l"), QStringLiteral("longitud")},
                                 QStringLiteral("longitud en metros"), QStringLiteral("L"));
const QCommandLineOption kDiameter({QStringLiteral("d"), QStringLiteral("diametro")},
                                   QStringLiteral("diámetro en centímetros"), QStringLiteral("D"));
const QCommandLineOption kHeight({QStringLiteral("a"), QStringLiteral("altura")},
                                 QStringLiteral("altura en centímetros"), QStringLiteral("H"));
const QCommandLineOption kStep({QStringLiteral("p"), QStringLiteral("paso")},
                               QStringLiteral("paso en centímetros"), QStringLiteral("PASO"));
const QCommandLineOption kOutput({QStringLiteral("o"), QStringLiteral("salida")},
                                 QStringLiteral("fichero"), QStringLiteral("FICHERO"));
const QCommandLineOption kLitres({QStringLiteral("v"), QStringLiteral("volumen")},
                                 QStringLiteral("litros"), QStringLiteral("LITROS"));

// A real tank's length and diameter, as the table and the inverse need them.
struct Tank
{
    std::int32_t lengthM = 0;
    std::int32_t diameterCm = 0;
};

std::optional<Tank> realTank(const QCommandLineParser &parser, QString &refusal)
{
    const auto length = Options::whole(
        parser, {kLength, QStringLiteral("la longitud en metros"), 1, kMax}, refusal);
    if (!length) {
        return std::nullopt;
    }
    const auto diameter = Options::whole(
        parser, {kDiameter, QStringLiteral("el diámetro en centímetros"), 1, kMax}, refusal);
    if (!diameter) {
        return std::nullopt;
    }
    if (core::tankLitres(*length, *diameter, *diameter) >= core::kMostTableLitres) {
        refusal = QStringLiteral("un depósito de %1 m por %2 cm pasa de mil billones de litros, "
                                 "más de lo que la tabla calcula al céntimo: reduzca %3 o %4")
                      .arg(*length)
                      .arg(*diameter)
                      .arg(Options::name(kLength), Options::name(kDiameter));
        return std::nullopt;
    }
    return Tank{*length, *diameter};
}

int volumen(const QStringList &arguments)
{
    Command command(arguments, {kLength, kDiameter, kHeight});
    QString refusal = command.parse();
    if (!refusal.isEmpty()) {
        return refuse(refusal);
    }
    const QCommandLineParser &p = command.parser();
    const auto l =
        Options::whole(p, {kLength, QStringLiteral("la longitud en metros"), kMin, kMax}, refusal);
    const auto d =
        l ? Options::whole(p, {kDiameter, QStringLiteral("el diámetro en centímetros"), kMin, kMax},
                           refusal)
          : std::nullopt;
    const auto h =
        d ? Options::whole(p, {kHeight, QStringLiteral("la altura en centímetros"), kMin, kMax},
                           refusal)
          : std::nullopt;
    if (!h) {
        return refuse(refusal);
    }
    const long double litres = core::tankLitres(*l, *d, *h);
    return print(QString::fromStdString(
        core::volumeCaption(litres, Regional::decimalSeparator().toStdString())));
}

int altura(const QStringList &arguments)
{
    Command command(arguments, {kLength, kDiameter, kLitres});
    QString refusal = command.parse();
    if (!refusal.isEmpty()) {
        return refuse(refusal);
    }
    const auto tank = realTank(command.parser(), refusal);
    if (!tank) {
        return refuse(refusal);
    }
    const QString separator = Regional::decimalSeparator();
    const std::string capacity =
        core::shownLitres(tank->lengthM, tank->diameterCm, tank->diameterCm);
    const QString range =
        QStringLiteral("un volumen en litros de 0 a %1, la capacidad del depósito")
            .arg(QString::fromStdString(capacity).replace(QLatin1Char('.'), separator));
    if (!command.parser().isSet(kLitres)) {
        return refuse(QStringLiteral("falta la opción %1: %2").arg(Options::name(kLitres), range));
    }
    const QString text = command.parser().value(kLitres);
    if (const auto readings = Options::ambiguous(text, Regional::thousandsSeparator())) {
        const QString small = QString(readings->first).replace(QLatin1Char('.'), separator);
        return refuse(
            QStringLiteral("%1 «%2» puede ser %3 litros o %4 litros: escriba %3 o %4")
                .arg(Options::name(kLitres), Options::shown(text), small, readings->second));
    }
    const auto litres = Options::decimal(text, separator);
    if (!litres || *litres < 0 ||
        *litres > *Options::decimal(QString::fromStdString(capacity), {})) {
        return refuse(QStringLiteral("%1 debe ser %2, no «%3»")
                          .arg(Options::name(kLitres), range, Options::shown(text)));
    }
    const std::int64_t hundredths = core::heightForLitres(tank->lengthM, tank->diameterCm, *litres);
    return print(QStringLiteral("%1%2%3 cm")
                     .arg(hundredths / 100)
                     .arg(separator)
                     .arg(hundredths % 100, 2, 10, QLatin1Char('0')));
}

int aforo(const QStringList &arguments)
{
    Command command(arguments, {kLength, kDiameter, kStep, kOutput});
    QString refusal = command.parse();
    if (!refusal.isEmpty()) {
        return refuse(refusal);
    }
    const QCommandLineParser &p = command.parser();
    const auto tank = realTank(p, refusal);
    const auto step =
        !tank ? std::nullopt
        : p.isSet(kStep)
            ? Options::whole(p, {kStep, QStringLiteral("el paso en centímetros"), 1, kMax}, refusal)
            : std::optional<std::int32_t>(1);
    if (!step) {
        return refuse(refusal);
    }
    const std::int64_t rows = core::strappingRowCount(tank->diameterCm, *step);
    if (rows > core::kMostStrappingRows) {
        return refuse(QStringLiteral("la tabla tendría %1 filas y no puede pasar de %2: "
                                     "aumente %3 o reduzca %4")
                          .arg(rows)
                          .arg(core::kMostStrappingRows)
                          .arg(Options::name(kStep), Options::name(kDiameter)));
    }
    if (!p.isSet(kOutput)) {
        Output::writeCsv(tank->lengthM, tank->diameterCm, *step, StandardOutput::write);
        return StandardOutput::finish();
    }
    const QString path = p.value(kOutput);
    const bool toPdf = path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive);
    if (!toPdf && !path.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive)) {
        return refuse(QStringLiteral("%1 debe ser un fichero que termine en .csv o en .pdf, "
                                     "no «%2»")
                          .arg(Options::name(kOutput), Options::shownPath(path)));
    }
    if (path.contains(QChar::ReplacementCharacter)) {
        return refuse(QStringLiteral("%1 «%2» no es un nombre válido en la codificación del "
                                     "sistema: elija un nombre con letras de ella")
                          .arg(Options::name(kOutput), Options::shownPath(path)));
    }
    if (const QString why = Output::unwritable(path); !why.isEmpty()) {
        return refuse(
            QStringLiteral("no se puede escribir «%1»: %2").arg(Options::shownPath(path), why));
    }
    const QByteArray bytes =
        toPdf ? StrappingPages(tank->lengthM, tank->diameterCm, *step, Regional::decimalSeparator())
                    .pdf(StrappingPages::a4())
              : Output::csv(tank->lengthM, tank->diameterCm, *step);
    QString reason = QStringLiteral("no se pudo componer la tabla para imprimir");
    if (!bytes.isEmpty() && Output::save(path, bytes, reason)) {
        return 0;
    }
    std::fprintf(stderr, "nivel-deposito: no se puede escribir «%s»: %s\n",
                 Options::shownPath(path).toLocal8Bit().constData(),
                 reason.toLocal8Bit().constData());
    return 1;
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
                     "nivel-deposito: falta la orden (volumen, aforo o altura) antes de «%s»\n%s\n",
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
    return refuse(QStringLiteral("orden desconocida «%1»: las órdenes son volumen, aforo y altura "
                                 "(nivel-deposito --help)")
                      .arg(Options::shown(first)));
}

} // namespace

bool wanted(int argc, char **argv)
{
    // The window takes the toolkit's own options and nothing else.
    for (int i = 1; i < argc; ++i) {
        const ToolkitOption option = toolkitOption(argv[i]);
        if (option == ToolkitOption::None) {
            return true;
        }
        i += option == ToolkitOption::WithValue ? 1 : 0;
    }
    return false;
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
    if (argc > 1 && std::strcmp(argv[1], "aforo") == 0) {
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
