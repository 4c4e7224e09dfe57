// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's commands, which run without a display: "volumen", "aforo" and "altura", and
// --help and --version.
namespace CommandLine {

// Whether these arguments name a command (or ask for help or the version) rather than the
// window, which takes no argument of its own.
bool wanted(int argc, char **argv);

// Runs the command and returns the exit status: 0 done, 2 refused arguments (nothing written),
// 1 an output that could not be completed.
int run(int argc, char **argv);

} // namespace CommandLine
