// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The separators of the user's regional settings. They are read once at start and again whenever a
// window reports a change of the settings (QEvent::LocaleChange), not on every use.
namespace Regional {
QString decimalSeparator();
QString thousandsSeparator();
// The least step of a table, 0.01, written with the decimal separator.
QString hundredth();
void reload();
} // namespace Regional
