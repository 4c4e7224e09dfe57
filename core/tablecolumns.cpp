// SPDX-License-Identifier: GPL-3.0-or-later
#include "tablecolumns.h"

#include "tanktable.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace core {

// The volumes a ten-millionth of the diameter above and below give the slope. At either end only
// one side is there, and near a level tank's bottom or top, where the surface narrows to nothing,
// a one-sided difference overshoots by the square root of its span; two spans, one four times
// the other, cancel that root.
long double litresPerCm(const Tank &t, std::int64_t topHundredths, std::int64_t hundredths)
{
    const long double h = metresOf(hundredths);
    const long double top = metresOf(topHundredths);
    const long double d = t.diameter * 1e-7L;
    const auto at = [&t](long double x) { return volumeAt(t, x); };
    long double perMetre = 0; // m³ per m
    if (h > 0 && h < top) {
        const long double below = std::max(h - d, 0.0L);
        const long double above = std::min(h + d, top);
        perMetre = (at(above) - at(below)) / (above - below);
    } else {
        const long double inward = h <= 0 ? d : -d;
        const auto slope = [&](long double span) { return (at(h + span) - at(h)) / span; };
        perMetre = 2 * slope(inward) - slope(4 * inward);
    }
    return std::max(perMetre, 0.0L) * 10; // m³ per m is 1000 litres per 100 cm
}

namespace {
std::optional<std::int64_t> centsOf(const std::string &twoDecimals)
{
    std::string digits = twoDecimals;
    std::erase(digits, '.');
    std::int64_t cents = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), cents);
    if (error != std::errc() || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return cents;
}
} // namespace

std::string litresToFullText(const std::function<std::string(long double)> &litresText,
                             long double fullLitres, long double litres)
{
    const auto full = centsOf(litresText(fullLitres));
    const auto in = centsOf(litresText(litres));
    if (!full || !in) { // beyond a hundred thousand billion litres, a cent is past the digits
        return litresText(std::max(fullLitres - litres, 0.0L));
    }
    const std::int64_t cents = std::max<std::int64_t>(*full - *in, 0);
    const std::string rest = std::to_string(cents % 100);
    return std::to_string(cents / 100) + (rest.size() < 2 ? ".0" : ".") + rest;
}

} // namespace core
