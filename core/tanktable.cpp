// SPDX-License-Identifier: GPL-3.0-or-later
#include "tanktable.h"

#include <charconv>
#include <cmath>

namespace core {

std::int64_t topHundredths(const Tank &t)
{
    return static_cast<std::int64_t>(std::floor(readingRange(t) * kHundredthsPerMetre + 1e-9L));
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
            [t](std::int64_t h) { return volumeAt(t, metresOf(h)) * 1000; }, centsText};
}

std::int64_t rowCount(const RowSource &source, std::int64_t stepHundredths)
{
    const std::int64_t top = source.topHundredths;
    return top / stepHundredths + 1 + (top % stepHundredths != 0 ? 1 : 0);
}

std::int64_t rowHundredths(const RowSource &source, std::int64_t stepHundredths, std::int64_t row)
{
    return row + 1 >= rowCount(source, stepHundredths) ? source.topHundredths
                                                       : row * stepHundredths;
}

std::int64_t hundredthsForLitres(const RowSource &source, long double litres, int *evaluations)
{
    int counted = 0;
    const auto at = [&](std::int64_t h) {
        if (evaluations != nullptr) {
            *evaluations = ++counted;
        }
        return source.litresAt(h);
    };
    std::int64_t lo = 0;
    std::int64_t hi = source.topHundredths;
    if (at(lo) >= litres) {
        return lo;
    }
    if (at(hi) < litres) {
        return hi;
    }
    // The litres at lo stay below those asked for, and the litres at hi reach them.
    while (hi - lo > 1) {
        const std::int64_t mid = lo + (hi - lo) / 2;
        (at(mid) >= litres ? hi : lo) = mid;
    }
    return hi;
}

TankRow rowAt(const RowSource &source, std::int64_t hundredths, long double litres)
{
    return {hundredthsText(hundredths), source.litresText(litres),
            centsText(litres * 100 / source.fullLitres)};
}

Progress share(const Progress &whole, int part, int parts)
{
    if (!whole) {
        return {};
    }
    return [whole, part, parts](std::int64_t done, std::int64_t of) {
        return whole(part * of + done, parts * of);
    };
}

bool eachRow(const RowSource &source, std::int64_t stepHundredths,
             const std::function<void(const TankRow &)> &use, const Progress &progress)
{
    const auto row = [&](std::int64_t h) { use(rowAt(source, h, source.litresAt(h))); };
    const std::int64_t rows = progress ? rowCount(source, stepHundredths) : 0;
    std::int64_t done = 0;
    for (std::int64_t h = 0; h < source.topHundredths; h += stepHundredths) {
        row(h);
        if (progress && !progress(++done, rows)) {
            return false;
        }
    }
    row(source.topHundredths);
    return true;
}

} // namespace core
