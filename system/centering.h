// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QSize>

class QScreen;

// Where a top-level window's frame of that size stands when centred in the free area of its
// screen.
QPoint centeredOn(const QScreen &screen, QSize frame);
