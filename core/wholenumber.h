// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace core {

// Reads a whole number as a spin edit does: leading blanks, one optional sign, then decimal
// digits, or hexadecimal digits after "$", "x" or "0x"; the whole text, within the signed 32-bit
// range. Anything else gives no value.
std::optional<std::int32_t> parseWholeNumber(std::string_view text);

} // namespace core
