// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tank.h"

#include <cstdint>
#include <functional>
#include <string>

// The strapping table of any tank, read at its dip point: a row every step from 0 up the reading
// range, and the top of that range as the last.
namespace core {

struct TankRow
{
    std::string height;  // centimetres, to the hundredth at most, with a full stop
    std::string litres;  // to the cent, with a full stop
    std::string percent; // of the capacity, to two decimals, with a full stop
};

// Readings are kept in hundredths of a centimetre: 10,000 to the metre.
constexpr long double kHundredthsPerMetre = 10000;
constexpr long double metresOf(std::int64_t hundredths)
{
    return static_cast<long double>(hundredths) / kHundredthsPerMetre;
}

// The top of the reading range in hundredths of a centimetre, rounded down.
std::int64_t topHundredths(const Tank &t);

// Where a table's figures come from: its last reading, its capacity, the litres at a reading
// and how they are written.
struct RowSource
{
    std::int64_t topHundredths = 0;
    long double fullLitres = 0;
    std::function<long double(std::int64_t hundredths)> litresAt;
    std::function<std::string(long double litres)> litresText;
};

// Any tank by the tank engine, its litres to the cent.
RowSource tankRows(const Tank &t);

// How many rows a table of the source in steps (in hundredths of a centimetre, above zero) has,
// and the reading of each: 0, a step, two steps... and the last reading.
std::int64_t rowCount(const RowSource &source, std::int64_t stepHundredths);
std::int64_t rowHundredths(const RowSource &source, std::int64_t stepHundredths, std::int64_t row);

// The lowest reading, in hundredths of a centimetre, whose litres reach `litres`, found by
// bisection (the litres grow with the reading): 0 for none, the last reading for the most the
// source reads or more. `evaluations`, when given, counts the litres the search computed.
std::int64_t hundredthsForLitres(const RowSource &source, long double litres,
                                 int *evaluations = nullptr);

// The row at a reading, in hundredths of a centimetre, with the litres found there.
TankRow rowAt(const RowSource &source, std::int64_t hundredths, long double litres);

// Asked as long work goes on, with how much is done of how much: whether to go on.
using Progress = std::function<bool(std::int64_t done, std::int64_t of)>;

// A part of long work, `part` of `parts` equal ones, told to `whole` as its share of the whole.
Progress share(const Progress &whole, int part, int parts);

// Each row in turn, made as it is needed: 0, a step, two steps... and the last reading; false
// when `progress` said to stop first.
bool eachRow(const RowSource &source, std::int64_t stepHundredths,
             const std::function<void(const TankRow &)> &use, const Progress &progress = {});

// Litres to the cent, with a full stop: "785.40", "0.00".
std::string centsText(long double litres);

// Hundredths of a centimetre as centimetres, trailing zeros dropped: 250 is "2.5", 500 "5".
std::string hundredthsText(std::int64_t hundredths);

} // namespace core
