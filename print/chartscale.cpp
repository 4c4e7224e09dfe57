// SPDX-License-Identifier: GPL-3.0-or-later
#include "chartscale.h"

#include "dipstick.h"

#include <algorithm>
#include <cmath>

namespace ChartScale {

double niceStep(double range, int divisions)
{
    // Negated so that a NaN range gives 1 too.
    if (!(range > 0) || divisions < 1) {
        return 1;
    }
    return static_cast<double>(core::roundStepAbove(range / divisions));
}

double ceilToStep(double value, double step)
{
    // The 1e-9 keeps a quotient rounded just above a whole number from gaining a step.
    return std::ceil(value / step - 1e-9) * step;
}

int decimalsFor(double step)
{
    // For 0.05 the log, about -1.3, floors to -2: two decimals; 20 gives -1, raised to 0.
    return std::max(0, int(-std::floor(std::log10(step) + 1e-9)));
}

int unitPower(double max)
{
    int power = 0;
    for (const int p : {6, 9, 12}) {
        if (max >= std::pow(10.0, p)) {
            power = p;
        }
    }
    return power;
}

} // namespace ChartScale
