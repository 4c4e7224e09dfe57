// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

// The faces the windows were laid out for. They are shipped inside the program so that every
// machine draws the same letters at the same pixel heights; a machine that has the very same
// faces installed draws with its own copies.
namespace Fonts {

enum class Face { System, TimesNewRoman, MsSansSerif, Arial, ArialBlack };

// Registers the shipped copy of each face the system lacks, once; later calls do nothing. A face
// that cannot be registered is reported on standard error.
void registerMissingFaces();

// A font of the given face whose characters, without internal leading, are `pixels` high.
QFont font(Face face, int pixels, bool bold = false);

} // namespace Fonts
