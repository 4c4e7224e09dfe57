// SPDX-License-Identifier: GPL-3.0-or-later
// The strapping table of 100,000 rows written as CSV, per row, against one call of the volume
// routine with its text: each row is one volume and its text, its percentage and a line.
#include "benchutil.h"
#include "numbertext.h"
#include "output.h"
#include "volume.h"

#include <cstdio>

int main()
{
    constexpr std::int32_t kRows = 100000;
    std::FILE *nowhere = std::fopen("/dev/null", "w");
    volatile std::size_t sink = 0;
    const Paired p = pairedMedians(
        [&](int) {
            Output::writeCsv(1, kRows - 1, 1, [nowhere](std::string_view line) {
                return std::fwrite(line.data(), 1, line.size(), nowhere) == line.size();
            });
        },
        [&](int i) {
            const double h = (i % 1000) / 1000.0;
            sink = sink + core::volumeText(core::tankVolume(1, 1.0, h).V, ".").size();
        },
        1, kRows, 11);
    std::fclose(nowhere);
    const Paired perRow{p.a / kRows, p.b, p.ratio / kRows};
    reportRatio("aforo: one row of a 100,000-row CSV table, against one volume with its text",
                perRow, 3.0);
    return 0;
}
