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

} // namespace Placeholders
