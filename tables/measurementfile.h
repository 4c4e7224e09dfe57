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
// With `regularOnly`, anything but a regular file is refused before it is opened: a window
// does not wait on a FIFO that nobody writes.
std::optional<QByteArray> read(const QString &path, QString &reason, bool regularOnly = false);

// The bytes as text: UTF-16 after its byte-order mark, UTF-8, or else Windows-1252, as a
// spreadsheet in Spanish saves its plain CSV.
QString text(const QByteArray &bytes);

// The measurements in the bytes, read as text() reads them, numbers with the locale's separator
// or a full stop.
core::MeasurementReading measurements(const QByteArray &bytes);

// Why the measurements are refused, naming the line and the column: one sentence, in the user's
// language.
QString problemText(const core::MeasurementProblem &problem);

} // namespace MeasurementFile
