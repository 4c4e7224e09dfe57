// SPDX-License-Identifier: GPL-3.0-or-later
#include "output.h"

#include "reasons.h"
#include "strapping.h"
#include "tanktable.h"
#include "typing.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace Output {

namespace {
// The CSV's header row, without its line end. Programs read the file by these names, as they read
// its numbers with a full stop: they are the same in every language.
std::string header()
{
    return "altura_cm,litros,porcentaje";
}

// The header and each row as CSV lines ended by CR LF. Writing stops at the first line `write`
// refuses.
bool writeRows(const core::RowSource &source, std::int64_t stepHundredths,
               const std::function<bool(std::string_view)> &write)
{
    bool written = write(header() + "\r\n");
    std::string text;
    core::eachRow(source, stepHundredths, [&](const core::TankRow &r) {
        text.assign(r.height).append(",").append(r.litres).append(",").append(r.percent);
        written = written && write(text.append("\r\n"));
    });
    return written;
}

// What stands at the path once links are followed, or nothing.
std::optional<mode_t> typeAt(const QString &path)
{
    struct stat s
    {
    };
    if (::stat(QFile::encodeName(path).constData(), &s) != 0) {
        return std::nullopt;
    }
    return s.st_mode & S_IFMT;
}

bool straightThrough(const QString &path)
{
    const auto type = typeAt(path);
    return type && (*type == S_IFIFO || *type == S_IFCHR);
}

// Opens a FIFO for writing only if a reader is there already, and keeps that one opening for
// the bytes: a probe closed before a second opening would give its reader an end of file.
bool openFifoWithReader(QFile &file, QString &reason)
{
    const int fd =
        ::open(QFile::encodeName(file.fileName()).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        reason = errno == ENXIO
                     ? QCoreApplication::translate(
                           "Output", "es una FIFO y ningún programa está leyendo de ella")
                     : Reasons::ofErrno(errno);
        return false;
    }
    // The reader takes the bytes at its own pace from here on.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return file.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered,
                     QFileDevice::AutoCloseHandle);
}

// A FIFO or a device is no file to replace: its reader or driver takes the bytes as they come.
bool writeThrough(const QString &path, const QByteArray &bytes, Readers readers, QString &reason)
{
    QFile file(path);
    errno = 0;
    if (readers == Readers::MustBeThere && typeAt(path) == S_IFIFO) {
        if (!openFifoWithReader(file, reason)) {
            return false;
        }
    } else if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        reason = Reasons::ofErrno(errno, file.errorString());
        return false;
    }
    errno = 0;
    if (file.write(bytes) != bytes.size()) {
        reason = Reasons::ofErrno(errno ? errno : EIO, file.errorString());
        return false;
    }
    return true;
}

// The error that kept the bytes from the disk, or 0. A filesystem that allocates late reports a
// full disk at the sync, not on write; one that cannot sync is no failure of ours.
int writeAndSync(QSaveFile &file, const QByteArray &bytes)
{
    // The file's own buffer takes a small table whole: only the flush meets a full disk.
    errno = 0;
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        return errno != 0 ? errno : EIO;
    }
    if (::fsync(file.handle()) != 0 && errno != EINVAL && errno != EROFS) {
        return errno;
    }
    return 0;
}

bool replaceWhole(const QString &path, const QByteArray &bytes, QString &reason)
{
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) {
        reason = Reasons::ofErrno(errno, file.errorString());
        return false;
    }
    if (const int error = writeAndSync(file, bytes); error != 0) {
        reason = Reasons::ofErrno(error, file.errorString());
        file.cancelWriting(); // the temporary file goes with `file`
        return false;
    }
    errno = 0;
    if (!file.commit()) {
        reason = Reasons::ofErrno(errno, file.errorString());
        return false;
    }
    return true;
}
} // namespace

bool writeCsv(std::int32_t lengthM, std::int32_t diameterCm, std::int32_t stepCm,
              const std::function<bool(std::string_view)> &write)
{
    return writeRows(core::capsuleRows(lengthM, diameterCm), std::int64_t(stepCm) * 100, write);
}

bool writeTankCsv(const core::RowSource &source, std::int64_t stepHundredths,
                  const std::function<bool(std::string_view)> &write)
{
    return writeRows(source, stepHundredths, write);
}

QString unwritable(const QString &path)
{
    const QFileInfo target(path);
    if (target.isDir()) {
        //: Why a file cannot be written, after "no se puede escribir «fichero»:": the name is a
        //: folder's.
        return QCoreApplication::translate("Output", "es una carpeta");
    }
    if (const auto type = typeAt(path); type && *type == S_IFBLK) {
        //: Why a file cannot be written, after "no se puede escribir «fichero»:": the name is a
        //: block device's, such as a disk's.
        return QCoreApplication::translate("Output", "es un dispositivo de bloques, no un fichero");
    } else if (type && *type == S_IFSOCK) {
        //: Why a file cannot be written, after "no se puede escribir «fichero»:": the name is a
        //: socket's, a point of communication between programs.
        return QCoreApplication::translate("Output", "es un socket, no un fichero");
    }
    if (const auto type = typeAt(path); !type && errno == ELOOP) {
        return Reasons::ofErrno(ELOOP);
    }
    const QFileInfo folder(target.absolutePath());
    if (folder.exists() && !folder.isDir()) {
        //: Why a file cannot be written: %1 is the path of the folder the file should be in.
        return QCoreApplication::translate("Output", "%1 no es una carpeta")
            .arg(Typing::shownPath(folder.filePath()));
    }
    if (!folder.isDir()) {
        //: Why a file cannot be written: %1 is the path of the folder the file should be in.
        return QCoreApplication::translate("Output", "no existe la carpeta %1")
            .arg(Typing::shownPath(folder.filePath()));
    }
    // A file is replaced through a new one beside it: a folder on a read-only disk, or closed to
    // the user, is said before any work, not after it.
    if (!straightThrough(path) &&
        ::access(QFile::encodeName(folder.absoluteFilePath()).constData(), W_OK | X_OK) != 0) {
        return Reasons::ofErrno(errno);
    }
    return {};
}

bool save(const QString &path, const QByteArray &bytes, QString &reason, Readers readers)
{
    return straightThrough(path) ? writeThrough(path, bytes, readers, reason)
                                 : replaceWhole(path, bytes, reason);
}

} // namespace Output
