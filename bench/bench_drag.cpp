// SPDX-License-Identifier: GPL-3.0-or-later
// One mouse move on the main window's drag gauge that changes the value, with everything that
// follows it: both gauge paints, both handlers, the read-outs, the height spin edit, the volume,
// the level bar and the tank frame. A sweep from 0 to 100 % and back, a percent a move.
#include "benchutil.h"
#include "deposito.h"
#include "drggaug.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

#include <cstring>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TForm1 form;
    form.show();
    QApplication::processEvents();
    TDragGauge *gauge = form.DragGauge1;

    auto send = [&](QEvent::Type type, int x) {
        QMouseEvent e(type, QPointF(x, 10), gauge->mapToGlobal(QPointF(x, 10)), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                      Qt::NoModifier);
        QApplication::sendEvent(gauge, &e);
    };
    // 0 to 100 % and back, one percent a move: the first pixel of each percentage, so that every
    // move changes the value (the gauge reads (x + 2) * 100 / 321). 200 moves.
    std::vector<int> sweep;
    const auto firstPixel = [](int percent) { return (percent * 321 + 99) / 100 - 2; };
    for (int v = 1; v <= 100; ++v) {
        sweep.push_back(firstPixel(v));
    }
    for (int v = 99; v >= 0; --v) {
        sweep.push_back(firstPixel(v));
    }
    send(QEvent::MouseButtonPress, -2);
    // For counting instructions under callgrind: --none stops here, --once makes a single sweep,
    // --twice two; the differences of the counts are the costs of the first sweep's moves and of
    // a sweep over values shown before.
    const int sweeps = argc < 2                               ? -1
                       : std::strcmp(argv[1], "--none") == 0  ? 0
                       : std::strcmp(argv[1], "--once") == 0  ? 1
                       : std::strcmp(argv[1], "--twice") == 0 ? 2
                                                              : -1;
    if (sweeps >= 0) {
        for (int i = 0; i < sweeps; ++i) {
            for (int x : sweep) {
                send(QEvent::MouseMove, x);
            }
        }
        return 0;
    }
    // Against the one unavoidable part: copying the changed pixels once (the gauge, the level bar
    // and one frame of the tank) into a window-sized picture. A sweep, then the copies, in turn.
    QImage screen(655, 515, QImage::Format_RGB32);
    screen.fill(Qt::gray);
    QImage needle(321, 20, QImage::Format_RGB32), bar(26, 305, QImage::Format_RGB32),
        frame(320, 240, QImage::Format_RGB32);
    needle.fill(Qt::red);
    bar.fill(Qt::cyan);
    frame.fill(Qt::blue);
    auto move = [&](int i) { send(QEvent::MouseMove, sweep[std::size_t(i)]); };
    // The first sweep shows every value for the first time (no read-out has laid it out before);
    // it is timed once, for reference, and the rounds below show values seen before.
    const double firstSweep = batchMicros(move, int(sweep.size()));
    const Paired measured = pairedMedians(
        move,
        [&](int i) {
            QPainter p(&screen);
            p.drawImage(71 + (i & 1), 394, needle);
            p.drawImage(33, 119, bar);
            p.drawImage(73, 149, frame);
        },
        int(sweep.size()), 200);
    send(QEvent::MouseButtonRelease, 0);
    report("main window: one changing drag move, end to end", measured.a, 500.0);
    reportOnly("the same, first sweep (values not shown before)", firstSweep);
    reportRatio("the same against copying the changed pixels alone", measured, 8.0);
    return 0;
}
