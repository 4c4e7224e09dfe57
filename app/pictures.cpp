#include "pictures.h"

namespace Pictures {

QImage load(const QString &name)
{
    return QImage(QStringLiteral(":/pictures/%1.png").arg(name))
        .convertToFormat(QImage::Format_RGB32);
}

} // namespace Pictures
