#include "pictures.h"

#include <QFile>

namespace Pictures {

QImage load(const QString &name)
{
    // The tank strip is a BMP, which decodes faster than a PNG of it; the others are PNGs.
    const QString png = QStringLiteral(":/pictures/%1.png").arg(name);
    const QString path = QFile::exists(png) ? png : QStringLiteral(":/pictures/%1.bmp").arg(name);
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}

} // namespace Pictures
