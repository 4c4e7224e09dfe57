// SPDX-License-Identifier: GPL-3.0-or-later
#include "regional.h"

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
    return QLatin1Char('0') + decimalSeparator() + QStringLiteral("01");
}
QString thousandsSeparator()
{
    return current().thousands;
}
void reload()
{
    current() = read();
}
} // namespace Regional
