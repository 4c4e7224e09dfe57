// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

// The commands that run without a display: volumen, aforo, altura and varilla, and --help and
// --version; parsing and wording, the work being core's and the tables'.
namespace Commands {

// Runs the command its arguments name (the program's name first) and returns the exit status: 0
// done, 2 refused arguments (nothing written), 1 an output that could not be completed.
int run(const QStringList &arguments);

} // namespace Commands
