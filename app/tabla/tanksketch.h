// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tank.h"

#include <QColor>
#include <QLineF>
#include <QPainterPath>
#include <QTransform>
#include <QWidget>

// The tank's side view to scale, in metres, in the world frame: x horizontal, y UP (mathematical
// orientation, so a QRectF's top() is the lowest y), the origin at the centre of the left head
// junction on the axis. A tilted tank is already rotated: its axis rises at atan(P / 100).
namespace sketch {

// Whether the tank has a shape to draw: a positive diameter and capacity, a fitting head depth and
// finite measures. Every function below gives an empty result for any other tank.
bool drawable(const core::Tank &t);

// The shell's outline, both heads sampled from their profile; closed, clockwise as seen with y up.
QPainterPath tankOutline(const core::Tank &t);

// The part of the outline below the liquid's free surface when the dipstick reads `reading` metres
// (clamped to the reading range).
QPainterPath liquidIn(const core::Tank &t, long double reading);

// The world height of the liquid's surface for that reading.
qreal surfaceHeight(const core::Tank &t, long double reading);

// The dipstick: from its foot on the bottom line (p1) straight up to the top of the reading range.
QLineF dipstickLine(const core::Tank &t);

// The axis from the left head's tip to the right head's.
QLineF axisLine(const core::Tank &t);

// Metres to a widget's pixels: same scale on both axes, the outline fitted into `area` less a
// margin of `margin` pixels and centred, y turned down. Identity for a tank with nothing to draw.
QTransform fit(const core::Tank &t, const QSizeF &area, qreal margin);

} // namespace sketch

// A horizontal tank drawn to scale with its liquid and its dipstick, for the strapping table's
// window.
class TankSketch : public QWidget
{
public:
    explicit TankSketch(QWidget *parent = nullptr);

    void setTank(const core::Tank &tank);
    const core::Tank &tank() const { return m_tank; }
    // The dipstick's reading in metres, clamped to [0, readingRange].
    void setReading(long double heightMetres);
    long double reading() const { return m_reading; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The liquid's fill, the same on light and dark palettes.
    static QColor liquidColor();
    // The short level mark across the dipstick where the liquid meets it.
    static QColor markColor();
    static constexpr qreal kMarkHalfWidth = 6;
    // The widget's pixels from the world's metres, as the last paint used them.
    QTransform worldToWidget() const;
    static constexpr qreal kMargin = 8;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void describe();

    core::Tank m_tank;
    long double m_reading = 0;
    long double m_range = 0;
    bool m_drawable = false;
    QPainterPath m_outline;
    QPainterPath m_liquid;
};
