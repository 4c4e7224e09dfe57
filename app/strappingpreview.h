// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

class QWidget;

// The strapping table of a tank in a print preview, from which the user prints it or saves it as
// a PDF; a message instead when the tank has no table.
void previewStrappingTable(QWidget *parent, std::int32_t lengthM, std::int32_t diameterCm);
