// SPDX-License-Identifier: GPL-3.0-or-later
// The floor the toolkit sets: an empty Qt Widgets window of the main window's size, which prints
// "painted" after its first paint and closes at once, exactly as startup_main.cpp does.
#include "firstpaint.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget w;
    w.resize(655, 515);
    const FirstPaint probe(&w);
    w.show();
    return QApplication::exec();
}
