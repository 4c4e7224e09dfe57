// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "strapping.h"

#include <QString>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <vector>

class QIODevice;

// Where the commands' results go: standard output, or a file replaced whole or not at all.
namespace Output {

// The strapping table as CSV (RFC 4180): a header row, then height, litres and percentage with a
// full stop, each line ended by CR LF.
void writeCsv(std::FILE *to, std::int32_t lengthM, std::int32_t diameterCm, std::int32_t stepCm);
QByteArray csv(std::int32_t lengthM, std::int32_t diameterCm, std::int32_t stepCm);

// Why `path` cannot be written to, or nothing: a folder, or a place the file cannot be made in.
QString unwritable(const QString &path);

enum class Saved { Done, NotOpened, NotCompleted };

// Writes the file through a temporary file beside it, renamed into place once complete. When that
// fails, `error` holds the system's reason and the file is as it was.
Saved save(const QString &path, const std::function<bool(QIODevice *)> &write, QString &error);

} // namespace Output
