// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <string>

// The separators of the user's regional settings. They are read once at start and again whenever a
// window reports a change of the settings (QEvent::LocaleChange), not on every use.
namespace Regional {
QString decimalSeparator();
QString thousandsSeparator();
// The least step of a table, 0.01, written with the decimal separator.
QString hundredth();

// A number written with a full stop, as core and the toolkit write them, with the user's
// separator or with `separator`.
QString written(QString fullStop, const QString &separator = decimalSeparator());
QString written(const std::string &fullStop, const QString &separator = decimalSeparator());
// A value to at most `decimals` decimals, trailing zeros dropped ("30,875", "95"); with none
// given, in its shortest exact form.
QString written(long double v, int decimals = -1, const QString &separator = decimalSeparator());
void reload();
} // namespace Regional
