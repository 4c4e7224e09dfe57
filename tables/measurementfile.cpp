// SPDX-License-Identifier: GPL-3.0-or-later
#include "measurementfile.h"

#include "reasons.h"
#include "regional.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringDecoder>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace MeasurementFile {

namespace {
QString tooLarge()
{
    //: Why the measurements' file is refused; %1 is the most kibibytes it may have (1024).
    return QCoreApplication::translate("MeasurementFile",
                                       "pasa de %1 KiB, y unas medidas de calibración caben en "
                                       "mucho menos: no parece un fichero de medidas")
        .arg(core::kMostMeasurementBytes / 1024);
}

QString readingReason(int error)
{
    if (error == EACCES) {
        //: Why the measurements' file could not be read.
        return QCoreApplication::translate("MeasurementFile", "no hay permiso para leerlo");
    }
    return Reasons::ofErrno(error);
}
} // namespace

std::optional<QByteArray> read(const QString &path, QString &reason, bool regularOnly)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat before
    {
    };
    if (regularOnly && ::stat(name.constData(), &before) == 0 && !S_ISREG(before.st_mode)) {
        reason = S_ISDIR(before.st_mode)
                     ? Reasons::ofErrno(EISDIR)
                     //: Why a file of measurements is not opened in the window: it is a FIFO,
                     //: a device or a socket.
                     : QCoreApplication::translate("MeasurementFile",
                                                   "no es un fichero corriente: en la ventana, "
                                                   "las medidas se abren de un fichero o se pegan");
        return std::nullopt;
    }
    // "-" is standard input, as for any Unix tool.
    const int fd = path == QLatin1String("-") ? ::dup(STDIN_FILENO)
                                              : ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        reason = readingReason(errno);
        return std::nullopt;
    }
    struct stat about
    {
    };
    if (::fstat(fd, &about) == 0 && S_ISDIR(about.st_mode)) {
        ::close(fd);
        reason = Reasons::ofErrno(EISDIR);
        return std::nullopt;
    }
    if (S_ISREG(about.st_mode) && about.st_size > core::kMostMeasurementBytes) {
        ::close(fd);
        reason = tooLarge();
        return std::nullopt;
    }
    QByteArray bytes;
    char buffer[65536];
    while (bytes.size() <= core::kMostMeasurementBytes) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            reason = readingReason(errno);
            ::close(fd);
            return std::nullopt;
        }
        if (got == 0) {
            break;
        }
        bytes.append(buffer, got);
    }
    ::close(fd);
    if (bytes.size() > core::kMostMeasurementBytes) {
        reason = tooLarge();
        return std::nullopt;
    }
    return bytes;
}

QString text(const QByteArray &bytes)
{
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder utf16(QStringConverter::Utf16);
        return utf16(bytes);
    }
    QStringDecoder utf8(QStringConverter::Utf8);
    const QString read = utf8(bytes);
    if (!utf8.hasError()) {
        return read;
    }
    // Windows-1252 is Latin-1 but for the letters it puts in 0x80-0x9F, none of which a number
    // or a column's name needs.
    return QString::fromLatin1(bytes);
}

core::MeasurementReading measurements(const QByteArray &bytes)
{
    const QByteArray utf8 = text(bytes).toUtf8();
    return core::readMeasurements(std::string_view(utf8.constData(), std::size_t(utf8.size())),
                                  Regional::decimalSeparator().toStdString());
}

QString problemText(const core::MeasurementProblem &problem)
{
    using F = core::MeasurementFault;
    const QString column = QString::fromStdString(problem.column);
    QString cell = QString::fromStdString(problem.text);
    if (cell.size() > 40) {
        cell = cell.left(39) + QChar(0x2026);
    }
    const qint64 line = problem.line;
    switch (problem.fault) {
    case F::NotText:
        return QCoreApplication::translate("MeasurementFile",
                                           "no es un fichero de texto: guarde las medidas como "
                                           "CSV desde la hoja de cálculo");
    case F::TooLarge:
        return tooLarge();
    case F::TooMany:
        //: %1 is a line of the file; %2 the most measurements a calibration takes.
        return QCoreApplication::translate("MeasurementFile",
                                           "la línea %1 pasa de %2 medidas, más de las que un "
                                           "ajuste toma: quite las que sobren")
            .arg(line)
            .arg(core::kMostMeasurements);
    case F::ExtraCells:
        //: %1 is a line of the file.
        return QCoreApplication::translate("MeasurementFile",
                                           "la línea %1 tiene más celdas que la primera: si sus "
                                           "números llevan coma decimal, separe las celdas con "
                                           "punto y coma")
            .arg(line);
    case F::LineTooLong:
        //: %1 is a line of the file; %2 the most characters a line may have.
        return QCoreApplication::translate("MeasurementFile",
                                           "la línea %1 pasa de %2 caracteres: no parece un "
                                           "fichero de medidas")
            .arg(line)
            .arg(core::kMostMeasurementLineBytes);
    case F::NoColumns:
        //: %1 is the column missing (litros or altura_cm), typed as is; %2 and %3 the two
        //: columns' names, typed as they are.
        return QCoreApplication::translate("MeasurementFile",
                                           "falta la columna «%1»: la primera línea debe nombrar "
                                           "las columnas, entre ellas %2 y %3")
            .arg(column, QString::fromUtf8(core::kLitresColumn.data()),
                 QString::fromUtf8(core::kHeightColumn.data()));
    case F::EmptyCell:
        //: %1 is a line of the file, %2 a column's name (litros or altura_cm).
        return QCoreApplication::translate("MeasurementFile",
                                           "la línea %1 no tiene valor en la columna %2")
            .arg(line)
            .arg(column);
    case F::NotANumber:
        //: %1 is a line of the file, %2 a column's name, %3 what the cell holds; %4 is a
        //: decimal number written with the locale's separator.
        return QCoreApplication::translate("MeasurementFile",
                                           "el valor de la línea %1, columna %2, debe ser un "
                                           "número decimal sin exponente ni separador de miles, "
                                           "como %4, no «%3»")
            .arg(line)
            .arg(column, cell, Regional::written(QStringLiteral("12.5")));
    case F::Negative:
        //: %1 is a line of the file, %2 a column's name, %3 the number there.
        return QCoreApplication::translate("MeasurementFile",
                                           "el número de la línea %1, columna %2, no puede ser "
                                           "negativo: «%3»")
            .arg(line)
            .arg(column, cell);
    case F::Unbounded:
        //: %1 is a line of the file, %2 a column's name, %3 the number there.
        return QCoreApplication::translate("MeasurementFile",
                                           "el número de la línea %1, columna %2, es demasiado "
                                           "grande para un depósito: «%3»")
            .arg(line)
            .arg(column, cell);
    case F::LitresFall:
        //: %1 is a line of the file, %2 its litres; the meter's total rises with each addition.
        return QCoreApplication::translate("MeasurementFile",
                                           "los litros de la línea %1 (%2) no suben sobre los de "
                                           "la anterior: cada línea es el total del contador "
                                           "tras una adición")
            .arg(line)
            .arg(cell);
    case F::ReadingFalls:
        //: %1 is a line of the file, %2 its reading in centimetres.
        return QCoreApplication::translate("MeasurementFile",
                                           "la altura de la línea %1 (%2 cm) baja respecto a la "
                                           "anterior, aunque se añadió líquido: revise la lectura")
            .arg(line)
            .arg(cell);
    }
    return {};
}

} // namespace MeasurementFile
