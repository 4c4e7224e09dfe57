// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandoptions.h"

#include <QCoreApplication>

namespace CommandOptions {

namespace {
QString marked(const char *text)
{
    return QString::fromUtf8(text);
}
} // namespace

const QCommandLineOption
    kHeight({QStringLiteral("a"), QStringLiteral("altura")},
            marked(QT_TRANSLATE_NOOP("Help", "altura que marca la varilla, en centímetros")),
            //: The name of a value in the help: a height.
            marked(QT_TRANSLATE_NOOP("Help", "H")));
const QCommandLineOption
    kOutput({QStringLiteral("o"), QStringLiteral("salida")},
            marked(QT_TRANSLATE_NOOP("Help", "fichero de la tabla, .csv o .pdf")),
            //: The name of a value in the help: a file.
            marked(QT_TRANSLATE_NOOP("Help", "FICHERO")));
const QCommandLineOption kLitres({QStringLiteral("v"), QStringLiteral("volumen")},
                                 marked(QT_TRANSLATE_NOOP("Help", "volumen en litros")),
                                 //: The name of a value in the help: litres.
                                 marked(QT_TRANSLATE_NOOP("Help", "LITROS")));
const QCommandLineOption
    kEvery(QStringLiteral("cada"),
           marked(QT_TRANSLATE_NOOP("Help", "litros entre dos marcas de la varilla")),
           marked(QT_TRANSLATE_NOOP("Help", "LITROS")));
const QCommandLineOption kHelp({QStringLiteral("h"), QStringLiteral("help")},
                               marked(QT_TRANSLATE_NOOP("Help", "muestra esta ayuda")));
const QCommandLineOption kVersion(QStringLiteral("version"),
                                  marked(QT_TRANSLATE_NOOP("Help", "muestra la versión")));

} // namespace CommandOptions
