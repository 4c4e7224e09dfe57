// SPDX-License-Identifier: GPL-3.0-or-later
#include "typing.h"

#include "regional.h"
#include "wholenumber.h"

#include <QRegularExpression>

#include <charconv>
#include <cmath>
#include <limits>

namespace Typing {

Reading read(const QString &text, bool percent)
{
    QString written = text.trimmed();
    if (percent && written.endsWith(QLatin1Char('%'))) {
        written.chop(1);
    }
    if (const auto whole = core::parseWholeNumber(written.toStdString())) {
        return {{static_cast<long double>(*whole), whole}, std::nullopt};
    }
    constexpr long double kNone = std::numeric_limits<long double>::quiet_NaN();
    if (auto either = ambiguous(written, Regional::thousandsSeparator())) {
        return {{kNone, std::nullopt}, std::move(either)};
    }
    // A sign the decimal reading does not take: "+2,35" is 2,35.
    if (written.startsWith(QLatin1Char('+'))) {
        written.remove(0, 1);
        if (written.startsWith(QLatin1Char('-')) || written.startsWith(QLatin1Char('+'))) {
            return {{kNone, std::nullopt}, std::nullopt};
        }
    }
    return {{decimal(written, Regional::decimalSeparator()).value_or(kNone), std::nullopt},
            std::nullopt};
}

QString plainWord(const QString &typed)
{
    QString text = typed.trimmed().toLower().normalized(QString::NormalizationForm_D);
    static const QRegularExpression marks(QStringLiteral("\\p{Mn}"));
    text.remove(marks);
    return text;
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

} // namespace Typing
