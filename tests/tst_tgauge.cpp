// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility.h"
#include "tgauge.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QtTest>

namespace {
const QRgb black = qRgb(0, 0, 0);
const QRgb aqua = qRgb(0, 255, 255);
const QRgb teal = qRgb(0, 128, 128);
// Each channel is 255 minus the bar colour's: aqua (0, 255, 255) gives (255, 0, 0), and teal (0,
// 128, 128) gives (255, 127, 127) below. Change a bar colour and its inverse must change with it.
const QRgb redOnAqua = qRgb(255, 0, 0);
const QRgb inverseTeal = qRgb(255, 127, 127);

// Renders the gauge off screen, so it need not be shown first. RGB32 makes every pixel read back
// opaque, which lets it be compared directly with qRgb() values. The tests' coordinates are widget
// pixels, so they assume a device pixel ratio of 1.
QImage shown(TGauge &gauge)
{
    return gauge.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The main window's level bar: 26 x 305, 0..7, aqua on teal, in a 14-pixel bold face.
struct LevelBar
{
    TGauge gauge;
    LevelBar()
    {
        gauge.resize(26, 305);
        gauge.setMinValue(0);
        gauge.setMaxValue(7);
        gauge.setForeColor(QColor::fromRgb(aqua));
        gauge.setBackColor(QColor::fromRgb(teal));
        QFont f(QStringLiteral("Liberation Sans"));
        f.setPixelSize(14);
        f.setBold(true);
        gauge.setFont(f);
    }
    // Counts exact matches only; a blended shade is not counted. The area must lie inside the
    // image.
    int count(const QImage &img, QRgb colour, QRect area) const
    {
        int n = 0;
        // QRect::bottom() and right() are the last row and column inside the rectangle, hence <=
        // here.
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                n += img.pixel(x, y) == colour;
            }
        }
        return n;
    }
};
} // namespace

class tst_TGauge : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before the other tests, so the accessible interface is in place when
    // accessibleProgressBar() asks for it.
    void initTestCase() { Accessibility::install(); }
    void percentAndFill_data();
    void percentAndFill();
    void progressIsLimited();
    void emptyBarShowsInverseTealText();
    void fullBarShowsRedTextCutAtTheSides();
    void letterSplitWhereTheBarEnds();
    void lettersInvertWhatLiesBeneath();
    void redrawnOnlyWhenThePercentChanges();
    void equalLimitsGiveZero();
    void accessibleProgressBar();
};

void tst_TGauge::percentAndFill_data()
{
    QTest::addColumn<int>("progress");
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("fill");
    // Percentages are cut, not rounded: 2 of 7 is 28.57, giving 28.
    const int percents[] = {0, 14, 28, 42, 57, 71, 85, 100};
    // Fill is the cut percentage of the 303 inner rows, rounded to nearest: 28% is 84.84, giving
    // 85, and 42% is 127.26, giving 127.
    const int fills[] = {0, 42, 85, 127, 173, 215, 258, 303};
    for (int p = 0; p <= 7; ++p) {
        QTest::addRow("level %d", p) << p << percents[p] << fills[p];
    }
}

void tst_TGauge::percentAndFill()
{
    QFETCH(int, progress);
    QFETCH(int, percent);
    QFETCH(int, fill);
    LevelBar b;
    // Letters would change pixels inside the bar and upset the exact counts below.
    b.gauge.setShowText(false);
    b.gauge.setProgress(progress);
    QCOMPARE(b.gauge.PercentDone(), percent);
    QCOMPARE(b.gauge.fillHeight(), fill);
    const QImage img = shown(b.gauge);
    // Border black all round; bar in rows 304 - fill .. 303 of columns 1..24, teal above it.
    QCOMPARE(img.pixel(0, 100), black);
    QCOMPARE(img.pixel(25, 100), black);
    QCOMPARE(img.pixel(10, 0), black);
    QCOMPARE(img.pixel(10, 304), black);
    QCOMPARE(b.count(img, aqua, QRect(1, 1, 24, 303)), 24 * fill);
    // Level 1 fills 42 rows, so aqua starts at row 262 and row 261 is still teal. An empty bar has
    // no aqua row to probe, and a full one has no teal row, as 303 - 303 would land on the border.
    if (fill > 0) {
        QCOMPARE(img.pixel(1, 304 - fill), aqua);
        QCOMPARE(img.pixel(24, 303), aqua);
    }
    if (fill < 303) {
        QCOMPARE(img.pixel(12, 303 - fill), teal);
    }
}

void tst_TGauge::progressIsLimited()
{
    LevelBar b;
    b.gauge.setProgress(8);
    QCOMPARE(b.gauge.Progress(), 7);
    b.gauge.setProgress(-1);
    QCOMPARE(b.gauge.Progress(), 0);
}

void tst_TGauge::emptyBarShowsInverseTealText()
{
    LevelBar b;
    b.gauge.setProgress(0);
    const QImage img = shown(b.gauge);
    QCOMPARE(b.count(img, aqua, img.rect()), 0);
    QVERIFY(b.count(img, inverseTeal, QRect(1, 140, 24, 25)) > 10); // "0%" mid-height
    QCOMPARE(b.count(img, inverseTeal, QRect(1, 1, 24, 100)), 0);
}

void tst_TGauge::fullBarShowsRedTextCutAtTheSides()
{
    LevelBar b;
    b.gauge.setProgress(7);
    const QImage img = shown(b.gauge);
    QCOMPARE(b.count(img, teal, img.rect()), 0);
    QVERIFY(b.count(img, redOnAqua, QRect(1, 140, 24, 25)) > 10);
    // "100%" is wider than the inner 24 pixels: letters reach both inner edges, the border stays.
    QVERIFY(b.count(img, redOnAqua, QRect(1, 140, 1, 25)) > 0);
    QVERIFY(b.count(img, redOnAqua, QRect(24, 140, 1, 25)) > 0);
    QCOMPARE(b.count(img, black, QRect(1, 1, 24, 303)), 0);
}

void tst_TGauge::letterSplitWhereTheBarEnds()
{
    // A tall bar with its top edge crossing the text: both inverses show.
    TGauge g;
    // Only 30 pixels high, so that 20-pixel letters straddle the middle, where the bar ends at 50.
    g.resize(40, 30);
    g.setForeColor(QColor::fromRgb(aqua));
    g.setBackColor(QColor::fromRgb(teal));
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(20);
    g.setFont(f);
    g.setProgress(50);
    const QImage img = shown(g);
    // Serves only to lend its count(); its own gauge is never drawn.
    LevelBar counter;
    QVERIFY(counter.count(img, redOnAqua, img.rect()) > 0);
    QVERIFY(counter.count(img, inverseTeal, img.rect()) > 0);
}

// Every pixel of the text is the inverse of the bar beneath it, and every other pixel is the bar's.
void tst_TGauge::lettersInvertWhatLiesBeneath()
{
    for (int progress = 0; progress <= 7; ++progress) {
        LevelBar b;
        b.gauge.setProgress(progress);
        // Both pictures come from one gauge at one progress, so any difference between them is the
        // text.
        b.gauge.setShowText(false);
        const QImage bar = shown(b.gauge);
        b.gauge.setShowText(true);
        const QImage withText = shown(b.gauge);
        int inverted = 0;
        for (int y = 0; y < bar.height(); ++y) {
            for (int x = 0; x < bar.width(); ++x) {
                const QRgb under = bar.pixel(x, y);
                // Hides the shown() function within this loop, so both pictures have to be taken
                // before it.
                const QRgb shown = withText.pixel(x, y);
                if (shown != under) {
                    // The mask flips red, green and blue but leaves alpha opaque. Since blended
                    // edge pixels would fail here, the letters must be drawn without smoothing.
                    QCOMPARE(shown, under ^ 0x00ffffffu);
                    ++inverted;
                }
            }
        }
        // Without this, a gauge that drew no text at all would pass.
        QVERIFY2(inverted > 10, qPrintable(QString::number(progress)));
    }
}

void tst_TGauge::redrawnOnlyWhenThePercentChanges()
{
    struct Counting : TGauge
    {
        int paints = 0;
        void paintEvent(QPaintEvent *e) override
        {
            ++paints;
            TGauge::paintEvent(e);
        }
    } g;
    g.resize(26, 305);
    g.setMaxValue(1000);
    g.show();
    QVERIFY(QTest::qWaitForWindowExposed(&g));
    // Lets paints still pending from show() finish before the counter is reset.
    QCoreApplication::processEvents();
    g.paints = 0;
    g.setProgress(5); // 0.5 %: still 0
    QCOMPARE(g.paints, 0);
    g.setProgress(10); // 1 %
    // No events are processed after setProgress(), so the gauge has to repaint within the call; a
    // merely queued update would leave the count at 0.
    QCOMPARE(g.paints, 1);
}

void tst_TGauge::equalLimitsGiveZero()
{
    TGauge g;
    // The maximum now equals the minimum, leaving a range of zero that a percentage cannot be
    // divided by.
    g.setMaxValue(0);
    g.setProgress(5);
    QCOMPARE(g.PercentDone(), 0);
}

void tst_TGauge::accessibleProgressBar()
{
    LevelBar b;
    b.gauge.setProgress(4);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&b.gauge);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::ProgressBar);
    // The numeric value is the raw progress, while the text is the percentage: 4 of 7 is 57.14,
    // cut to 57.
    QCOMPARE(iface->valueInterface()->currentValue().toInt(), 4);
    QCOMPARE(iface->text(QAccessible::Value), "57%");
}

QTEST_MAIN(tst_TGauge)
#include "tst_tgauge.moc"
