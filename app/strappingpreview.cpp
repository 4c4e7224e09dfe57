// SPDX-License-Identifier: GPL-3.0-or-later
#include "strappingpreview.h"

#include "output.h"
#include "regional.h"
#include "strapping.h"
#include "strappingpages.h"
#include "volume.h"

#include <QMessageBox>
#include <QPaintEngine>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace {
const QString kTitle = QStringLiteral("Nivel depósito");

// Whether the printer writes a PDF file rather than showing the preview or feeding a printer.
bool printsToFile(QPrinter *printer)
{
    return printer->outputFormat() == QPrinter::PdfFormat && !printer->outputFileName().isEmpty() &&
           printer->paintEngine() != nullptr && printer->paintEngine()->type() == QPaintEngine::Pdf;
}
} // namespace

void printStrappingPages(QWidget *parent, const StrappingPages &pages, QPrinter *printer)
{
    if (!printsToFile(printer)) {
        pages.paint(printer);
        return;
    }
    // The file is made as the commands make theirs: replaced whole or not at all, and a failure
    // is told rather than left as a truncated file.
    const QString path = printer->outputFileName();
    QString reason = Output::unwritable(path);
    if (reason.isEmpty()) {
        const QByteArray bytes = pages.pdf(printer->pageLayout());
        reason = QStringLiteral("no se pudo componer la tabla para imprimir");
        if (!bytes.isEmpty() && Output::save(path, bytes, reason)) {
            return;
        }
    }
    QMessageBox::warning(
        parent, kTitle,
        QStringLiteral("No se pudo guardar la tabla de aforo en «%1»: %2.").arg(path, reason));
}
