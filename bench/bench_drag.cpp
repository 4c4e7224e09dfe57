// One mouse move on the main window's drag gauge that changes the value, with everything that
// follows it: both gauge paints, both handlers, the read-outs, the height spin edit, the volume,
// the level bar and the tank frame. A sweep from 0 to 100 % and back.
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
    // 0 to 100 % and back in steps of 3 pixels: every move changes the value.
    std::vector<int> sweep;
    for (int x = -2; x <= 319; x += 3) {
        sweep.push_back(x);
    }
    for (int x = 319; x >= -2; x -= 3) {
        sweep.push_back(x);
    }
    send(QEvent::MouseButtonPress, -2);
    // For counting instructions under callgrind: --none stops here, --once makes a single sweep;
    // the difference of the two counts is the cost of the sweep's moves.
    if (argc > 1 && std::strcmp(argv[1], "--none") == 0) {
        return 0;
    }
    if (argc > 1 && std::strcmp(argv[1], "--once") == 0) {
        for (int x : sweep) {
            send(QEvent::MouseMove, x);
        }
        return 0;
    }
    const double micros =
        medianMicros([&](int i) { send(QEvent::MouseMove, sweep[std::size_t(i) % sweep.size()]); },
                     51, int(sweep.size()));
    send(QEvent::MouseButtonRelease, 0);
    report("main window: one changing drag move, end to end", micros, 500.0);

    // The one unavoidable part: copying the changed pixels once (the gauge, the level bar and one
    // frame of the tank) into a window-sized picture.
    QImage screen(655, 515, QImage::Format_RGB32);
    screen.fill(Qt::gray);
    QImage needle(321, 20, QImage::Format_RGB32), bar(26, 305, QImage::Format_RGB32),
        frame(320, 240, QImage::Format_RGB32);
    needle.fill(Qt::red);
    bar.fill(Qt::cyan);
    frame.fill(Qt::blue);
    const double copy = medianMicros([&](int i) {
        QPainter p(&screen);
        p.drawImage(71 + (i & 1), 394, needle);
        p.drawImage(33, 119, bar);
        p.drawImage(73, 149, frame);
    });
    reportFloor("copying the changed pixels alone (floor)", copy);
    std::printf("| %-52s | %10.2f x  | <=    5 x  | %s |\n", "drag move against the pixel copies",
                micros / copy, micros / copy <= 5 ? "met" : "MISSED");
    return 0;
}
