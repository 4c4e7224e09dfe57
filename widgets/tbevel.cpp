// SPDX-License-Identifier: GPL-3.0-or-later
#include "tbevel.h"

#include <QPaintEvent>
#include <QPainter>
#include <qdrawutil.h>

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
    // Lowered: shadow along the left and top edges, highlight along the right and bottom.
    QPainter p(this);
    if (m_shape == bsTopLine) {
        qDrawShadeLine(&p, 0, 1, width(), 1, palette(), true, 1, 0);
    } else {
        qDrawShadePanel(&p, rect(), palette(), true, 1);
    }
}
