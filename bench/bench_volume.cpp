// SPDX-License-Identifier: GPL-3.0-or-later
// One call of the volume routine with its label text, over a spread of tank sizes and levels.
#include "benchutil.h"
#include "numbertext.h"
#include "volume.h"

#include <string>

int main()
{
    volatile std::size_t sink = 0;
    const double micros = medianMicros([&](int i) {
        const double d = 0.5 + (i % 50) * 0.1;
        const double h = d * ((i % 101) / 100.0);
        const auto t = core::tankVolume(1 + i % 7, d, h);
        sink = sink + core::volumeText(t.V, ".").size();
    });
    report("volume routine with its text (one call)", micros, 1.0);
    return 0;
}
