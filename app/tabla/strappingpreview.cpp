// SPDX-License-Identifier: GPL-3.0-or-later
#include "strappingpreview.h"

#include "longwork.h"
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
                 const std::function<QByteArray(const core::Progress &)> &make)
{
    QString reason = Output::unwritable(path);
    if (reason.isEmpty()) {
        LongWork work(parent,
                      //: While a file is made, %1 what it holds ("la tabla de aforo").
                      QCoreApplication::translate("StrappingPreview", "Componiendo %1…").arg(what));
        const QByteArray bytes =
            make([&work](std::int64_t done, std::int64_t of) { return work.goOn(done, of); });
        if (!work.stillWanted()) {
            return false;
        }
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

bool printStrappingPages(QWidget *parent, const PagesMaker &pagesOf, QPrinter *printer)
{
    const QString what = QCoreApplication::translate("StrappingPreview", "la tabla de aforo");
    // The rows are made, then the pages painted: each half of the work.
    if (printsToFile(printer)) {
        return saveTelling(parent, windowTitle(), printer->outputFileName(), what,
                           [&](const core::Progress &progress) {
                               const auto pages = pagesOf(core::share(progress, 0, 2));
                               return pages ? pages->pdf(printer->pageLayout(),
                                                         core::share(progress, 1, 2))
                                            : QByteArray();
                           });
    }
    LongWork work(parent,
                  QCoreApplication::translate("StrappingPreview", "Componiendo %1…").arg(what));
    const core::Progress progress = [&work](std::int64_t done, std::int64_t of) {
        return work.goOn(done, of);
    };
    const auto pages = pagesOf(core::share(progress, 0, 2));
    return pages && pages->paint(printer, core::share(progress, 1, 2));
}
