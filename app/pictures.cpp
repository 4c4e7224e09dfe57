#include "pictures.h"

#include <QFile>
#include <QImageReader>

namespace Pictures {

QImage decode(const QString &name)
{
    // The tank strip is a BMP, which decodes faster than a PNG of it; the others are PNGs.
    const QString png = QStringLiteral(":/pictures/%1.png").arg(name);
    const bool isPng = QFile::exists(png);
    // The format is named, not guessed: guessing would load and ask every image plug-in.
    QImageReader reader(isPng ? png : QStringLiteral(":/pictures/%1.bmp").arg(name),
                        isPng ? "png" : "bmp");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QImage load(const QString &name)
{
    return decode(name).convertToFormat(QImage::Format_RGB32);
}

} // namespace Pictures
