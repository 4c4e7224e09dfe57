#include "pictures.h"

#include <QFile>
#include <QImageReader>
#include <QResource>

namespace Pictures {

namespace {
quint32 u32(const uchar *p)
{
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}

// An uncompressed resource is read where it lies.
QImage inPlace(const QString &path)
{
    const QResource resource(path);
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression) {
        return {};
    }
    return bmpInPlace(resource.data(), resource.size());
}
} // namespace

QImage bmpInPlace(const uchar *d, qint64 size)
{
    if (d == nullptr || size < 54 || d[0] != 'B' || d[1] != 'M') {
        return {};
    }
    const quint32 offset = u32(d + 10);
    const quint32 header = u32(d + 14);
    const auto width = qint32(u32(d + 18));
    const auto height = qint32(u32(d + 22));
    const quint32 planesAndBits = u32(d + 26);
    const quint32 compression = u32(d + 30);
    const quint32 used = u32(d + 46);
    const quint32 colours = used == 0 ? 256 : used;
    if (header < 40 || width <= 0 || height >= 0 || height < -65535 || width > 65535 ||
        planesAndBits != (1 | 8 << 16) || compression != 0 || colours > 256) {
        return {};
    }
    const qint64 stride = (qint64(width) + 3) & ~qint64(3);
    const qint64 rows = -qint64(height);
    if (14 + qint64(header) + 4 * qint64(colours) > offset || offset + stride * rows > size) {
        return {};
    }
    QImage picture(d + offset, width, int(rows), qsizetype(stride), QImage::Format_Indexed8);
    QList<QRgb> table(colours);
    const uchar *quad = d + 14 + header;
    for (QRgb &c : table) {
        c = qRgb(quad[2], quad[1], quad[0]);
        quad += 4;
    }
    picture.setColorTable(table);
    return picture;
}

QImage decode(const QString &name)
{
    // The tank strip is a BMP, which needs no decoding at all; the others are PNGs.
    const QString png = QStringLiteral(":/pictures/%1.png").arg(name);
    const bool isPng = QFile::exists(png);
    const QString path = isPng ? png : QStringLiteral(":/pictures/%1.bmp").arg(name);
    if (!isPng) {
        if (QImage picture = inPlace(path); !picture.isNull()) {
            return picture;
        }
    }
    // The format is named, not guessed: guessing would load and ask every image plug-in.
    QImageReader reader(path, isPng ? "png" : "bmp");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QImage load(const QString &name)
{
    return decode(name).convertToFormat(QImage::Format_RGB32);
}

} // namespace Pictures
