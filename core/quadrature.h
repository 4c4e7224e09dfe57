// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

// Integrals of functions that are smooth inside an interval but may have a root-like kink at its
// ends, as a segment's area has where the surface meets the top or the bottom of the shell.
namespace core {

// The integral of f from a to b by the tanh-sinh rule, in extended precision.
long double integrate(const std::function<long double(long double)> &f, long double a,
                      long double b);

} // namespace core
