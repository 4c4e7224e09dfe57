// SPDX-License-Identifier: GPL-3.0-or-later
#include "options.h"

#include "wholenumber.h"

#include <charconv>

namespace Options {

QString name(const QCommandLineOption &option)
{
    const QStringList names = option.names();
    return QStringLiteral("-%1 (--%2)").arg(names.first(), names.last());
}

std::optional<std::int32_t> whole(const QCommandLineParser &parser, const Whole &wanted,
                                  QString &refusal)
{
    const QString range = QStringLiteral("%1, un número entero de %2 a %3")
                              .arg(wanted.meaning)
                              .arg(wanted.min)
                              .arg(wanted.max);
    if (!parser.isSet(wanted.option)) {
        refusal = QStringLiteral("falta la opción %1: %2").arg(name(wanted.option), range);
        return std::nullopt;
    }
    // Read as the window's spin edits read a number.
    const QString text = parser.value(wanted.option);
    const std::optional<std::int32_t> value = core::parseWholeNumber(text.toStdString());
    if (!value || *value < wanted.min || *value > wanted.max) {
        refusal = QStringLiteral("%1 debe ser %2, no «%3»").arg(name(wanted.option), range, text);
        return std::nullopt;
    }
    return value;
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
    if (bytes.isEmpty() || error != std::errc() || end != bytes.constData() + bytes.size()) {
        return std::nullopt;
    }
    return value;
}

QString parseRefusal(const QCommandLineParser &parser, const QStringList &arguments,
                     const QList<QCommandLineOption> &options)
{
    if (!parser.unknownOptionNames().isEmpty()) {
        const QString unknown = parser.unknownOptionNames().first();
        return QStringLiteral("opción desconocida «%1%2» (nivel-deposito --help)")
            .arg(unknown.size() == 1 ? QStringLiteral("-") : QStringLiteral("--"), unknown);
    }
    // The parser's only other complaint is a last option left without its value.
    const QString last = arguments.last();
    for (const QCommandLineOption &o : options) {
        for (const QString &n : o.names()) {
            if (last == QStringLiteral("-") + n || last == QStringLiteral("--") + n) {
                return QStringLiteral("falta el valor de la opción %1").arg(name(o));
            }
        }
    }
    return parser.errorText();
}

} // namespace Options
