// SPDX-License-Identifier: GPL-3.0-or-later
#include "strappingpreview.h"

#include "regional.h"
#include "strapping.h"
#include "strappingpages.h"

#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace {
void tell(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Information, QStringLiteral("Nivel depósito"), text,
                    QMessageBox::Ok, parent);
    box.exec();
}
} // namespace

void previewStrappingTable(QWidget *parent, std::int32_t lengthM, std::int32_t diameterCm)
{
    if (lengthM <= 0 || diameterCm <= 0) {
        tell(parent, QStringLiteral("Para imprimir la tabla de aforo, la longitud y el diámetro "
                                    "del depósito deben ser mayores que cero."));
        return;
    }
    if (core::strappingRowCount(diameterCm, 1) > core::kMostStrappingRows) {
        tell(parent, QStringLiteral("La tabla de aforo, de centímetro en centímetro, no puede "
                                    "pasar de %1 filas: el diámetro debe ser menor de %1 cm.")
                         .arg(core::kMostStrappingRows));
        return;
    }
    const StrappingPages pages(lengthM, diameterCm, 1, Regional::decimalSeparator());
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    printer.setDocName(QStringLiteral("Tabla de aforo"));
    QPrintPreviewDialog preview(&printer, parent);
    preview.setWindowTitle(QStringLiteral("Tabla de aforo"));
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&pages](QPrinter *p) { pages.paint(p); });
    preview.exec();
}
