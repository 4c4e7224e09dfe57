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

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

bool fifoWithoutReader(const QString &path)
{
    struct stat s
    {
    };
    const QByteArray name = QFile::encodeName(path);
    if (::stat(name.constData(), &s) != 0 || !S_ISFIFO(s.st_mode)) {
        return false;
    }
    const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return errno == ENXIO;
    }
    ::close(fd);
    return false;
}
} // namespace

bool saveTelling(QWidget *parent, const QString &title, const QString &path, const QString &what,
                 const std::function<QByteArray()> &make)
{
    QString reason =
        fifoWithoutReader(path)
            ? QCoreApplication::translate("StrappingPreview",
                                          "es una FIFO y ningún programa está leyendo de ella")
            : Output::unwritable(path);
    if (reason.isEmpty()) {
        const QByteArray bytes = make();
        reason =
            QCoreApplication::translate("StrappingPreview", "no se pudo componer %1").arg(what);
        if (!bytes.isEmpty() && Output::save(path, bytes, reason)) {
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
