// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// Moves a top-level window so that its frame is centred in the free area of its screen.
void centreOnScreen(QWidget *window);
