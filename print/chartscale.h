// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Round steps for a chart's axis and grid.
namespace ChartScale {

// A step of 1, 2 or 5 times a power of ten that divides `range` into about `divisions` parts.
double niceStep(double range, int divisions);

// The smallest multiple of `step` at or above `value`.
double ceilToStep(double value, double step);

// How many decimals a label of a multiple of `step` needs.
int decimalsFor(double step);

// The power of ten (0, 6, 9 or 12) in whose units an axis up to `max` is labelled, so that no
// label has more than six digits before its decimals: millions from a million on, and so on.
int unitPower(double max);

} // namespace ChartScale
