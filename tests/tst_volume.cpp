// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbertext.h"
#include "volume.h"

#include <QtTest>

#include <cfenv>
#include <climits>

// Checks the tank calculation against known figures, from its single terms to the text shown for
// the volume. The data slots give diameters and heights in whole centimetres, which m() turns into
// the metres that core::tankVolume() takes. Its V then goes through core::volumeText() or a
// comparison with a tolerance. Two tests stand apart: one fixes the special case of the surface at
// the centre, the other feeds extreme integers and watches the floating-point flags.
class tst_Volume : public QObject
{
    Q_OBJECT
private slots:
    void labelText_data();
    void labelText();
    void workedExamples_data();
    void workedExamples();
    void surfaceThroughCentreIsExactlyHalf();
    void extremeInputsRaiseNoFault_data();
    void extremeInputsRaiseNoFault();
};

namespace {
double m(int cm)
{
    // The cast comes before the division, so 150 gives 1.5; dividing as int would give 1.
    return static_cast<double>(static_cast<long double>(cm) / 100);
}

void compareRelative(long double actual, double expected)
{
    // The expected figures are given to ten decimals: relative 1e-10, or half a unit in the tenth
    // decimal for the tiny volumes.
    const long double tolerance = std::max<long double>(std::fabs(expected) * 1e-10L, 5e-11L);
    QVERIFY2(std::fabs(actual - expected) < tolerance,
             qPrintable(QStringLiteral("V %1, expected %2")
                            .arg(double(actual), 0, 'g', 17)
                            .arg(expected, 0, 'g', 17)));
}
} // namespace

void tst_Volume::labelText_data()
{
    QTest::addColumn<int>("L");
    QTest::addColumn<int>("Dcm");
    QTest::addColumn<int>("Hcm");
    QTest::addColumn<double>("V");
    QTest::addColumn<QString>("text");

    // The cylinder holds pi / 4 = 0.785398 cubic metres and the two ends together pi / 6 =
    // 0.523599, which makes 1.308997, or about 1309 litres.
    QTest::newRow("full tank, theta is pi") << 1 << 100 << 100 << 1308.9968300641 << "1309";
    QTest::newRow("surface through the centre") << 1 << 100 << 50 << 654.4984150321 << "654.5";
    QTest::newRow("one centimetre of liquid") << 1 << 100 << 1 << 1.4853585652 << "1.49";
    QTest::newRow("empty tank") << 1 << 100 << 0 << 0.0 << "";
    QTest::newRow("below the centre") << 3 << 150 << 45 << 1719.3398329085 << "1719.34";
    QTest::newRow("six-decimal pi in the ends") << 1 << 130 << 75 << 1500.0049913237 << "1500";
    QTest::newRow("full pi in the cylinder") << 1 << 140 << 140 << 2976.1351415923 << "2976.14";
    // A full tank of this size would hold about 261.80, so the expected figure fixes that a height
    // beyond the diameter is not cut back to it.
    QTest::newRow("height above the diameter") << 1 << 50 << 100 << 417.6322052544 << "417.63";
    // The sign of L affects the cylinder alone: -392.70 from it and 261.80 from the ends give
    // -130.90.
    QTest::newRow("negative length") << -1 << 100 << 50 << -130.89974836539 << "-130.9";
    // A length of 0 leaves just the ends. Their 0.0021 still gets a text, though it rounds to no
    // hundredths; the 0.0005 of the next row gets an empty one.
    QTest::newRow("rounds to zero hundredths") << 0 << 2 << 1 << 0.0020943947 << ".00";
    QTest::newRow("below a thousandth") << 0 << 1 << 1 << 0.0005235987 << "";
    QTest::newRow("worked example, low level") << 1 << 100 << 10 << 55.5360398650 << "55.54";
    QTest::newRow("worked example, high level")
        << 5 << 200 << 150 << 16171.3300214271 << "16171.33";
}

void tst_Volume::labelText()
{
    QFETCH(int, L);
    QFETCH(int, Dcm);
    QFETCH(int, Hcm);
    QFETCH(double, V);
    QFETCH(QString, text);

    const core::VolumeTerms t = core::tankVolume(L, m(Dcm), m(Hcm));
    QCOMPARE(QString::fromStdString(core::volumeText(t.V, ".")), text);
    compareRelative(t.V, V);
}

void tst_Volume::workedExamples_data()
{
    QTest::addColumn<int>("L");
    QTest::addColumn<int>("Dcm");
    QTest::addColumn<int>("Hcm");
    QTest::addColumn<double>("r");
    QTest::addColumn<double>("w");
    QTest::addColumn<double>("e");
    QTest::addColumn<double>("theta");
    QTest::addColumn<double>("S");
    QTest::addColumn<double>("Vc");

    // With r = 0.5 and a level of 0.1, e is 0.5 - 0.1 = 0.4, w is the root of 0.25 - 0.16 = 0.3,
    // and theta is the arc cosine of 0.4 / 0.5. S is then 0.25 * 0.6435 - 0.4 * 0.3 = 0.0409.
    QTest::newRow("surface below the centre")
        << 1 << 100 << 10 << 0.5 << 0.3 << 0.4 << 0.6435011088 << 0.0408752772 << 0.0146607627;
    QTest::newRow("surface above the centre") << 5 << 200 << 150 << 1.0 << 0.8660254038 << -0.5
                                              << 2.0943951024 << 2.5274078043 << 3.5342910000;
}

void tst_Volume::workedExamples()
{
    QFETCH(int, L);
    QFETCH(int, Dcm);
    QFETCH(int, Hcm);
    QFETCH(double, r);
    QFETCH(double, w);
    QFETCH(double, e);
    QFETCH(double, theta);
    QFETCH(double, S);
    QFETCH(double, Vc);
    const core::VolumeTerms t = core::tankVolume(L, m(Dcm), m(Hcm));
    const std::pair<double, double> terms[] = {{t.r, r},         {t.w, w}, {t.e, e},
                                               {t.theta, theta}, {t.S, S}, {t.Vc, Vc}};
    for (const auto &[actual, expected] : terms) {
        QVERIFY2(
            std::fabs(actual - expected) < 5e-10,
            qPrintable(QStringLiteral("%1 instead of %2").arg(actual, 0, 'g', 12).arg(expected)));
    }
}

void tst_Volume::surfaceThroughCentreIsExactlyHalf()
{
    // With the surface through the centre the cross-section is half the circle, computed with the
    // full-precision pi; it agrees with the arc formula taken at theta = pi / 2.
    const core::VolumeTerms t = core::tankVolume(1, 1.0, 0.5);
    QCOMPARE(t.e, 0.0);
    // Theta is reported as 0 here, not pi / 2, so S cannot be worked out again from theta at this
    // level.
    QCOMPARE(t.theta, 0.0);
    QCOMPARE(t.S, static_cast<double>(3.141592653589793238462643383279502884L * 0.25L / 2));
}

void tst_Volume::extremeInputsRaiseNoFault_data()
{
    QTest::addColumn<int>("L");
    QTest::addColumn<int>("Dcm");
    QTest::addColumn<int>("Hcm");
    QTest::newRow("largest everything") << INT_MAX << INT_MAX << INT_MAX;
    QTest::newRow("smallest everything") << INT_MIN << INT_MIN << INT_MIN;
    QTest::newRow("largest tank, half full") << INT_MAX << INT_MAX << INT_MAX / 2;
    QTest::newRow("height far below the tank") << INT_MAX << INT_MAX << INT_MIN;
    QTest::newRow("zero diameter, huge height") << 1 << 0 << INT_MAX;
    QTest::newRow("negative diameter") << 1 << -5 << 100;
}

void tst_Volume::extremeInputsRaiseNoFault()
{
    QFETCH(int, L);
    QFETCH(int, Dcm);
    QFETCH(int, Hcm);
    // The flags stay set until cleared, so they are wiped just before the conversions and the
    // calculation under test.
    std::feclearexcept(FE_ALL_EXCEPT);
    const core::VolumeTerms t = core::tankVolume(L, m(Dcm), m(Hcm));
    QVERIFY(!std::fetestexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW));
    QVERIFY(std::isfinite(t.V));
    // V has a wider type than double, so a finite V could still become infinite when narrowed.
    QVERIFY(std::isfinite(static_cast<double>(t.V)));
    // An empty text is allowed for volumes below a thousandth in size and no others.
    QVERIFY(!core::volumeText(t.V, ".").empty() || std::fabs(t.V) < 0.001L);
}

QTEST_APPLESS_MAIN(tst_Volume)
#include "tst_volume.moc"
