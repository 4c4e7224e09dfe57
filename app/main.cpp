#include "session.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace {
// Without a display the toolkit would abort; say so plainly instead.
bool haveDisplay()
{
    const char *platform = std::getenv("QT_QPA_PLATFORM");
    if (platform != nullptr && *platform != '\0') {
        return true;
    }
    const char *x = std::getenv("DISPLAY");
    const char *wayland = std::getenv("WAYLAND_DISPLAY");
    return (x != nullptr && *x != '\0') || (wayland != nullptr && *wayland != '\0');
}
} // namespace

int main(int argc, char *argv[])
{
    if (!haveDisplay()) {
        std::fputs("nivel-deposito: no display found (DISPLAY is not set); start it from a desktop "
                   "session or under Xvfb\n",
                   stderr);
        return 1;
    }
    QApplication app(argc, argv);
    // No display name: Qt would append it to every window's title.
    QApplication::setApplicationName(QStringLiteral("nivel-deposito"));
    QGuiApplication::setDesktopFileName(QStringLiteral("nivel-deposito"));
    Session session;
    session.show();
    return QApplication::exec();
}
