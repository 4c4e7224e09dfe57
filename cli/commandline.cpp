// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandline.h"

#include "commands.h"
#include "languages.h"
#include "standardoutput.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QSet>

#include <cstring>
#include <memory>

namespace CommandLine {

namespace {
enum class ToolkitOption { None, Flag, WithValue };

// Whether the word is one of Qt's options for any application, for a widget application or for
// its X11 platform, as Qt reads them, with one dash or two.
ToolkitOption toolkitOption(const char *word)
{
    static const QSet<QByteArray> withValue = {"platform",
                                               "platformpluginpath",
                                               "platformtheme",
                                               "plugin",
                                               "qwindowgeometry",
                                               "qwindowicon",
                                               "qwindowtitle",
                                               "session",
                                               "style",
                                               "stylesheet",
                                               "display",
                                               "geometry",
                                               "title",
                                               "name",
                                               "visual",
                                               "ncols",
                                               "cmap",
                                               "qmljsdebugger",
                                               "fn",
                                               "font",
                                               "bg",
                                               "background",
                                               "fg",
                                               "foreground",
                                               "btn",
                                               "button",
                                               "im",
                                               "inputstyle"};
    static const QSet<QByteArray> flags = {"reverse", "widgetcount", "nograb",
                                           "dograb",  "sync",        "testability"};
    QByteArray name(word);
    if (!name.startsWith('-')) {
        return ToolkitOption::None;
    }
    name.remove(0, name.startsWith("--") ? 2 : 1);
    if (name.startsWith("qmljsdebugger=") || name.startsWith("style=") ||
        name.startsWith("stylesheet=")) {
        return ToolkitOption::Flag;
    }
    return withValue.contains(name) ? ToolkitOption::WithValue
           : flags.contains(name)   ? ToolkitOption::Flag
                                    : ToolkitOption::None;
}

// Whether the arguments from `first` on are the toolkit's own options and nothing else.
bool onlyToolkitOptions(int argc, char **argv, int first)
{
    for (int i = first; i < argc; ++i) {
        const ToolkitOption option = toolkitOption(argv[i]);
        if (option == ToolkitOption::None) {
            return false;
        }
        i += option == ToolkitOption::WithValue ? 1 : 0;
    }
    return true;
}
} // namespace

bool wanted(int argc, char **argv)
{
    // The windows take the toolkit's own options and nothing else.
    return !onlyToolkitOptions(argc, argv, 1) && !tableWanted(argc, argv);
}

bool tableWanted(int argc, char **argv)
{
    return argc > 1 && std::strcmp(argv[1], "tabla") == 0 && onlyToolkitOptions(argc, argv, 2);
}

int run(int argc, char **argv)
{
    StandardOutput::guard();
    // The commands keep nothing at run time: where the session has no runtime folder, the
    // toolkit's remark on it is no news to the user.
    static const QtMessageHandler toolkit = qInstallMessageHandler(nullptr);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &m) {
        if (!m.startsWith(QLatin1String("QStandardPaths: "))) {
            toolkit(type, context, m);
        }
    });
    // The printable table is painted with fonts, which need the toolkit's display layer; no
    // display is needed for it.
    std::unique_ptr<QCoreApplication> app;
    if (argc > 1 && (std::strcmp(argv[1], "aforo") == 0 || std::strcmp(argv[1], "varilla") == 0 ||
                     std::strcmp(argv[1], "calibrar") == 0)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setApplicationName(QStringLiteral("nivel-deposito"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ND_VERSION));
    Languages::install();
    return Commands::run(QCoreApplication::arguments());
}

} // namespace CommandLine
