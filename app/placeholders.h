#pragma once

#include <QImage>

// Pictures drawn in code, standing in until the rendered ones are part of the program.
namespace Placeholders {
// Seven 320 x 240 frames side by side: a capsule tank, full in frame 1, shallow in frame 7.
QImage tankStrip();
} // namespace Placeholders
