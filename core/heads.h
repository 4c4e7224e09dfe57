// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

// Texts marked for the translators where they are written, translated where they are shown. The
// toolkit's own macro, for a library that does not include the toolkit.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

// The heads a horizontal tank may have, and everything the program says or decides about each:
// adding a head is one row of the table in heads.cpp (and its geometry in the engine).
namespace core {

enum class Heads {
    Hemispherical, // depth R
    Flat,          // depth 0
    Elliptical,    // semi-ellipsoid, depth D/4 (2:1) unless given
    Conical,       // depth given
    SphericalCap,  // depth given, 0 < a <= R
    Klopper,       // torispherical, DIN 28011: dish D, knuckle 0.1 D
    Korbbogen,     // torispherical, DIN 28013: dish 0.8 D, knuckle 0.154 D
    Asme,          // torispherical, flanged and dished: dish D, knuckle 0.06 D
};

// Whether the user gives a head's depth: never (the shape implies it), if they like (the shape
// has a usual one), or always.
enum class DepthRule { Implied, Optional, Required };

struct HeadsKind
{
    Heads heads;
    std::string_view word;     // on the command line and in the settings, without accents
    std::string_view standard; // the norm that defines the shape, if one does ("DIN 28011")
    const char *label;         // in a list of shapes ("Klöpper (DIN 28011)"), context "Heads"
    const char *shortLabel;    // after "fondos" in a printed heading ("Klöpper"), context "Heads"
    const char *phrase;        // describing the tank, %1 the depth in cm, context "Heads"
    DepthRule depth;
    // In diameters, for the heads whose depth is given: the depth taken (optional) or offered
    // (required) when none is typed, and the deepest one a head may have.
    long double usualDepth;
    long double mostDepth;
};

// Every kind of head, in the order a list offers them.
std::span<const HeadsKind> allHeads();

const HeadsKind &headsKind(Heads heads);

// The heads a word names ("klopper"), already lower case and without accents.
std::optional<Heads> headsNamed(std::string_view word);

// The words of every kind of head, separated by `separator`: "semiesferico, plano, ...".
std::string headsWords(std::string_view separator);

} // namespace core
