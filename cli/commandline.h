// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's commands, which run without a display: "volumen", "aforo" and "altura", and
// --help and --version.
namespace CommandLine {

// Whether these arguments are for the commands (a command, help, the version, or anything the
// window does not take) rather than the window, which takes only the toolkit's own options.
bool wanted(int argc, char **argv);

// Whether the arguments ask for the "Tabla de aforo" window: "tabla" and the toolkit's options.
bool tableWanted(int argc, char **argv);

// Runs the command and returns the exit status: 0 done, 2 refused arguments (nothing written),
// 1 an output that could not be completed (standard output included).
int run(int argc, char **argv);

} // namespace CommandLine
