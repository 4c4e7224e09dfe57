// SPDX-License-Identifier: GPL-3.0-or-later
#include "tanktable.h"

#include <charconv>
#include <cmath>

namespace core {

std::int64_t topHundredths(const Tank &t)
{
    return static_cast<std::int64_t>(std::floor(readingRange(t) * 10000 + 1e-9L));
}

std::int64_t tankRowCount(const Tank &t, std::int64_t stepHundredths)
{
    const std::int64_t top = topHundredths(t);
    return top / stepHundredths + 1 + (top % stepHundredths != 0 ? 1 : 0);
}

std::string centsText(long double litres)
{
    char buf[64];
    const auto end = std::to_chars(buf, buf + sizeof buf, litres, std::chars_format::fixed, 2).ptr;
    std::string text(buf, end);
    return text == "-0.00" ? "0.00" : text;
}

std::string hundredthsText(std::int64_t hundredths)
{
    std::string text = std::to_string(hundredths / 100);
    if (const std::int64_t rest = hundredths % 100; rest != 0) {
        text += rest % 10 == 0 ? "." + std::to_string(rest / 10)
                               : (rest < 10 ? ".0" : ".") + std::to_string(rest);
    }
    return text;
}

RowSource tankRows(const Tank &t)
{
    return {topHundredths(t), capacity(t) * 1000,
            [t](std::int64_t h) { return volumeAt(t, static_cast<long double>(h) / 10000) * 1000; },
            centsText};
}

void eachRow(const RowSource &source, std::int64_t stepHundredths,
             const std::function<void(const TankRow &)> &use)
{
    const auto row = [&](std::int64_t h) {
        const long double litres = source.litresAt(h);
        char buf[64];
        const auto end = std::to_chars(buf, buf + sizeof buf, litres * 100 / source.fullLitres,
                                       std::chars_format::fixed, 2)
                             .ptr;
        use({hundredthsText(h), source.litresText(litres), std::string(buf, end)});
    };
    for (std::int64_t h = 0; h < source.topHundredths; h += stepHundredths) {
        row(h);
    }
    row(source.topHundredths);
}

void eachTankRow(const Tank &t, std::int64_t stepHundredths,
                 const std::function<void(const TankRow &)> &use)
{
    eachRow(tankRows(t), stepHundredths, use);
}

} // namespace core
