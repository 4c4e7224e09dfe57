// SPDX-License-Identifier: GPL-3.0-or-later
#include "command.h"

#include "commandoptions.h"
#include "options.h"
#include "output.h"
#include "standardoutput.h"
#include "tablefiles.h"
#include "tankoptions.h"
#include "typing.h"

#include <QCoreApplication>

#include <cstdio>
#include <utility>

namespace Commands {

using CommandOptions::kOutput;

int refuse(const QString &message)
{
    std::fprintf(stderr, "nivel-deposito: %s\n", message.toLocal8Bit().constData());
    return 2;
}

int print(const QString &text)
{
    StandardOutput::write((text + QLatin1Char('\n')).toLocal8Bit().toStdString());
    return StandardOutput::finish();
}

Command::Command(QStringList arguments, QList<QCommandLineOption> options)
    : m_arguments(std::move(arguments)), m_options(std::move(options))
{
    m_parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    m_parser.addOptions(m_options);
}

QString Command::parse()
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

QList<QCommandLineOption> tankAnd(std::initializer_list<QCommandLineOption> own)
{
    QList<QCommandLineOption> options = TankOptions::all();
    options.append(own);
    return options;
}

namespace {
QString cannotWrite(const QString &path, const QString &reason)
{
    //: %1 is a file's name, %2 the reason, such as "no queda espacio en el disco" (context
    //: Reasons) or "es una carpeta" (context Output).
    return QCoreApplication::translate("CommandLine", "no se puede escribir «%1»: %2")
        .arg(Typing::shownPath(path), reason);
}

bool endsIn(const QString &path, const char *suffix)
{
    return path.endsWith(QLatin1String(suffix), Qt::CaseInsensitive);
}
} // namespace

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

int save(const QString &path, const QByteArray &bytes, QString reason)
{
    if (!bytes.isEmpty() && Output::save(path, bytes, reason)) {
        return 0;
    }
    std::fprintf(stderr, "nivel-deposito: %s\n",
                 cannotWrite(path, reason).toLocal8Bit().constData());
    return 1;
}

QString tableFileRefusal(const QString &path)
{
    if (!endsIn(path, ".csv") && !endsIn(path, ".pdf") && !endsIn(path, ".xlsx")) {
        //: %1 is the option -o (--salida), %2 the file's name as typed.
        return QCoreApplication::translate("CommandLine",
                                           "%1 debe ser un fichero que termine en .csv, en "
                                           ".pdf o en .xlsx, no «%2»")
            .arg(Options::name(kOutput), Typing::shownPath(path));
    }
    return pathRefusal(path);
}

int saveTable(const QString &path, const core::DescribedTank &t,
              const std::vector<core::Measurement> &measured)
{
    if (endsIn(path, ".xlsx")) {
        return save(
            path, TableFiles::xlsx(t),
            //: Why the table's file was not written: the spreadsheet could not be made.
            QCoreApplication::translate("CommandLine", "no se pudo componer la hoja de cálculo"));
    }
    return save(
        path, endsIn(path, ".pdf") ? TableFiles::pdf(t, {}, measured) : TableFiles::csv(t),
        //: Why the table's file was not written: the printable table could not be made.
        QCoreApplication::translate("CommandLine", "no se pudo componer la tabla para imprimir"));
}

} // namespace Commands
