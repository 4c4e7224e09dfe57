// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// Makes a top-level window no larger than the free area of the screen it opens on, its frame
// included, so that a projector's scale of two never puts part of it beyond reach; a maximised
// or full-screen window is left to the window manager.
void shrinkToScreen(QWidget &window);
