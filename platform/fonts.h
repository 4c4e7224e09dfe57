#pragma once

#include <QFont>

// The faces the windows were laid out for, drawn with faces shipped inside the program so that
// every machine draws the same letters at the same pixel heights.
namespace Fonts {

enum class Face { System, TimesNewRoman, MsSansSerif, Arial, ArialBlack };

// Registers the shipped faces; safe to call more than once.
void load();

// A font of the given face whose characters, without internal leading, are `pixels` high.
QFont font(Face face, int pixels, bool bold = false);

} // namespace Fonts
