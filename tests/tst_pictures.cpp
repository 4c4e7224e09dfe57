#include "deposito.h"
#include "pictures.h"
#include "tgauge.h"
#include "timage.h"

#include <QBuffer>
#include <QImageReader>
#include <QResource>
#include <QtTest>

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
    void stripIsUsedInPlace();
    void bmpInPlace_data();
    void bmpInPlace();
};

void tst_Pictures::sizes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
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
    QCOMPARE(Pictures::load(name).size(), size);
    const QImage stored = Pictures::decode(name);
    QCOMPARE(stored.size(), size);
    QCOMPARE(stored.convertToFormat(QImage::Format_RGB32), Pictures::load(name));
}

void tst_Pictures::scaleTicks_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("length");
    QTest::addColumn<QRgb>("colour");
    const QRgb mark = qRgb(228, 68, 0), blueMark = qRgb(0, 7, 242);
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
    const QImage scale = Pictures::load("scale");
    const QRgb ground = qRgb(245, 220, 203);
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
    QCOMPARE(w.Image2->y() + 308, 332);
    QVERIFY(332 < w.Gauge1->geometry().bottom());
    QCOMPARE(w.Image2->x() + w.Image2->width(), w.Gauge1->x() - 3);
}

void tst_Pictures::glyphCornerIsTheTransparentGrey()
{
    const QImage glyph = Pictures::load("glyph-salir");
    QCOMPARE(glyph.pixel(0, 18), qRgb(204, 204, 204));
    QCOMPARE(glyph.pixel(0, 0), qRgb(204, 204, 204));
}

namespace {
QImage frame(const QImage &strip, int k)
{
    return strip.copy((k - 1) * 320, 0, 320, 240);
}

bool isLiquid(QRgb c)
{
    return qBlue(c) - qRed(c) > 90;
}
} // namespace

void tst_Pictures::framesDifferOnlyInsideTheTank()
{
    const QImage strip = Pictures::load("tank-strip");
    const QImage first = frame(strip, 1);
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
    const QImage strip = Pictures::load("tank-strip");
    int previous = INT_MAX;
    for (int k = 1; k <= 7; ++k) {
        const QImage f = frame(strip, k);
        int liquid = 0;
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
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) {
        QSKIP("the loaded libraries cannot be listed here");
    }
    for (const char *name :
         {"tank-strip", "scale", "geometry", "cap", "glyph-salir", "icon", "about"}) {
        QVERIFY(!Pictures::decode(QLatin1String(name)).isNull());
    }
    QByteArrayList plugins;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        if (line.contains("/imageformats/")) {
            plugins << line.mid(line.lastIndexOf(' ') + 1);
        }
    }
    QVERIFY2(plugins.isEmpty(), plugins.join(", ").constData());
}

void tst_Pictures::stripIsUsedInPlace()
{
    const QString path = QStringLiteral(":/pictures/tank-strip.bmp");
    const QResource resource(path);
    const QImage strip = Pictures::decode(QStringLiteral("tank-strip"));
    QCOMPARE(strip.format(), QImage::Format_Indexed8);
    QVERIFY(strip.constBits() >= resource.data() &&
            strip.constBits() + strip.sizeInBytes() <= resource.data() + resource.size());
    QImageReader reader(path, "bmp");
    const QImage decoded = reader.read();
    QCOMPARE(strip.convertToFormat(QImage::Format_RGB32),
             decoded.convertToFormat(QImage::Format_RGB32));
}

namespace {
// A 3 x 2 BMP of 8 bits, rows top down and padded to 4 bytes, with a palette of `colours`.
QByteArray smallBmp(int colours = 3)
{
    QByteArray b(54, '\0');
    const auto put = [&b](int at, quint32 v, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            b[at + i] = char((v >> (8 * i)) & 0xff);
        }
    };
    const int offset = 54 + 4 * colours;
    b[0] = 'B';
    b[1] = 'M';
    put(10, quint32(offset), 4);
    put(14, 40, 4);
    put(18, 3, 4);
    put(22, quint32(-2), 4);
    put(26, 1, 2);
    put(28, 8, 2);
    put(46, quint32(colours), 4);
    for (int i = 0; i < colours; ++i) {
        b.append(char(10 * i)).append(char(20 * i)).append(char(30 * i)).append('\0');
    }
    b.append(QByteArray("\x00\x01\x02\x7f\x02\x01\x00\x7f", 8));
    return b;
}
} // namespace

void tst_Pictures::bmpInPlace_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("usedInPlace");
    const auto changed = [](int at, QByteArray bytes) {
        QByteArray b = smallBmp();
        b.replace(at, bytes.size(), bytes);
        return b;
    };
    QTest::newRow("top down, 8 bits") << smallBmp() << true;
    QTest::newRow("bottom up") << changed(22, QByteArray("\x02\0\0\0", 4)) << false;
    QTest::newRow("24 bits") << changed(28, QByteArray("\x18\0", 2)) << false;
    QTest::newRow("run-length compressed") << changed(30, QByteArray("\x01\0\0\0", 4)) << false;
    QTest::newRow("not a BMP") << changed(0, "PN") << false;
    QTest::newRow("pixels cut short") << smallBmp().chopped(1) << false;
    QTest::newRow("palette over the pixels") << changed(10, QByteArray("\x36\0\0\0", 4)) << false;
    QTest::newRow("more than 256 colours") << changed(46, QByteArray("\x01\x01\0\0", 4)) << false;
    QTest::newRow("header only") << smallBmp().left(54) << false;
}

// The pixels the in-place reader gives are those of Qt's own BMP decoder; anything it does not
// take is left to that decoder.
void tst_Pictures::bmpInPlace()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, usedInPlace);
    const QImage picture =
        Pictures::bmpInPlace(reinterpret_cast<const uchar *>(file.constData()), file.size());
    QCOMPARE(!picture.isNull(), usedInPlace);
    if (usedInPlace) {
        QCOMPARE(picture.size(), QSize(3, 2));
        QBuffer buffer(&file);
        QImageReader reader(&buffer, "bmp");
        const QImage decoded = reader.read();
        QVERIFY(!decoded.isNull());
        QCOMPARE(picture.convertToFormat(QImage::Format_RGB32),
                 decoded.convertToFormat(QImage::Format_RGB32));
        QCOMPARE(picture.pixel(0, 1), qRgb(60, 40, 20));
    }
}

QTEST_MAIN(tst_Pictures)
#include "tst_pictures.moc"
