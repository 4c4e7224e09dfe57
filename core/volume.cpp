// SPDX-License-Identifier: GPL-3.0-or-later
#include "volume.h"

#include "tanktable.h"

#include <cmath>
#include <limits>

static_assert(std::numeric_limits<long double>::digits == 64,
              "the volume needs the 80-bit extended format (64-bit significand)");

namespace core {

namespace {
// The extended value nearest to pi: the cross-section uses it ...
constexpr long double kPi = 3.141592653589793238462643383279502884L;
// ... while the two hemispheres use the six-decimal constant, rounded to extended. The two are
// kept apart on purpose: the figures shown depend on it (1 m x 130 cm at 75 cm reads 1500, not
// 1500.01).
constexpr long double kPiEnds = 3.141592L;
} // namespace

VolumeTerms tankVolume(std::int32_t L, double D, double H)
{
    using X = long double;
    VolumeTerms t;
    t.r = static_cast<double>(X(D) / 2);
    t.w = static_cast<double>(std::sqrt(std::fabs((X(D) - X(H)) * X(H))));
    t.e = static_cast<double>(X(t.r) - X(H));
    if (t.e < 0) {
        t.theta = static_cast<double>(std::atan(X(t.w) / X(t.e)) + kPi);
    } else if (t.e > 0) {
        t.theta = static_cast<double>(std::atan(X(t.w) / X(t.e)));
    }
    if (t.e != 0) {
        t.S = static_cast<double>((X(t.r) * X(t.r)) * X(t.theta) - X(t.e) * X(t.w));
    } else {
        t.S = static_cast<double>(kPi * X(t.r) * X(t.r) / 2);
    }
    t.Vc = static_cast<double>(((kPiEnds * X(H)) * X(H)) * (X(t.r) - X(H) / 3));
    t.V = (X(L) * X(t.S) + X(t.Vc)) * 1000;
    return t;
}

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
    const auto metres = static_cast<double>(metresOf(hundredths));
    return tankVolume(lengthM, metresFromCentimetres(diameterCm), metres).V;
}

} // namespace core
