// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tankdescription.h"
#include "tanktable.h"

#include <cstdint>
#include <string>

// Where a described tank's table comes from: the window's own routine and texts for the window's
// tank, the tank engine for any other.
namespace core {

// The window's tank as a table's source, read to the hundredth with the window's routine and
// texts.
RowSource capsuleRows(std::int32_t lengthM, std::int32_t diameterCm);

// The rows of a described tank: the window's figures for the window's tank.
RowSource tableRows(const DescribedTank &t);

} // namespace core
