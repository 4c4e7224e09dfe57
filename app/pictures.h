#pragma once

#include <QImage>
#include <QString>

// The pictures rendered from resources/src, carried inside the program.
namespace Pictures {
// Decodes the named picture ("tank-strip", "scale", "geometry", "cap", "glyph-salir", "about",
// "icon") into 32-bit pixels, ready to be copied without further conversion.
QImage load(const QString &name);
// The same picture in the form its file stores (the tank strip has 8-bit pixels), for a control
// that converts only the part it shows.
QImage decode(const QString &name);

// An uncompressed 8-bit BMP whose rows are stored top down, as a picture whose pixels are `data`'s
// own bytes (which must outlive it); a null picture for anything else, which a BMP decoder reads.
QImage bmpInPlace(const uchar *data, qint64 size);
} // namespace Pictures
