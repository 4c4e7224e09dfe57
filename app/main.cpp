#include "deposito.h"
#include "reabout.h"

#include <QApplication>
#include <QIcon>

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
    QApplication::setApplicationName(QStringLiteral("nivel-deposito"));
    QApplication::setApplicationDisplayName(QStringLiteral("Nivel depósito"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/icon.png")));
    QGuiApplication::setDesktopFileName(QStringLiteral("nivel-deposito"));
    TForm1 form;
    TAboutBox about; // created hidden; the main window's timer shows it
    form.show();
    return QApplication::exec();
}
