// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "strappingpages.h"
#include "tankdescription.h"

#include <QByteArray>

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

// A described tank's strapping table as the files a person takes away, made the same way by the
// commands and by the windows: the window's own routine and texts for its tank at whole
// centimetres, the tank engine otherwise.
namespace TableFiles {

// What the tank's table shows, numbers in its texts written with the locale's separator. With
// `progress`, told of each row made, nothing once it says stop.
std::optional<StrappingSheet> sheet(const core::DescribedTank &t,
                                    const core::Progress &progress = {});

// The printable pages, numbers written with the locale's separator.
std::optional<StrappingPages> pages(const core::DescribedTank &t,
                                    const core::Progress &progress = {},
                                    const std::vector<core::Measurement> &measured = {});

// The table as CSV, a line at a time to `write`, until it refuses one; whether every line went.
bool writeCsv(const core::DescribedTank &t, const std::function<bool(std::string_view)> &write);

// The table as a file's bytes: CSV (as Output writes it), PDF (A4) or an .xlsx spreadsheet. With
// `progress`, told of each row or page done, nothing once it says stop.
QByteArray csv(const core::DescribedTank &t, const core::Progress &progress = {});
// The PDF's curve shows `measured`, the readings of a calibration.
QByteArray pdf(const core::DescribedTank &t, const core::Progress &progress = {},
               const std::vector<core::Measurement> &measured = {});
QByteArray xlsx(const core::DescribedTank &t, const core::Progress &progress = {});

// A name for a file of the tank, which says which tank it holds, in ASCII and without blanks:
// the stem, the heads, length, diameter and any tilt ("tabla-de-aforo-klopper-3,05m-190cm.csv").
QString fileName(const QString &stem, const core::Tank &t, const QString &suffix);

} // namespace TableFiles
