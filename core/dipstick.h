// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tank.h"
#include "tankdescription.h"

#include <cstdint>
#include <vector>

// The dipstick's litre scale: a mark at the reading where the liquid reaches each multiple of a
// step of litres. Readings in metres from the tank's bottom at the dip point.
namespace core {

// More marks than a stick can show, as a table has no more rows.
constexpr std::int64_t kMostDipstickMarks = kMostStrappingRows;
// The closest two marks may stand for the eye to part them easily, by default.
constexpr long double kClosestMarks = 0.003L;
// Closer than this, a printer runs two marks into one.
constexpr long double kClosestPrintable = 0.001L;

// The reading at which the liquid reaches `volume` (m³), to a tenth of a micrometre: the inverse
// of the tank's own volume, not of a table.
long double readingForVolume(const Tank &t, long double volume);

struct DipstickMark
{
    long double litres;
    long double reading; // m
};

// How many marks a step of litres gives above the stick's zero and up to what it reads: where a
// tilted tank holds liquid already at zero, the multiples below that are not marks.
std::int64_t dipstickMarkCount(const Tank &t, long double stepLitres);

// The marks of a step of litres, lowest first.
std::vector<DipstickMark> dipstickMarks(const Tank &t, long double stepLitres);

// The closest two consecutive marks stand, in metres; the whole reading range for fewer than two.
long double closestMarks(const std::vector<DipstickMark> &marks, const Tank &t);

// About how close two marks of a step of litres stand where the liquid's surface is widest, in
// metres, from a sampling of the range rather than the marks: a few hundred volumes whatever the
// step. For steps whose marks stand a few millimetres apart or less it is never closer than the
// marks themselves, and within a few parts in a thousand of them.
long double likelyClosestMarks(const Tank &t, long double stepLitres);

// The round step at or above `value`, above zero: 1, 2 or 5 × 10ⁿ. The dipstick's marks and the
// chart's grid both step so.
long double roundStepAbove(long double value);

// The round step after a round one: 2 after 1, 5 after 2, 10 after 5.
long double nextRoundStep(long double step);

// The smallest round step (1, 2 or 5 × 10ⁿ litres) whose marks stand kClosestMarks apart or more.
long double dipstickStep(const Tank &t);

} // namespace core
