// SPDX-License-Identifier: GPL-3.0-or-later
#include "dipstickprinting.h"

#include "dipstickpages.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>

namespace DipstickPrinting {

namespace {
// A4 from the paper's corner, painted at the printer's own resolution: the toolkit scales
// nothing; what the print system might, the dialogs' titles warn of.
void setUp(QPrinter &printer, const QString &name)
{
    printer.setFullPage(true);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    printer.setDocName(name);
}

QString reminder()
{
    return QCoreApplication::translate(
        "DipstickPrinting", "imprima a tamaño real (100 %, sin ajustar a la página): la barra "
                            "debe medir 10 cm");
}
} // namespace

void preview(QWidget *parent, const DipstickPages &pages, const QString &name)
{
    QPrinter printer(QPrinter::HighResolution);
    setUp(printer, name);
    QPrintPreviewDialog dialog(&printer, parent);
    //: %1 says to print at true size and check the bar.
    dialog.setWindowTitle(
        QCoreApplication::translate("DipstickPrinting", "Vista previa de la varilla: %1")
            .arg(reminder()));
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&pages](QPrinter *on) { pages.paint(on); });
    // At 100 %, as the paper will show it.
    if (auto *shown = dialog.findChild<QPrintPreviewWidget *>()) {
        shown->setZoomMode(QPrintPreviewWidget::CustomZoom);
        shown->setZoomFactor(1.0);
    }
    dialog.exec();
}

void print(QWidget *parent, const DipstickPages &pages, const QString &name)
{
    QPrinter printer(QPrinter::HighResolution);
    setUp(printer, name);
    QPrintDialog dialog(&printer, parent);
    // A spoilt page printed again alone.
    dialog.setMinMax(1, pages.pageCount());
    dialog.setOption(QAbstractPrintDialog::PrintPageRange);
    //: %1 says to print at true size and check the bar.
    dialog.setWindowTitle(
        QCoreApplication::translate("DipstickPrinting", "Imprimir la varilla: %1").arg(reminder()));
    if (dialog.exec() == QDialog::Accepted) {
        const bool range = printer.printRange() == QPrinter::PageRange;
        pages.paint(&printer, range ? printer.fromPage() : 1, range ? printer.toPage() : 0);
    }
}

} // namespace DipstickPrinting
