#include "placeholders.h"

#include <QPainter>
#include <QPainterPath>

namespace Placeholders {

QImage tankStrip()
{
    constexpr int frameWidth = 320;
    constexpr int frames = 7;
    QImage strip(frameWidth * frames, 240, QImage::Format_RGB32);
    strip.fill(Qt::black);
    QPainter p(&strip);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF tank(30, 50, 260, 130);
    QPainterPath capsule;
    capsule.addRoundedRect(tank, tank.height() / 2, tank.height() / 2);
    for (int k = 1; k <= frames; ++k) {
        p.save();
        p.translate((k - 1) * frameWidth, 0);
        p.fillRect(QRectF(60, 180, 40, 30), QColor(150, 150, 150));
        p.fillRect(QRectF(220, 180, 40, 30), QColor(150, 150, 150));
        p.fillRect(QRectF(10, 210, 300, 12), QColor(139, 90, 43));
        p.fillPath(capsule, QColor(200, 225, 245));
        // Frame 1 is full, frame 7 holds a shallow layer.
        const double level = tank.height() * (frames - k + 0.5) / (frames - 0.5);
        p.setClipPath(capsule);
        p.fillRect(QRectF(tank.left(), tank.bottom() - level, tank.width(), level),
                   QColor(30, 90, 200));
        p.setClipping(false);
        p.setPen(QPen(QColor(120, 170, 220), 2));
        p.drawPath(capsule);
        p.restore();
    }
    return strip;
}

QImage scale()
{
    QImage img(17, 312, QImage::Format_RGB32);
    img.fill(QColor(245, 220, 203));
    QPainter p(&img);
    for (int unit = 0; unit <= 100; ++unit) {
        const int row = 308 - 3 * unit;
        const int length = unit % 50 == 0 ? 11 : unit % 5 == 0 ? 7 : 3;
        const QColor colour = (unit == 25 || unit == 75) ? QColor(0, 7, 242) : QColor(228, 68, 0);
        p.fillRect(17 - length, row, length, 1, colour);
    }
    return img;
}

namespace {
QImage sheet(int w, int h, const QString &title)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setPen(QColor(228, 125, 87));
    p.drawText(QRect(0, 4, w, 20), Qt::AlignHCenter, title);
    return img;
}
} // namespace

QImage geometryDiagram()
{
    return sheet(400, 270, QStringLiteral("Volumen de un depósito de agua"));
}

QImage sphericalCap()
{
    return sheet(220, 224, QStringLiteral("V = π h² (R − h/3)"));
}

QImage exitGlyph()
{
    QImage img(20, 19, QImage::Format_RGB32);
    img.fill(QColor(204, 204, 204));
    QPainter p(&img);
    p.fillRect(9, 2, 8, 15, Qt::black);
    p.fillRect(10, 3, 6, 13, QColor(0, 153, 153));
    p.setPen(QPen(QColor(0, 255, 255), 2));
    p.drawLine(2, 9, 9, 9);
    p.drawLine(2, 9, 5, 6);
    p.drawLine(2, 9, 5, 12);
    return img;
}

QImage aboutPicture()
{
    QImage img(64, 64, QImage::Format_RGB32);
    img.fill(QColor(191, 191, 191));
    QPainter p(&img);
    p.fillRect(14, 6, 38, 54, QColor(127, 127, 127));
    p.fillRect(10, 2, 38, 54, Qt::white);
    p.setPen(QColor(0, 0, 127));
    p.drawRect(10, 2, 37, 53);
    return img;
}

} // namespace Placeholders
