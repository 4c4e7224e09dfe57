// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures.h"

#include <QFile>
#include <QImageReader>

namespace Pictures {

QImage asStored(const QString &name)
{
    // The tank strip is an uncompressed BMP, which reads fastest; the others are PNGs.
    const QString png = QStringLiteral(":/pictures/%1.png").arg(name);
    const bool isPng = QFile::exists(png);
    const QString path = isPng ? png : QStringLiteral(":/pictures/%1.bmp").arg(name);
    // The format is named, not guessed: guessing would load and ask every image plug-in.
    QImageReader reader(path, isPng ? "png" : "bmp");
    reader.setAutoDetectImageFormat(false);
    QImage picture = reader.read();
    if (picture.isNull()) {
        qWarning("cannot read the picture %s: %s", qPrintable(path),
                 qPrintable(reader.errorString()));
    }
    return picture;
}

QImage opaque(const QString &name)
{
    return asStored(name).convertToFormat(QImage::Format_RGB32);
}

} // namespace Pictures
