#pragma once

#include <QImage>
#include <QString>

// The pictures rendered from resources/src, carried inside the program.
namespace Pictures {
// Decodes the named picture ("tank-strip", "scale", "geometry", "cap", "glyph-salir", "about",
// "icon") into 32-bit pixels, ready to be copied without further conversion.
QImage load(const QString &name);
} // namespace Pictures
