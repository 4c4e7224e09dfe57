// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Why a write failed, in the program's own words (Spanish, or their translation): the system's
// own texts follow the user's language only where its catalogues are installed, and Qt's name
// just a few causes.
namespace Reasons {

// The reason for a failed call that left `error` in errno; `fallback` where errno says nothing.
QString ofErrno(int error, const QString &fallback = {});

} // namespace Reasons
