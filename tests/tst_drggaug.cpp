// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility.h"
#include "drggaug.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QtTest>

#include <climits>

// A gauge that counts its paints and its change events.
class CountingGauge : public TDragGauge
{
public:
    CountingGauge()
    {
        // The lambda captures this, so it counts on the gauge it was set on. A failed QCOMPARE
        // returns from the lambda alone: the test is marked failed and the value is not appended,
        // but the gauge's own code runs on.
        OnChange = [this](QObject *sender, int value) {
            QCOMPARE(sender, static_cast<QObject *>(this));
            events.append(value);
            paintsAtLastEvent = paints;
        };
    }
    int paints = 0;
    // Stays -1 until the first event. It holds the paint count at the moment an event arrives,
    // which lets a test tell a repaint made before the event from one made after it.
    int paintsAtLastEvent = -1;
    QList<int> events;

protected:
    void paintEvent(QPaintEvent *e) override
    {
        ++paints;
        TDragGauge::paintEvent(e);
    }
};

// The main window's gauge: 321 x 20, no text, shown in a window of its own.
struct ShownGauge
{
    CountingGauge gauge;
    explicit ShownGauge(int width = 321, int height = 20)
    {
        gauge.resize(width, height);
        gauge.setTextStyle(tsNone);
        gauge.show();
        // The first paints come with the window's exposure, so the wait stands before the counter
        // is cleared; otherwise late ones would be counted against the test's own actions.
        exposed = QTest::qWaitForWindowExposed(&gauge);
        gauge.paints = 0;
    }
    bool exposed = false; // checked by each test before it goes on
    // Mouse input through the window, so that the capture of the left button takes part.
    void press(int x, Qt::MouseButton b = Qt::LeftButton)
    {
        // Row 10 is the middle of the default height of 20. The tests vary x alone.
        QTest::mousePress(gauge.windowHandle(), b, {}, QPoint(x, 10));
    }
    void move(int x) { QTest::mouseMove(gauge.windowHandle(), QPoint(x, 10)); }
    void release(int x, Qt::MouseButton b = Qt::LeftButton)
    {
        QTest::mouseRelease(gauge.windowHandle(), b, {}, QPoint(x, 10));
    }
    // Clears what was recorded but leaves the gauge's value, a drag in progress and
    // paintsAtLastEvent as they are, so a test can call it between two steps of one drag.
    void reset()
    {
        gauge.events.clear();
        gauge.paints = 0;
    }
};

// Every test builds its own gauge, so no value or drag carries over between them. A slot ending in
// _data fills the rows for the slot of the same name, which then runs once per row.
class tst_DragGauge : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this once ahead of all the tests, so whatever it installs is in place when
    // accessibleSlider asks for the gauge's interface.
    void initTestCase() { Accessibility::install(); }
    void construction();
    void scaleByPercent_data();
    void scaleByPercent();
    void scaleByPercentIsExactFloorFor199();
    void percentOf_data();
    void percentOf();
    void clampValue_data();
    void clampValue();
    void writingTheStoredValueDoesNothing();
    void writeIsLimitedButStillFires();
    void loweringMaxValueKeepsCurValue();
    void mousePositions_data();
    void mousePositions();
    void pressAtStoredValueRepaintsOnceSilently();
    void changedValueRepaintsTwiceThenFires();
    void leftDragIsCapturedBeyondBothEnds();
    void rightButtonDoesNotCapture();
    void anyReleaseEndsTheDrag();
    void lostCaptureEndsALeftDrag_data();
    void lostCaptureEndsALeftDrag();
    void noDragWhenNotAllowed();
    void paintComplexAtTenPercent();
    void paintComplexAtFullScale();
    void paintComplexAtZeroHasNoNeedle();
    void paintSimpleWithNumbers();
    void barColorOnlyInSimpleBitmapOnlyInComplex();
    void textShowsRealPercentAboveMax();
    void extremesNeverCrash_data();
    void extremesNeverCrash();
    void accessibleSlider();
    // Qt Test calls this after every test function and every data row, also when a failed check
    // returned early and skipped the test's own release.
    void cleanup()
    {
        // No test may leave a button held.
        for (QWidget *w : QApplication::topLevelWidgets()) {
            // A widget that was never shown may have no window handle yet, and there is nothing to
            // send the release to.
            if (w->windowHandle()) {
                QTest::mouseRelease(w->windowHandle(), Qt::LeftButton);
            }
        }
    }
};

void tst_DragGauge::construction()
{
    TDragGauge g;
    QCOMPARE(g.size(), QSize(200, 110));
    QCOMPARE(g.MaxValue(), 100);
    QCOMPARE(g.CurValue(), 0);
    QCOMPARE(g.BorderStyle(), bsComplex);
    QCOMPARE(g.BarColor(), QColor(255, 0, 0));
    QCOMPARE(g.TextStyle(), tsPercent);
    QVERIFY(g.AllowUserDrag());
    QVERIFY(g.Bitmap().isNull());
    QVERIFY(!g.Dragging());
    QVERIFY(!g.OnChange);
    // With this attribute Qt does not clear the background before a paint event, so the gauge has
    // to fill each of its pixels itself.
    QVERIFY(g.testAttribute(Qt::WA_OpaquePaintEvent));
}

// These rows pin results that plain integer arithmetic would not give: 10 * 320 / 100 is 32, yet
// 31 is wanted, while 50 % and 100 % come out exact. The bar depends on it: a gauge 321 wide
// scales over 320, and paintComplexAtTenPercent looks for its needle at 31. Rounding the result
// "properly" would move the needle by a pixel.
void tst_DragGauge::scaleByPercent_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("result");
    QTest::newRow("10 % of 320 comes out one less") << 10 << 320 << 31;
    QTest::newRow("30 % of 320 comes out one less") << 30 << 320 << 95;
    QTest::newRow("80 % of 320 comes out one less") << 80 << 320 << 255;
    QTest::newRow("50 % of 320 is exact") << 50 << 320 << 160;
    QTest::newRow("100 % of 320 is exact") << 100 << 320 << 320;
    QTest::newRow("zero") << 0 << 320 << 0;
    QTest::newRow("negative percent truncates toward zero") << -10 << 320 << -31;
}

void tst_DragGauge::scaleByPercent()
{
    QFETCH(int, percent);
    QFETCH(int, total);
    QFETCH(int, result);
    QCOMPARE(TDragGauge::ScaleByPercent(percent, total), result);
}

void tst_DragGauge::scaleByPercentIsExactFloorFor199()
{
    // 199 is the default width less one. It shares no factor with 100, so only 0 % and 100 % give
    // a whole product, and a result a hair too small could show only at 100 %. The expected side
    // is integer division of numbers that are not negative, hence a floor.
    for (int p = 0; p <= 100; ++p) {
        QCOMPARE(TDragGauge::ScaleByPercent(p, 199), p * 199 / 100);
    }
}

void tst_DragGauge::percentOf_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("result");
    QTest::newRow("total zero") << 50 << 0 << 0;
    QTest::newRow("99.69 truncates to 99") << 9969 << 10000 << 99;
    QTest::newRow("-2.49 truncates toward zero") << -249 << 10000 << -2;
    // INT_MAX times 100 does not fit in 32 bits, so the product needs a wider type; the quotient,
    // 214.7, fits again and is cut to 214. In the next two rows the quotient itself is too large
    // and is held at INT_MAX.
    QTest::newRow("hundredfold beyond 32 bits") << INT_MAX << 1000000000 << 214;
    QTest::newRow("saturates at the 32-bit range") << INT_MAX << 1 << INT_MAX;
    QTest::newRow("smallest over minus one") << INT_MIN << -1 << INT_MAX;
}

void tst_DragGauge::percentOf()
{
    QFETCH(int, value);
    QFETCH(int, total);
    QFETCH(int, result);
    QCOMPARE(TDragGauge::PercentOf(value, total), result);
}

void tst_DragGauge::clampValue_data()
{
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("result");
    QTest::newRow("inside") << 0 << 100 << 50 << 50;
    QTest::newRow("below") << 0 << 100 << -5 << 0;
    QTest::newRow("above") << 0 << 100 << 150 << 100;
    // With the limits crossed, only one of them is applied. 5 lies above -10 and becomes -10,
    // which is not raised to the minimum of 0 afterwards; -20 is not above -10 but lies below 0,
    // so it becomes 0 and is not lowered again.
    QTest::newRow("max below min wins above max") << 0 << -10 << 5 << -10;
    QTest::newRow("max below min, value below min") << 0 << -10 << -20 << 0;
}

void tst_DragGauge::clampValue()
{
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(int, value);
    QFETCH(int, result);
    QCOMPARE(TDragGauge::ClampValue(min, max, value), result);
}

void tst_DragGauge::writingTheStoredValueDoesNothing()
{
    ShownGauge s;
    QVERIFY(s.exposed);
    s.gauge.setCurValue(10);
    // The write of 10 above changed the value from 0 and so painted and fired; clearing that
    // leaves only the effect of the second write.
    s.reset();
    s.gauge.setCurValue(10);
    QCOMPARE(s.gauge.paints, 0);
    QVERIFY(s.gauge.events.isEmpty());
}

void tst_DragGauge::writeIsLimitedButStillFires()
{
    ShownGauge s;
    QVERIFY(s.exposed);
    s.gauge.setCurValue(100);
    s.reset();
    // The value is compared with the stored one before it is limited: 150 differs from 100, so the
    // write goes through, is cut to 100 and fires, although CurValue ends where it was.
    s.gauge.setCurValue(150);
    QCOMPARE(s.gauge.CurValue(), 100);
    QCOMPARE(s.gauge.events, QList<int>{100});
    QCOMPARE(s.gauge.paintsAtLastEvent, 1); // painted before the event fired
}

void tst_DragGauge::loweringMaxValueKeepsCurValue()
{
    TDragGauge g;
    g.setCurValue(80);
    // A new maximum does not touch the stored value, so 80 stands above 50 until the next write,
    // which is limited by the new maximum: 70 becomes 50.
    g.setMaxValue(50);
    QCOMPARE(g.CurValue(), 80);
    g.setCurValue(70);
    QCOMPARE(g.CurValue(), 50);
}

// The rows agree with (x + 2) * 100 / 321, cut toward zero, then held within 0 to 100. For x 30
// that is 3200 / 321 = 9.97, so 9; for x 31 it is 10.28, so 10; x 319 gives exactly 100. The
// positions outside the gauge reach it only because the left button captures the mouse.
void tst_DragGauge::mousePositions_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("value");
    QTest::newRow("x -5") << -5 << 0;
    QTest::newRow("x 1") << 1 << 0;
    QTest::newRow("x 2") << 2 << 1;
    QTest::newRow("x 30") << 30 << 9;
    QTest::newRow("x 31") << 31 << 10;
    QTest::newRow("x 100") << 100 << 31;
    QTest::newRow("x 318") << 318 << 99;
    QTest::newRow("x 319") << 319 << 100;
    QTest::newRow("x 320") << 320 << 100;
    QTest::newRow("captured x 400") << 400 << 100;
    QTest::newRow("captured x -10") << -10 << 0;
}

void tst_DragGauge::mousePositions()
{
    QFETCH(int, x);
    QFETCH(int, value);
    ShownGauge s;
    QVERIFY(s.exposed);
    s.gauge.setCurValue(50);
    // A press at 160 gives 50, the value already stored, so what is checked below comes from the
    // move.
    s.press(160);
    s.move(x);
    QCOMPARE(s.gauge.CurValue(), value);
    s.release(x);
}

void tst_DragGauge::pressAtStoredValueRepaintsOnceSilently()
{
    ShownGauge s;
    QVERIFY(s.exposed);
    s.gauge.setCurValue(10);
    s.reset();
    // Position 31 stands for 10, which is already stored: the press starts a drag and repaints
    // once, but there is no change to report.
    s.press(31);
    QCOMPARE(s.gauge.paints, 1);
    QVERIFY(s.gauge.events.isEmpty());
    QVERIFY(s.gauge.Dragging());
    // From 0, every position from -5 to 1 gives 0 again and fires nothing.
    s.gauge.setCurValue(0);
    // The write of 0 just above fired an event of its own in the middle of the drag; it must not
    // be counted against the moves.
    s.reset();
    for (int x = -5; x <= 1; ++x) {
        s.move(x);
    }
    QVERIFY(s.gauge.events.isEmpty());
    s.release(0);
}

void tst_DragGauge::changedValueRepaintsTwiceThenFires()
{
    ShownGauge s;
    QVERIFY(s.exposed);
    s.press(31);
    QCOMPARE(s.gauge.events, QList<int>{10});
    // The event falls between the two paints: the first shows the new value before OnChange runs,
    // the second follows when the handler has returned. Code in OnChange can therefore count on
    // the gauge already showing the value.
    QCOMPARE(s.gauge.paintsAtLastEvent, 1);
    QCOMPARE(s.gauge.paints, 2);
    s.release(31);
}

void tst_DragGauge::leftDragIsCapturedBeyondBothEnds()
{
    ShownGauge s;
    QVERIFY(s.exposed);
    s.press(160);
    s.reset();
    // The unlimited percentage is compared with the stored value, as with a direct write. 319
    // gives 100 against the stored 50; 400 gives 125 and 500 gives 156, both different from the
    // stored 100, so each move fires although the value stays at 100.
    s.move(319);
    s.move(400);
    s.move(500);
    QCOMPARE(s.gauge.events, (QList<int>{100, 100, 100})); // 125 and more, stored as 100
    s.reset();
    s.move(-3);  // 0 %: a change from the stored 100
    s.move(-5);  // 0 % again: the stored value, nothing fires
    s.move(-6);  // -1 %: differs from the stored 0, fires 0 again
    s.move(-10); // -2 %: fires 0 again
    QCOMPARE(s.gauge.events, (QList<int>{0, 0, 0}));
    s.release(-10);
    QVERIFY(!s.gauge.Dragging());
}

void tst_DragGauge::rightButtonDoesNotCapture()
{
    ShownGauge s;
    QVERIFY(s.exposed);
    // The right button also sets the value and starts a drag. What it lacks is the capture, so the
    // gauge sees nothing that happens outside its window.
    s.press(31, Qt::RightButton);
    QCOMPARE(s.gauge.CurValue(), 10);
    s.move(400); // outside, not seen
    QCOMPARE(s.gauge.CurValue(), 10);
    s.release(400, Qt::RightButton); // released outside: the drag goes on
    QVERIFY(s.gauge.Dragging());
    // Qt delivers a move without a held button only to a widget with mouse tracking on, so this
    // step relies on the gauge having it enabled.
    s.move(100); // back over the control, no button held
    QCOMPARE(s.gauge.CurValue(), 31);
    s.press(100, Qt::RightButton);
    s.release(100, Qt::RightButton);
    QVERIFY(!s.gauge.Dragging());
}

void tst_DragGauge::anyReleaseEndsTheDrag()
{
    ShownGauge s;
    QVERIFY(s.exposed);
    s.press(100);
    QVERIFY(s.gauge.Dragging());
    // The middle button was never pressed, yet its release ends the left button's drag. The move
    // to 200 would otherwise have set 62; the value stays at the 31 set by the press.
    QTest::mouseRelease(s.gauge.windowHandle(), Qt::MiddleButton, {}, QPoint(100, 10));
    QVERIFY(!s.gauge.Dragging());
    s.move(200);
    QCOMPARE(s.gauge.CurValue(), 31);
}

void tst_DragGauge::lostCaptureEndsALeftDrag_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<bool>("dragAfterwards");
    QTest::newRow("left, moved without the button") << Qt::LeftButton << false << false;
    QTest::newRow("left, the gauge hidden") << Qt::LeftButton << true << false;
    QTest::newRow("right, moved without the button") << Qt::RightButton << false << true;
    QTest::newRow("right, the gauge hidden") << Qt::RightButton << true << true;
}

// The left button's release never comes when the window loses the mouse mid-drag; the right
// button never held it, so its drag goes on until a release over the gauge.
void tst_DragGauge::lostCaptureEndsALeftDrag()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, hidden);
    QFETCH(bool, dragAfterwards);
    ShownGauge s;
    QVERIFY(s.exposed);
    s.press(160, button);
    if (hidden) {
        s.gauge.hide();
        s.gauge.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s.gauge));
    }
    // Built by hand because this move must report no button held, whatever button the simulated
    // press left down. It goes straight to the widget, past the window.
    QMouseEvent unheld(QEvent::MouseMove, QPointF(100, 10), s.gauge.mapToGlobal(QPointF(100, 10)),
                       Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&s.gauge, &unheld);
    QCOMPARE(s.gauge.Dragging(), dragAfterwards);
    // Position 100 stands for 31, so a drag that goes on takes that value; one that has ended
    // leaves the 50 set by the press at 160.
    QCOMPARE(s.gauge.CurValue(), dragAfterwards ? 31 : 50);
}

void tst_DragGauge::noDragWhenNotAllowed()
{
    ShownGauge s;
    QVERIFY(s.exposed);
    s.gauge.setAllowUserDrag(false);
    s.reset();
    s.press(200);
    s.move(250);
    QCOMPARE(s.gauge.CurValue(), 0);
    QVERIFY(s.gauge.events.isEmpty());
    QVERIFY(!s.gauge.Dragging());
    s.release(250);
}

namespace {
// grab() renders the gauge without its having to be shown. The fixed format makes whole images
// comparable with each other, and the coordinates used by the tests equal widget coordinates at a
// device pixel ratio of 1.
QImage paintedGauge(TDragGauge &g)
{
    return g.grab().toImage().convertToFormat(QImage::Format_RGB32);
}
QColor px(const QImage &img, int x, int y)
{
    return QColor::fromRgb(img.pixel(x, y));
}
// A system colour in the same form as a pixel read back.
QColor sys(const QWidget &w, QPalette::ColorRole role)
{
    return QColor::fromRgb(w.palette().color(role).rgb());
}
} // namespace

void tst_DragGauge::paintComplexAtTenPercent()
{
    TDragGauge g;
    g.resize(321, 20);
    g.setTextStyle(tsNone);
    g.setCurValue(10);
    // The needle is drawn around this position p, from p - 4 to p + 2: a gray edge, a light
    // column, three red columns ending at p, then light and gray again. For 31 that is columns 27
    // to 33.
    QCOMPARE(g.barPosition(), 31);
    const QImage img = paintedGauge(g);
    const QColor gray(0x80, 0x80, 0x80), red(255, 0, 0), light = sys(g, QPalette::Light);
    for (int y = 0; y <= 16; ++y) {
        QCOMPARE(px(img, 27, y), gray);
        QCOMPARE(px(img, 33, y), gray);
        QCOMPARE(px(img, 28, y), light);
        QCOMPARE(px(img, 32, y), light);
        for (int x = 29; x <= 31; ++x) {
            QCOMPARE(px(img, x, y), red);
        }
    }
    for (int x = 27; x <= 33; ++x) {
        QCOMPARE(px(img, x, 17), gray);
    }
    const QColor face = sys(g, QPalette::Button);
    for (int x : {0, 26, 34, 160, 320}) {
        QCOMPARE(px(img, x, 18), face);
        QCOMPARE(px(img, x, 19), face);
    }
    // The groove: a dark top line in row 12, light bottom line in row 17, face inside.
    QCOMPARE(px(img, 100, 12), sys(g, QPalette::Shadow));
    QCOMPARE(px(img, 100, 13), sys(g, QPalette::Dark));
    QCOMPARE(px(img, 100, 15), face);
    QCOMPARE(px(img, 100, 17), light);
    QCOMPARE(px(img, 100, 11), face);
}

void tst_DragGauge::paintComplexAtFullScale()
{
    TDragGauge g;
    g.resize(321, 20);
    g.setTextStyle(tsNone);
    g.setCurValue(100);
    // At full scale the position is the last column, width - 1. The needle keeps its place
    // relative to it, so the light and gray columns on its right fall outside the gauge and the
    // red ends at the edge.
    QCOMPARE(g.barPosition(), 320);
    const QImage img = paintedGauge(g);
    QCOMPARE(px(img, 316, 5), QColor(0x80, 0x80, 0x80));
    QCOMPARE(px(img, 317, 5), sys(g, QPalette::Light));
    for (int x = 318; x <= 320; ++x) {
        QCOMPARE(px(img, x, 5), QColor(255, 0, 0));
    }
}

void tst_DragGauge::paintComplexAtZeroHasNoNeedle()
{
    TDragGauge g; // 200 x 110, 0, tsPercent
    const QImage img = paintedGauge(g);
    const QColor face = sys(g, QPalette::Button);
    // Row 90 lies above the groove, which here runs from row 102 to 107, as it keeps its distance
    // from the bottom edge. Steps of 3 cannot jump over a needle seven columns wide, and x 0 would
    // catch one cut off at the left.
    for (int x = 0; x < 200; x += 3) {
        QCOMPARE(px(img, x, 90), face);
    }
    QCOMPARE(px(img, 100, 102), sys(g, QPalette::Shadow));
    QCOMPARE(px(img, 100, 107), sys(g, QPalette::Light));
    QCOMPARE(g.caption(), "0%");
}

void tst_DragGauge::paintSimpleWithNumbers()
{
    TDragGauge g;
    g.setBorderStyle(bsSimple);
    g.setTextStyle(tsNumbers);
    g.setCurValue(50);
    QCOMPARE(g.caption(), "50 of 100");
    // 50 % of 199 is 99.5, cut to 99. The fill runs up to column 98 and the button face starts at
    // 99, as the pixel checks further down confirm.
    QCOMPARE(g.barPosition(), 99);
    const QImage img = paintedGauge(g);
    const QColor shadow = sys(g, QPalette::Dark), light = sys(g, QPalette::Light);
    QCOMPARE(px(img, 0, 0), shadow);
    QCOMPARE(px(img, 198, 0), shadow);
    QCOMPARE(px(img, 0, 108), shadow);
    QCOMPARE(px(img, 199, 2), light);
    QCOMPARE(px(img, 199, 109), light);
    QCOMPARE(px(img, 2, 109), light);
    // The four corners that no fill reaches stay white.
    for (QPoint p : {QPoint(199, 0), QPoint(199, 1), QPoint(0, 109), QPoint(1, 109)}) {
        QCOMPARE(px(img, p.x(), p.y()), QColor(Qt::white));
    }
    const QColor red(255, 0, 0), face = sys(g, QPalette::Button);
    QCOMPARE(px(img, 1, 1), red);
    QCOMPARE(px(img, 98, 108), red);
    QCOMPARE(px(img, 99, 1), face);
    QCOMPARE(px(img, 198, 108), face);
    // The text: its ink lies centred, within a pixel or two of the middle.
    const QColor ink = sys(g, QPalette::WindowText);
    QRect box;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = px(img, x, y);
            // Takes pixels close to the text colour as ink and leaves out paler blends at the
            // glyph edges. The limit on blue presumes a dark text colour. Pure red differs from
            // black by 255, so the bar under the text is not taken for ink.
            if (qAbs(c.red() - ink.red()) + qAbs(c.green() - ink.green()) < 60 && c.blue() < 90) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    // Without any ink found the rectangle is empty and its centre means nothing, so this is
    // checked first. The middle of the 200 x 110 gauge is (100, 55); the tolerances leave room for
    // the shape of the glyphs.
    QVERIFY(!box.isEmpty());
    QVERIFY2(qAbs(box.center().x() - 100) <= 3, qPrintable(QString::number(box.center().x())));
    QVERIFY2(qAbs(box.center().y() - 55) <= 4, qPrintable(QString::number(box.center().y())));
}

void tst_DragGauge::barColorOnlyInSimpleBitmapOnlyInComplex()
{
    TDragGauge g;
    g.resize(100, 30);
    g.setCurValue(60);
    const QImage complex = paintedGauge(g);
    g.setBarColor(Qt::green);
    QCOMPARE(paintedGauge(g), complex);

    QImage picture(10, 10, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    g.setBitmap(&picture);
    // Pixel (5, 5) is well clear of the needle, which stands near column 59 at 60 %. In the simple
    // style the same pixel lies inside the bar, so it shows the bar colour there.
    QCOMPARE(paintedGauge(g).pixelColor(5, 5), QColor(Qt::blue));

    g.setBorderStyle(bsSimple);
    const QImage simple = paintedGauge(g);
    QCOMPARE(simple.pixelColor(5, 5), QColor(Qt::green));
    // A null pointer removes the picture. The image staying the same shows that the simple style
    // had not been using it.
    g.setBitmap(nullptr);
    QVERIFY(g.Bitmap().isNull());
    QCOMPARE(paintedGauge(g), simple);
}

void tst_DragGauge::textShowsRealPercentAboveMax()
{
    TDragGauge g;
    g.setCurValue(75);
    g.setMaxValue(50);
    // The caption takes the true ratio, 75 of 50, while the bar is held at the last column.
    QCOMPARE(g.caption(), "150%");
    QCOMPARE(g.barPosition(), g.width() - 1);
    g.setTextStyle(tsNumbers);
    QCOMPARE(g.caption(), "75 of 50");
}

void tst_DragGauge::extremesNeverCrash_data()
{
    QTest::addColumn<int>("maxValue");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("width");
    QTest::newRow("max 0") << 0 << 50 << 100;
    QTest::newRow("negative max") << -100 << 50 << 100;
    QTest::newRow("width 0") << 100 << 50 << 0;
    QTest::newRow("huge value") << INT_MAX << INT_MAX << 321;
    QTest::newRow("huge negative max") << INT_MIN << INT_MIN << 321;
    // 30000000 times 100 is 3000000000, just past the range of a 32-bit int, although the result
    // is a plain 30 %.
    QTest::newRow("value beyond the hundredfold range") << 100000000 << 30000000 << 321;
}

void tst_DragGauge::extremesNeverCrash()
{
    QFETCH(int, maxValue);
    QFETCH(int, value);
    QFETCH(int, width);
    TDragGauge g;
    g.resize(width, 20);
    g.setMaxValue(maxValue);
    g.setCurValue(value);
    g.setTextStyle(tsNumbers);
    // A gauge of width 0 has no pixels to grab, so only its numbers are checked; its bar position
    // may then be no more than 0.
    if (width > 0) {
        QVERIFY(!paintedGauge(g).isNull());
    }
    QVERIFY(g.barPosition() <= std::max(width - 1, 0));
    g.setTextStyle(tsPercent);
    QVERIFY(g.caption().endsWith('%'));
    // A maximum of 0 limits the value to 0, and the percentage of a zero total is defined as 0, so
    // nothing is divided by zero.
    if (maxValue == 0) {
        QCOMPARE(g.CurValue(), 0);
        QCOMPARE(g.caption(), "0%");
    }
}

void tst_DragGauge::accessibleSlider()
{
    TDragGauge g;
    g.setCurValue(42);
    // Qt keeps the interface in its own cache and owns it, so the test must not delete it.
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&g);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Slider);
    QAccessibleValueInterface *value = iface->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->currentValue().toInt(), 42);
    QCOMPARE(value->minimumValue().toInt(), 0);
    QCOMPARE(value->maximumValue().toInt(), 100);
    // The spoken text has a space before the percent sign, unlike caption(), which would give
    // "42%".
    QCOMPARE(iface->text(QAccessible::Value), "42 %");
}

// Widgets need a QApplication, which this macro creates before running the tests. The include
// after it is required because a class with Q_OBJECT is defined in a source file rather than a
// header.
QTEST_MAIN(tst_DragGauge)
#include "tst_drggaug.moc"
