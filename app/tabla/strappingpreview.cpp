// SPDX-License-Identifier: GPL-3.0-or-later
#include "strappingpreview.h"

#include "output.h"
#include "strappingpages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPaintEngine>
#include <QPrinter>

namespace {
QString windowTitle()
{
    return QCoreApplication::translate("StrappingPreview", "Nivel depósito");
}

// Whether the printer writes a PDF file rather than showing the preview or feeding a printer.
bool printsToFile(QPrinter *printer)
{
    return printer->outputFormat() == QPrinter::PdfFormat && !printer->outputFileName().isEmpty() &&
           printer->paintEngine() != nullptr && printer->paintEngine()->type() == QPaintEngine::Pdf;
}

} // namespace

bool saveTelling(QWidget *parent, const QString &title, const QString &path, const QString &what,
                 const std::function<QByteArray()> &make)
{
    QString reason = Output::unwritable(path);
    if (reason.isEmpty()) {
        const QByteArray bytes = make();
        reason =
            QCoreApplication::translate("StrappingPreview", "no se pudo componer %1").arg(what);
        if (!bytes.isEmpty() && Output::save(path, bytes, reason, Output::Readers::MustBeThere)) {
            return true;
        }
    }
    QMessageBox::warning(
        parent, title,
        QCoreApplication::translate("StrappingPreview", "No se pudo guardar %1 en «%2»: %3.")
            .arg(what, QDir::toNativeSeparators(path), reason));
    return false;
}

void printStrappingPages(QWidget *parent, const StrappingPages &pages, QPrinter *printer)
{
    if (!printsToFile(printer)) {
        pages.paint(printer);
        return;
    }
    saveTelling(parent, windowTitle(), printer->outputFileName(),
                QCoreApplication::translate("StrappingPreview", "la tabla de aforo"),
                [&] { return pages.pdf(printer->pageLayout()); });
}
