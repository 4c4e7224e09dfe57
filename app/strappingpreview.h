// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

class QPrinter;
class QWidget;
class StrappingPages;

// The pages on the preview's printer: painted for the preview or a printer; for a PDF file,
// written whole or not at all, with a message to `parent` when the file could not be written.
void printStrappingPages(QWidget *parent, const StrappingPages &pages, QPrinter *printer);
