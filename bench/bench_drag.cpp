// One mouse move on the main window's drag gauge that changes the value, with everything that
// follows it: both gauge paints, both handlers, the read-outs, the height spin edit, the volume,
// the level bar and the tank frame. A sweep from 0 to 100 % and back.
#include "benchutil.h"
#include "deposito.h"
#include "drggaug.h"

#include <QApplication>
#include <QMouseEvent>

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
    return 0;
}
