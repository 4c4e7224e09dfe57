// SPDX-License-Identifier: GPL-3.0-or-later
#include "options.h"

#include "regional.h"
#include "wholenumber.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <charconv>
#include <cmath>
#include <limits>

namespace Options {

QString name(const QCommandLineOption &option)
{
    const QStringList names = option.names();
    if (names.size() == 1) {
        return QStringLiteral("--%1").arg(names.first());
    }
    return QStringLiteral("-%1 (--%2)").arg(names.first(), names.last());
}

std::optional<Read> number(const QCommandLineParser &parser, const Number &wanted, QString &refusal)
{
    if (!parser.isSet(wanted.option)) {
        //: %1 is an option, such as "-l (--longitud)"; %2 what it takes, such as "la longitud
        //: en metros, un número no menor que 0" (contexts CommandLine and TankOptions).
        refusal = QCoreApplication::translate("Options", "falta la opción %1: %2")
                      .arg(name(wanted.option), wanted.takes);
        return std::nullopt;
    }
    const QString text = parser.value(wanted.option);
    Read read;
    if (const auto whole = core::parseWholeNumber(text.toStdString())) {
        read = {static_cast<long double>(*whole), whole};
    } else if (const auto readings = ambiguous(text, Regional::thousandsSeparator())) {
        const QString small =
            QString(readings->first).replace(QLatin1Char('.'), Regional::decimalSeparator());
        //: %1 is an option, %2 the number typed with a full stop between digits ("2.000"),
        //: which reads as the decimal %3 ("2") or as the thousands %4 ("2000").
        refusal =
            QCoreApplication::translate("Options", "%1 «%2» puede ser %3 o %4: escriba %3 o %4")
                .arg(name(wanted.option), shown(text), small, readings->second);
        return std::nullopt;
    } else if (const auto decimalValue = decimal(text, Regional::decimalSeparator())) {
        read.value = *decimalValue;
    } else {
        read.value = std::numeric_limits<long double>::quiet_NaN();
    }
    if (!wanted.fits(read.value)) {
        //: %1 is an option, such as "-l (--longitud)"; %2 what it takes, such as "la longitud
        //: en metros, un número no menor que 0" (contexts CommandLine and TankOptions); %3 the
        //: value typed.
        refusal = QCoreApplication::translate("Options", "%1 debe ser %2, no «%3»")
                      .arg(name(wanted.option), wanted.takes, shown(text));
        return std::nullopt;
    }
    return read;
}

std::optional<long double> decimal(const QString &text, const QString &separator)
{
    QString written = text.trimmed();
    if (!separator.isEmpty()) {
        written.replace(separator, QStringLiteral("."));
    }
    const QByteArray bytes = written.toLatin1();
    long double value = 0;
    const auto [end, error] = std::from_chars(bytes.constData(), bytes.constData() + bytes.size(),
                                              value, std::chars_format::fixed);
    if (bytes.isEmpty() || error != std::errc() || end != bytes.constData() + bytes.size() ||
        !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::pair<QString, QString>> ambiguous(const QString &text,
                                                     const QString &thousandsSeparator)
{
    static const QRegularExpression grouped(QStringLiteral("^\\s*([+-]?\\d+)\\.(\\d{3})\\s*$"));
    const QRegularExpressionMatch m = grouped.match(text);
    // Nobody groups thousands after a leading nought: "0.500" is a half, "0.000" nought.
    if (thousandsSeparator != QLatin1String(".") || !m.hasMatch() ||
        m.captured(1)
            .remove(QLatin1Char('+'))
            .remove(QLatin1Char('-'))
            .startsWith(QLatin1Char('0'))) {
        return std::nullopt;
    }
    QString decimals = m.captured(2);
    while (decimals.endsWith(QLatin1Char('0'))) {
        decimals.chop(1);
    }
    const QString small =
        decimals.isEmpty() ? m.captured(1) : m.captured(1) + QLatin1Char('.') + decimals;
    return std::make_pair(small, m.captured(1) + m.captured(2));
}

namespace {
QString escaped(QStringView text)
{
    QString out;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == '\n') {
            out += QLatin1String("\\n");
        } else if (u == '\t') {
            out += QLatin1String("\\t");
        } else if (u < 0x20 || (u >= 0x7f && u < 0xa0)) {
            out += QStringLiteral("\\x%1").arg(int(u), 2, 16, QLatin1Char('0'));
        } else if (c.category() == QChar::Other_Format) {
            // Marks that turn text around or hide it, such as U+202E.
            out += QStringLiteral("\\u%1").arg(int(u), 4, 16, QLatin1Char('0'));
        } else {
            out += c;
        }
    }
    return out;
}
constexpr qsizetype kMostShown = 40;
} // namespace

QString shown(const QString &text)
{
    return text.size() <= kMostShown ? escaped(text)
                                     : escaped(QStringView(text).left(kMostShown)) + QChar(0x2026);
}

QString shownPath(const QString &path)
{
    return path.size() <= kMostShown ? escaped(path)
                                     : QChar(0x2026) + escaped(QStringView(path).right(kMostShown));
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
