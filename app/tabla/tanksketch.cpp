// SPDX-License-Identifier: GPL-3.0-or-later
#include "tanksketch.h"

#include "regional.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {
// Per half of each head, spaced by u = a sin(phi): dense where a head's tip turns steep, and
// exact on circles and ellipses, so a torispherical knuckle keeps its shape.
constexpr int kHeadSamples = 96;

// The axis' direction in the world: its cosine and sine.
struct Tilt
{
    long double cos, sin;
};

Tilt tiltOf(const core::Tank &t)
{
    const long double theta = core::tiltAngle(t);
    return {std::cos(theta), std::sin(theta)};
}

// A point given in the axis' frame (x along the axis from the left junction, z across it).
QPointF world(const Tilt &tilt, long double x, long double z)
{
    return {static_cast<qreal>(x * tilt.cos - z * tilt.sin),
            static_cast<qreal>(x * tilt.sin + z * tilt.cos)};
}

bool finite(long double v)
{
    return std::isfinite(static_cast<double>(v));
}

// Appends the point unless it repeats the last one, so that no edge of the path has zero length.
void append(QPolygonF &polygon, const QPointF &p)
{
    if (polygon.isEmpty() || polygon.constLast() != p) {
        polygon.append(p);
    }
}

QPainterPath outlineOf(const core::Tank &t)
{
    const Tilt tilt = tiltOf(t);
    const long double L = t.length;
    const long double R = t.diameter / 2;
    const core::HeadProfile head(t);
    const long double a = head.depth();
    std::vector<long double> u(kHeadSamples + 1);
    for (int i = 0; i <= kHeadSamples; ++i) {
        u[i] = a * std::sin(std::numbers::pi_v<long double> / 2 * i / kHeadSamples);
    }
    // The junctions take R itself rather than the profile's radius at 0, which a cap's sphere
    // gives only to rounding.
    const auto r = [&](int i) { return i == 0 ? R : head.radius(u[i]); };
    QPolygonF points;
    points.reserve(4 * kHeadSamples + 8);
    append(points, world(tilt, 0, R));
    append(points, world(tilt, L, R));
    if (a > 0) {
        for (int i = 0; i <= kHeadSamples; ++i) {
            append(points, world(tilt, L + u[i], r(i)));
        }
        for (int i = kHeadSamples; i >= 0; --i) {
            append(points, world(tilt, L + u[i], -r(i)));
        }
    }
    append(points, world(tilt, L, -R));
    append(points, world(tilt, 0, -R));
    if (a > 0) {
        for (int i = 0; i <= kHeadSamples; ++i) {
            append(points, world(tilt, -u[i], -r(i)));
        }
        for (int i = kHeadSamples; i >= 0; --i) {
            append(points, world(tilt, -u[i], r(i)));
        }
    }
    if (points.size() > 1 && points.constLast() == points.constFirst()) {
        points.removeLast();
    }
    QPainterPath path;
    path.addPolygon(points);
    path.closeSubpath();
    return path;
}

long double clampedReading(const core::Tank &t, long double reading)
{
    const long double range = core::readingRange(t);
    return reading > 0 ? std::min(reading, range) : 0.0L;
}

qreal surfaceOf(const core::Tank &t, long double reading)
{
    const Tilt tilt = tiltOf(t);
    const QPointF foot = world(tilt, core::dipPoint(t), -t.diameter / 2);
    return foot.y() + static_cast<qreal>(reading);
}

QPainterPath liquidOf(const QPainterPath &outline, qreal surface)
{
    const QRectF box = outline.boundingRect();
    if (surface <= box.top()) {
        return {};
    }
    if (surface >= box.bottom()) {
        return outline;
    }
    // Everything below the surface: a half-plane, as far as the outline reaches.
    const qreal pad = std::max(box.width(), box.height());
    QPainterPath below;
    below.addRect(
        QRectF(QPointF(box.left() - pad, box.top() - pad), QPointF(box.right() + pad, surface)));
    return outline.intersected(below);
}

QLineF dipstickOf(const core::Tank &t)
{
    const QPointF foot = world(tiltOf(t), core::dipPoint(t), -t.diameter / 2);
    return {foot, foot + QPointF(0, static_cast<qreal>(core::readingRange(t)))};
}

QLineF axisOf(const core::Tank &t)
{
    const Tilt tilt = tiltOf(t);
    const long double a = core::headDepth(t);
    return {world(tilt, -a, 0), world(tilt, t.length + a, 0)};
}

QTransform fitBox(const QRectF &box, const QSizeF &area, qreal margin)
{
    const qreal w = std::max(area.width() - 2 * margin, 1.0);
    const qreal h = std::max(area.height() - 2 * margin, 1.0);
    qreal k = 0;
    if (box.width() > 0 && box.height() > 0) {
        k = std::min(w / box.width(), h / box.height());
    } else if (box.width() > 0) {
        k = w / box.width();
    } else if (box.height() > 0) {
        k = h / box.height();
    }
    if (!(k > 0) || !std::isfinite(k)) {
        return {};
    }
    const QPointF c = box.center();
    return {k, 0, 0, -k, area.width() / 2 - k * c.x(), area.height() / 2 + k * c.y()};
}

// Centimetres to the tenth, without a trailing zero, in the user's decimal separator.
QString centimetres(long double metres)
{
    return Regional::written(std::round(metres * 1000) / 10, 1);
}

bool same(long double a, long double b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

bool sameTank(const core::Tank &a, const core::Tank &b)
{
    return same(a.length, b.length) && same(a.diameter, b.diameter) && a.heads == b.heads &&
           same(a.depth, b.depth) && same(a.slope, b.slope) && same(a.dipPoint, b.dipPoint);
}
} // namespace

namespace sketch {

bool drawable(const core::Tank &t)
{
    if (!finite(t.length) || !finite(t.diameter) || !finite(t.slope) ||
        !finite(core::dipPoint(t))) {
        return false;
    }
    if (!(t.diameter > 0) || t.length < 0 || !core::depthFits(t)) {
        return false;
    }
    const long double a = core::headDepth(t);
    return finite(a) && finite(t.length + 2 * a) && core::capacity(t) > 0;
}

QPainterPath tankOutline(const core::Tank &t)
{
    return drawable(t) ? outlineOf(t) : QPainterPath();
}

qreal surfaceHeight(const core::Tank &t, long double reading)
{
    return drawable(t) ? surfaceOf(t, clampedReading(t, reading)) : 0;
}

QPainterPath liquidIn(const core::Tank &t, long double reading)
{
    if (!drawable(t)) {
        return {};
    }
    return liquidOf(outlineOf(t), surfaceOf(t, clampedReading(t, reading)));
}

QLineF dipstickLine(const core::Tank &t)
{
    return drawable(t) ? dipstickOf(t) : QLineF();
}

QLineF axisLine(const core::Tank &t)
{
    if (!drawable(t)) {
        return {};
    }
    return axisOf(t);
}

QTransform fit(const core::Tank &t, const QSizeF &area, qreal margin)
{
    return drawable(t) ? fitBox(outlineOf(t).boundingRect(), area, margin) : QTransform();
}

} // namespace sketch

TankSketch::TankSketch(QWidget *parent) : QWidget(parent)
{
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    setAccessibleName(QCoreApplication::translate("TankSketch", "Dibujo del depósito"));
    describe();
}

void TankSketch::setTank(const core::Tank &tank)
{
    if (sameTank(tank, m_tank)) {
        return;
    }
    m_tank = tank;
    m_drawable = sketch::drawable(tank);
    m_outline = m_drawable ? outlineOf(tank) : QPainterPath();
    m_range = m_drawable ? core::readingRange(tank) : 0;
    m_reading = std::min(m_reading, m_range);
    m_liquid = m_drawable ? liquidOf(m_outline, surfaceOf(tank, m_reading)) : QPainterPath();
    describe();
    update();
}

void TankSketch::setReading(long double heightMetres)
{
    const long double reading = heightMetres > 0 ? std::min(heightMetres, m_range) : 0.0L;
    if (reading == m_reading) {
        return;
    }
    m_reading = reading;
    m_liquid = m_drawable ? liquidOf(m_outline, surfaceOf(m_tank, m_reading)) : QPainterPath();
    describe();
    update();
}

QSize TankSketch::sizeHint() const
{
    return {360, 160};
}

QSize TankSketch::minimumSizeHint() const
{
    return {60, 30};
}

QColor TankSketch::liquidColor()
{
    return {74, 134, 196};
}

QColor TankSketch::markColor()
{
    return {214, 72, 40};
}

QTransform TankSketch::worldToWidget() const
{
    return m_drawable ? fitBox(m_outline.boundingRect(), size(), kMargin) : QTransform();
}

void TankSketch::describe()
{
    setAccessibleDescription(
        m_drawable
            ? QCoreApplication::translate("TankSketch", "Líquido a %1 cm de %2 en la varilla")
                  .arg(centimetres(m_reading), centimetres(m_range))
            : QCoreApplication::translate("TankSketch", "Sin depósito que dibujar"));
}

void TankSketch::paintEvent(QPaintEvent * /*event*/)
{
    // The background is the palette's, filled by the widget itself; a tank without a shape adds
    // nothing to it.
    if (!m_drawable) {
        return;
    }
    const QTransform toWidget = worldToWidget();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ink = palette().color(QPalette::Text);

    painter.setPen(Qt::NoPen);
    painter.setBrush(liquidColor());
    painter.drawPath(toWidget.map(m_liquid));

    QColor faint = ink;
    faint.setAlphaF(0.45F);
    QPen axis(faint, 1, Qt::DashDotLine);
    axis.setCosmetic(true);
    painter.setPen(axis);
    painter.drawLine(toWidget.map(axisOf(m_tank)));

    QPen shell(ink, 1.5);
    shell.setCosmetic(true);
    shell.setJoinStyle(Qt::RoundJoin);
    painter.setPen(shell);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(toWidget.map(m_outline));

    const QLineF dipstick = dipstickOf(m_tank);
    const QLineF stick = toWidget.map(dipstick);
    QPen rod(ink, 2);
    rod.setCapStyle(Qt::FlatCap);
    painter.setPen(rod);
    painter.drawLine(stick);

    // Where the liquid wets the dipstick: the reading itself.
    const QPointF wet = toWidget.map(QPointF(dipstick.p1().x(), surfaceOf(m_tank, m_reading)));
    QPen mark(markColor(), 2);
    mark.setCapStyle(Qt::FlatCap);
    painter.setPen(mark);
    painter.drawLine(wet - QPointF(kMarkHalfWidth, 0), wet + QPointF(kMarkHalfWidth, 0));
}
