// SPDX-License-Identifier: GPL-3.0-or-later
#include "strapping.h"

#include "numbertext.h"
#include "volume.h"

#include <charconv>
#include <cstdlib>

namespace core {

double metresFromCentimetres(std::int32_t cm)
{
    return static_cast<double>(static_cast<long double>(cm) / 100);
}

long double tankLitres(std::int32_t lengthM, std::int32_t diameterCm, std::int32_t heightCm)
{
    return tankVolume(lengthM, metresFromCentimetres(diameterCm), metresFromCentimetres(heightCm))
        .V;
}

long double litresAtHundredths(std::int32_t lengthM, std::int32_t diameterCm,
                               std::int64_t hundredths)
{
    const auto metres = static_cast<double>(static_cast<long double>(hundredths) / 10000);
    return tankVolume(lengthM, metresFromCentimetres(diameterCm), metres).V;
}

std::string toTheCent(std::string_view text)
{
    std::string sign;
    if (!text.empty() && text.front() == '-') {
        sign = "-";
        text.remove_prefix(1);
    }
    std::string whole;
    std::string decimals;
    if (const auto e = text.find('E'); e != std::string_view::npos) {
        // d.ddd E n, n at least 18: the digits moved n places right, and no cents.
        const std::string_view mantissa = text.substr(0, e);
        const int exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
        for (char c : mantissa) {
            if (c != '.') {
                whole += c;
            }
        }
        whole.append(static_cast<std::size_t>(exponent + 1) - whole.size(), '0');
    } else {
        const auto point = text.find('.');
        whole = std::string(text.substr(0, point));
        if (point != std::string_view::npos) {
            decimals = std::string(text.substr(point + 1));
        }
    }
    if (whole.empty()) {
        whole = "0";
    }
    decimals.resize(2, '0');
    if (whole == "0" && decimals == "00") {
        sign.clear();
    }
    return sign + whole + "." + decimals;
}

std::string shownLitres(std::int32_t lengthM, std::int32_t diameterCm, std::int32_t heightCm)
{
    return toTheCent(volumeText(tankLitres(lengthM, diameterCm, heightCm), "."));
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
