// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tank.h"

#include <cstdint>
#include <functional>
#include <string>

// The two columns a strapping table shows beside its height, litres and percentage, computed
// once for the window and for the spreadsheet.
namespace core {

// The litres a centimetre of liquid holds at a reading, in hundredths of a centimetre, of a
// table read up to `topHundredths`: the slope of the tank's curve there.
long double litresPerCm(const Tank &t, std::int64_t topHundredths, std::int64_t hundredths);

// The litres that still fit above `litres` in a tank of `fullLitres`, never fewer than none, as
// `litresText` writes litres to the cent: the capacity's cents less the litres' cents, so that a
// row's two figures add up to the capacity as the table writes it.
std::string litresToFullText(const std::function<std::string(long double)> &litresText,
                             long double fullLitres, long double litres);

} // namespace core
