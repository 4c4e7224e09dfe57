// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own start-up (the same windows from the same library as the real program), which
// prints "painted" when the main window's first paint is complete and then closes the window at
// once. bench/startup.py times it against minimal_main.cpp.
//
// With --tabla it starts the strapping table's window instead (`nivel-deposito tabla`).
//
// With --texts it also prints, before that mark, every text the first paint drew, one per line:
// where, in which font, and what (texts_main.cpp draws them alone: the floor these texts set).
#include "deposito.h"
#include "firstpaint.h"
#include "fonts.h"
#include "session.h"
#include "tablaaforo.h"
#include "tgauge.h"
#include "tlabel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTabBar>

#include <cstdio>
#include <cstring>

namespace {
void printText(QWidget *window, const QWidget *widget, const QFont &font, const QString &text)
{
    if (text.isEmpty()) {
        return;
    }
    const QPoint at = widget->mapTo(window, QPoint(0, 0));
    // Every font of the program is sized in pixels.
    std::printf("%d\t%d\t%s\t%d\t%d\t%d\t%d\t%d\t%s\n", at.x(), at.y(),
                qUtf8Printable(font.family()), font.pixelSize(), font.weight(),
                font.italic() ? 1 : 0, int(font.styleStrategy()), int(font.hintingPreference()),
                qUtf8Printable(text));
}

// Every text that the window's visible controls draw, in the font each draws it in.
void printTexts(QWidget *window)
{
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(window)) {
            continue;
        }
        if (auto *label = qobject_cast<TLabel *>(w)) {
            printText(window, w, label->font(), label->Caption());
        } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            printText(window, w, button->font(), QString(button->text()).remove(QLatin1Char('&')));
        } else if (auto *edit = qobject_cast<QLineEdit *>(w)) {
            printText(window, w, edit->font(), edit->text());
        } else if (auto *tabs = qobject_cast<QTabBar *>(w)) {
            for (int i = 0; i < tabs->count(); ++i) {
                printText(window, w, tabs->font(), tabs->tabText(i));
            }
        } else if (auto *gauge = qobject_cast<TGauge *>(w)) {
            printText(window, w, TGauge::textFont(gauge->font()),
                      QStringLiteral("%1%").arg(gauge->PercentDone()));
        }
    }
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("nivel-deposito"));
    const bool table = argc > 1 && std::strcmp(argv[1], "--tabla") == 0;
    Session session(table ? Session::Window::Table : Session::Window::Simulation);
    QWidget *window = table ? static_cast<QWidget *>(session.table()) : &session.form();
    const bool texts = argc > 1 && std::strcmp(argv[1], "--texts") == 0;
    const FirstPaint probe(window, [window, texts] {
        if (texts) {
            printTexts(window);
        }
    });
    session.show();
    return QApplication::exec();
}
