// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

class QPrinter;
class QWidget;
class StrappingPages;

// The strapping table of a tank in a print preview, from which the user prints it or saves it as
// a PDF; a message instead when the tank has no table.
void previewStrappingTable(QWidget *parent, std::int32_t lengthM, std::int32_t diameterCm);

// The pages on the preview's printer: painted for the preview or a printer; for a PDF file,
// written whole or not at all, with a message to `parent` when the file could not be written.
void printStrappingPages(QWidget *parent, const StrappingPages &pages, QPrinter *printer);
