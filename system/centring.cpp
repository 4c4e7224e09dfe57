// SPDX-License-Identifier: GPL-3.0-or-later
#include "centring.h"

#include <QRect>
#include <QScreen>

QPoint centredOn(const QScreen &screen, QSize frame)
{
    QRect placed(QPoint(), frame);
    placed.moveCenter(screen.availableGeometry().center());
    return placed.topLeft();
}
