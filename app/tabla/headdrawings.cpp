// SPDX-License-Identifier: GPL-3.0-or-later
#include "headdrawings.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPixmap>

#include <cmath>
#include <numbers>

namespace {
constexpr int kSamples = 48;
constexpr qreal kPad = 2;        // logical pixels around the drawing
constexpr qreal kHeadRoom = 0.5; // the deepest head's depth, in diameters: a hemisphere's

// A tank of diameter 1 with the heads' own depth, or the usual one for those that need one.
core::Tank unitTank(core::Heads heads)
{
    const core::HeadsKind &kind = core::headsKind(heads);
    return {.length = 1,
            .diameter = 1,
            .heads = heads,
            .depth = kind.depth == core::DepthRule::Required ? kind.usualDepth : -1};
}

// The stub's top, the head and the stub's bottom as one open line, in logical pixels.
QPainterPath profile(core::Heads heads, const QSizeF &size)
{
    const qreal d = size.height() - 2 * kPad; // the diameter
    const qreal junction = size.width() - kPad - kHeadRoom * d;
    const qreal mid = size.height() / 2;
    const core::Tank t = unitTank(heads);
    const core::HeadProfile head(t);
    const long double a = head.depth();
    QPainterPath path(QPointF(kPad, mid - d / 2));
    path.lineTo(junction, mid - d / 2);
    if (a > 0) {
        // u = a sin(phi): dense near the tip, where a dished head turns steep.
        for (int i = 1; i <= kSamples; ++i) {
            const long double u = a * std::sin(std::numbers::pi_v<long double> / 2 * i / kSamples);
            path.lineTo(junction + static_cast<qreal>(u) * d,
                        mid - static_cast<qreal>(head.radius(u)) * d);
        }
        for (int i = kSamples - 1; i >= 1; --i) {
            const long double u = a * std::sin(std::numbers::pi_v<long double> / 2 * i / kSamples);
            path.lineTo(junction + static_cast<qreal>(u) * d,
                        mid + static_cast<qreal>(head.radius(u)) * d);
        }
    }
    path.lineTo(junction, mid + d / 2);
    path.lineTo(kPad, mid + d / 2);
    return path;
}

QPixmap drawing(core::Heads heads, qreal scale)
{
    QPixmap pixmap(kHeadIconSize * scale);
    pixmap.setDevicePixelRatio(scale);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(QGuiApplication::palette().color(QPalette::Text), 1.25);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(pen);
    painter.drawPath(profile(heads, QSizeF(kHeadIconSize)));
    return pixmap;
}
} // namespace

QString headsLabel(core::Heads heads)
{
    return QCoreApplication::translate("Heads", core::headsKind(heads).label);
}

QIcon headIcon(core::Heads heads)
{
    QIcon icon;
    icon.addPixmap(drawing(heads, 1));
    icon.addPixmap(drawing(heads, 2));
    return icon;
}
