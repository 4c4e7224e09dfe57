// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "measurements.h"
#include "tank.h"
#include "tanktable.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// What the printable table shows of one tank: the figures of its first page, the rows, and the
// curve through its readings. Numbers are texts with a full stop, but for the lines of figures,
// written already with the separator asked for.
struct StrappingSheet
{
    QStringList figures;             // the first page's lines under its title
    QString heading;                 // above the table on every page
    std::vector<core::TankRow> rows; // height, litres, percentage
    std::int64_t topHundredths = 0;  // the highest reading, in hundredths of a centimetre
    long double capacityLitres = 0;  // the whole tank
    // The litres at a reading, and as the table writes them.
    std::function<long double(std::int64_t hundredths)> litresAt;
    std::function<std::string(long double litres)> litresText;
    // Readings taken in the tank, drawn on the curve: a calibration's, its litres the tank's.
    std::vector<core::Measurement> measured{};
};

// The window's own tank: its figures to the last digit, as the window shows them. With
// `progress`, told of each row made, nothing once it says stop.
std::optional<StrappingSheet> capsuleSheet(std::int32_t lengthM, std::int32_t diameterCm,
                                           std::int32_t stepCm, const QString &separator,
                                           const core::Progress &progress = {});

// Any tank, read at its dip point, every `stepHundredths` up its reading range, its figures
// from `source`.
std::optional<StrappingSheet> tankSheet(const core::Tank &tank, const core::RowSource &source,
                                        std::int64_t stepHundredths, const QString &separator,
                                        const core::Progress &progress = {});

// The lines that say which tank a table describes: its heads and their depth, its length and
// diameter, and its tilt with the point where it is read.
QStringList tankDescription(const core::Tank &tank, const QString &separator);
