// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandline.h"
#include "languages.h"
#include "platformcheck.h"
#include "session.h"
#include "standardoutput.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace {
// Without a display the toolkit would abort; say so plainly instead.
bool haveDisplay(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) {
            return true;
        }
    }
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
    StandardOutput::guard();
    const bool table = CommandLine::tableWanted(argc, argv);
    if (CommandLine::wanted(argc, argv)) {
        return CommandLine::run(argc, argv);
    }
    if (!haveDisplay(argc, argv)) {
        sayNoDisplay();
        return 1;
    }
    std::optional<QApplication> application;
    {
        PlatformCheck check;
        application.emplace(argc, argv);
        check.requireScreen();
    }
    // No display name: Qt would append it to every window's title.
    QApplication::setApplicationName(QStringLiteral("nivel-deposito"));
    QGuiApplication::setDesktopFileName(table ? QStringLiteral("org.example.nivel.deposito.tabla")
                                              : QStringLiteral("org.example.nivel.deposito"));
    // The toolkit's own dialogs and menus speak the program's language.
    Languages::install();
    Session session(table ? Session::Window::Table : Session::Window::Simulation);
    session.show();
    return QApplication::exec();
}
