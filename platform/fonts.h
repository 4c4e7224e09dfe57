#pragma once

#include <QFont>

#include <initializer_list>

// The faces the windows were laid out for. They are shipped inside the program so that every
// machine draws the same letters at the same pixel heights; a machine that has the very same
// faces installed draws with its own copies.
namespace Fonts {

enum class Face { System, TimesNewRoman, MsSansSerif, Arial, ArialBlack };

// Starts reading the system's font configuration on a worker thread, so that the reading overlaps
// the toolkit's own start. Optional; call it once, first thing in main().
void preload();

// Makes the faces available, registering the shipped copy of each face the system lacks; safe to
// call more than once.
void load();

// Loads the face of each of these fonts now, at the size given, rather than when a text is first
// laid out in it.
void prepare(std::initializer_list<QFont> fonts);

// A font of the given face whose characters, without internal leading, are `pixels` high.
QFont font(Face face, int pixels, bool bold = false);

} // namespace Fonts
