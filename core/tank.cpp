// SPDX-License-Identifier: GPL-3.0-or-later
#include "tank.h"

#include <cmath>
#include <limits>

namespace core {

namespace {
struct Torisphere
{
    long double dish;    // f: the dish radius in diameters
    long double knuckle; // k: the knuckle radius in diameters
};

bool torispherical(Heads h)
{
    return h == Heads::Klopper || h == Heads::Korbbogen || h == Heads::Asme;
}

Torisphere torisphere(Heads h)
{
    switch (h) {
    case Heads::Korbbogen:
        return {0.8L, 0.154L};
    case Heads::Asme:
        return {1, 0.06L};
    default:
        return {1, 0.1L};
    }
}

// The dish's and the knuckle's radii, and where along the head the one meets the other.
struct Dished
{
    long double dish, knuckle, depth, meeting;
};

Dished dished(const Tank &t)
{
    const Torisphere f = torisphere(t.heads);
    const long double R = t.diameter / 2;
    const long double dish = f.dish * t.diameter;
    const long double knuckle = f.knuckle * t.diameter;
    const long double centres = dish - knuckle;
    const long double depth = dish - std::sqrt(centres * centres - (R - knuckle) * (R - knuckle));
    return {dish, knuckle, depth, knuckle * (dish - depth) / centres};
}
} // namespace

long double headDepth(const Tank &t)
{
    const long double R = t.diameter / 2;
    switch (t.heads) {
    case Heads::Hemispherical:
        return R;
    case Heads::Flat:
        return 0;
    case Heads::Elliptical:
        return t.depth >= 0 ? t.depth : t.diameter / 4;
    case Heads::Conical:
    case Heads::SphericalCap:
        return t.depth >= 0 ? t.depth : std::numeric_limits<long double>::quiet_NaN();
    default:
        return dished(t).depth;
    }
}

bool depthFits(const Tank &t)
{
    switch (t.heads) {
    case Heads::Elliptical:
        return t.depth < 0 || t.depth > 0;
    case Heads::Conical:
        return t.depth > 0;
    case Heads::SphericalCap:
        return t.depth > 0 && t.depth <= t.diameter / 2;
    default:
        return t.depth < 0;
    }
}

long double headRadius(const Tank &t, long double u)
{
    const long double R = t.diameter / 2;
    const long double a = headDepth(t);
    u = std::fmin(std::fmax(u, 0.0L), a);
    const auto circle = [](long double radius, long double v) {
        return std::sqrt(std::fmax(radius * radius - v * v, 0.0L));
    };
    switch (t.heads) {
    case Heads::Hemispherical:
        return circle(R, u);
    case Heads::Flat:
        return 0;
    case Heads::Elliptical:
        return R * circle(1, u / a);
    case Heads::Conical:
        return R * (1 - u / a);
    case Heads::SphericalCap: {
        const long double sphere = (R * R + a * a) / (2 * a);
        return circle(sphere, u - (a - sphere));
    }
    default: {
        const Dished d = dished(t);
        return u <= d.meeting ? R - d.knuckle + circle(d.knuckle, u)
                              : circle(d.dish, u - (d.depth - d.dish));
    }
    }
}

long double knuckleEnd(const Tank &t)
{
    return torispherical(t.heads) ? dished(t).meeting : 0;
}

long double dipPoint(const Tank &t)
{
    return t.dipPoint >= 0 ? t.dipPoint : t.length / 2;
}

} // namespace core
