// SPDX-License-Identifier: GPL-3.0-or-later
#include "help.h"

#include "commandoptions.h"
#include "tankoptions.h"

#include <QCoreApplication>

namespace Help {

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
const HelpPart kParts[] = {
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
     "      la salida estándar, o en FICHERO, que termina en .csv (CSV), en .pdf (tabla para\n"
     "      imprimir, con su curva) o en .xlsx (hoja de cálculo, con su curva)"),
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
     "\n"},
    //: Part of the help: the command "calibrar". Keep the command, the options, litros,
    //: altura_cm and the indentation as they are; CSV, FICHERO and DEPÓSITO are placeholders,
    //: named as in the help's other parts. Keep the lines within 90 columns.
    {QT_TRANSLATE_NOOP("CommandLine",
     "  calibrar -m CSV [DEPÓSITO] [--inicial] [-o FICHERO]\n"
     "      halla, a partir de una calibración con agua, las medidas del depósito que no se\n"
     "      den: el fichero CSV tiene una línea por cada adición, con los litros del contador y\n"
     "      la altura leída en las columnas litros y altura_cm; escribe en la salida estándar el\n"
     "      depósito hallado como opciones de las demás órdenes, y en la de errores, para\n"
     "      leerlo, cada medida con su incertidumbre y los residuos; -o guarda la tabla del\n"
     "      depósito hallado"),
     "\n\n"},
    {nullptr, "\n"}, // the options, in three sections
    //: The help's last part: the program's exit statuses 0, 2 and 1. Keep the lines within 90
    //: columns.
    {QT_TRANSLATE_NOOP("CommandLine",
     "Estado de salida: 0 si la orden se cumplió; 2 si los argumentos no valen (no se escribe\n"
     "nada); 1 si la salida no pudo completarse (un fichero queda como estaba) o si calibrar\n"
     "no halló el depósito."),
     "\n"},
};
// clang-format on

// Where an option's description starts, and how wide a line may be.
constexpr qsizetype kDescriptionColumn = 24;
constexpr qsizetype kWidth = 90;

// "  -l, --longitud L      longitud del cilindro...", wrapped into the description's column.
QString optionLines(const QCommandLineOption &option)
{
    const QStringList names = option.names();
    QString left = names.size() > 1 ? QStringLiteral("-%1, --%2").arg(names.first(), names.last())
                                    : QStringLiteral("    --%1").arg(names.first());
    if (!option.valueName().isEmpty()) {
        left += QLatin1Char(' ') +
                QCoreApplication::translate("Help", option.valueName().toUtf8().constData());
    }
    QString line = QStringLiteral("  ") + left;
    line += QString(std::max<qsizetype>(kDescriptionColumn - line.size(), 2), QLatin1Char(' '));
    QString lines;
    const QStringList words = TankOptions::descriptionOf(option).split(QLatin1Char(' '));
    bool lineStarts = true; // no word of the description on this line yet
    for (const QString &word : words) {
        if (!lineStarts && line.size() + 1 + word.size() > kWidth) {
            lines += line + QLatin1Char('\n');
            line = QString(kDescriptionColumn, QLatin1Char(' '));
            lineStarts = true;
        }
        line += (lineStarts ? QString() : QStringLiteral(" ")) + word;
        lineStarts = false;
    }
    return lines + line;
}

QString section(const char *title, const QList<QCommandLineOption> &options)
{
    QStringList lines{QCoreApplication::translate("Help", title)};
    for (const QCommandLineOption &option : options) {
        lines << optionLines(option);
    }
    return lines.join(QLatin1Char('\n'));
}

QString options()
{
    using namespace TankOptions;
    using namespace CommandOptions;
    return section(QT_TRANSLATE_NOOP("Help", "Opciones (números con punto o con el separador "
                                             "decimal del sistema):"),
                   {kLength, kDiameter, kHeight}) +
           QStringLiteral("\n\n") +
           //: DEPÓSITO is the placeholder of the commands' lines.
           section(QT_TRANSLATE_NOOP("Help",
                                     "DEPÓSITO (semiesférico y sin inclinación si no se indica):"),
                   {kHeads, kDepth, kSlope, kDipPoint}) +
           QStringLiteral("\n\n") +
           section(QT_TRANSLATE_NOOP("Help", "Opciones de las órdenes:"),
                   {kStep, kOutput, kLitres, kEvery, kMeasurements, kInitial, kHelp, kVersion}) +
           QStringLiteral("\n");
}
} // namespace

QString usage()
{
    return QCoreApplication::translate("CommandLine", kUsage);
}

QString text()
{
    QString text;
    for (const HelpPart &part : kParts) {
        text += (part.text != nullptr ? QCoreApplication::translate("CommandLine", part.text)
                                      : options()) +
                QLatin1String(part.after);
    }
    return text;
}

} // namespace Help
