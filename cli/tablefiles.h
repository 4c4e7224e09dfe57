// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "options.h"
#include "strappingpages.h"
#include "tankoptions.h"
#include "tanktable.h"

#include <QByteArray>

#include <cstdint>

// A tank's strapping table at a step, made the same way by the commands and by the window: the
// window's own routine and texts for its tank at whole centimetres, the tank engine otherwise.
namespace TableFiles {

// Where the table's figures come from.
core::RowSource rowsOf(const TankOptions::Chosen &chosen);

// How many rows the table has at a step (in centimetres, from 0.01 on).
std::int64_t rowCount(const TankOptions::Chosen &chosen, const Options::Read &step);

// The printable pages, numbers written with the locale's separator.
StrappingPages pages(const TankOptions::Chosen &chosen, const Options::Read &step);

// The table as a file's bytes: CSV (as Output writes it) or PDF (A4).
QByteArray csv(const TankOptions::Chosen &chosen, const Options::Read &step);
QByteArray pdf(const TankOptions::Chosen &chosen, const Options::Read &step);

// The step in hundredths of a centimetre.
std::int64_t hundredths(const Options::Read &step);

} // namespace TableFiles
