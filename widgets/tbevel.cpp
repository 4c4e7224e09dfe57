// SPDX-License-Identifier: GPL-3.0-or-later
#include "tbevel.h"

#include <QPaintEvent>
#include <QPainter>

TBevel::TBevel(Shape shape, QWidget *parent) : QWidget(parent), m_shape(shape)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TBevel::paintEvent(QPaintEvent *event)
{
    // Only the edges are drawn: a repaint of controls lying inside the bevel draws nothing here.
    const QRect inside =
        m_shape == bsTopLine ? rect().adjusted(0, 2, 0, 0) : rect().adjusted(1, 1, -1, -1);
    if (inside.contains(event->region().boundingRect())) {
        return;
    }
    QPainter p(this);
    const QColor shadow = palette().color(QPalette::Dark);
    const QColor highlight = palette().color(QPalette::Light);
    const int w = width();
    const int h = height();
    if (m_shape == bsTopLine) {
        p.fillRect(0, 0, w, 1, shadow);
        p.fillRect(0, 1, w, 1, highlight);
        return;
    }
    // Lowered: shadow along the left and top edges, highlight along the right and bottom.
    p.fillRect(0, 0, w, 1, shadow);
    p.fillRect(0, 0, 1, h, shadow);
    p.fillRect(0, h - 1, w, 1, highlight);
    p.fillRect(w - 1, 0, 1, h, highlight);
}
