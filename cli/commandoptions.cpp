// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandoptions.h"

#include <QCoreApplication>

namespace CommandOptions {

const QCommandLineOption kHeight(
    {QStringLiteral("a"), QStringLiteral("altura")},
    QString::fromUtf8(QT_TRANSLATE_NOOP("Help", "altura que marca la varilla, en centímetros")),
    //: The name of a value in the help: a height.
    QString::fromUtf8(QT_TRANSLATE_NOOP("Help", "H")));
const QCommandLineOption
    kOutput({QStringLiteral("o"), QStringLiteral("salida")},
            QString::fromUtf8(QT_TRANSLATE_NOOP("Help", "fichero de la tabla, .csv, .pdf o .xlsx")),
            //: The name of a value in the help: a file.
            QString::fromUtf8(QT_TRANSLATE_NOOP("Help", "FICHERO")));
const QCommandLineOption kLitres({QStringLiteral("v"), QStringLiteral("volumen")},
                                 QString::fromUtf8(QT_TRANSLATE_NOOP("Help", "volumen en litros")),
                                 //: The name of a value in the help: litres.
                                 QString::fromUtf8(QT_TRANSLATE_NOOP("Help", "LITROS")));
const QCommandLineOption
    kEvery(QStringLiteral("cada"),
           QString::fromUtf8(QT_TRANSLATE_NOOP("Help", "litros entre dos marcas de la varilla")),
           QString::fromUtf8(QT_TRANSLATE_NOOP("Help", "LITROS")));
const QCommandLineOption kMeasurements(
    {QStringLiteral("m"), QStringLiteral("medidas")},
    QString::fromUtf8(QT_TRANSLATE_NOOP("Help", "fichero de la calibración, con las columnas "
                                                "litros y altura_cm")),
    //: The name of a value in the help: a CSV file.
    QString::fromUtf8(QT_TRANSLATE_NOOP("Help", "CSV")));
const QCommandLineOption
    kInitial(QStringLiteral("inicial"),
             QString::fromUtf8(QT_TRANSLATE_NOOP("Help", "halla también los litros que ya había "
                                                         "en el depósito antes de la primera "
                                                         "medida")));
const QCommandLineOption kHelp({QStringLiteral("h"), QStringLiteral("help")},
                               QString::fromUtf8(QT_TRANSLATE_NOOP("Help", "muestra esta ayuda")));
const QCommandLineOption
    kVersion(QStringLiteral("version"),
             QString::fromUtf8(QT_TRANSLATE_NOOP("Help", "muestra la versión")));

} // namespace CommandOptions
