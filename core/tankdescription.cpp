// SPDX-License-Identifier: GPL-3.0-or-later
#include "tankdescription.h"

#include "strapping.h"

#include <cmath>
#include <limits>

namespace core {

namespace {
constexpr long double kEndless = std::numeric_limits<long double>::infinity();

// The value of a measure that was typed as a number.
std::optional<long double> known(const std::optional<Typed> &typed)
{
    if (!typed || std::isnan(typed->value)) {
        return std::nullopt;
    }
    return typed->value;
}

// Heights are read to the hundredth: a step between two hundredths would be silently rounded.
bool wholeHundredths(long double step)
{
    const long double hundredths = step * 100;
    // The error a decimal picks up in binary, not a share of the step: 12345678901.015 is no
    // whole number of hundredths either.
    return std::fabs(hundredths - std::round(hundredths)) <= 1e-6L + 1e-15L * std::fabs(hundredths);
}

struct Checker
{
    const TankDescription &d;
    std::vector<Problem> &problems;

    void measure(Field f, const std::optional<Typed> &typed, bool needed)
    {
        if (!typed) {
            if (needed) {
                problems.push_back({f, Fault::Missing});
            }
        } else if (std::isnan(typed->value)) {
            problems.push_back({f, Fault::NotANumber});
        } else if (!rangeOf(f, d).contains(typed->value)) {
            problems.push_back({f, Fault::OutOfRange});
        }
    }

    void fields()
    {
        const DepthRule rule = headsKind(d.heads).depth;
        measure(Field::Length, d.length, true);
        measure(Field::Diameter, d.diameter, true);
        if (d.depth && rule == DepthRule::Implied) {
            problems.push_back({Field::Depth, Fault::NotTaken});
        } else {
            measure(Field::Depth, d.depth, rule == DepthRule::Required);
        }
        measure(Field::Slope, d.slope, false);
        measure(Field::DipPoint, d.dipPoint, false);
        const std::size_t before = problems.size();
        measure(Field::Step, d.step, false);
        if (problems.size() == before && d.step && !wholeHundredths(d.step->value)) {
            problems.push_back({Field::Step, Fault::NotHundredths});
        }
    }

    DescribedTank described() const
    {
        DescribedTank t;
        t.tank.length = d.length->value;
        t.tank.diameter = d.diameter->value / 100;
        t.tank.heads = d.heads;
        t.tank.depth = d.depth ? d.depth->value / 100 : -1;
        t.tank.slope = d.slope ? d.slope->value : 0;
        t.tank.dipPoint = d.dipPoint ? d.dipPoint->value : -1;
        t.capsule = d.heads == Heads::Hemispherical && t.tank.slope == 0 && d.length->whole &&
                    d.diameter->whole;
        t.lengthM = d.length->whole.value_or(0);
        t.diameterCm = d.diameter->whole.value_or(0);
        // Any step beyond the tank's height gives the same two rows.
        t.stepHundredths = d.step ? std::llround(std::fmin(d.step->value, 1e15L) * 100) : 0;
        return t;
    }

    bool wholeTank(const DescribedTank &t)
    {
        const long double litres = capacity(t.tank) * 1000;
        if (!std::isnan(litres) && !(litres > 0)) {
            problems.push_back({Field::Length, Fault::HoldsNothing});
        } else if (!(litres < kMostTableLitres)) {
            problems.push_back({Field::Diameter, Fault::TooLarge});
        } else if (t.stepHundredths > 0) {
            const std::int64_t rows = rowCount(tableRows(t), t.stepHundredths);
            if (rows > kMostStrappingRows) {
                problems.push_back({Field::Step, Fault::TooManyRows, rows});
            }
        }
        return problems.empty();
    }
};
} // namespace

bool Range::contains(long double v) const
{
    return (leastIncluded ? v >= least : v > least) && (mostIncluded ? v <= most : v < most);
}

Range rangeOf(Field field, const TankDescription &d)
{
    switch (field) {
    case Field::Length:
        return {0, true, kEndless, false};
    case Field::Diameter:
        return {0, false, kEndless, false};
    case Field::Depth: {
        const auto diameter = known(d.diameter);
        long double most = kEndless;
        if (diameter && *diameter > 0) {
            most = headsKind(d.heads).mostDepth * *diameter;
        }
        return {0, false, most, true};
    }
    case Field::Slope:
        return {-kMostSlope, true, kMostSlope, true};
    case Field::DipPoint: {
        const auto length = known(d.length);
        long double most = kEndless;
        if (length && *length >= 0) {
            most = *length;
        }
        return {0, true, most, true};
    }
    case Field::Step:
        return {kLeastStep, true, kEndless, false};
    case Field::Heads:
        break;
    }
    return {-kEndless, false, kEndless, false};
}

std::optional<DescribedTank> check(const TankDescription &d, std::vector<Problem> &problems)
{
    problems.clear();
    Checker checker{d, problems};
    checker.fields();
    if (!problems.empty()) {
        return std::nullopt;
    }
    DescribedTank t = checker.described();
    if (!checker.wholeTank(t)) {
        return std::nullopt;
    }
    return t;
}

std::pair<long double, long double> hundredthsAround(long double step)
{
    return {std::floor(step * 100) / 100, std::ceil(step * 100) / 100};
}

long double shownDepth(Heads heads, std::optional<long double> diameterCm)
{
    if (!diameterCm || !(*diameterCm > 0)) {
        return std::numeric_limits<long double>::quiet_NaN();
    }
    const HeadsKind &kind = headsKind(heads);
    if (kind.depth != DepthRule::Implied) {
        return kind.usualDepth * *diameterCm;
    }
    return headDepth(Tank{.length = 0, .diameter = *diameterCm / 100, .heads = heads}) * 100;
}

} // namespace core
