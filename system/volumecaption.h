// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The volume as the window's large read-out shows it and the command volumen prints it: the
// figure followed by its unit in the program's language ("654,5 Litros"). One text for both, so
// that the command writes what the window shows in every language.
QString volumeCaption(const QString &figure);
