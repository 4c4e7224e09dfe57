// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tank.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

// A tank and its table as a person describes them, in a form or on a command line, and the one
// check of what may be described: its limits live here, and each front end only puts the
// problems found into its own words.
namespace core {

// The steepest slope, in percent either way: beyond it a dipstick is no way to read a tank.
constexpr long double kMostSlope = 10;
// The largest capacity whose table is printed to the cent: beyond it a litres figure would carry
// more digits than extended precision computes.
constexpr long double kMostTableLitres = 1e15L;
// The most rows a strapping table is made with.
constexpr std::int64_t kMostStrappingRows = 100000;
// The finest step of a table: heights are read to the hundredth of a centimetre.
constexpr long double kLeastStep = 0.01L;
// A table's step, in centimetres, where none is given.
constexpr std::int32_t kUsualStep = 1;

// A number as it was typed: its value (NaN for a text that is no number) and the whole number it
// was written as, if it was one.
struct Typed
{
    long double value = 0;
    std::optional<std::int32_t> whole;
};

// In the units a person types. A measure left out is the usual one where there is one.
struct TankDescription
{
    std::optional<Typed> length{};   // m, between the head junctions
    std::optional<Typed> diameter{}; // cm, inside
    Heads heads = Heads::Hemispherical;
    std::optional<Typed> depth{};    // cm, each head's; left out: the heads' own or usual one
    std::optional<Typed> slope{};    // percent, rising to the right; left out: level
    std::optional<Typed> dipPoint{}; // m from the left junction; left out: the middle
    std::optional<Typed> step{};     // cm between a table's rows; left out: no table
};

enum class Field { Length, Diameter, Heads, Depth, Slope, DipPoint, Step };
constexpr int kFieldCount = 7;

enum class Fault {
    Missing,       // a measure that must be given
    NotANumber,    // typed, but no number
    OutOfRange,    // outside rangeOf(field)
    NotTaken,      // a depth for heads whose shape sets their own
    NotHundredths, // a step between two hundredths of a centimetre
    // The tank or its table as a whole, found once every field is right:
    HoldsNothing, // no length and flat heads (reported on the length)
    TooLarge,     // kMostTableLitres or more (on the diameter)
    TooManyRows,  // more than kMostStrappingRows (on the step)
};

struct Problem
{
    Field field;
    Fault fault;
    std::int64_t rows = 0; // for TooManyRows: how many the table would have
    bool wholeTank() const { return fault >= Fault::HoldsNothing; }
};

// The values a field takes, from least to most; an end that is not included is open. A bound
// that depends on another field (a cap's depth on the diameter, the dip point on the length) is
// infinite while that field is unknown.
struct Range
{
    long double least;
    bool leastIncluded;
    long double most;
    bool mostIncluded;
    bool contains(long double v) const;
};
Range rangeOf(Field field, const TankDescription &d);

// A tank that passed every check, in the engine's units.
struct DescribedTank
{
    Tank tank;
    // The window's own tank: hemispherical, level, whole metres and centimetres. Its figures are
    // the window's, to the last digit.
    bool capsule = false;
    std::int32_t lengthM = 0;
    std::int32_t diameterCm = 0;
    std::int64_t stepHundredths = 0; // 0 where no table was asked for
};

// The tank, or every problem found, in the order of the fields; the tank as a whole is checked
// only once every field is right.
std::optional<DescribedTank> check(const TankDescription &d, std::vector<Problem> &problems);

// The hundredths of a centimetre either side of a step that falls between two, in centimetres.
std::pair<long double, long double> hundredthsAround(long double step);

// What a form shows in the depth field of heads the user did not give a depth for: the shape's
// own, or the usual one; in centimetres. NaN without a diameter.
long double shownDepth(Heads heads, std::optional<long double> diameterCm);

} // namespace core
