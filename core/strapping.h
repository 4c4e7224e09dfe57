// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The strapping table ("tabla de aforo") of a tank and its inverse, computed with the very
// routine and texts of the main window.
namespace core {

// Whole centimetres as the window computes with them: cm / 100 formed in extended precision,
// then stored as a double.
double metresFromCentimetres(std::int32_t cm);

// The volume of a tank of L m and D cm filled to H cm, in litres, as the window computes it.
long double tankLitres(std::int32_t lengthM, std::int32_t diameterCm, std::int32_t heightCm);

// The number of a volume text (written with a full stop) to the cent: "" gives "0.00", "12.3"
// "12.30", ".00" "0.00", "1.5E20" "150000000000000000000.00". Exact: no arithmetic on reals.
std::string toTheCent(std::string_view volumeText);

// The litres the window shows for that height, to the cent, with a full stop.
std::string shownLitres(std::int32_t lengthM, std::int32_t diameterCm, std::int32_t heightCm);

// The most rows a strapping table is made with: the commands and the window refuse a longer one.
constexpr std::int64_t kMostStrappingRows = 100000;

// The largest capacity whose table is printed to the cent: beyond it a litres figure would carry
// more digits than extended precision computes, so the commands and the window refuse the tank.
constexpr long double kMostTableLitres = 1e15L;

// How many rows a table of the diameter in steps has: 0, step, 2 step ... and the diameter
// itself as the last. Both must be above zero.
std::int64_t strappingRowCount(std::int32_t diameterCm, std::int32_t stepCm);

struct StrappingRow
{
    std::int32_t heightCm = 0;
    std::string litres;  // to the cent, with a full stop
    std::string percent; // of the full tank, to two decimals, with a full stop
};

// The row of the table at a height of a tank whose full volume is `fullLitres`.
StrappingRow strappingRow(std::int32_t lengthM, std::int32_t diameterCm, std::int32_t heightCm,
                          long double fullLitres);

// Each row of the table in turn, made as it is needed. The length, the diameter and the step
// must be above zero.
void eachStrappingRow(std::int32_t lengthM, std::int32_t diameterCm, std::int32_t stepCm,
                      const std::function<void(const StrappingRow &)> &use);

// Every row of the table, in order.
std::vector<StrappingRow> strappingTable(std::int32_t lengthM, std::int32_t diameterCm,
                                         std::int32_t stepCm);

// The lowest height, in hundredths of a centimetre, whose volume reaches `litres`, found by
// bisection on the volume routine (volume grows with height in a real tank). 0 for litres of 0 or
// less; the diameter for litres at or above the full volume.
std::int64_t heightForLitres(std::int32_t lengthM, std::int32_t diameterCm, long double litres);

// The volume at a height given in hundredths of a centimetre.
long double litresAtHundredths(std::int32_t lengthM, std::int32_t diameterCm,
                               std::int64_t hundredths);

} // namespace core
