// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "measurements.h"

#include <QByteArray>
#include <QString>

#include <optional>

// A calibration's measurements as a file brings them, read by the commands and the window alike.
namespace MeasurementFile {

// The file's bytes ("-" for standard input), no more than core::kMostMeasurementBytes and one: a
// larger regular file is refused before it is read, a device or a FIFO once it has given that much.
// Nothing, and the reason in `reason`, when it cannot be read.
std::optional<QByteArray> read(const QString &path, QString &reason);

// The measurements in the bytes, numbers read with the locale's separator or a full stop.
core::MeasurementReading measurements(const QByteArray &bytes);

// Why the measurements are refused, naming the line and the column: one sentence, in the user's
// language.
QString problemText(const core::MeasurementProblem &problem);

} // namespace MeasurementFile
