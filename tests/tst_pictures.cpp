// SPDX-License-Identifier: GPL-3.0-or-later
#include "deposito.h"
#include "pictures.h"
#include "tgauge.h"
#include "timage.h"

#include <QImageReader>
#include <QtTest>

// Checks the pictures handed out by name: their sizes, the pixels the window's layout depends on,
// the differences between the tank strip's frames, and how decoding behaves. Each slot ending in
// _data supplies rows, and Qt Test runs the slot of the same name once for each row. The pixel
// checks work on Pictures::opaque, the decoding checks on Pictures::asStored. The strip tests cut
// single frames out with frame(). The slots share no members, but the plug-in check looks at the
// whole process, so whatever earlier slots loaded counts there too.
class tst_Pictures : public QObject
{
    Q_OBJECT
private slots:
    void sizes_data();
    void sizes();
    void scaleTicks_data();
    void scaleTicks();
    void scaleLinesUpWithTheLevelBar();
    void glyphCornerIsTheTransparentGrey();
    void framesDifferOnlyInsideTheTank();
    void liquidLowerInEveryFrame();
    void decodingLoadsNoImagePlugin();
    void missingPictureIsReported();
};

void tst_Pictures::sizes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    // Seven frames of 320 x 240 side by side: 7 * 320 = 2240. frame() depends on this layout.
    QTest::newRow("tank strip") << "tank-strip" << QSize(2240, 240);
    QTest::newRow("scale") << "scale" << QSize(17, 312);
    QTest::newRow("geometry diagram") << "geometry" << QSize(400, 270);
    QTest::newRow("spherical cap") << "cap" << QSize(220, 224);
    QTest::newRow("exit glyph") << "glyph-salir" << QSize(20, 19);
    QTest::newRow("application icon") << "icon" << QSize(32, 32);
    QTest::newRow("About box picture") << "about" << QSize(64, 64);
}

void tst_Pictures::sizes()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QCOMPARE(Pictures::opaque(name).size(), size);
    const QImage stored = Pictures::asStored(name);
    QCOMPARE(stored.size(), size);
    // QImage equality also needs equal pixel formats, so the stored picture is converted before it
    // is compared.
    QCOMPARE(stored.convertToFormat(QImage::Format_RGB32), Pictures::opaque(name));
}

void tst_Pictures::scaleTicks_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("length");
    QTest::addColumn<QRgb>("colour");
    const QRgb mark = qRgb(228, 68, 0), blueMark = qRgb(0, 7, 242);
    // The marks stand three rows a unit, counted up from row 308: unit 25 is at 308 - 75 = 233 and
    // unit 100 at 308 - 300 = 8.
    QTest::newRow("0 mark") << 308 << 7 << mark;
    QTest::newRow("1 unit") << 305 << 3 << mark;
    QTest::newRow("5 units") << 293 << 7 << mark;
    QTest::newRow("25, blue") << 233 << 7 << blueMark;
    QTest::newRow("50") << 158 << 11 << mark;
    QTest::newRow("75, blue") << 83 << 7 << blueMark;
    QTest::newRow("100 mark") << 8 << 10 << mark;
    QTest::newRow("short tick above 100") << 5 << 3 << mark;
}

void tst_Pictures::scaleTicks()
{
    QFETCH(int, row);
    QFETCH(int, length);
    QFETCH(QRgb, colour);
    const QImage scale = Pictures::opaque("scale");
    const QRgb ground = qRgb(245, 220, 203);
    // Ticks end at the right edge, column 16. A length of 7 covers columns 10 to 16, and column 9
    // must already be ground, so a tick that is too long fails as well.
    for (int x = 17 - length; x < 17; ++x) {
        QCOMPARE(scale.pixel(x, row), colour);
    }
    QCOMPARE(scale.pixel(16 - length, row), ground);
    QCOMPARE(scale.pixel(16, row + 1), ground); // one row a tick
}

void tst_Pictures::scaleLinesUpWithTheLevelBar()
{
    TForm1 w;
    // The scale's 100 mark (picture row 8) stands at the level bar's top edge, its 0 mark
    // (picture row 308) at page row 332, inside the bar's frame.
    QCOMPARE(w.Image2->y() + 8, w.Gauge1->y());
    // Together with the check above this fixes both positions: the picture starts at 332 - 308 =
    // 24 and the bar at 24 + 8 = 32.
    QCOMPARE(w.Image2->y() + 308, 332);
    // QRect::bottom() is the last row inside the rectangle, so the 0 mark has at least one row of
    // the bar below it.
    QVERIFY(332 < w.Gauge1->geometry().bottom());
    QCOMPARE(w.Image2->x() + w.Image2->width(), w.Gauge1->x() - 3);
}

void tst_Pictures::glyphCornerIsTheTransparentGrey()
{
    const QImage glyph = Pictures::opaque("glyph-salir");
    // Row 18 is the last of the 19, so this is the bottom left corner; the top left one must have
    // the same grey.
    QCOMPARE(glyph.pixel(0, 18), qRgb(204, 204, 204));
    QCOMPARE(glyph.pixel(0, 0), qRgb(204, 204, 204));
}

namespace {
// Frames count from 1: frame 1 starts at column 0, frame 7 at 1920. QImage::copy fills whatever
// lies outside the picture with zero pixels instead of failing, so k must stay within 1 to 7.
QImage frame(const QImage &strip, int k)
{
    return strip.copy((k - 1) * 320, 0, 320, 240);
}

// Blue must exceed red by more than 90; green plays no part. A grey gives 0 and is not liquid.
bool isLiquid(QRgb c)
{
    return qBlue(c) - qRed(c) > 90;
}
} // namespace

void tst_Pictures::framesDifferOnlyInsideTheTank()
{
    const QImage strip = Pictures::opaque("tank-strip");
    const QImage first = frame(strip, 1);
    // Starts null and grows to the bounding box of every pixel that differs from frame 1 in any
    // later frame.
    QRect changed;
    for (int k = 2; k <= 7; ++k) {
        const QImage other = frame(strip, k);
        for (int y = 0; y < 240; ++y) {
            for (int x = 0; x < 320; ++x) {
                if (other.pixel(x, y) != first.pixel(x, y)) {
                    changed |= QRect(x, y, 1, 1);
                }
            }
        }
    }
    QVERIFY(!changed.isEmpty());
    // The tank lies within this box; the platform, the saddles' feet and the pipes' lower parts
    // below row 200 and the black around it are the same in every frame.
    QVERIFY2(QRect(15, 20, 300, 180).contains(changed),
             qPrintable(QStringLiteral("changed %1,%2 %3x%4")
                            .arg(changed.x())
                            .arg(changed.y())
                            .arg(changed.width())
                            .arg(changed.height())));
}

void tst_Pictures::liquidLowerInEveryFrame()
{
    const QImage strip = Pictures::opaque("tank-strip");
    // Lets the first frame pass the strict comparison below.
    int previous = INT_MAX;
    for (int k = 1; k <= 7; ++k) {
        const QImage f = frame(strip, k);
        int liquid = 0;
        // Samples five columns around the frame's middle, 140 to 180, over the full height, so the
        // count can reach 5 * 240 = 1200.
        for (int x = 140; x <= 180; x += 10) {
            for (int y = 0; y < 240; ++y) {
                liquid += isLiquid(f.pixel(x, y));
            }
        }
        QVERIFY2(liquid < previous, qPrintable(QStringLiteral("frame %1: %2").arg(k).arg(liquid)));
        QVERIFY(liquid > 0);
        previous = liquid;
    }
}

// Every picture is read by its own decoder: guessing the format would load, and keep, every image
// plug-in of the system.
void tst_Pictures::decodingLoadsNoImagePlugin()
{
    // Opened before the decoding but read after it: the kernel writes the list when it is read, so
    // libraries loaded in between appear in it.
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) {
        QSKIP("the loaded libraries cannot be listed here");
    }
    for (const char *name :
         {"tank-strip", "scale", "geometry", "cap", "glyph-salir", "icon", "about"}) {
        QVERIFY(!Pictures::asStored(QLatin1String(name)).isNull());
    }
    QByteArrayList plugins;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        if (line.contains("/imageformats/")) {
            // The path is the last field of a line. A library mapped in several parts can be
            // listed more than once.
            plugins << line.mid(line.lastIndexOf(' ') + 1);
        }
    }
    QVERIFY2(plugins.isEmpty(), plugins.join(", ").constData());
}

// A picture that cannot be read says so, naming itself, and comes back null.
void tst_Pictures::missingPictureIsReported()
{
    // Must come before the call. The test also fails if the expected warning never arrives.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("cannot read the picture .*nothing")));
    QVERIFY(Pictures::asStored(QStringLiteral("nothing")).isNull());
}

QTEST_MAIN(tst_Pictures)
#include "tst_pictures.moc"
