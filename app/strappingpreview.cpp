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

void previewStrappingTable(QWidget *parent, std::int32_t lengthM, std::int32_t diameterCm)
{
    if (lengthM <= 0 || diameterCm <= 0) {
        QMessageBox::information(
            parent, kTitle,
            QStringLiteral("Para imprimir la tabla de aforo, la longitud y el diámetro "
                           "del depósito deben ser mayores que cero."));
        return;
    }
    if (core::strappingRowCount(diameterCm, 1) > core::kMostStrappingRows) {
        QMessageBox::information(
            parent, kTitle,
            QStringLiteral("La tabla de aforo, de centímetro en centímetro, no puede "
                           "pasar de %1 filas: el diámetro debe ser menor de %1 cm.")
                .arg(core::kMostStrappingRows));
        return;
    }
    if (core::tankLitres(lengthM, diameterCm, diameterCm) >= core::kMostTableLitres) {
        QMessageBox::information(
            parent, kTitle,
            QStringLiteral("La tabla de aforo se calcula al céntimo hasta mil billones "
                           "de litros: reduzca la longitud o el diámetro."));
        return;
    }
    const StrappingPages pages(lengthM, diameterCm, 1, Regional::decimalSeparator());
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(StrappingPages::a4());
    printer.setDocName(QStringLiteral("Tabla de aforo"));
    QPrintPreviewDialog preview(&printer, parent);
    preview.setWindowTitle(QStringLiteral("Tabla de aforo"));
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&](QPrinter *p) { printStrappingPages(&preview, pages, p); });
    preview.exec();
}
