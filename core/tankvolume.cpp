// SPDX-License-Identifier: GPL-3.0-or-later
// The volume of any tank: closed forms where the tank lies level and its heads have them, else
// the segment's area integrated along the axis, split where its integrand has a kink.
#include "quadrature.h"
#include "tank.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace core {

namespace {
constexpr long double kPi = 3.141592653589793238462643383279502884L;

// The area of a disc of radius rho lying below a chord at height z from its centre.
long double segment(long double rho, long double z)
{
    if (z <= -rho) {
        return 0;
    }
    if (z >= rho) {
        return kPi * rho * rho;
    }
    return rho * rho * std::acos(-z / rho) + z * std::sqrt(rho * rho - z * z);
}

// The integral of the segment's area over rho from 0 to R, at a fixed chord height z.
long double segmentOverRadius(long double R, long double z)
{
    if (z == 0) {
        return kPi * R * R * R / 6;
    }
    const auto G = [z](long double rho) {
        const long double root = std::sqrt(std::fmax(rho * rho - z * z, 0.0L));
        return rho * rho * rho / 3 * std::acos(std::clamp(-z / rho, -1.0L, 1.0L)) +
               2 * z / 3 * rho * root - z * z * z / 3 * std::log(rho + root);
    };
    const long double a = std::fabs(z);
    if (a >= R) {
        return z > 0 ? kPi * R * R * R / 3 : 0;
    }
    const long double below = z > 0 ? kPi * z * z * z / 3 : 0; // the whole discs up to |z|
    return below + G(R) - G(a);
}

// The tank's axis from x = -a (the left head's tip) to L + a; the radius of its cross-section.
long double radiusAt(const Tank &t, const HeadProfile &head, long double x)
{
    if (x < 0) {
        return head.radius(-x);
    }
    if (x > t.length) {
        return head.radius(x - t.length);
    }
    return t.diameter / 2;
}

// Where along the axis the cross-section's radius changes its law.
std::vector<long double> pieces(const Tank &t, long double a)
{
    std::vector<long double> at = {-a, 0, t.length, t.length + a};
    if (const long double kink = knuckleEnd(t); kink > 0) {
        at.push_back(-kink);
        at.push_back(t.length + kink);
    }
    std::sort(at.begin(), at.end());
    at.erase(std::unique(at.begin(), at.end()), at.end());
    return at;
}

// The roots of g on [p, q], found by sampling and halving.
void roots(const std::function<long double(long double)> &g, long double p, long double q,
           std::vector<long double> &into)
{
    constexpr int kSamples = 12;
    long double x0 = p;
    long double g0 = g(p);
    for (int i = 1; i <= kSamples; ++i) {
        const long double x1 = i == kSamples ? q : p + (q - p) * i / kSamples;
        const long double g1 = g(x1);
        if ((g0 < 0) != (g1 < 0)) {
            long double lo = x0, hi = x1;
            const bool rising = g0 < 0;
            for (int k = 0; k < 64 && hi - lo > (q - p) * 1e-15L; ++k) {
                const long double mid = lo + (hi - lo) / 2;
                if (mid <= lo || mid >= hi) {
                    break;
                }
                ((g(mid) < 0) == rising ? lo : hi) = mid;
            }
            into.push_back(lo + (hi - lo) / 2);
        }
        x0 = x1;
        g0 = g1;
    }
}

// The liquid integrated along the axis: the surface meets the cross-section at z(x).
long double integrated(const Tank &t, long double a,
                       const std::function<long double(long double)> &z, bool leftHeadOnly = false)
{
    std::vector<long double> at = pieces(t, a);
    if (leftHeadOnly) {
        at.erase(std::upper_bound(at.begin(), at.end(), 0.0L), at.end());
    }
    const HeadProfile head(t);
    std::vector<long double> breaks = at;
    for (std::size_t i = 0; i + 1 < at.size(); ++i) {
        const auto top = [&](long double x) { return z(x) - radiusAt(t, head, x); };
        const auto bottom = [&](long double x) { return z(x) + radiusAt(t, head, x); };
        roots(top, at[i], at[i + 1], breaks);
        roots(bottom, at[i], at[i + 1], breaks);
    }
    std::sort(breaks.begin(), breaks.end());
    long double sum = 0;
    for (std::size_t i = 0; i + 1 < breaks.size(); ++i) {
        sum += integrate([&](long double x) { return segment(radiusAt(t, head, x), z(x)); },
                         breaks[i], breaks[i + 1]);
    }
    return sum;
}

// Both heads' liquid when the tank lies level, the surface at z from the axis.
long double levelHeads(const Tank &t, long double a, long double z)
{
    const long double R = t.diameter / 2;
    const long double h = std::clamp(z + R, 0.0L, 2 * R);
    const long double sphere = kPi * h * h * (3 * R - h) / 3; // two hemispheres: a sphere's cap
    switch (t.heads) {
    case Heads::Flat:
        return 0;
    case Heads::Hemispherical:
        return sphere;
    case Heads::Elliptical:
        return sphere * a / R;
    case Heads::Conical:
        return 2 * a / R * segmentOverRadius(R, z);
    default: {
        Tank head = t;
        head.length = 0;
        // Level, the two heads hold alike.
        return 2 * integrated(
                       head, a, [z](long double) { return z; }, true);
    }
    }
}
} // namespace

long double volumeAt(const Tank &t, long double height)
{
    const long double R = t.diameter / 2;
    const long double a = headDepth(t);
    height = std::clamp(height, 0.0L, readingRange(t));
    if (t.slope == 0) {
        const long double z = height - R;
        return t.length * segment(R, z) + levelHeads(t, a, z);
    }
    const long double theta = tiltAngle(t);
    const long double sin = std::sin(theta), cos = std::cos(theta);
    const long double surface = dipPoint(t) * sin - R * cos + height;
    return integrated(t, a, [=](long double x) { return (surface - x * sin) / cos; });
}

long double capacity(const Tank &t)
{
    Tank level = t;
    level.slope = 0;
    return volumeAt(level, t.diameter);
}

long double readingRange(const Tank &t)
{
    if (t.slope == 0) {
        return t.diameter;
    }
    const long double R = t.diameter / 2;
    const long double a = headDepth(t);
    const long double theta = tiltAngle(t);
    const long double sin = std::sin(theta), cos = std::cos(theta);
    const long double s = dipPoint(t);
    const HeadProfile head(t);
    // Up the vertical from (s, -R): at distance d, the point (s + d sin, -R + d cos) of the axis'
    // frame. It leaves the shell where it rises above the cross-section, or at once through the
    // lower wall of a head shallower than the slope.
    const auto outside = [&](long double d) {
        const long double x = s + d * sin;
        const long double z = -R + d * cos;
        return x < -a || x > t.length + a || std::fabs(z) > radiusAt(t, head, x);
    };
    const long double top = t.diameter / cos;
    if (!outside(top)) {
        return top;
    }
    long double lo = 0, hi = top;
    for (int i = 0; i < 90; ++i) {
        const long double mid = (lo + hi) / 2;
        (outside(mid) ? hi : lo) = mid;
    }
    return lo;
}

} // namespace core
