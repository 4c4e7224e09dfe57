// SPDX-License-Identifier: GPL-3.0-or-later
#include "calibration.h"

#include "heads.h"
#include "segmentintegrals.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numeric>

namespace core {

namespace {

constexpr int kMostIterations = 60;
// A reading's own rounding, to the millimetre, is 0.29 mm of scatter: a residual is not called a
// misreading for standing out of less.
constexpr long double kLeastScatter = 0.0003L;

struct Inverse
{
    long double height;
    long double slope; // dV/dh there; 0 beyond the stick's ends
    int end = 0;       // beyond the stick's ends: -1 below its zero, +1 above its top
};

// The surface a volume beyond the stick's ends is spread over, in square metres: the liquid's
// surface within a millimetre of that end, so that a tank too small for the litres poured reads
// the rest as a height above its top, rising as steeply as the tank's own readings rise there,
// and the fit feels it must grow. The surface is held fixed in a step's derivatives.
long double endSurface(const Tank &t, int end)
{
    const long double top = readingRange(t);
    const long double step = std::min(0.001L, top / 2);
    const long double at = end > 0 ? top - step : 0;
    const long double surface = (volumeAt(t, at + step) - volumeAt(t, at)) / step;
    return surface > 0 ? surface : 1e-12L;
}

// The reading for a volume by Newton's steps from a reading near it, kept within a bracket;
// beyond the stick's ends, the end and the rest of the volume over the surface there.
// What a tank's stick reads at its ends, worked out once for all the readings of a step.
struct Ends
{
    explicit Ends(const Tank &t)
        : top(readingRange(t)), atZero(volumeAt(t, 0)), atTop(volumeAt(t, top)),
          belowZero(endSurface(t, -1)), aboveTop(endSurface(t, +1))
    {
    }
    long double top, atZero, atTop;
    long double belowZero, aboveTop; // the surfaces beyond each end
};

Inverse inverse(const Tank &t, const Ends &ends, long double volume, long double near)
{
    const long double top = ends.top;
    if (!(top > 0)) {
        return {0, 0, -1};
    }
    if (volume <= ends.atZero) {
        return {(volume - ends.atZero) / ends.belowZero, 0, -1};
    }
    if (volume >= ends.atTop) {
        return {top + (volume - ends.atTop) / ends.aboveTop, 0, +1};
    }
    const long double delta = top * 1e-7L;
    long double lo = 0, hi = top;
    long double h = near > 0 && near < top ? near : top / 2;
    long double slope = 0;
    for (int i = 0; i < 100; ++i) {
        const long double v = volumeAt(t, h);
        (v < volume ? lo : hi) = h;
        const long double step = h + delta <= top ? delta : -delta;
        slope = (volumeAt(t, h + step) - v) / step;
        long double next = slope > 0 ? h - (v - volume) / slope : (lo + hi) / 2;
        if (!(next > lo && next < hi)) {
            next = (lo + hi) / 2;
        }
        const bool done = std::fabs(next - h) < top * 1e-13L || hi - lo < top * 1e-15L;
        h = next;
        if (done) {
            break;
        }
    }
    return {h, slope, 0};
}

// A reading of nought says only that the liquid is at the stick's zero or below it: a tank that
// holds the litres below its zero agrees with it.
bool agreesBelowZero(long double reading, const Inverse &found)
{
    return reading <= 0 && found.end < 0;
}

// The unknowns as a vector, and the tank and the initial volume they describe.
struct Model
{
    const CalibrationProblem &problem;
    std::vector<Unknown> unknowns;
    std::span<const Measurement> measurements;

    Tank tankOf(const std::vector<long double> &x, long double &initial) const
    {
        Tank t{.length = problem.length.value_or(0),
               .diameter = problem.diameter.value_or(0),
               .heads = problem.heads,
               .depth = problem.depth.value_or(-1),
               .slope = problem.slope.value_or(0),
               .dipPoint = problem.dipPoint.value_or(-1)};
        initial = 0;
        for (std::size_t j = 0; j < unknowns.size(); ++j) {
            switch (unknowns[j]) {
            case Unknown::Length:
                t.length = x[j];
                break;
            case Unknown::Diameter:
                t.diameter = x[j];
                break;
            case Unknown::Depth:
                t.depth = x[j];
                break;
            case Unknown::Slope:
                t.slope = x[j];
                break;
            case Unknown::DipPoint:
                t.dipPoint = x[j];
                break;
            case Unknown::Initial:
                initial = x[j];
                break;
            }
        }
        if (t.dipPoint < 0) {
            t.dipPoint = t.length / 2;
        }
        return t;
    }

    // Within the ranges a tank's measures take.
    void keepInRange(std::vector<long double> &x) const
    {
        long double length = problem.length.value_or(0), diameter = problem.diameter.value_or(1);
        for (std::size_t j = 0; j < unknowns.size(); ++j) {
            long double &v = x[j];
            switch (unknowns[j]) {
            case Unknown::Length:
                // A dipstick that was seen standing on the tank stands within it.
                v = length = std::max(v, problem.dipPoint.value_or(0));
                break;
            case Unknown::Diameter:
                v = diameter = std::max(v, 1e-6L);
                break;
            case Unknown::Slope:
                v = std::clamp(v, -10.0L, 10.0L);
                break;
            case Unknown::Initial:
                v = std::max(v, 0.0L);
                break;
            default:
                break;
            }
        }
        const long double most = headsKind(problem.heads).mostDepth * diameter;
        for (std::size_t j = 0; j < unknowns.size(); ++j) {
            if (unknowns[j] == Unknown::Depth) {
                x[j] = std::clamp(x[j], diameter * 1e-4L, std::isfinite(most) ? most : 1e30L);
            } else if (unknowns[j] == Unknown::DipPoint) {
                x[j] = std::clamp(x[j], 0.0L, length);
            }
        }
    }

    // A small change of each unknown, for its derivatives.
    long double nudge(Unknown u, const Tank &t) const
    {
        const long double size = std::max(t.length, t.diameter);
        return u == Unknown::Slope ? 1e-4L : 1e-6L * (u == Unknown::Length ? size : t.diameter);
    }

    long double target(std::size_t i, long double initial) const
    {
        return measurements[i].litres / 1000 + initial;
    }

    // The readings less those the tank gives for the litres, in metres, and their squares' sum.
    long double residuals(const std::vector<long double> &x, std::vector<long double> &r,
                          std::vector<Inverse> *inverses = nullptr) const
    {
        long double initial = 0;
        const Tank t = tankOf(x, initial);
        r.resize(measurements.size());
        if (inverses) {
            inverses->resize(measurements.size());
        }
        long double sum = 0;
        const Ends ends(t);
        for (std::size_t i = 0; i < measurements.size(); ++i) {
            const long double reading = measurements[i].heightCm / 100;
            const Inverse found = inverse(t, ends, target(i, initial), reading);
            r[i] = agreesBelowZero(reading, found) ? 0 : reading - found.height;
            sum += r[i] * r[i];
            if (inverses) {
                (*inverses)[i] = found;
            }
        }
        return sum;
    }

    // The residuals' derivatives, row after row: through the volume at the fitted reading, as
    // dh/dp = -(dV/dp) / (dV/dh); beyond the stick's ends, through the end and the volume there.
    std::vector<long double> jacobian(const std::vector<long double> &x,
                                      const std::vector<Inverse> &inverses) const
    {
        const std::size_t p = unknowns.size();
        std::vector<long double> J(measurements.size() * p, 0);
        long double initial = 0;
        const Tank t = tankOf(x, initial);
        std::vector<Tank> moved(p);
        std::vector<long double> steps(p);
        for (std::size_t j = 0; j < p; ++j) {
            std::vector<long double> nudged = x;
            steps[j] = nudge(unknowns[j], t);
            nudged[j] += steps[j];
            long double ignored = 0;
            moved[j] = tankOf(nudged, ignored);
        }
        const Ends ends(t);
        const long double surfaces[2] = {ends.belowZero, ends.aboveTop};
        std::vector<long double> movedTops(p);
        for (std::size_t j = 0; j < p; ++j) {
            movedTops[j] = readingRange(moved[j]);
        }
        for (std::size_t i = 0; i < measurements.size(); ++i) {
            const Inverse &found = inverses[i];
            if (agreesBelowZero(measurements[i].heightCm, found)) {
                continue;
            }
            const bool inside = found.end == 0 && found.slope > 0;
            const long double at = found.end > 0 ? ends.top : found.end < 0 ? 0 : found.height;
            const long double v = volumeAt(t, at);
            for (std::size_t j = 0; j < p; ++j) {
                if (unknowns[j] == Unknown::Initial) {
                    J[i * p + j] = -1 / (inside ? found.slope : surfaces[found.end > 0]);
                    continue;
                }
                if (inside) {
                    J[i * p + j] = (volumeAt(moved[j], at) - v) / steps[j] / found.slope;
                } else {
                    // The end moves with the tank, and so does the volume it holds there.
                    const long double end = found.end > 0 ? movedTops[j] : 0;
                    const long double held = volumeAt(moved[j], end);
                    J[i * p + j] = -((end - at) - (held - v) / surfaces[found.end > 0]) / steps[j];
                }
            }
        }
        return J;
    }
};

// Solves A d = b for a small symmetric positive matrix by Cholesky, scaled to its diagonal;
// false where a pivot shows the matrix singular.
bool solve(std::vector<long double> A, std::vector<long double> &b, std::size_t p)
{
    std::vector<long double> scale(p);
    for (std::size_t j = 0; j < p; ++j) {
        scale[j] = A[j * p + j] > 0 ? 1 / std::sqrt(A[j * p + j]) : 1;
    }
    for (std::size_t i = 0; i < p; ++i) {
        for (std::size_t j = 0; j < p; ++j) {
            A[i * p + j] *= scale[i] * scale[j];
        }
        b[i] *= scale[i];
    }
    for (std::size_t j = 0; j < p; ++j) {
        long double d = A[j * p + j];
        for (std::size_t k = 0; k < j; ++k) {
            d -= A[j * p + k] * A[j * p + k];
        }
        if (!(d > 1e-15L)) {
            return false;
        }
        A[j * p + j] = std::sqrt(d);
        for (std::size_t i = j + 1; i < p; ++i) {
            long double s = A[i * p + j];
            for (std::size_t k = 0; k < j; ++k) {
                s -= A[i * p + k] * A[j * p + k];
            }
            A[i * p + j] = s / A[j * p + j];
        }
    }
    for (std::size_t i = 0; i < p; ++i) {
        for (std::size_t k = 0; k < i; ++k) {
            b[i] -= A[i * p + k] * b[k];
        }
        b[i] /= A[i * p + i];
    }
    for (std::size_t i = p; i-- > 0;) {
        for (std::size_t k = i + 1; k < p; ++k) {
            b[i] -= A[k * p + i] * b[k];
        }
        b[i] /= A[i * p + i];
    }
    for (std::size_t j = 0; j < p; ++j) {
        b[j] *= scale[j];
    }
    return true;
}

struct Normal
{
    std::vector<long double> A, g; // JtJ and Jt r
};

Normal normal(const std::vector<long double> &J, const std::vector<long double> &r, std::size_t p)
{
    Normal n{std::vector<long double>(p * p, 0), std::vector<long double>(p, 0)};
    const std::size_t rows = r.size();
    for (std::size_t i = 0; i < rows; ++i) {
        for (std::size_t a = 0; a < p; ++a) {
            n.g[a] += J[i * p + a] * r[i];
            for (std::size_t b = 0; b < p; ++b) {
                n.A[a * p + b] += J[i * p + a] * J[i * p + b];
            }
        }
    }
    return n;
}

struct Fit
{
    std::vector<long double> x;
    long double sum = std::numeric_limits<long double>::infinity();
    bool settled = false;
    int iterations = 0;
    // At x: each reading less the tank's, and the tank's readings; a mirror image keeps both.
    std::vector<long double> r{};
    std::vector<Inverse> inverses{};
};

// Levenberg and Marquardt's step, damped by lambda, kept within the measures' ranges: an
// unknown the step would take past its bound stays there and the step is found again for the
// others, which would otherwise creep along the bound (an initial volume of nought did for 60
// steps). False where the damped matrix is singular.
bool stepWithin(const Model &model, const Normal &n, const std::vector<long double> &x,
                long double lambda, std::vector<long double> &next)
{
    const std::size_t p = x.size();
    std::vector<bool> held(p, false);
    for (int round = 0; round < 2; ++round) {
        std::vector<long double> A = n.A;
        std::vector<long double> d = n.g;
        for (std::size_t j = 0; j < p; ++j) {
            A[j * p + j] += lambda * A[j * p + j] + 1e-30L;
            if (held[j]) {
                for (std::size_t k = 0; k < p; ++k) {
                    A[j * p + k] = A[k * p + j] = 0;
                }
                A[j * p + j] = 1;
                d[j] = 0;
            }
        }
        if (!solve(A, d, p)) {
            return false;
        }
        next = x;
        for (std::size_t j = 0; j < p; ++j) {
            next[j] -= d[j];
        }
        const std::vector<long double> wanted = next;
        model.keepInRange(next);
        bool bounded = false;
        for (std::size_t j = 0; j < p; ++j) {
            if (next[j] != wanted[j] && !held[j]) {
                held[j] = bounded = true;
            }
        }
        if (!bounded) {
            break;
        }
    }
    return true;
}

// Levenberg and Marquardt's steps: Gauss-Newton's where they lower the sum of squares, shorter
// and nearer the gradient where they would not.
Fit levenbergMarquardt(const Model &model, std::vector<long double> x,
                       const std::function<bool()> &step)
{
    const std::size_t p = x.size();
    model.keepInRange(x);
    Fit fit{x};
    fit.sum = model.residuals(x, fit.r, &fit.inverses);
    long double lambda = 1e-3L;
    for (int iteration = 0; iteration < kMostIterations; ++iteration) {
        if (!step()) {
            return fit;
        }
        fit.iterations = iteration + 1;
        const Normal n = normal(model.jacobian(fit.x, fit.inverses), fit.r, p);
        bool better = false;
        long double gain = 0, moved = 0;
        while (lambda < 1e16L) {
            std::vector<long double> next;
            if (stepWithin(model, n, fit.x, lambda, next)) {
                std::vector<long double> nr;
                std::vector<Inverse> ni;
                const long double sum = model.residuals(next, nr, &ni);
                if (sum < fit.sum) {
                    gain = fit.sum - sum;
                    moved = 0;
                    for (std::size_t j = 0; j < p; ++j) {
                        moved = std::max(moved, std::fabs(next[j] - fit.x[j]) /
                                                    (std::fabs(fit.x[j]) + 1e-3L));
                    }
                    fit.x = std::move(next);
                    fit.sum = sum;
                    fit.r = std::move(nr);
                    fit.inverses = std::move(ni);
                    lambda = std::max(lambda / 3, 1e-12L);
                    better = true;
                    break;
                }
            }
            lambda *= 4;
        }
        // No step lowers the sum any more, or the last one barely moved it: the minimum.
        if (!better || gain <= 1e-10L * fit.sum + 1e-30L || moved < 1e-10L) {
            fit.settled = true;
            return fit;
        }
    }
    return fit;
}

// The length that best explains how the litres grow with the readings in a level tank of the
// start's diameter: a straight line through each reading's litres, less the heads', against its
// cylinder's cross-section, whose slope is the length and whose intercept takes any litres the
// meter did not count. Over the whole fill, a reading's millimetre weighs little; between two
// readings a few millimetres apart it would be most of the difference.
long double lengthFromAdditions(const Model &model, const Tank &start)
{
    Tank heads = start;
    heads.length = 0;
    heads.slope = 0;
    const long double R = start.diameter / 2;
    const auto n = static_cast<long double>(model.measurements.size());
    long double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (const Measurement &m : model.measurements) {
        const long double h = std::min(m.heightCm / 100, start.diameter);
        const long double x = segment(R, h - R);
        const long double y = m.litres / 1000 - volumeAt(heads, h);
        sx += x;
        sy += y;
        sxx += x * x;
        sxy += x * y;
    }
    const long double spread = sxx - sx * sx / n;
    return spread > 0 ? std::max((sxy - sx * sy / n) / spread, 0.0L) : 0;
}

std::vector<long double> startAt(const Model &model, long double diameter, long double slope)
{
    const std::vector<Unknown> &u = model.unknowns;
    const CalibrationProblem &pr = model.problem;
    Tank start{.length = pr.length.value_or(0),
               .diameter = pr.diameter.value_or(diameter),
               .heads = pr.heads,
               .depth = pr.depth.value_or(-1),
               .slope = pr.slope.value_or(slope),
               .dipPoint = -1};
    const HeadsKind &kind = headsKind(pr.heads);
    if (!pr.depth && kind.depth != DepthRule::Implied) {
        start.depth = std::min(kind.usualDepth, kind.mostDepth) * start.diameter;
    }
    if (!pr.length) {
        start.length = lengthFromAdditions(model, start);
        // A start that cannot hold the litres poured reads every later one at its top, where the
        // readings say nothing of the length.
        const long double poured = model.measurements.back().litres / 1000;
        Tank level = start;
        level.slope = 0;
        const long double cylinder = kPi * start.diameter * start.diameter / 4;
        if (const long double held = capacity(level); held < poured && cylinder > 0) {
            start.length += (poured - held) / cylinder * 1.05L;
        }
    }
    std::vector<long double> x(u.size(), 0);
    for (std::size_t j = 0; j < u.size(); ++j) {
        switch (u[j]) {
        case Unknown::Length:
            x[j] = start.length;
            break;
        case Unknown::Diameter:
            x[j] = start.diameter;
            break;
        case Unknown::Depth:
            x[j] = start.depth;
            break;
        case Unknown::Slope:
            x[j] = start.slope;
            break;
        case Unknown::DipPoint:
            x[j] = start.length / 2;
            break;
        case Unknown::Initial:
            x[j] = 0;
            break;
        }
    }
    if (pr.initial) {
        // What the start's tank holds at the readings beyond what the meter says went in.
        long double ignored = 0;
        const Tank t = model.tankOf(x, ignored);
        long double more = 0;
        for (const Measurement &m : model.measurements) {
            more += volumeAt(t, m.heightCm / 100) - m.litres / 1000;
        }
        x.back() = std::max(more / static_cast<long double>(model.measurements.size()), 0.0L);
    }
    return x;
}

// With both the slope and the dip point unknown, the readings cannot tell a tank falling to
// the right read at s from the same tank rising to the right read at L - s: the heads are alike.
// The tank is given rising, as a person draws it.
void mirrorToRisingSlope(const Model &model, std::vector<long double> &x)
{
    const auto at = [&](Unknown u) {
        return std::size_t(std::find(model.unknowns.begin(), model.unknowns.end(), u) -
                           model.unknowns.begin());
    };
    const std::size_t slope = at(Unknown::Slope), dip = at(Unknown::DipPoint);
    if (slope >= x.size() || dip >= x.size() || x[slope] >= 0) {
        return;
    }
    long double initial = 0;
    x[slope] = -x[slope];
    x[dip] = model.tankOf(x, initial).length - x[dip];
}

// One standard uncertainty of each unknown: the fit's scatter through the inverse of JtJ; false
// where JtJ is singular, `worst` then the unknown that has the least effect of its own.
bool uncertainties(const Model &model, const Fit &fit, std::vector<long double> &out,
                   std::size_t &worst)
{
    const std::size_t p = fit.x.size(), n = model.measurements.size();
    const Normal normalEq = normal(model.jacobian(fit.x, fit.inverses), fit.r, p);
    const long double variance = fit.sum / static_cast<long double>(n - p);
    out.assign(p, 0);
    for (std::size_t j = 0; j < p; ++j) {
        std::vector<long double> e(p, 0);
        e[j] = 1;
        if (!solve(normalEq.A, e, p)) {
            worst = 0;
            for (std::size_t k = 1; k < p; ++k) {
                if (normalEq.A[k * p + k] < normalEq.A[worst * p + worst]) {
                    worst = k;
                }
            }
            return false;
        }
        out[j] = std::sqrt(std::max(e[j], 0.0L) * variance);
    }
    return true;
}

// The unknown the readings leave most open, if any is left so open that its value says nothing
// a table could use: a measure uncertain by a twentieth of the tank, a slope by half a point, an
// initial volume by a tenth of the capacity.
std::optional<std::size_t> leftOpen(const Model &model, const Tank &t,
                                    const std::vector<long double> &u)
{
    const long double size = std::max(t.length, t.diameter);
    std::optional<std::size_t> worst;
    long double widest = 1;
    for (std::size_t j = 0; j < u.size(); ++j) {
        long double open = size / 20;
        if (model.unknowns[j] == Unknown::Slope) {
            open = 0.5L;
        } else if (model.unknowns[j] == Unknown::Initial) {
            open = capacity(t) / 10;
        }
        if (u[j] / open > widest) {
            widest = u[j] / open;
            worst = j;
        }
    }
    return worst;
}

void judge(const Model &model, const Fit &fit, Calibration &c)
{
    const std::size_t n = model.measurements.size();
    const std::vector<long double> &r = fit.r;
    c.residuals.resize(n);
    long double litresSum = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Measurement &m = model.measurements[i];
        const long double fitted = volumeAt(c.tank, m.heightCm / 100) * 1000;
        c.residuals[i].cm = r[i] * 100;
        // A reading of nought under litres the tank holds below its zero agrees with them.
        const long double poured = m.litres + c.initialLitres;
        c.residuals[i].litres = m.heightCm <= 0 && poured <= fitted ? 0 : poured - fitted;
        litresSum += c.residuals[i].litres * c.residuals[i].litres;
    }
    c.rmsCm = std::sqrt(fit.sum / static_cast<long double>(n)) * 100;
    c.rmsLitres = std::sqrt(litresSum / static_cast<long double>(n));
    for (std::size_t i = 0; i < n; ++i) {
        const long double others =
            std::sqrt(std::max(fit.sum - r[i] * r[i], 0.0L) / static_cast<long double>(n - 1));
        c.residuals[i].standsOut = std::fabs(r[i]) > 3 * std::max(others, kLeastScatter);
    }
}

} // namespace

std::vector<Unknown> unknownsOf(const CalibrationProblem &problem)
{
    std::vector<Unknown> u;
    if (!problem.length) {
        u.push_back(Unknown::Length);
    }
    if (!problem.diameter) {
        u.push_back(Unknown::Diameter);
    }
    if (!problem.depth && headsKind(problem.heads).depth != DepthRule::Implied) {
        u.push_back(Unknown::Depth);
    }
    if (!problem.slope) {
        u.push_back(Unknown::Slope);
    }
    if (!problem.dipPoint && !(problem.slope && *problem.slope == 0)) {
        u.push_back(Unknown::DipPoint);
    }
    if (problem.initial) {
        u.push_back(Unknown::Initial);
    }
    return u;
}

std::size_t leastMeasurements(const CalibrationProblem &problem)
{
    return unknownsOf(problem).size() + 2;
}

int decimalsOf(Unknown u)
{
    switch (u) {
    case Unknown::Length:
    case Unknown::DipPoint:
        return 3;
    case Unknown::Initial:
        return 1;
    default:
        return 2;
    }
}

long double typedValue(Unknown u, long double engineValue)
{
    return u == Unknown::Diameter || u == Unknown::Depth ? engineValue * 100 : engineValue;
}

TankDescription fittedDescription(const Calibration &c, const CalibrationProblem &problem,
                                  long double stepCm)
{
    const auto rounded = [](Unknown u, long double engineValue) {
        const long double scale = std::pow(10.0L, decimalsOf(u));
        return Typed{std::round(typedValue(u, engineValue) * scale) / scale, std::nullopt};
    };
    const auto given = [](long double v) { return Typed{v, std::nullopt}; };
    TankDescription d;
    d.heads = problem.heads;
    d.length = problem.length ? given(*problem.length) : rounded(Unknown::Length, c.tank.length);
    d.diameter = problem.diameter ? given(*problem.diameter * 100)
                                  : rounded(Unknown::Diameter, c.tank.diameter);
    if (headsKind(problem.heads).depth != DepthRule::Implied) {
        d.depth =
            problem.depth ? given(*problem.depth * 100) : rounded(Unknown::Depth, c.tank.depth);
    }
    d.slope = problem.slope ? given(*problem.slope) : rounded(Unknown::Slope, c.tank.slope);
    if (d.slope->value != 0 || problem.dipPoint) {
        d.dipPoint = problem.dipPoint ? given(*problem.dipPoint)
                                      : rounded(Unknown::DipPoint, c.tank.dipPoint);
        d.dipPoint->value = std::min(d.dipPoint->value, d.length->value);
    }
    d.step = Typed{stepCm, std::nullopt};
    return d;
}

CalibrationProblem problemOf(const TankDescription &d, bool initial)
{
    const auto engine = [](const std::optional<Typed> &t, Unknown u) {
        return t ? std::optional<long double>(t->value / typedValue(u, 1)) : std::nullopt;
    };
    return {.heads = d.heads,
            .length = engine(d.length, Unknown::Length),
            .diameter = engine(d.diameter, Unknown::Diameter),
            .depth = engine(d.depth, Unknown::Depth),
            .slope = engine(d.slope, Unknown::Slope),
            .dipPoint = engine(d.dipPoint, Unknown::DipPoint),
            .initial = initial};
}

std::vector<Measurement> onTheCurve(const Calibration &c, std::span<const Measurement> measurements)
{
    std::vector<Measurement> points(measurements.begin(), measurements.end());
    for (Measurement &m : points) {
        m.litres += c.initialLitres;
    }
    return points;
}

std::size_t measurementsBeforeFull(std::span<const Measurement> measurements)
{
    // The first of them too: the tank may have run over while it was poured.
    std::size_t used = measurements.size();
    while (used >= 2 && measurements[used - 1].heightCm > 0 &&
           measurements[used - 2].heightCm == measurements.back().heightCm) {
        --used;
    }
    return used < measurements.size() ? used - 1 : used;
}

Calibration calibrate(const CalibrationProblem &problem, std::span<const Measurement> all,
                      const Progress &progress)
{
    const std::span<const Measurement> measurements = all.first(measurementsBeforeFull(all));
    const Model model{problem, unknownsOf(problem), measurements};
    Calibration c;
    long double highest = 0;
    for (const Measurement &m : measurements) {
        highest = std::max(highest, m.heightCm / 100);
    }
    const bool findsSlope = !problem.slope;
    // Candidate starts: the highest reading is at most the diameter (a little more, tilted), and
    // a fill that stopped short leaves it larger; a slope either way, gentle or steep, where it is
    // unknown. They are judged on a dozen readings spread over the fill, and the best three are
    // followed to their minimum on all of them.
    std::vector<Measurement> sample;
    const std::size_t every = std::max<std::size_t>(1, measurements.size() / 12);
    for (std::size_t i = 0; i < measurements.size(); i += every) {
        sample.push_back(measurements[i]);
    }
    const Model sampled{problem, model.unknowns, sample};
    const std::vector<long double> diameters =
        problem.diameter ? std::vector<long double>{*problem.diameter}
                         : std::vector<long double>{highest * 1.0L, highest * 1.15L, highest * 1.4L,
                                                    highest * 2.0L, highest * 3.0L};
    const std::vector<long double> slopes =
        findsSlope ? std::vector<long double>{0.5L, -0.5L, 3, -3} : std::vector<long double>{0};
    std::vector<std::pair<long double, std::vector<long double>>> starts;
    for (const long double d : diameters) {
        if (!(d > 0)) {
            continue;
        }
        const std::vector<long double> base = startAt(model, d, 0);
        for (const long double slope : slopes) {
            std::vector<long double> x = base;
            for (std::size_t j = 0; j < model.unknowns.size(); ++j) {
                if (model.unknowns[j] == Unknown::Slope) {
                    x[j] = slope;
                }
            }
            model.keepInRange(x);
            std::vector<long double> r;
            starts.emplace_back(sampled.residuals(x, r), std::move(x));
        }
    }
    std::sort(starts.begin(), starts.end(),
              [](const auto &a, const auto &b) { return a.first < b.first; });
    starts.resize(std::min<std::size_t>(starts.size(), 3));
    if (model.unknowns.empty()) {
        starts.clear();
    }
    Fit best;
    const auto steps = std::int64_t(starts.size()) * kMostIterations;
    std::int64_t done = 0;
    bool stopped = false;
    const auto step = [&] {
        stopped = stopped || (progress && !progress(++done, steps));
        return !stopped;
    };
    for (const auto &start : starts) {
        Fit fit = levenbergMarquardt(model, start.second, step);
        if (stopped) {
            c.outcome = FitOutcome::Stopped;
            return c;
        }
        if (fit.sum < best.sum || (fit.settled && !best.settled && fit.sum <= best.sum)) {
            best = std::move(fit);
        }
    }
    if (model.unknowns.empty()) {
        // Every measure given: the fit is the given tank, judged by its readings.
        best = Fit{{}, 0, true, 0};
        best.sum = model.residuals({}, best.r, &best.inverses);
    }
    mirrorToRisingSlope(model, best.x);
    if (!std::isfinite(best.sum)) {
        c.outcome = FitOutcome::Undetermined;
        c.undetermined = model.unknowns.empty() ? Unknown::Diameter : model.unknowns.front();
        return c;
    }
    c.iterations = best.iterations;
    c.tank = model.tankOf(best.x, c.initialLitres);
    c.initialLitres *= 1000;
    std::vector<long double> u;
    std::size_t worst = 0;
    bool determined = uncertainties(model, best, u, worst);
    if (determined) {
        if (const auto open = leftOpen(model, c.tank, u)) {
            determined = false;
            worst = *open;
        }
    }
    for (std::size_t j = 0; j < model.unknowns.size(); ++j) {
        const bool litres = model.unknowns[j] == Unknown::Initial;
        c.measures.push_back(
            {model.unknowns[j], best.x[j] * (litres ? 1000 : 1), u[j] * (litres ? 1000 : 1)});
    }
    judge(model, best, c);
    for (std::size_t i = measurements.size(); i < all.size(); ++i) {
        const long double top = readingRange(c.tank);
        c.residuals.push_back({all[i].heightCm - top * 100,
                               all[i].litres + c.initialLitres - capacity(c.tank) * 1000, false,
                               true});
    }
    if (!determined) {
        c.outcome = FitOutcome::Undetermined;
        c.undetermined = model.unknowns[worst];
    } else {
        c.outcome = best.settled ? FitOutcome::Settled : FitOutcome::Unsettled;
    }
    return c;
}

} // namespace core
