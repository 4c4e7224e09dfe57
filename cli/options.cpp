// SPDX-License-Identifier: GPL-3.0-or-later
#include "options.h"

#include "regional.h"
#include "typing.h"

#include <QCoreApplication>

namespace Options {

using Typing::shown;

QString name(const QCommandLineOption &option)
{
    const QStringList names = option.names();
    if (names.size() == 1) {
        return QStringLiteral("--%1").arg(names.first());
    }
    return QStringLiteral("-%1 (--%2)").arg(names.first(), names.last());
}

std::optional<core::Typed> number(const QCommandLineParser &parser, const Number &wanted,
                                  QString &refusal)
{
    if (!parser.isSet(wanted.option)) {
        //: %1 is an option, such as "-l (--longitud)"; %2 what it takes, such as "la longitud
        //: en metros, un número no menor que 0" (contexts CommandLine and TankOptions).
        refusal = QCoreApplication::translate("Options", "falta la opción %1: %2")
                      .arg(name(wanted.option), wanted.takes);
        return std::nullopt;
    }
    const QString text = parser.value(wanted.option);
    const Typing::Reading read = Typing::read(text);
    if (read.either) {
        refusal = eitherRefusal(wanted.option, text, *read.either);
        return std::nullopt;
    }
    if (!wanted.fits(read.typed.value)) {
        //: %1 is an option, such as "-l (--longitud)"; %2 what it takes, such as "la longitud
        //: en metros, un número no menor que 0" (contexts CommandLine and TankOptions); %3 the
        //: value typed.
        refusal = QCoreApplication::translate("Options", "%1 debe ser %2, no «%3»")
                      .arg(name(wanted.option), wanted.takes, shown(text));
        return std::nullopt;
    }
    return read.typed;
}

QString eitherRefusal(const QCommandLineOption &option, const QString &text,
                      const std::pair<QString, QString> &either)
{
    const QString small = Regional::written(either.first);
    //: %1 is an option, %2 the number typed with a full stop between digits ("2.000"),
    //: which reads as the decimal %3 ("2") or as the thousands %4 ("2000").
    return QCoreApplication::translate("Options", "%1 «%2» puede ser %3 o %4: escriba %3 o %4")
        .arg(name(option), shown(text), small, either.second);
}

namespace {
// The argument as the user typed it, for the name the parser took from it ("-l1" for "l1").
QString typed(const QString &unknown, const QStringList &arguments)
{
    for (const QString &a : arguments) {
        if (a.startsWith(QLatin1Char('-')) &&
            a.section(QLatin1Char('='), 0, 0).mid(a.startsWith(QLatin1String("--")) ? 2 : 1) ==
                unknown) {
            return a;
        }
    }
    return (unknown.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + unknown;
}

QString unknownOption(const QString &unknown, const QStringList &arguments,
                      const QList<QCommandLineOption> &options)
{
    const QString argument = typed(unknown, arguments);
    // "-l1": a short option run together with its value.
    for (const QCommandLineOption &o : options) {
        const QString letter = o.names().first();
        if (letter.size() == 1 && argument.size() > 2 &&
            argument.startsWith(QLatin1Char('-') + letter) &&
            !argument.startsWith(QLatin1String("--"))) {
            //: %1 is what the user typed, such as "-l1"; "-%2 %3" the same with a space, such
            //: as "-l 1".
            return QCoreApplication::translate("Options",
                                               "opción desconocida «%1»: ¿quería decir «-%2 %3»? "
                                               "Deje un espacio entre la opción y su valor")
                .arg(shown(argument), letter, shown(argument.mid(2)));
        }
    }
    //: %1 is the option as the user typed it.
    return QCoreApplication::translate("Options", "opción desconocida «%1» (nivel-deposito --help)")
        .arg(shown(argument));
}
} // namespace

QString parseRefusal(const QCommandLineParser &parser, const QStringList &arguments,
                     const QList<QCommandLineOption> &options)
{
    if (!parser.unknownOptionNames().isEmpty()) {
        return unknownOption(parser.unknownOptionNames().first(), arguments, options);
    }
    // The parser's only other complaint is a last option left without its value.
    const QString last = arguments.last();
    for (const QCommandLineOption &o : options) {
        for (const QString &n : o.names()) {
            if (last == QStringLiteral("-") + n || last == QStringLiteral("--") + n) {
                //: %1 is an option, such as "-l (--longitud)".
                return QCoreApplication::translate("Options", "falta el valor de la opción %1")
                    .arg(name(o));
            }
        }
    }
    return parser.errorText();
}

} // namespace Options
