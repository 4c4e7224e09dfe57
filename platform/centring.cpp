// SPDX-License-Identifier: GPL-3.0-or-later
#include "centring.h"

#include <QScreen>
#include <QWidget>

// Places the frame by its top-left corner, as move() expects; with no screen the window stays
// where it is.
void centreOnScreen(QWidget *window)
{
    if (const QScreen *s = window->screen()) {
        QRect frame = window->frameGeometry();
        frame.moveCenter(s->availableGeometry().center());
        window->move(frame.topLeft());
    }
}
