// SPDX-License-Identifier: GPL-3.0-or-later
#include "strapping.h"

#include "numbertext.h"
#include "volume.h"

#include <charconv>
#include <cstdlib>

namespace core {

std::string shownLitres(std::int32_t lengthM, std::int32_t diameterCm, std::int32_t heightCm)
{
    return toTheCent(volumeText(tankLitres(lengthM, diameterCm, heightCm), "."));
}

RowSource capsuleRows(std::int32_t lengthM, std::int32_t diameterCm)
{
    return {std::int64_t(diameterCm) * 100, tankLitres(lengthM, diameterCm, diameterCm),
            [lengthM, diameterCm](std::int64_t h) {
                return litresAtHundredths(lengthM, diameterCm, h);
            },
            [](long double litres) { return toTheCent(volumeText(litres, ".")); }};
}

std::int64_t strappingRowCount(std::int32_t diameterCm, std::int32_t stepCm)
{
    const std::int64_t steps = diameterCm / stepCm;
    return steps + 1 + (diameterCm % stepCm != 0 ? 1 : 0);
}

StrappingRow strappingRow(std::int32_t lengthM, std::int32_t diameterCm, std::int32_t heightCm,
                          long double fullLitres)
{
    const long double litres = tankLitres(lengthM, diameterCm, heightCm);
    char buf[64];
    const auto end =
        std::to_chars(buf, buf + sizeof buf, litres * 100 / fullLitres, std::chars_format::fixed, 2)
            .ptr;
    return {heightCm, toTheCent(volumeText(litres, ".")), std::string(buf, end)};
}

void eachStrappingRow(std::int32_t lengthM, std::int32_t diameterCm, std::int32_t stepCm,
                      const std::function<void(const StrappingRow &)> &use)
{
    const long double full = tankLitres(lengthM, diameterCm, diameterCm);
    for (std::int64_t h = 0; h < diameterCm; h += stepCm) {
        use(strappingRow(lengthM, diameterCm, static_cast<std::int32_t>(h), full));
    }
    use(strappingRow(lengthM, diameterCm, diameterCm, full));
}

std::vector<StrappingRow> strappingTable(std::int32_t lengthM, std::int32_t diameterCm,
                                         std::int32_t stepCm)
{
    std::vector<StrappingRow> rows;
    rows.reserve(static_cast<std::size_t>(strappingRowCount(diameterCm, stepCm)));
    eachStrappingRow(lengthM, diameterCm, stepCm,
                     [&rows](const StrappingRow &row) { rows.push_back(row); });
    return rows;
}

std::int64_t heightForLitres(std::int32_t lengthM, std::int32_t diameterCm, long double litres)
{
    std::int64_t lo = 0;
    std::int64_t hi = std::int64_t(diameterCm) * 100;
    if (litresAtHundredths(lengthM, diameterCm, lo) >= litres) {
        return lo;
    }
    if (litresAtHundredths(lengthM, diameterCm, hi) < litres) {
        return hi;
    }
    // The volume at lo stays below the litres and the volume at hi reaches them.
    while (hi - lo > 1) {
        const std::int64_t mid = lo + (hi - lo) / 2;
        if (litresAtHundredths(lengthM, diameterCm, mid) >= litres) {
            hi = mid;
        } else {
            lo = mid;
        }
    }
    return hi;
}

} // namespace core
