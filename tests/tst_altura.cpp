// SPDX-License-Identifier: GPL-3.0-or-later
#include "deposito.h"
#include "drggaug.h"
#include "frames.h"
#include "tgauge.h"
#include "tlabel.h"
#include "tspinedit.h"

#include <QLineEdit>
#include <QtTest>

namespace {
// What the window shows of the height, in one list: its read-out, its spin edit, the volume, the
// level bar's step, the tank's frame, and the height stored.
QStringList readOuts(TForm1 &w)
{
    // AlturaM is written with 17 significant digits, enough to tell any two different doubles
    // apart, so equal lists mean the same stored height. It is read without going through w, so
    // the list must be taken before another window changes it.
    return {w.ALTURA->Caption(),
            w.SpinEdit3->text(),
            w.vol->Caption(),
            QString::number(w.Gauge1->Progress()),
            QString::number(w.PlayFrame1->FrameActual()),
            QString::number(AlturaM, 'g', 17)};
}

// The shown main window, with the mouse driven through its own window as the platform does.
struct Window
{
    TForm1 w;
    Window()
    {
        w.show();
        exposed = QTest::qWaitForWindowExposed(&w);
    }
    bool exposed = false; // checked by each test before it goes on
    // The body runs before w is destroyed, so the release still has a window to go to, even when a
    // failed check returns in the middle of a drag.
    ~Window() { QTest::mouseRelease(w.windowHandle(), Qt::LeftButton); }

    // A place on the gauge where the mouse writes the given percentage.
    static int xFor(int percent)
    {
        // Scans from the left and returns the first x whose position, shifted by 2 on a width of
        // 321, maps to the percentage. The scan begins before the gauge and runs on past its width
        // so that both ends are reached. The percentage must lie within 0 to 100: -1 for no match
        // is also an ordinary x.
        for (int x = -10; x < 400; ++x) {
            if (TDragGauge::PercentOf(x + 2, 321) == percent) {
                return x;
            }
        }
        return -1;
    }
    // Mouse events are sent to the top-level window, so a point on the gauge has to be given in
    // that window's coordinates.
    QPoint onGauge(int x) const { return w.DragGauge1->mapTo(&w, QPoint(x, 10)); }
    void dragTo(int percent) { dragToX(xFor(percent)); }
    void dragToX(int x)
    {
        // Pressing at 160, inside the gauge, makes it the widget that receives the moves until the
        // release, so x may lie far outside it, as 600 and -80 do.
        QTest::mousePress(w.windowHandle(), Qt::LeftButton, {}, onGauge(160));
        QTest::mouseMove(w.windowHandle(), onGauge(x));
        QTest::mouseRelease(w.windowHandle(), Qt::LeftButton, {}, onGauge(x));
    }
    void type(TSpinEdit *spin, const QString &text)
    {
        // Selecting everything lets the first key replace the old text. The keys arrive one at a
        // time, so for "150" the box passes through "1" and "15" on its way.
        spin->editor()->setFocus();
        spin->editor()->selectAll();
        QTest::keyClicks(spin->editor(), text);
    }
};
} // namespace

// Changes the height by mouse, by typing and by setting the gauge directly, then checks that the
// read-outs agree with each other. Tests that send mouse or key events need the shown Window;
// those that only set values use a bare TForm1.
class tst_Altura : public QObject
{
    Q_OBJECT
private slots:
    void dragSetsTheHeight_data();
    void dragSetsTheHeight();
    void levelAndFrameForEveryPercent();
    void diameterChangeKeepsTheHeightUntilTheNextDrag();
    void typedHeightStands();
    void typedHeightBeyondTheGaugeClampsOnlyTheGauge();
    void emptiedHeightReadsZero();
    void backAndForthEqualsOnePass();
    void dragPastBothEnds();
    void extremeDiameterComputesWithoutFault();
};

void tst_Altura::dragSetsTheHeight_data()
{
    QTest::addColumn<QString>("diameter"); // typed first, when not empty
    QTest::addColumn<int>("percent");
    QTest::addColumn<QString>("altura");
    QTest::addColumn<QString>("spin");
    QTest::addColumn<QString>("volume");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("frame");

    // With no diameter typed the tank is 100 cm across, so the percentage equals the height in
    // centimetres. At 10 % the level is 0.7 rounded to 1 and the frame 7 - 1 = 6; at 100 % the
    // frame would be 0 and is held at 1.
    QTest::newRow("empty") << "" << 0 << "0"
                           << "0"
                           << " Litros" << 0 << 7;
    QTest::newRow("10 %") << "" << 10 << "0.1"
                          << "10"
                          << "55.54 Litros" << 1 << 6;
    QTest::newRow("half full") << "" << 50 << "0.5"
                               << "50"
                               << "654.5 Litros" << 4 << 3;
    QTest::newRow("full") << "" << 100 << "1"
                          << "100"
                          << "1309 Litros" << 7 << 1;
    QTest::newRow("diameter 300 at 10 %") << "300" << 10 << "0.3"
                                          << "30"
                                          << "763.72 Litros" << 1 << 6;
    QTest::newRow("diameter 150 at 3 %, 4.5 to even") << "150" << 3 << "0.04"
                                                      << "4"
                                                      << "16.66 Litros" << 0 << 7;
    QTest::newRow("diameter 150 at 1 %, 1.5 to even") << "150" << 1 << "0.02"
                                                      << "2"
                                                      << "" << 0 << 7;
    QTest::newRow("diameter 150 at 5 %, 7.5 to even") << "150" << 5 << "0.08"
                                                      << "8"
                                                      << "" << 0 << 7;
    QTest::newRow("diameter 50 at 1 %, 0.5 to even") << "50" << 1 << "0"
                                                     << "0"
                                                     << "" << 0 << 7;
    QTest::newRow("diameter 75 at 50 %, 37.5 to even") << "75" << 50 << "0.38"
                                                       << "38"
                                                       << "" << 4 << 3;
}

void tst_Altura::dragSetsTheHeight()
{
    QFETCH(QString, diameter);
    QFETCH(int, percent);
    QFETCH(QString, altura);
    QFETCH(QString, spin);
    QFETCH(QString, volume);
    QFETCH(int, level);
    QFETCH(int, frame);

    Window win;

    QVERIFY(win.exposed);
    TForm1 &w = win.w;
    if (!diameter.isEmpty()) {
        win.type(w.SpinEdit2, diameter);
    }
    if (percent == 10) {
        win.dragTo(50); // the gauge starts at 10: leave it first so that 10 is a change
    }
    win.dragTo(percent);
    QCOMPARE(w.DragGauge1->CurValue(), percent);
    QCOMPARE(w.ALTURA->Caption(), altura);
    QCOMPARE(w.SpinEdit3->text(), spin);
    // An empty volume in a row means that it is not compared. The empty tank's text is " Litros",
    // so that row is still checked.
    if (!volume.isEmpty()) {
        QCOMPARE(w.vol->Caption(), volume);
    }
    QCOMPARE(w.Gauge1->Progress(), level);
    QCOMPARE(int(w.PlayFrame1->FrameActual()), frame);
}

void tst_Altura::levelAndFrameForEveryPercent()
{
    // The level is percent x 7 / 100 rounded halves to even; the frame 7 - level, at least 1.
    struct Band
    {
        int from, to, level, frame;
    };
    // The bands join without a gap from 0 to 100. Only 50 lands on an exact half, 3.5, which goes
    // to the even 4; the first change of level falls between 7, which gives 0.49, and 8, which
    // gives 0.56.
    const Band bands[] = {{0, 7, 0, 7},   {8, 21, 1, 6},  {22, 35, 2, 5}, {36, 49, 3, 4},
                          {50, 64, 4, 3}, {65, 78, 5, 2}, {79, 92, 6, 1}, {93, 100, 7, 1}};
    TForm1 w;
    for (const Band &b : bands) {
        for (int p = b.from; p <= b.to; ++p) {
            w.DragGauge1->setCurValue(p);
            QCOMPARE(w.DragGauge1->CurValue(), p);
            QVERIFY2(w.Gauge1->Progress() == b.level, qPrintable(QString::number(p)));
            QVERIFY2(w.PlayFrame1->FrameActual() == b.frame, qPrintable(QString::number(p)));
        }
    }
}

void tst_Altura::diameterChangeKeepsTheHeightUntilTheNextDrag()
{
    Window win;
    QVERIFY(win.exposed);
    TForm1 &w = win.w;
    win.dragTo(50);
    // The volume follows the new diameter at once while the height stays at 0.5 m; the percentage
    // is applied to the 150 cm only by the next drag.
    win.type(w.SpinEdit2, "150");
    QCOMPARE(w.vol->Caption(), "973.79 Litros");
    QCOMPARE(AlturaM, 0.5);
    win.dragTo(51);
    QCOMPARE(w.SpinEdit3->text(), "76"); // 76.5 to the even 76
    QCOMPARE(w.ALTURA->Caption(), "0.76");
    QCOMPARE(w.vol->Caption(), "1799.82 Litros");
}

void tst_Altura::typedHeightStands()
{
    Window win;
    QVERIFY(win.exposed);
    TForm1 &w = win.w;
    win.type(w.SpinEdit2, "150");
    // 51 % of 150 cm rounds to 76, so a gauge that wrote its own percentage back would turn the
    // typed 77 into 76.
    win.type(w.SpinEdit3, "77");
    QCOMPARE(w.SpinEdit3->text(), "77");
    QCOMPARE(w.ALTURA->Caption(), "0.77");
    QCOMPARE(AlturaM, 0.77);
    QCOMPARE(w.DragGauge1->CurValue(), 51); // 77 / 150 = 51.3 %
    QCOMPARE(w.Gauge1->Progress(), 4);
    QCOMPARE(int(w.PlayFrame1->FrameActual()), 3);
    // The volume is that of the typed 77 cm, not of the gauge's 51 %.
    TForm1 reference;
    // Both forms keep the length they start with, so with the same diameter and height their
    // captions must match.
    reference.SpinEdit2->setValue(150);
    reference.SpinEdit3->setValue(77);
    QCOMPARE(w.vol->Caption(), reference.vol->Caption());
    // The second form was built after w, so the shared pointer is set to w again before the focus
    // moves within it.
    Form1 = &w;
    // Leaving the box keeps the height: 77 lies within 0..150.
    w.SpinEdit1->editor()->setFocus();
    QCOMPARE(w.SpinEdit3->text(), "77");
}

void tst_Altura::typedHeightBeyondTheGaugeClampsOnlyTheGauge()
{
    Window win;
    QVERIFY(win.exposed);
    TForm1 &w = win.w;
    // 250 cm of a 100 cm tank is 250 %, which the gauge holds at 100, giving level 7 and frame 1,
    // while the box and the read-out keep the typed figure.
    win.type(w.SpinEdit3, "250"); // no limit yet: the diameter has not been changed
    QCOMPARE(w.SpinEdit3->text(), "250");
    QCOMPARE(w.ALTURA->Caption(), "2.5");
    QCOMPARE(w.DragGauge1->CurValue(), 100);
    QCOMPARE(w.Gauge1->Progress(), 7);
    QCOMPARE(int(w.PlayFrame1->FrameActual()), 1);
}

void tst_Altura::emptiedHeightReadsZero()
{
    Window win;
    QVERIFY(win.exposed);
    TForm1 &w = win.w;
    w.SpinEdit3->editor()->setFocus();
    w.SpinEdit3->editor()->selectAll();
    QTest::keyClick(w.SpinEdit3->editor(), Qt::Key_Delete);
    QCOMPARE(w.SpinEdit3->text(), "");
    QCOMPARE(w.ALTURA->Caption(), "0");
    QCOMPARE(w.vol->Caption(), " Litros");
    QCOMPARE(w.DragGauge1->CurValue(), 0);
    QCOMPARE(int(w.PlayFrame1->FrameActual()), 7);
    QTest::keyClick(w.SpinEdit3->editor(), Qt::Key_Minus);
    QCOMPARE(w.SpinEdit3->text(), "-"); // a lone sign stays as typed and reads 0
    QCOMPARE(w.ALTURA->Caption(), "0");
}

void tst_Altura::backAndForthEqualsOnePass()
{
    Window sweep;
    QVERIFY(sweep.exposed);
    TForm1 &a = sweep.w;
    sweep.type(a.SpinEdit2, "137");
    QTest::mousePress(a.windowHandle(), Qt::LeftButton, {}, sweep.onGauge(0));
    // The way out goes in steps of 7 and the way back in steps of 11, so they stop at different
    // places. Both windows end at 63 % of 137 cm, 86.31, and any rounding error gathered on the
    // way would show as a difference between the lists.
    for (int x = 0; x <= 330; x += 7) {
        QTest::mouseMove(a.windowHandle(), sweep.onGauge(x));
    }
    for (int x = 330; x >= -10; x -= 11) {
        QTest::mouseMove(a.windowHandle(), sweep.onGauge(x));
    }
    QTest::mouseMove(a.windowHandle(), sweep.onGauge(Window::xFor(63)));
    QTest::mouseRelease(a.windowHandle(), Qt::LeftButton, {}, sweep.onGauge(Window::xFor(63)));
    const QStringList swept = readOuts(a);

    Window once;

    QVERIFY(once.exposed);
    TForm1 &b = once.w;
    once.type(b.SpinEdit2, "137");
    once.dragTo(63);
    const QStringList single = readOuts(b);
    QCOMPARE(swept, single);
}

void tst_Altura::dragPastBothEnds()
{
    Window win;
    QVERIFY(win.exposed);
    TForm1 &w = win.w;
    win.dragToX(600);
    QCOMPARE(w.DragGauge1->CurValue(), 100);
    QCOMPARE(w.vol->Caption(), "1309 Litros");
    win.dragToX(-80);
    QCOMPARE(w.DragGauge1->CurValue(), 0);
    QCOMPARE(w.vol->Caption(), " Litros");
}

void tst_Altura::extremeDiameterComputesWithoutFault()
{
    TForm1 w;
    // INT_MAX times a percentage no longer fits an int, and the other values are no real
    // diameters. Going to 100 and then to 37 makes each call a change of the gauge's value, in
    // every round of the loop.
    for (int d : {INT_MAX, INT_MIN, -1, 0}) {
        w.SpinEdit2->setValue(d);
        w.DragGauge1->setCurValue(100);
        w.DragGauge1->setCurValue(37);
        QVERIFY(w.vol->Caption().endsWith(" Litros"));
        QVERIFY(w.PlayFrame1->FrameActual() >= 1 && w.PlayFrame1->FrameActual() <= 7);
    }
}

QTEST_MAIN(tst_Altura)
#include "tst_altura.moc"
