// SPDX-License-Identifier: GPL-3.0-or-later
// Showing another frame of the 2240 x 240 tank strip: the write, which draws the frame at once.
#include "benchutil.h"
#include "frames.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QImage strip(2240, 240, QImage::Format_RGB32);
    for (int x = 0; x < strip.width(); ++x) {
        for (int y = 0; y < strip.height(); ++y) {
            strip.setPixel(x, y, qRgb(x % 256, y, (x / 320) * 30));
        }
    }
    TPlayFrame player;
    player.setImagenBMP(&strip);
    player.setNFrames(7);
    player.show();
    QApplication::processEvents();
    const auto showFrames = [&] {
        return medianMicros([&](int i) { player.setFrameActual(std::uint16_t(1 + i % 7)); });
    };
    report("frame player: show another 320 x 240 frame", showFrames(), 200.0);

    // The same strip in 8 bits, as the tank strip is stored: each new frame is converted.
    const QImage eightBit = strip.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
    player.setImagenBMP(&eightBit);
    player.setNFrames(7);
    QApplication::processEvents();
    report("frame player: the same from an 8-bit strip", showFrames(), 200.0);
    return 0;
}
