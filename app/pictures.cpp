#include "pictures.h"

#include <QFile>

namespace Pictures {

QImage decode(const QString &name)
{
    // The tank strip is a BMP, which decodes faster than a PNG of it; the others are PNGs.
    const QString png = QStringLiteral(":/pictures/%1.png").arg(name);
    return QImage(QFile::exists(png) ? png : QStringLiteral(":/pictures/%1.bmp").arg(name));
}

QImage load(const QString &name)
{
    return decode(name).convertToFormat(QImage::Format_RGB32);
}

} // namespace Pictures
