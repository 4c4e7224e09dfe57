// SPDX-License-Identifier: GPL-3.0-or-later
#include "regional.h"

#include "tankdescription.h"

#include <QLocale>

namespace {
struct Separators
{
    QString decimal;
    QString thousands;
};

Separators read()
{
    const QLocale locale;
    return {locale.decimalPoint(), locale.groupSeparator()};
}

Separators &current()
{
    static Separators s = read();
    return s;
}
} // namespace

namespace Regional {
QString decimalSeparator()
{
    return current().decimal;
}
QString hundredth()
{
    return written(core::kLeastStep);
}
QString thousandsSeparator()
{
    return current().thousands;
}
QString written(QString fullStop, const QString &separator)
{
    return fullStop.replace(QLatin1Char('.'), separator);
}

QString written(const std::string &fullStop, const QString &separator)
{
    return written(QString::fromStdString(fullStop), separator);
}

QString written(long double v, int decimals, const QString &separator)
{
    if (decimals < 0) {
        // Fixed, never with an exponent: a person reads it, and a field takes it back as typed.
        return written(QString::number(double(v), 'f', QLocale::FloatingPointShortest), separator);
    }
    QString text = QString::number(double(v), 'f', decimals);
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0'))) {
            text.chop(1);
        }
        if (text.endsWith(QLatin1Char('.'))) {
            text.chop(1);
        }
    }
    return written(text, separator);
}

void reload()
{
    current() = read();
}
} // namespace Regional
