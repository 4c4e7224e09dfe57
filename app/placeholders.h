#pragma once

#include <QImage>

// Pictures drawn in code, standing in until the rendered ones are part of the program.
namespace Placeholders {
// Seven 320 x 240 frames side by side: a capsule tank, full in frame 1, shallow in frame 7.
QImage tankStrip();
// 17 x 312: the ruler beside the level bar, 0 at row 308 and 100 at row 8.
QImage scale();
// 400 x 270 and 220 x 224: white sheets with the titles of the two explanations.
QImage geometryDiagram();
QImage sphericalCap();
// 20 x 19: an arrow out of a door, on light grey (the transparent colour).
QImage exitGlyph();
// 64 x 64: a document page, for the About box.
QImage aboutPicture();
} // namespace Placeholders
