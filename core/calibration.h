// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "measurements.h"
#include "tank.h"
#include "tankdescription.h"
#include "tanktable.h"

#include <optional>
#include <span>
#include <vector>

// A tank found from a liquid calibration: known quantities poured in, the dipstick read after
// each. The measures not known are fitted by least squares on the readings, through the tank
// engine's volume and its inverse.
namespace core {

// What is known of the tank: its heads, and each measure given, in the engine's units (metres,
// percent); a measure left out is found.
struct CalibrationProblem
{
    Heads heads = Heads::Hemispherical;
    std::optional<long double> length{}, diameter{}, depth{}, slope{}, dipPoint{};
    // The litres already in the tank before the meter counted: found too when set, else none.
    bool initial = false;
};

enum class Unknown { Length, Diameter, Depth, Slope, DipPoint, Initial };

// The measures to be found, in that order. A level tank's dip point is none of them: it does not
// change its table; nor is the depth of heads whose shape sets it.
std::vector<Unknown> unknownsOf(const CalibrationProblem &problem);

// The fewest measurements that leave the fit something to judge its scatter by.
std::size_t leastMeasurements(const CalibrationProblem &problem);

struct FittedMeasure
{
    Unknown what;
    long double value;       // metres, percent, or litres for the initial volume
    long double uncertainty; // one standard uncertainty, from the fit's scatter
};

// A measurement against the fitted tank, measured less fitted: its reading against the reading
// the fitted tank gives for its litres, and its litres against those the tank holds at its
// reading.
struct Residual
{
    long double cm = 0;
    long double litres = 0;
    bool standsOut = false; // more than three times the others' scatter: a probable misreading
    bool afterFull = false; // the highest reading repeated: poured into a full tank, not fitted
};

enum class FitOutcome {
    Settled,
    Undetermined, // the measurements cannot tell an unknown apart (`undetermined` says which)
    Unsettled,    // no steady tank within the steps allowed
    Stopped,      // the progress said to stop
};

struct Calibration
{
    FitOutcome outcome = FitOutcome::Unsettled;
    Tank tank;
    long double initialLitres = 0;
    std::vector<FittedMeasure> measures;
    std::vector<Residual> residuals; // one for each measurement
    long double rmsCm = 0, rmsLitres = 0;
    Unknown undetermined = Unknown::Length;
    int iterations = 0;
};

// How many of the measurements a fit takes: all but those that repeat the highest reading at the
// fill's end, the first of them with them, poured into a tank already full.
std::size_t measurementsBeforeFull(std::span<const Measurement> measurements);

// Fits the unknowns to at least leastMeasurements(problem) measurements, in the order they were
// taken, their litres rising; the known measures must lie in their ranges. The start needs no
// guess: the highest reading bounds the diameter, the litres per centimetre give the length.
// `progress`, when given, is told of each step of the fit and may stop it.
Calibration calibrate(const CalibrationProblem &problem, std::span<const Measurement> measurements,
                      const Progress &progress = {});

// How many decimals a fitted measure is written with, in the units a person types it in (metres,
// centimetres, percent, litres): to the millimetre along the tank, the tenth of a millimetre
// across it.
int decimalsOf(Unknown u);

// The fitted tank as a person types it, each measure rounded as decimalsOf says, the dip point
// within the rounded length; the known ones as given; a table every `stepCm`.
TankDescription fittedDescription(const Calibration &c, const CalibrationProblem &problem,
                                  long double stepCm = 1);

// A fitted measure in the units a person types it in.
long double typedValue(Unknown u, long double engineValue);

// The known measures of a tank as a person typed them (metres, centimetres, percent), in the
// engine's units; with `initial`, the initial volume to be found too.
CalibrationProblem problemOf(const TankDescription &d, bool initial);

// The measurements as points of the fitted tank's curve: at their readings, the litres the tank
// holds there, the meter's and the initial volume's.
std::vector<Measurement> onTheCurve(const Calibration &c,
                                    std::span<const Measurement> measurements);

} // namespace core
