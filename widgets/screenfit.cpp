// SPDX-License-Identifier: GPL-3.0-or-later
#include "screenfit.h"

#include <QMargins>
#include <QScreen>
#include <QWidget>

// Finds the frame's thickness from the difference between the window's outer and inner rectangles,
// then limits the inner size to what the screen leaves after it.
void shrinkToScreen(QWidget &window)
{
    const QScreen *where = window.screen();
    if (where == nullptr || window.isMaximized() || window.isFullScreen()) {
        return;
    }
    const QRect inner = window.geometry();
    const QRect outer = window.frameGeometry();
    const QMargins frame =
        outer.size() == inner.size()
            ? QMargins()
            : QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                       outer.right() - inner.right(), outer.bottom() - inner.bottom());
    // A fractional scale rounds the screen's logical size up: a pixel less never spills over.
    const QSize most = where->availableGeometry().size().shrunkBy(frame) - QSize(1, 1);
    if (window.width() > most.width() || window.height() > most.height()) {
        // Width and height are limited separately: 1200 by 500 against a limit of 1000 by 700
        // becomes 1000 by 500.
        window.resize(window.size().boundedTo(most));
    }
}
