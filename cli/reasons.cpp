// SPDX-License-Identifier: GPL-3.0-or-later
#include "reasons.h"

#include <cerrno>
#include <cstring>

namespace Reasons {

QString ofErrno(int error, const QString &fallback)
{
    switch (error) {
    case 0:
        return fallback.isEmpty() ? QStringLiteral("error desconocido") : fallback;
    case ENOSPC:
        return QStringLiteral("no queda espacio en el disco");
    case EDQUOT:
        return QStringLiteral("se ha agotado la cuota de disco");
    case EFBIG:
        return QStringLiteral("el fichero sería demasiado grande");
    case EACCES:
        return QStringLiteral("no hay permiso para escribir ahí");
    case EPERM:
        return QStringLiteral("la operación no está permitida");
    case EROFS:
        return QStringLiteral("el sistema de ficheros es de solo lectura");
    case EIO:
        return QStringLiteral("error de entrada o salida del dispositivo");
    case ENOENT:
        return QStringLiteral("no existe la carpeta o el fichero");
    case ENOTDIR:
        return QStringLiteral("una parte de la ruta no es una carpeta");
    case EISDIR:
        return QStringLiteral("es una carpeta");
    case ENAMETOOLONG:
        return QStringLiteral("el nombre es demasiado largo");
    case ELOOP:
        return QStringLiteral("hay demasiados enlaces simbólicos en la ruta");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("hay demasiados ficheros abiertos");
    case EBADF:
        return QStringLiteral("no está abierta para escribir");
    case EPIPE:
        return QStringLiteral("nadie lee al otro lado");
    case EBUSY:
    case ETXTBSY:
        return QStringLiteral("está ocupado");
    case ENXIO:
    case ENODEV:
        return QStringLiteral("el dispositivo no existe");
    case ENOMEM:
        return QStringLiteral("no queda memoria");
    case EINVAL:
        return QStringLiteral("no admite escritura");
    default:
        return QStringLiteral("error del sistema %1 (%2)")
            .arg(error)
            .arg(QString::fromLocal8Bit(std::strerror(error)));
    }
}

} // namespace Reasons
