// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

// The command calibrar: a tank's unknown measures found from a liquid calibration.
namespace Commands {

// Runs calibrar with its arguments (the command's name taken out); the exit status: 0 done, 2
// refused arguments or measurements (nothing written), 1 a fit that gave no tank or an output
// that could not be completed.
int calibrar(const QStringList &arguments);

} // namespace Commands
