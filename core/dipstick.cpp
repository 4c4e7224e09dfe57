// SPDX-License-Identifier: GPL-3.0-or-later
#include "dipstick.h"

#include <algorithm>
#include <cmath>

namespace core {

namespace {
constexpr long double kReadingTolerance = 1e-7L; // m

// The lowest reading in [low, high] whose volume reaches `volume`, by the Illinois form of regula
// falsi: a volume that grows smoothly with the reading is found in a few evaluations.
long double readingBetween(const Tank &t, long double volume, long double low, long double high)
{
    long double vLow = volumeAt(t, low) - volume;
    long double vHigh = volumeAt(t, high) - volume;
    if (vLow >= 0) {
        return low;
    }
    if (vHigh < 0) {
        return high;
    }
    int side = 0;
    while (high - low > kReadingTolerance) {
        long double next = (low * vHigh - high * vLow) / (vHigh - vLow);
        // A flat stretch or a stalled side: halve instead.
        if (!(next > low && next < high)) {
            next = (low + high) / 2;
        }
        const long double v = volumeAt(t, next) - volume;
        if (v >= 0) {
            high = next;
            vHigh = v;
            vLow = side == -1 ? vLow / 2 : vLow;
            side = -1;
        } else {
            low = next;
            vLow = v;
            vHigh = side == 1 ? vHigh / 2 : vHigh;
            side = 1;
        }
    }
    return high;
}

long double readLitres(const Tank &t)
{
    return volumeAt(t, readingRange(t)) * 1000;
}

// The widest the liquid's surface gets (m³ per m of reading), from a sampling of the range.
long double widestSurface(const Tank &t)
{
    constexpr int kSamples = 200;
    const long double range = readingRange(t);
    long double widest = 0;
    long double before = volumeAt(t, 0);
    for (int i = 1; i <= kSamples; ++i) {
        const long double v = volumeAt(t, range * i / kSamples);
        widest = std::max(widest, (v - before) / (range / kSamples));
        before = v;
    }
    return widest;
}

} // namespace

long double nextRoundStep(long double step)
{
    return roundStepAbove(step * 1.5L);
}

long double readingForVolume(const Tank &t, long double volume)
{
    return readingBetween(t, volume, 0, readingRange(t));
}

// The marks that stand at zero: litres the tank holds already where the stick reads nothing.
std::int64_t marksAtZero(const Tank &t, long double stepLitres)
{
    return static_cast<std::int64_t>(
        std::min(std::floor(volumeAt(t, 0) * 1000 / stepLitres * (1 + 1e-15L)),
                 static_cast<long double>(kMostDipstickMarks) + 1));
}

std::int64_t dipstickMarkCount(const Tank &t, long double stepLitres)
{
    const long double count = std::floor(readLitres(t) / stepLitres * (1 + 1e-15L));
    if (count > static_cast<long double>(kMostDipstickMarks) * 2) {
        return kMostDipstickMarks + 1;
    }
    return std::min(static_cast<std::int64_t>(count) - marksAtZero(t, stepLitres),
                    kMostDipstickMarks + 1);
}

std::vector<DipstickMark> dipstickMarks(const Tank &t, long double stepLitres)
{
    const std::int64_t first = marksAtZero(t, stepLitres) + 1;
    const std::int64_t count = std::min(dipstickMarkCount(t, stepLitres), kMostDipstickMarks);
    const long double top = readingRange(t);
    std::vector<DipstickMark> marks;
    marks.reserve(static_cast<std::size_t>(std::max<std::int64_t>(count, 0)));
    long double below = 0;
    for (std::int64_t k = first; k < first + count; ++k) {
        const long double litres = stepLitres * static_cast<long double>(k);
        below = readingBetween(t, litres / 1000, below, top);
        marks.push_back({litres, below});
    }
    return marks;
}

long double closestMarks(const std::vector<DipstickMark> &marks, const Tank &t)
{
    long double closest = readingRange(t);
    for (std::size_t i = 1; i < marks.size(); ++i) {
        closest = std::min(closest, marks[i].reading - marks[i - 1].reading);
    }
    return closest;
}

long double roundStepAbove(long double value)
{
    long double power = std::pow(10.0L, std::floor(std::log10(value)));
    for (;;) {
        for (const long double mantissa : {1.0L, 2.0L, 5.0L}) {
            if (mantissa * power >= value * (1 - 1e-12L)) {
                return mantissa * power;
            }
        }
        power *= 10;
    }
}

long double likelyClosestMarks(const Tank &t, long double stepLitres)
{
    return stepLitres / 1000 / widestSurface(t);
}

long double dipstickStep(const Tank &t)
{
    // The widest surface gives a first guess, checked against the marks themselves.
    long double step = roundStepAbove(std::max(widestSurface(t) * kClosestMarks * 1000, 1e-9L));
    while (dipstickMarkCount(t, step) > 1 &&
           closestMarks(dipstickMarks(t, step), t) < kClosestMarks) {
        step = nextRoundStep(step);
    }
    return step;
}

} // namespace core
