// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

// The commands' standard output, every write of which is checked, down to the last flush.
namespace StandardOutput {

// Notes whether the standard streams were open at start, and gives a closed one /dev/null, so
// that no file opened later takes its number and receives what was meant for the stream. Call it
// before anything opens a file.
void guard();

// Writes the text; false once any write has failed, this or an earlier one.
bool write(std::string_view text);

// Flushes what is left and returns the exit status: 0 when everything was written, 1 otherwise,
// after one line on standard error, in the user's language (none for a reader gone away, as on a
// broken pipe).
int finish();

} // namespace StandardOutput
