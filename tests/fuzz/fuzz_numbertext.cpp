// SPDX-License-Identifier: GPL-3.0-or-later
// Any three 32-bit inputs (length in metres, diameter and height in centimetres) into the volume
// and its texts: no fault, and every text is well formed and says the value it stands for.
#include "numbertext.h"
#include "volume.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {
void check(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

double metres(std::int32_t cm)
{
    return static_cast<double>(static_cast<long double>(cm) / 100);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, std::size_t size)
{
    if (size < 12) {
        return 0;
    }
    std::int32_t in[3];
    std::memcpy(in, data, sizeof in);
    const core::VolumeTerms t = core::tankVolume(in[0], metres(in[1]), metres(in[2]));
    check(std::isfinite(t.V));

    const std::string text = core::volumeText(t.V, ".");
    const long double magnitude = std::fabs(t.V);
    if (magnitude >= 1e18L) {
        check(text.find('E') != std::string::npos);
    } else if (magnitude < 0.001L) {
        check(text.empty());
    } else {
        // -?digits(.d{1,2})? or ".00", and within half a hundredth of the value.
        std::size_t i = text[0] == '-' ? 1 : 0;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            ++i;
        }
        if (i < text.size()) {
            check(text[i] == '.');
            const std::size_t decimals = text.size() - i - 1;
            check(decimals >= 1 && decimals <= 2);
        }
        const long double shown = std::strtold(text.c_str(), nullptr);
        check(std::fabs(shown - t.V) <= 0.005L + magnitude * 1e-15L);
    }

    for (std::int32_t cm : in) {
        const std::string m = core::metreText(cm, ".");
        check(std::llroundl(std::strtold(m.c_str(), nullptr) * 100) == cm);
    }
    return 0;
}
