// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tankdescription.h"

#include <QString>

#include <optional>
#include <utility>

// What a person types: numbers read as both the form and the commands read them, and a typed
// text quoted in a message.
namespace Typing {

struct Reading
{
    core::Typed typed; // NaN for a text that is no number
    // Where the locale groups thousands with a full stop, "2.000" is two for the program and two
    // thousand for the user: its two readings ("2", "2000"), and no number.
    std::optional<std::pair<QString, QString>> either;
};

// A whole number as the window's spin edits read one, or a decimal with a full stop or the
// locale's separator, with or without a sign; a percentage may end in "%".
Reading read(const QString &text, bool percent = false);

// A finite decimal number written with a full stop or `separator`, or none.
std::optional<long double> decimal(const QString &text, const QString &separator);

// The two readings of a "2.000" where `thousandsSeparator` is a full stop, or nothing.
std::optional<std::pair<QString, QString>> ambiguous(const QString &text,
                                                     const QString &thousandsSeparator);

// A word as typed, for looking it up among words without accents: trimmed, in lower case and its
// accents taken off ("Klöpper" is "klopper").
QString plainWord(const QString &typed);

// A value the user typed as a message may quote it: control characters escaped, and no more
// than 40 characters (the last ones of a path, whose end names the file).
QString shown(const QString &text);
QString shownPath(const QString &path);

} // namespace Typing
