// SPDX-License-Identifier: GPL-3.0-or-later
// One mouse move on the main window's 321 x 20 gauge that changes its value: the write, its two
// immediate paints and the change event.
#include "benchutil.h"
#include "drggaug.h"

#include <QApplication>
#include <QMouseEvent>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TDragGauge gauge;
    gauge.resize(321, 20);
    gauge.setTextStyle(tsNone);
    gauge.show();
    QApplication::processEvents();

    auto send = [&](QEvent::Type type, int x) {
        QMouseEvent e(type, QPointF(x, 10), gauge.mapToGlobal(QPointF(x, 10)), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                      Qt::NoModifier);
        QApplication::sendEvent(&gauge, &e);
    };
    send(QEvent::MouseButtonPress, 0);
    const double micros = medianMicros([&](int i) {
        // Alternate between two places so that every move changes the value.
        send(QEvent::MouseMove, (i % 2) ? 100 : 200);
    });
    send(QEvent::MouseButtonRelease, 0);
    report("drag gauge: one changing mouse move, two paints", micros, 100.0);
    return 0;
}
