// SPDX-License-Identifier: GPL-3.0-or-later
#include "centering.h"

#include <QRect>
#include <QScreen>

QPoint centeredOn(const QScreen &screen, QSize frame)
{
    QRect placed(QPoint(), frame);
    placed.moveCenter(screen.availableGeometry().center());
    return placed.topLeft();
}
