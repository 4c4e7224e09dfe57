// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a calibration's measurements: no crash, no undefined behaviour, and what is read
// keeps the promises a fit relies on (litres rising, readings not falling, none negative, within
// the limits); a fault names a line within the file.
#include "measurements.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    for (const std::string_view separator : {",", "."}) {
        const core::MeasurementReading r = core::readMeasurements(bytes, separator);
        const auto lines = std::int64_t(std::count(bytes.begin(), bytes.end(), '\n')) + 1;
        if (r.problem && (r.problem->line < 0 || r.problem->line > lines)) {
            std::abort();
        }
        if (std::int64_t(r.measurements.size()) > core::kMostMeasurements) {
            std::abort();
        }
        for (std::size_t i = 0; i < r.measurements.size(); ++i) {
            const core::Measurement &m = r.measurements[i];
            if (!std::isfinite(double(m.litres)) || !std::isfinite(double(m.heightCm)) ||
                m.litres < 0 || m.heightCm < 0 ||
                (i > 0 && (m.litres <= r.measurements[i - 1].litres ||
                           m.heightCm < r.measurements[i - 1].heightCm))) {
                std::abort();
            }
        }
    }
    return 0;
}
