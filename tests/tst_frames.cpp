// SPDX-License-Identifier: GPL-3.0-or-later
#include "frames.h"

#include <QTimer>
#include <QtTest>

namespace {
// A strip whose every column has its own colour: red and green hold the column number, so a pixel
// tells which column of the strip is shown. Column `marked` is magenta instead.
QImage strip(int width, int height, int marked = -1)
{
    QImage img(width, height, QImage::Format_RGB32);
    for (int x = 0; x < width; ++x) {
        // Blue is 1 in every unmarked column, which sets strip pixels apart from black and from
        // the magenta mark. Column 1920 (0x780) gets red 128 and green 7; the two bytes tell
        // columns up to 65535 apart.
        const QRgb c = x == marked ? qRgb(255, 0, 255) : qRgb(x & 0xff, (x >> 8) & 0xff, 1);
        for (int y = 0; y < height; ++y) {
            img.setPixel(x, y, c);
        }
    }
    return img;
}

// The strip column shown at the control's column x, or -1 where no picture shows.
int columnShown(TPlayFrame &f, int x)
{
    // grab() paints the control into a pixmap even when it is not on screen, so callers need no
    // exposed window. Only row 0 is read, which is enough because a strip column has one colour
    // from top to bottom.
    const QRgb c = f.grab().toImage().pixel(x, 0);
    if (qBlue(c) != 1) {
        return -1;
    }
    // Joins what strip() split: red 128 and green 7 give 128 | (7 << 8) = 1920.
    return qRed(c) | (qGreen(c) << 8);
}

// Gives the player a strip `width` pixels wide and 10 high, cut into `frames` frames.
void loadStrip(TPlayFrame &f, int width, std::uint16_t frames)
{
    const QImage s = strip(width, 10);
    // The picture goes in before the frame count, because a new picture sets the count back to 1.
    // The strip dies when this function returns, so the tests that draw afterwards rely on the
    // player not needing it any more.
    f.setImagenBMP(&s);
    f.setNFrames(frames);
}

// Counts paint events and still lets the player draw, so a test can tell whether a write painted
// at once, later or not at all.
class CountingPlayer : public TPlayFrame
{
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *e) override
    {
        ++paints;
        TPlayFrame::paintEvent(e);
    }
};
} // namespace

// Tests build their own players, so none depends on state left by another. Steps are made by
// calling PlayStep directly where each frame must be exact, and by the real timer where the timing
// itself is under test.
class tst_Frames : public QObject
{
    Q_OBJECT
private slots:
    void construction();
    void tankStripSetUp();
    void framesOfAStripThatDoesNotDivide();
    void eightBitStripShowsTheSameFrames();
    void writingTheShownFrameDrawsNothing();
    void newFrameIsDrawnBeforeTheWriteReturns();
    void sizeSnapsBackToOneFrame();
    void fewerFramesKeepFrameActualAndReadNothingOutside();
    void frameZeroReadsNothingOutside();
    void zeroFramesAreRefused();
    void newPictureIsOneFrame();
    void ownPictureChangesNothing();
    void noPictureEmptiesTheControl();
    void playWraps_data();
    void playWraps();
    void oneShotStop_data();
    void oneShotStop();
    void singleFrameStrip();
    void timerPlaysAndStopsOnce();
    void blinkRateTakesEffectAtOnce();
    void ledOnStopsWithoutEvent();
    void blinkAgainKeepsTheRhythm();
    void destroyedWhilePlaying();
};

void tst_Frames::construction()
{
    TPlayFrame f;
    QCOMPARE(f.size(), QSize(60, 60));
    QCOMPARE(f.NFrames(), 1);
    QCOMPARE(f.FrameActual(), 1);
    QCOMPARE(f.BlinkRate(), 1000);
    QCOMPARE(f.LedStatus(), lsOff);
    QVERIFY(f.Sentido());
    QVERIFY(!f.FrameStop());
    QVERIFY(!f.OnStopped);
    // There is no timer object until playing starts; the tests below also expect null again after
    // a stop.
    QVERIFY(!f.playTimer());
    // With this attribute Qt does not clear the background first, so the player's own painting
    // must cover every pixel, including those where no picture shows.
    QVERIFY(f.testAttribute(Qt::WA_OpaquePaintEvent));
}

void tst_Frames::tankStripSetUp()
{
    TPlayFrame f;
    const QImage s = strip(2240, 240);
    f.setImagenBMP(&s);
    f.setNFrames(7);
    // 2240 / 7 = 320 columns a frame, so frame 7 starts at (7 - 1) * 320 = 1920 and ends at 2239.
    QCOMPARE(f.frameWidth(), 320);
    QCOMPARE(f.size(), QSize(320, 240));
    QCOMPARE(columnShown(f, 0), 0);
    QCOMPARE(columnShown(f, 319), 319);
    f.setFrameActual(7);
    QCOMPARE(columnShown(f, 0), 1920);
    QCOMPARE(columnShown(f, 319), 2239);
}

void tst_Frames::framesOfAStripThatDoesNotDivide()
{
    TPlayFrame f;
    // 100 / 3 gives 33 and leaves one column over. The frames cover columns 0 to 98, so the
    // leftover column 99 is marked and must not show in any of them.
    const QImage s = strip(100, 10, 99);
    f.setImagenBMP(&s);
    f.setNFrames(3);
    QCOMPARE(f.frameWidth(), 33);
    QCOMPARE(f.width(), 33);
    f.setFrameActual(3);
    QCOMPARE(columnShown(f, 0), 66);
    QCOMPARE(columnShown(f, 32), 98);
    for (std::uint16_t k = 1; k <= 3; ++k) {
        f.setFrameActual(k);
        const QImage shown = f.grab().toImage();
        for (int x = 0; x < shown.width(); ++x) {
            QVERIFY(shown.pixel(x, 0) != qRgb(255, 0, 255));
        }
    }
}

void tst_Frames::eightBitStripShowsTheSameFrames()
{
    // An 8-bit strip is converted as each frame is drawn; every frame, the partly outside ones and
    // those after a change of frames or of picture, must show as its 32-bit form.
    // Each pixel has its own colour of 256, so that a misplaced band or column shows.
    QImage picture(210, 40, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // The red part is i itself, so there are at most 256 colours, as many as an 8-bit
            // colour table holds. Pixel (200, 2) has i = 274 % 256 = 18 and the colour (18, 237,
            // 126).
            const int i = (x + 37 * y) % 256;
            picture.setPixel(x, y, qRgb(i, 255 - i, (i * 7) % 256));
        }
    }
    // A second picture with the same colours in other places: anything kept from the first one
    // would show up as a difference.
    const QImage reversed = picture.mirrored(true, true);
    TPlayFrame plain, indexed;
    for (const QImage &rgb : {picture, reversed}) {
        const QImage small = rgb.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
        QCOMPARE(small.format(), QImage::Format_Indexed8);
        // Checks the premise: the 8-bit form has lost no colour, so a later difference can only
        // come from how the frames are drawn.
        QCOMPARE(small.convertToFormat(QImage::Format_RGB32), rgb);
        plain.setImagenBMP(&rgb);
        indexed.setImagenBMP(&small);
        QCOMPARE(indexed.grab().toImage(), plain.grab().toImage());
        for (const std::uint16_t frames : {7, 3, 4, 1}) {
            plain.setNFrames(frames);
            indexed.setNFrames(frames);
            // The range runs past both ends on purpose. Frame 0 lies left of the picture. With 4
            // frames of 210 / 4 = 52 columns, frame 5 starts at 208, so two of its columns are
            // inside and the rest outside.
            for (std::uint16_t k = 0; k <= 8; ++k) {
                plain.setFrameActual(k);
                indexed.setFrameActual(k);
                QCOMPARE(indexed.grab().toImage(), plain.grab().toImage());
            }
        }
    }
}

namespace {
// Shows the player with a 70-pixel strip in 7 frames, its paints counted from there; whether it
// came on screen.
bool showStrip(CountingPlayer &f)
{
    loadStrip(f, 70, 7);
    f.show();
    // Returned rather than checked here, so that the caller's QVERIFY ends the test itself when
    // the window does not appear.
    const bool exposed = QTest::qWaitForWindowExposed(&f);
    // Lets paints still pending from the showing happen before the count is cleared; otherwise
    // they would be charged to the step under test.
    QCoreApplication::processEvents();
    f.paints = 0;
    return exposed;
}
} // namespace

void tst_Frames::writingTheShownFrameDrawsNothing()
{
    CountingPlayer f;
    QVERIFY(showStrip(f));
    // The first write moves from frame 1 to 4 and may paint, so its paints are cleared away before
    // the same number is written again.
    f.setFrameActual(4);
    QCoreApplication::processEvents();
    f.paints = 0;
    f.setFrameActual(4);
    QCoreApplication::processEvents();
    QCOMPARE(f.paints, 0);
}

void tst_Frames::newFrameIsDrawnBeforeTheWriteReturns()
{
    CountingPlayer f;
    QVERIFY(showStrip(f));
    f.setFrameActual(5);
    // No events are processed after the write, so a paint that was merely scheduled would leave
    // the count at 0. Exactly 1 also rules out drawing twice.
    QCOMPARE(f.paints, 1);
}

void tst_Frames::sizeSnapsBackToOneFrame()
{
    TPlayFrame f;
    const QImage s = strip(2240, 240);
    f.setImagenBMP(&s);
    f.setNFrames(7);
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    // The window is shown first because Qt puts off the resize event of a hidden widget until it
    // is shown. Here the event arrives during the call, and the size is already back at one frame
    // when it is compared.
    f.resize(500, 300);
    QCOMPARE(f.size(), QSize(320, 240));
}

void tst_Frames::fewerFramesKeepFrameActualAndReadNothingOutside()
{
    TPlayFrame f;
    loadStrip(f, 70, 7);
    f.setFrameActual(7);
    // The shown frame is not clamped to the new count. Frames are now 70 / 3 = 23 wide, so frame 7
    // would start at 6 * 23 = 138, beyond the last column, 69.
    f.setNFrames(3);
    QCOMPARE(f.FrameActual(), 7);
    QCOMPARE(f.frameWidth(), 23);
    QCOMPARE(f.sourceRect(7), QRect(138, 0, 23, 10)); // wholly right of the 70-pixel picture
    for (int x = 0; x < 23; ++x) {
        QCOMPARE(columnShown(f, x), -1);
    }
    // Partly outside: the part inside shows, the rest stays black.
    f.setNFrames(2); // width 35, frame 7 still outside
    f.setFrameActual(2);
    QCOMPARE(columnShown(f, 0), 35);
    QCOMPARE(columnShown(f, 34), 69);
}

void tst_Frames::frameZeroReadsNothingOutside()
{
    TPlayFrame f;
    loadStrip(f, 70, 7);
    f.setFrameActual(0);
    // Frame 0 starts at (0 - 1) * 10 = -10 and covers columns -10 to -1, which needs signed
    // arithmetic although frame numbers are unsigned.
    QCOMPARE(f.sourceRect(0), QRect(-10, 0, 10, 10));
    QCOMPARE(columnShown(f, 5), -1);
}

void tst_Frames::zeroFramesAreRefused()
{
    TPlayFrame f;
    loadStrip(f, 70, 7);
    // A refused count leaves everything as it was: 7 frames of 70 / 7 = 10 columns.
    f.setNFrames(0);
    QCOMPARE(f.NFrames(), 7);
    QCOMPARE(f.frameWidth(), 10);
}

void tst_Frames::newPictureIsOneFrame()
{
    TPlayFrame f;
    const QImage a = strip(70, 10);
    f.setImagenBMP(&a);
    f.setNFrames(7);
    f.setFrameActual(5);
    const QImage b = strip(90, 20);
    // Both count and position go back to 1, so the control takes the full 90 columns; with the old
    // count of 7 it would be 12 wide.
    f.setImagenBMP(&b);
    QCOMPARE(f.NFrames(), 1);
    QCOMPARE(f.FrameActual(), 1);
    QCOMPARE(f.frameWidth(), 90);
    QCOMPARE(f.size(), QSize(90, 20));
    f.setImagenBMP(&a); // also when NFrames was 1 already
    QCOMPARE(f.size(), QSize(70, 10));
}

void tst_Frames::ownPictureChangesNothing()
{
    TPlayFrame f;
    const QImage a = strip(70, 10);
    f.setImagenBMP(&a);
    f.setNFrames(7);
    f.setFrameActual(3);
    // The player's own picture is not taken as a new one. Treating it so would put the count and
    // the position back to 1.
    f.setImagenBMP(&f.ImagenBMP());
    QCOMPARE(f.NFrames(), 7);
    QCOMPARE(f.FrameActual(), 3);
}

void tst_Frames::noPictureEmptiesTheControl()
{
    TPlayFrame f;
    // Null is a valid argument meaning no picture. The control shrinks to nothing, and a later
    // frame count has 0 columns to share out.
    f.setImagenBMP(nullptr);
    QVERIFY(f.ImagenBMP().isNull());
    QCOMPARE(f.size(), QSize(0, 0));
    f.setNFrames(3);
    QCOMPARE(f.frameWidth(), 0);
}

void tst_Frames::playWraps_data()
{
    QTest::addColumn<bool>("forward");
    QTest::addColumn<int>("from");
    // The frame expected after each PlayStep in turn; the second or third step of a row crosses an
    // end of the 4 frames.
    QTest::addColumn<QList<int>>("frames");
    QTest::newRow("forward wraps to 1") << true << 3 << QList<int>{4, 1, 2};
    QTest::newRow("backward wraps to the last") << false << 2 << QList<int>{1, 4, 3};
}

void tst_Frames::playWraps()
{
    QFETCH(bool, forward);
    QFETCH(int, from);
    QFETCH(QList<int>, frames);
    TPlayFrame f;
    loadStrip(f, 40, 4);
    f.setFrameActual(std::uint16_t(from));
    f.setSentido(forward);
    // The timer is running too, but no events are processed between the steps, so the calls to
    // PlayStep alone move the frame.
    f.setLedStatus(lsBlink);
    int stopped = 0;
    f.OnStopped = [&](QObject *) { ++stopped; };
    for (int expected : frames) {
        f.PlayStep();
        QCOMPARE(f.FrameActual(), expected);
    }
    QCOMPARE(f.LedStatus(), lsBlink);
    QCOMPARE(stopped, 0);
}

void tst_Frames::oneShotStop_data()
{
    QTest::addColumn<bool>("forward");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("end");
    // Each row starts one frame short of its end, so the first step reaches the end and the second
    // one stops.
    QTest::newRow("forward stops at the last frame") << true << 3 << 4;
    QTest::newRow("backward stops at frame 1") << false << 2 << 1;
}

void tst_Frames::oneShotStop()
{
    QFETCH(bool, forward);
    QFETCH(int, from);
    QFETCH(int, end);
    TPlayFrame f;
    loadStrip(f, 40, 4);
    f.setFrameActual(std::uint16_t(from));
    f.setSentido(forward);
    f.setFrameStop(true);
    f.setLedStatus(lsBlink);
    int stopped = 0;
    // These checks run inside the event: the light is off, FrameStop is cleared and the timer is
    // gone before the handler is called. A failed check returns only from the lambda but still
    // fails the test.
    f.OnStopped = [&](QObject *sender) {
        ++stopped;
        QCOMPARE(sender, &f);
        QCOMPARE(f.FrameActual(), end);
        QCOMPARE(f.LedStatus(), lsOff);
        QVERIFY(!f.FrameStop());
        QVERIFY(!f.playTimer());
    };
    f.PlayStep();
    QCOMPARE(f.FrameActual(), end);
    QCOMPARE(f.LedStatus(), lsBlink); // reaching the end does not stop yet
    QCOMPARE(stopped, 0);
    f.PlayStep();
    QCOMPARE(f.FrameActual(), end);
    QCOMPARE(stopped, 1);
    QCOMPARE(f.LedStatus(), lsOff);
    QVERIFY(!f.FrameStop());
}

void tst_Frames::singleFrameStrip()
{
    TPlayFrame f;
    int stopped = 0;
    f.OnStopped = [&](QObject *) { ++stopped; };
    // The player has no picture here and keeps its one frame from construction; a step from frame
    // 1 wraps to frame 1 without counting as a stop.
    f.setLedStatus(lsBlink);
    f.PlayStep();
    QCOMPARE(f.FrameActual(), 1);
    QCOMPARE(stopped, 0);
    // The only frame is also the last, so the very first step with FrameStop set stops the player.
    f.setFrameStop(true);
    f.PlayStep();
    QCOMPARE(stopped, 1);
    QCOMPARE(f.LedStatus(), lsOff);
}

void tst_Frames::timerPlaysAndStopsOnce()
{
    TPlayFrame f;
    loadStrip(f, 40, 4);
    f.setBlinkRate(5);
    f.setFrameStop(true);
    int stopped = 0;
    f.OnStopped = [&](QObject *) { ++stopped; };
    f.setLedStatus(lsBlink);
    // Three ticks go from frame 1 to 4 and a fourth one stops. QTRY_COMPARE runs the event loop
    // meanwhile, without which no tick would arrive.
    QTRY_COMPARE(stopped, 1);
    QCOMPARE(f.FrameActual(), 4);
    QVERIFY(!f.playTimer());
    QTest::qWait(50); // ten more intervals: no tick may follow the stop
    QCOMPARE(stopped, 1);
    QCOMPARE(f.FrameActual(), 4);
}

void tst_Frames::blinkRateTakesEffectAtOnce()
{
    TPlayFrame f;
    f.setLedStatus(lsBlink);
    QCOMPARE(f.playTimer()->interval(), 1000);
    f.setBlinkRate(250);
    QCOMPARE(f.playTimer()->interval(), 250);
    QVERIFY(f.playTimer()->isActive());
    // A QTimer with interval 0 fires on every pass of the event loop, so rate 0 has to stop the
    // timer instead. The status stays lsBlink, and the next rate above 0 starts the timer again.
    f.setBlinkRate(0);
    QCOMPARE(f.LedStatus(), lsBlink);
    QVERIFY(!f.playTimer()->isActive()); // no steps at all
    f.setBlinkRate(10);
    QVERIFY(f.playTimer()->isActive());
}

void tst_Frames::ledOnStopsWithoutEvent()
{
    TPlayFrame f;
    loadStrip(f, 40, 4);
    int stopped = 0;
    f.OnStopped = [&](QObject *) { ++stopped; };
    f.setLedStatus(lsBlink);
    f.PlayStep();
    // Stopping by hand keeps the frame reached and does not call OnStopped, unlike the end of a
    // one-shot run.
    f.setLedStatus(lsOn);
    QVERIFY(!f.playTimer());
    QCOMPARE(f.FrameActual(), 2);
    QCOMPARE(stopped, 0);
}

void tst_Frames::blinkAgainKeepsTheRhythm()
{
    TPlayFrame f;
    f.setLedStatus(lsBlink);
    const QTimer *timer = f.playTimer();
    // About 970 of the 1000 ms are left after this wait; a restarted timer would be back near 1000
    // and fail the comparison below.
    QTest::qWait(30);
    const int remaining = timer->remainingTime();
    f.setLedStatus(lsBlink);
    QCOMPARE(f.playTimer(), timer);
    QVERIFY(timer->remainingTime() <= remaining); // not started again
}

void tst_Frames::destroyedWhilePlaying()
{
    auto *f = new TPlayFrame;
    f->setBlinkRate(1);
    f->setLedStatus(lsBlink);
    // Long enough for ticks to be under way, so the player is deleted while its timer is running.
    QTest::qWait(5);
    delete f;
    QTest::qWait(5); // a tick after destruction would be a use after free
}

QTEST_MAIN(tst_Frames)
#include "tst_frames.moc"
