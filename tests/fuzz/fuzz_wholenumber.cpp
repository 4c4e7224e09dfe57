// SPDX-License-Identifier: GPL-3.0-or-later
// Any text into the spin edit's number parsing: no crash, no undefined behaviour, and every number
// it accepts reads back the same from its decimal text.
#include "wholenumber.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const auto value = core::parseWholeNumber(text);
    if (value) {
        const auto again = core::parseWholeNumber(std::to_string(*value));
        if (!again || *again != *value) {
            std::abort();
        }
    }
    return 0;
}
