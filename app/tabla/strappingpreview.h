// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "strappingpages.h"
#include "tanktable.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

class QPrinter;
class QWidget;

// Writes what `make` gives (`what`: "la tabla de aforo") to `path` as the commands write their
// files: replaced whole or not at all. A failure, a FIFO that nobody reads included (it would hold
// the window until someone did), is told in a message box titled `title`; the result says whether
// the file was written. `make` tells its progress: the window answers meanwhile, and the user may
// cancel, which writes nothing and says nothing.
bool saveTelling(QWidget *parent, const QString &title, const QString &path, const QString &what,
                 const std::function<QByteArray(const core::Progress &)> &make);

// The pages that `pagesOf` makes, telling its progress, on the preview's printer: painted for
// the preview or a printer; for a PDF file, written whole or not at all, with a message to
// `parent` when the file could not be written. The window answers meanwhile, and the user may
// cancel. Whether every page was painted.
using PagesMaker = std::function<std::optional<StrappingPages>(const core::Progress &)>;
bool printStrappingPages(QWidget *parent, const PagesMaker &pagesOf, QPrinter *printer);
