// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calibration.h"

#include <QString>
#include <QStringList>

#include <span>

// A calibration's findings in words, for people: the same in the command's report and the
// window's.
namespace CalibrationReport {

// What a measure is called ("longitud"), and its value with its uncertainty and unit
// ("3,046 m ± 0,003 m").
QString measureName(core::Unknown u);
QString measureText(const core::FittedMeasure &m);

// The measures found, the residuals line by line, their root mean square and the readings
// that stand out, each line of the report an item.
QStringList lines(const core::Calibration &c, std::span<const core::Measurement> measurements);

// The readings that stand out, a sentence each.
QStringList misreadings(const core::Calibration &c,
                        std::span<const core::Measurement> measurements);

// Why a fit gave no tank, and what to do.
QString whyUnsettled(const core::Calibration &c);

// The refusal of too few measurements for the measures to be found.
QString tooFew(std::size_t have, std::size_t least);

} // namespace CalibrationReport
