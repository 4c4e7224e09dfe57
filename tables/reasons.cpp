// SPDX-License-Identifier: GPL-3.0-or-later
#include "reasons.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstring>

namespace Reasons {

QString ofErrno(int error, const QString &fallback)
{
    switch (error) {
    case 0:
        return fallback.isEmpty() ? QCoreApplication::translate("Reasons", "error desconocido")
                                  : fallback;
    case ENOSPC:
        return QCoreApplication::translate("Reasons", "no queda espacio en el disco");
    case EDQUOT:
        return QCoreApplication::translate("Reasons", "se ha agotado la cuota de disco");
    case EFBIG:
        return QCoreApplication::translate("Reasons", "el fichero sería demasiado grande");
    case EACCES:
        return QCoreApplication::translate("Reasons", "no hay permiso para escribir ahí");
    case EPERM:
        return QCoreApplication::translate("Reasons", "la operación no está permitida");
    case EROFS:
        return QCoreApplication::translate("Reasons", "el sistema de ficheros es de solo lectura");
    case EIO:
        return QCoreApplication::translate("Reasons", "error de entrada o salida del dispositivo");
    case ENOENT:
        return QCoreApplication::translate("Reasons", "no existe la carpeta o el fichero");
    case ENOTDIR:
        return QCoreApplication::translate("Reasons", "una parte de la ruta no es una carpeta");
    case EISDIR:
        //: Why a file could not be written, after "no se puede escribir «fichero»:": the name
        //: is a folder's.
        return QCoreApplication::translate("Reasons", "es una carpeta");
    case ENAMETOOLONG:
        return QCoreApplication::translate("Reasons", "el nombre es demasiado largo");
    case ELOOP:
        return QCoreApplication::translate("Reasons",
                                           "hay demasiados enlaces simbólicos en la ruta");
    case EMFILE:
    case ENFILE:
        return QCoreApplication::translate("Reasons", "hay demasiados ficheros abiertos");
    case EBADF:
        //: Said of the standard output (la salida estándar, feminine), closed before the program
        //: began, after "no se puede escribir en la salida estándar:".
        return QCoreApplication::translate("Reasons", "no está abierta para escribir");
    case EPIPE:
        //: Why a write failed: the program reading the pipe or FIFO has gone.
        return QCoreApplication::translate("Reasons", "nadie lee al otro lado");
    case EBUSY:
    case ETXTBSY:
        //: Why a file could not be written, after "no se puede escribir «fichero»:": the file
        //: (el fichero, masculine) or the device is busy.
        return QCoreApplication::translate("Reasons", "está ocupado");
    case ENXIO:
    case ENODEV:
        //: Why a file could not be written: the device the name leads to is not there.
        return QCoreApplication::translate("Reasons", "el dispositivo no existe");
    case ENOMEM:
        return QCoreApplication::translate("Reasons", "no queda memoria");
    case EINVAL:
        //: Why a file could not be written, after "no se puede escribir «fichero»:": the file or
        //: the device takes no writing.
        return QCoreApplication::translate("Reasons", "no admite escritura");
    default:
        //: %1 is the system's number for the error (errno), %2 the system's own text for it.
        return QCoreApplication::translate("Reasons", "error del sistema %1 (%2)")
            .arg(QString::number(error), QString::fromLocal8Bit(std::strerror(error)));
    }
}

} // namespace Reasons
