// SPDX-License-Identifier: GPL-3.0-or-later
#include "standardoutput.h"

#include "reasons.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace StandardOutput {

namespace {
bool closedAtStart = false;
int firstError = 0; // the errno of the first failed write, or 0
} // namespace

void guard()
{
    for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(fd, F_GETFD) == -1 && errno == EBADF) {
            closedAtStart = closedAtStart || fd == STDOUT_FILENO;
            // open() takes the lowest free number, which is this one.
            ::open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
        }
    }
}

bool write(std::string_view text)
{
    if (closedAtStart) {
        firstError = EBADF;
    }
    if (firstError != 0) {
        return false;
    }
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size()) {
        firstError = errno != 0 ? errno : EIO;
        return false;
    }
    return true;
}

int finish()
{
    errno = 0;
    if (firstError == 0 && std::fflush(stdout) != 0) {
        firstError = errno != 0 ? errno : EIO;
    }
    if (firstError == 0) {
        return 0;
    }
    if (firstError != EPIPE) {
        //: %1 is the reason, such as "no queda espacio en el disco" (context Reasons).
        const QString message =
            QCoreApplication::translate("StandardOutput",
                                        "no se puede escribir en la salida estándar: %1")
                .arg(Reasons::ofErrno(firstError));
        std::fprintf(stderr, "nivel-deposito: %s\n", message.toLocal8Bit().constData());
    }
    return 1;
}

} // namespace StandardOutput
