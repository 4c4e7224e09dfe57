// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How assistive technology sees every control of the program, standard and own: installs, once,
// the factory of each one's interface. Call it before the first window is shown; later calls do
// nothing.
#include <QString>

class QLabel;
class QWidget;

namespace Accessibility {
void install();

// A description that a screen reader reads when it asks (on focus, where-am-I), set without
// telling it: Orca 43 fails on the description-change event of the focused control.
void setQuietDescription(QWidget *control, const QString &description);
QString quietDescription(const QWidget *control);

// A figure read with its caption as one line ("Memoria usada: 2 %"); the caption, said there, is
// left out of the window's readable controls.
void readTogether(QLabel *caption, QLabel *figure);
bool readWithAnother(const QWidget *control);
} // namespace Accessibility
