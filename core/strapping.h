// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tanktable.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The strapping table ("tabla de aforo") of a tank and its inverse, computed with the very
// routine and texts of the main window.
namespace core {

// The litres the window shows for that height, to the cent, with a full stop.
std::string shownLitres(std::int32_t lengthM, std::int32_t diameterCm, std::int32_t heightCm);

// The window's tank as a table's source, read to the hundredth with the window's routine and
// texts.
RowSource capsuleRows(std::int32_t lengthM, std::int32_t diameterCm);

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

} // namespace core
