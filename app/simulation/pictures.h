// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>

// The pictures rendered from resources/src, carried inside the program.
namespace Pictures {
// The named picture ("tank-strip", "scale", "geometry", "cap", "glyph-salir", "about", "icon") in
// the form its file stores: the tank strip keeps its 8-bit pixels, a quarter of the memory. A
// picture that cannot be read is reported and comes back null.
QImage asStored(const QString &name);
// The same picture as opaque 32-bit pixels, drawn without further conversion.
QImage opaque(const QString &name);
} // namespace Pictures
