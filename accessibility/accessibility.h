// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How assistive technology sees every control of the program, standard and own: installs, once,
// the factory of each one's interface. Call it before the first window is shown; later calls do
// nothing.
namespace Accessibility {
void install();
} // namespace Accessibility
