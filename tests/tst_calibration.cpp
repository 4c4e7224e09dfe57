// SPDX-License-Identifier: GPL-3.0-or-later
#include "calibration.h"
#include "measurements.h"
#include "tank.h"

#include <QTest>

#include <cmath>
#include <functional>
#include <numbers>
#include <random>

using core::Heads;

namespace {

// The oracle: the liquid in a tank by adaptive Simpson's rule along its axis over a disc's
// segment, each head's profile from its textbook construction. It shares nothing with the
// engine's closed forms or its Gauss-Legendre rule.
struct OracleTank
{
    // Both in metres. Positions along the axis run from 0 at the left junction to L at the right
    // one, so the heads lie at negative x and beyond L.
    double L, D;
    Heads heads;
    double depth = 0; // elliptical heads' own; the others' follow from their shape
    double slope = 0; // percent
    double dip = -1;  // from the left junction; -1 the middle
};

// Returns how far a head reaches out from its junction, and hands back the crown and knuckle
// radii, which stay 0 for the shapes that have none. The knuckled shapes leave the switch by break
// and share the formula at the end.
double headDepthOf(const OracleTank &t, double &crown, double &knuckle)
{
    const double R = t.D / 2;
    crown = knuckle = 0;
    switch (t.heads) {
    case Heads::Hemispherical:
        return R;
    case Heads::Flat:
        return 0;
    case Heads::Elliptical:
        return t.depth;
    case Heads::Klopper:
        crown = t.D;
        knuckle = 0.1 * t.D;
        break;
    case Heads::Korbbogen:
        crown = 0.8 * t.D;
        knuckle = 0.154 * t.D;
        break;
    default:
        break;
    }
    // The centres of the crown and the knuckle lie crown - knuckle apart, and R - knuckle apart
    // square to the axis; Pythagoras gives the rest along it. For a Klopper head with D = 1.9: 1.9
    // - sqrt(1.71² - 0.76²), about 0.368 m.
    return crown - std::sqrt((crown - knuckle) * (crown - knuckle) - (R - knuckle) * (R - knuckle));
}

// The radius of the head's cross-section at u metres out from its junction: R at u = 0 and, except
// for flat heads, falling to 0 at the tip.
double profile(const OracleTank &t, double u)
{
    const double R = t.D / 2;
    double crown = 0, knuckle = 0;
    const double a = headDepthOf(t, crown, knuckle);
    // (L + a) - L can round to slightly more than a, and the hemisphere's square root below would
    // then take a negative number and give NaN.
    u = std::clamp(u, 0.0, a);
    switch (t.heads) {
    case Heads::Hemispherical:
        return std::sqrt(R * R - u * u);
    case Heads::Elliptical:
        return R * std::sqrt(std::max(0.0, 1 - (u / a) * (u / a)));
    case Heads::Klopper:
    case Heads::Korbbogen: {
        // The knuckle's circle and the crown's sphere touch on the line through their centres.
        const double tangent = (crown - a) * knuckle / (crown - knuckle);
        if (u <= tangent) {
            return R - knuckle + std::sqrt(knuckle * knuckle - u * u);
        }
        // The crown's centre, on the axis and on the cylinder's side of the junction, hence
        // negative: about 0.368 - 1.9 = -1.532 for D = 1.9.
        const double c = a - crown;
        return std::sqrt(std::max(0.0, crown * crown - (u - c) * (u - c)));
    }
    default:
        return R;
    }
}

// The wet area of a disc of radius r whose liquid stands z above its centre; z is negative below
// it.
double segmentArea(double r, double z)
{
    // At the tip of a head r is 0. Either this test or the next then returns 0, so the division by
    // r below is not reached.
    if (z <= -r) {
        return 0;
    }
    if (z >= r) {
        return std::numbers::pi * r * r;
    }
    // It runs from 0 when empty to 2π when full. At z = 0 it is π and the area is half the disc,
    // r² * π / 2.
    const double theta = 2 * std::acos(-z / r); // the angle the wet arc subtends
    return r * r / 2 * (theta - std::sin(theta));
}

// Integrates f over a to b, halving the interval until two half-estimates agree with the whole
// one. The values at the ends and the middle come from the caller, so each call evaluates f just
// twice.
double simpson(const std::function<double(double)> &f, double a, double b, double fa, double fm,
               double fb, double whole, double tolerance, int depth)
{
    const double m = (a + b) / 2, lm = (a + m) / 2, rm = (m + b) / 2;
    const double flm = f(lm), frm = f(rm);
    const double left = (m - a) / 6 * (fa + 4 * flm + fm),
                 right = (b - m) / 6 * (fm + 4 * frm + fb);
    // Halving the step divides the error of Simpson's rule by about 16, so the two estimates
    // differ by about 15 times the error left in the finer one. The depth limit ends the recursion
    // where f is too steep to meet the tolerance, as it can be near the tip of a round head.
    if (depth <= 0 || std::fabs(left + right - whole) <= 15 * tolerance) {
        // The same factor of 15 serves to add the estimated remaining error back in.
        return left + right + (left + right - whole) / 15;
    }
    // Each half gets half the tolerance, so the errors of the pieces still add up to no more than
    // about what was asked for.
    return simpson(f, a, m, fa, flm, fm, left, tolerance / 2, depth - 1) +
           simpson(f, m, b, fm, frm, fb, right, tolerance / 2, depth - 1);
}

double integral(const std::function<double(double)> &f, double a, double b)
{
    // Flat heads have no depth, so their integral from -a to 0 covers nothing and ends here.
    if (b <= a) {
        return 0;
    }
    const double fa = f(a), fb = f(b), fm = f((a + b) / 2);
    // With areas in square metres over lengths in metres, the tolerance is in cubic metres: 1e-11
    // is a hundred-millionth of a litre, far below the 1e-8 by which the oracle is compared with
    // the engine.
    return simpson(f, a, b, fa, fm, fb, (b - a) / 6 * (fa + 4 * fm + fb), 1e-11, 40);
}

// Cubic metres when the dipstick, standing on the bottom line at the dip point, reads h metres.
double oracleVolume(const OracleTank &t, double h)
{
    double crown = 0, knuckle = 0;
    const double a = headDepthOf(t, crown, knuckle), R = t.D / 2;
    // A slope in percent is a tangent: 1.5 gives atan(0.015). A positive one raises the axis
    // towards the right, so the liquid is shallower there.
    const double angle = std::atan(t.slope / 100);
    const double s = t.dip < 0 ? t.L / 2 : t.dip;
    // The surface's height above the axis, measured square to it, at x along the axis.
    const double level = s * std::sin(angle) - R * std::cos(angle) + h;
    const auto wet = [&](double x) {
        // Outside the cylinder the distance from the nearer junction picks the radius in the head;
        // between the junctions the radius is R throughout.
        const double r = x < 0 ? profile(t, -x) : x > t.L ? profile(t, x - t.L) : R;
        // The axis has risen x * sin(angle) by this section, and the section itself leans by the
        // angle, so the vertical height left over is divided by the cosine to lie in its plane. In
        // a level tank read at h = R this is 0, half of each disc.
        return segmentArea(r, (level - x * std::sin(angle)) / std::cos(angle));
    };
    // Split at the junctions because the radius changes formula there; one integral across them
    // would need far more halvings to settle.
    return integral(wet, -a, 0) + integral(wet, 0, t.L) + integral(wet, t.L, t.L + a);
}

// Inverts oracleVolume by bisection, which works because the volume does not fall as h rises. A
// volume above what the tank holds at top ends up at top.
double oracleHeight(const OracleTank &t, double volume, double top)
{
    double lo = 0, hi = top;
    // Sixty halvings shrink a range of two metres to under 1e-17 m, finer than a double can tell
    // apart at ordinary heights.
    for (int i = 0; i < 60; ++i) {
        const double mid = (lo + hi) / 2;
        (oracleVolume(t, mid) < volume ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
}

// A fill in steps of `step` litres, each read to the millimetre after an error of `spread`
// metres; `late` litres were in the tank before the meter began.
std::vector<core::Measurement> fill(const OracleTank &t, double step, double spread, unsigned seed,
                                    double late = 0)
{
    // The engine's tank is built for its reading range alone; the heights and volumes of the
    // simulated fill come from the oracle.
    core::Tank engine{.length = t.L,
                      .diameter = t.D,
                      .heads = t.heads,
                      .depth = t.heads == Heads::Elliptical ? t.depth : -1,
                      .slope = t.slope,
                      .dipPoint = t.dip};
    const double top = double(core::readingRange(engine));
    const double full = oracleVolume(t, top) * 1000;
    // A fixed seed repeats the same errors from run to run, though normal_distribution may draw
    // different ones with another standard library.
    std::mt19937 random(seed);
    std::normal_distribution<double> error(0, spread);
    std::vector<core::Measurement> m;
    // The loop variable is what the meter shows; the tank holds that plus late. With a step of 200
    // and 180 late, the first reading says 200 while 380 litres are inside. It stops short of
    // full, where more litres would no longer raise the level.
    for (double litres = step; litres + late < full; litres += step) {
        const double h = oracleHeight(t, (litres + late) / 1000, top) + error(random);
        // Metres become centimetres with one decimal: 0.1234 m rounds to 123 mm and is stored as
        // 12.3. The top is rounded down to the millimetre, so no reading exceeds the range.
        const double read = std::clamp(std::round(h * 1000) / 10, 0.0, std::floor(top * 1000) / 10);
        // Equal readings are kept and lower ones dropped, so the litres of neighbouring entries
        // can lie more than one step apart.
        if (!m.empty() && read < double(m.back().heightCm)) {
            continue; // a reader would see that the liquid cannot fall, and read again
        }
        m.push_back({litres, read, std::int64_t(m.size() + 2)});
    }
    return m;
}

} // namespace

// The oracle is checked against the engine first, because the calibration tests after it take
// their readings from the oracle: if that one fails, look there before the fit.
class tst_Calibration : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds the rows of a test by its name plus _data and runs the test once for each row,
    // so the two must be renamed together.
    void oracleAgreesWithTheEngine_data();
    void oracleAgreesWithTheEngine();
    void findsTheTankFromAFill_data();
    void findsTheTankFromAFill();
    void fitsNoWorseThanTheTrueTank();
    void findsNoInitialVolumeWhereNoneWas();
    void namesAMisreading();
    void leavesOutWhatWasPouredIntoAFullTank();
    void saysWhatTheReadingsCannotTell();
    void readsMeasurementFiles_data();
    void readsMeasurementFiles();
    void refusesMeasurementFiles_data();
    void refusesMeasurementFiles();
};

// Lets a QVariant carry the type, which is how the tables pass a tank to QFETCH. It has to stand
// at global scope, ahead of the first use as a column.
Q_DECLARE_METATYPE(OracleTank)

void tst_Calibration::oracleAgreesWithTheEngine_data()
{
    QTest::addColumn<OracleTank>("tank");
    // The fields go by position: length, diameter, heads, depth, slope, dip point. The depth of 0
    // is a placeholder, since only elliptical heads read it.
    QTest::newRow("Klöpper tilted 1.5 %") << OracleTank{3.05, 1.9, Heads::Klopper, 0, 1.5, 2.5};
    QTest::newRow("Korbbogen level") << OracleTank{2, 1.2, Heads::Korbbogen};
    QTest::newRow("elliptical tilted -2 %") << OracleTank{4, 1.5, Heads::Elliptical, 0.3, -2, 0.4};
    QTest::newRow("hemispherical") << OracleTank{1, 1.4, Heads::Hemispherical};
}

void tst_Calibration::oracleAgreesWithTheEngine()
{
    QFETCH(OracleTank, tank);
    const core::Tank engine{.length = tank.L,
                            .diameter = tank.D,
                            .heads = tank.heads,
                            .depth = tank.heads == Heads::Elliptical ? tank.depth : -1,
                            .slope = tank.slope,
                            .dipPoint = tank.dip};
    // Heights below, at and above the axis, as shares of the diameter: 0.37 of 1.9 m is 0.703 m.
    for (const double share : {0.1, 0.37, 0.5, 0.81}) {
        const double h = share * tank.D;
        const double oracle = oracleVolume(tank, h);
        // The 1 keeps the bound from vanishing for small volumes and the oracle's share scales it
        // for large ones: at 1 m³ the two may differ by 2e-8 m³, a fiftieth of a millilitre.
        QVERIFY2(std::fabs(double(core::volumeAt(engine, h)) - oracle) < 1e-8 * (1 + oracle),
                 qPrintable(QString::number(h)));
    }
}

void tst_Calibration::findsTheTankFromAFill_data()
{
    QTest::addColumn<OracleTank>("tank");
    QTest::addColumn<double>("step");
    QTest::addColumn<double>("late");    // litres before the meter started
    QTest::addColumn<bool>("giveSlope"); // the slope as known, besides the heads and dip point
    QTest::addColumn<bool>("giveDip");
    // Length, diameter (metres) and slope (percent) within these of the true ones.
    QTest::addColumn<double>("lengthWithin");
    QTest::addColumn<double>("diameterWithin");
    QTest::addColumn<double>("slopeWithin");

    QTest::newRow("Klöpper tilted 1.5 %, read near its high end")
        << OracleTank{3.05, 1.9, Heads::Klopper, 0, 1.5, 2.5} << 250.0 << 0.0 << false << true
        << 0.03 << 0.008 << 0.25;
    QTest::newRow("Klöpper tilted -2 %, read near its left end")
        << OracleTank{4.2, 2.1, Heads::Klopper, 0, -2, 0.6} << 250.0 << 0.0 << false << true << 0.03
        << 0.008 << 0.25;
    // The dip point may stay unknown here, because a level tank reads the same anywhere along its
    // length. The slope is given, so its bound is 0.
    QTest::newRow("hemispherical, level and said so")
        << OracleTank{2, 1.2, Heads::Hemispherical} << 100.0 << 0.0 << true << false << 0.03
        << 0.008 << 0.0;
    QTest::newRow("flat heads tilted 3 %") << OracleTank{2.5, 1.0, Heads::Flat, 0, 3, 0.5} << 50.0
                                           << 0.0 << false << true << 0.03 << 0.008 << 0.25;
    QTest::newRow("Korbbogen level, the meter started late")
        << OracleTank{3, 1.6, Heads::Korbbogen} << 200.0 << 180.0 << true << false << 0.03 << 0.008
        << 0.0;
}

void tst_Calibration::findsTheTankFromAFill()
{
    QFETCH(OracleTank, tank);
    QFETCH(double, step);
    QFETCH(double, late);
    QFETCH(bool, giveSlope);
    QFETCH(bool, giveDip);
    QFETCH(double, lengthWithin);
    QFETCH(double, diameterWithin);
    QFETCH(double, slopeWithin);
    const std::vector<core::Measurement> m = fill(tank, step, 0.001, 20270104, late);
    core::CalibrationProblem problem{.heads = tank.heads};
    if (giveSlope) {
        problem.slope = tank.slope;
    }
    if (giveDip) {
        problem.dipPoint = tank.dip;
    }
    // The initial volume is asked for just in the rows that have one; then each meter figure lies
    // below the tank's content by the same unknown amount.
    problem.initial = late > 0;
    const core::Calibration c = core::calibrate(problem, m);
    QCOMPARE(int(c.outcome), int(core::FitOutcome::Settled));
    // Both limits must hold: the fixed one stops a large uncertainty from excusing a poor fit, the
    // other an uncertainty that claims too much. A length of 3.07 for 3.05 with an uncertainty of
    // 0.004 is within 0.03, yet fails as 0.02 exceeds 0.016. The 1e-9 allows for rounding when the
    // uncertainty is 0.
    const auto near = [](long double found, double truth, double within, long double u) {
        const double off = std::fabs(double(found) - truth);
        // Within the bounds, and within what the fit's own uncertainty allows.
        return off <= within && off <= 4 * double(u) + 1e-9;
    };
    for (const core::FittedMeasure &f : c.measures) {
        QString what = QString::number(int(f.what)) + ": " + QString::number(double(f.value)) +
                       " ± " + QString::number(double(f.uncertainty));
        switch (f.what) {
        case core::Unknown::Length:
            QVERIFY2(near(f.value, tank.L, lengthWithin, f.uncertainty), qPrintable(what));
            break;
        case core::Unknown::Diameter:
            QVERIFY2(near(f.value, tank.D, diameterWithin, f.uncertainty), qPrintable(what));
            break;
        case core::Unknown::Slope:
            QVERIFY2(near(f.value, tank.slope, slopeWithin, f.uncertainty), qPrintable(what));
            break;
        case core::Unknown::Initial:
            // In litres, within a tenth of the truth: 18 either way for the 180 in the table.
            QVERIFY2(near(f.value, late, 0.1 * late, f.uncertainty), qPrintable(what));
            break;
        default:
            break;
        }
    }
    // Read to the millimetre with a millimetre's error: the residuals show that scatter.
    QVERIFY2(c.rmsCm > 0.05 && c.rmsCm < 0.2, qPrintable(QString::number(double(c.rmsCm))));
    QCOMPARE(c.residuals.size(), m.size());
}

// Whatever the readings' errors, the tank found explains them at least as well as the true tank
// does, and holds all that was poured: a fit that stalls where the last litres lie above the
// tank's top (its capacity 9983 litres for 10000 poured) fails here.
void tst_Calibration::fitsNoWorseThanTheTrueTank()
{
    const OracleTank truth{3.05, 1.9, Heads::Klopper, 0, 1.5, 2.5};
    for (unsigned seed = 1; seed <= 8; ++seed) {
        const std::vector<core::Measurement> m = fill(truth, 250, 0.001, seed);
        const core::Calibration c = core::calibrate({.heads = Heads::Klopper, .dipPoint = 2.5L}, m);
        // With each measure given, the tank is the true one, and its rms is the yardstick for the
        // free fit to the same readings.
        const core::Calibration given = core::calibrate({.heads = Heads::Klopper,
                                                         .length = 3.05L,
                                                         .diameter = 1.9L,
                                                         .slope = 1.5L,
                                                         .dipPoint = 2.5L},
                                                        m);
        QCOMPARE(int(c.outcome), int(core::FitOutcome::Settled));
        QCOMPARE(int(given.outcome), int(core::FitOutcome::Settled));
        // The small factor leaves room for a search that stops a hair short of the minimum.
        QVERIFY2(c.rmsCm <= given.rmsCm * (1 + 1e-6L),
                 qPrintable(QString("seed %1: %2 cm against the true tank's %3 cm")
                                .arg(seed)
                                .arg(double(c.rmsCm))
                                .arg(double(given.rmsCm))));
        // The capacity is in cubic metres and the readings in litres, hence the 1000.
        QVERIFY(core::capacity(c.tank) * 1000 >= m.back().litres);
    }
}

// The initial volume asked for and none there: it rests at its bound of nought, and the others
// settle (they crept along that bound for 60 steps).
void tst_Calibration::findsNoInitialVolumeWhereNoneWas()
{
    const OracleTank truth{3.05, 1.9, Heads::Klopper, 0, 1.5, 2.5};
    const core::Calibration c = core::calibrate(
        {.heads = Heads::Klopper, .dipPoint = 2.5L, .initial = true}, fill(truth, 250, 0.001, 5));
    QCOMPARE(int(c.outcome), int(core::FitOutcome::Settled));
    QCOMPARE(int(c.measures.back().what), int(core::Unknown::Initial));
    // The extra litre is slack for an uncertainty that comes out close to 0.
    QVERIFY(c.measures.back().value <= 3 * c.measures.back().uncertainty + 1);
    QVERIFY(std::fabs(double(c.tank.length) - 3.05) <= 0.03);
}

void tst_Calibration::namesAMisreading()
{
    const OracleTank tank{3.05, 1.9, Heads::Klopper, 0, 1.5, 2.5};
    std::vector<core::Measurement> m = fill(tank, 250, 0.001, 7);
    // A reading from the middle has neighbours on both sides to contradict it. There 250 litres
    // raise the level by between 3 and 5 cm, so even 2 cm too many leaves the heights rising.
    const std::size_t wrong = m.size() / 2;
    m[wrong].heightCm += 2; // a figure misread: 2 cm too many
    const core::Calibration c = core::calibrate({.heads = Heads::Klopper, .dipPoint = 2.5L}, m);
    QCOMPARE(int(c.outcome), int(core::FitOutcome::Settled));
    for (std::size_t i = 0; i < m.size(); ++i) {
        // Checks both ways: the misread line must be flagged, and none of the others may be, even
        // though the bad one pulls the fit.
        QVERIFY2(c.residuals[i].standsOut == (i == wrong),
                 qPrintable(QString("%1: %2 cm").arg(i).arg(double(c.residuals[i].cm))));
    }
    // Positive because the reading is too high, and allowed to be under 2 because the fit gives
    // way a little towards it.
    QVERIFY(c.residuals[wrong].cm > 1.5);
}

// Litres poured on once the tank was full, its reading stuck at the top: left out, and the tank
// found as from the fill alone (the readings made the fit fail, said undetermined).
void tst_Calibration::leavesOutWhatWasPouredIntoAFullTank()
{
    const OracleTank truth{3.05, 1.9, Heads::Klopper, 0, 1.5, 2.5};
    const std::vector<core::Measurement> filled = fill(truth, 250, 0.001, 4);
    std::vector<core::Measurement> over = filled;
    // 190 cm is the full diameter of 1.9 m, while the litres go on past what the tank holds.
    over.push_back({10250, 190, 42});
    over.push_back({10500, 190, 43});
    const core::CalibrationProblem problem{.heads = Heads::Klopper, .dipPoint = 2.5L};
    const core::Calibration c = core::calibrate(problem, over);
    QCOMPARE(int(c.outcome), int(core::FitOutcome::Settled));
    // Readings left out of the fit still get a residual, so indices into the two lists keep
    // matching.
    QCOMPARE(c.residuals.size(), over.size());
    QVERIFY(c.residuals.back().afterFull && c.residuals[over.size() - 2].afterFull);
    QVERIFY(!c.residuals[over.size() - 3].afterFull);
    // QCOMPARE allows doubles a relative difference of about 1e-12, so the extra readings must
    // have no weight at all, not merely a small one.
    QCOMPARE(double(c.tank.length), double(core::calibrate(problem, filled).tank.length));
}

void tst_Calibration::saysWhatTheReadingsCannotTell()
{
    // The slope and the dip point both unknown: a tilt read at one point looks like another
    // read elsewhere, and the fit says which measure it cannot find.
    const OracleTank tilted{3.05, 1.9, Heads::Klopper, 0, 1.5, 2.5};
    // The dip point acts only through s * sin(angle): at 1.5 % moving it by a metre shifts the
    // readings by 1.5 cm, which other changes to the tank can largely imitate.
    const core::Calibration c =
        core::calibrate({.heads = Heads::Klopper}, fill(tilted, 250, 0.001, 3));
    QCOMPARE(int(c.outcome), int(core::FitOutcome::Undetermined));
    QCOMPARE(int(c.undetermined), int(core::Unknown::DipPoint));
}

void tst_Calibration::readsMeasurementFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // The decimal separator of the user's locale, not the character between cells, which the file
    // itself shows.
    QTest::addColumn<QString>("separator");
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("lastLitres");
    QTest::addColumn<double>("lastHeight");
    QTest::newRow("the programs' own")
        << QByteArray("litros,altura_cm\n250,12.3\n500,20.5\n") << "," << 2 << 500.0 << 20.5;
    QTest::newRow("a Spanish spreadsheet: semicolons, decimal commas, CRLF and a BOM")
        << QByteArray("\xEF\xBB\xBFN.\xC2\xBA;Litros;Altura_cm\r\n1;250,5;12,3\r\n2;500;20\r\n")
        << "," << 2 << 500.0 << 20.0;
    QTest::newRow("full stops where the locale writes commas")
        << QByteArray("altura_cm;litros\n12.3;250.5\n\n20.1;500\n") << "," << 2 << 500.0 << 20.1;
    QTest::newRow("a Spanish spreadsheet's commas, its decimal commas quoted")
        << QByteArray("Litros,Altura_cm\r\n250,\"12,3\"\r\n\"500,5\",20\r\n") << "," << 2 << 500.5
        << 20.0;
    QTest::newRow("cells left empty after the columns")
        << QByteArray("litros,altura_cm,,\n250,12,,\n") << "." << 1 << 250.0 << 12.0;
    QTest::newRow("tabs, quoted cells and other columns")
        << QByteArray("fecha\t\"litros\"\taltura_cm\n\"1/3\"\t\"250\"\t12\n") << "." << 1 << 250.0
        << 12.0;
    // Heights may repeat, unlike litres: several pours can pass before the dipstick shows
    // anything.
    QTest::newRow("the reading still at the zero")
        << QByteArray("litros,altura_cm\n10,0\n20,0\n30,0.4\n") << "." << 3 << 30.0 << 0.4;
}

void tst_Calibration::readsMeasurementFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, separator);
    QFETCH(int, count);
    QFETCH(double, lastLitres);
    QFETCH(double, lastHeight);
    const core::MeasurementReading r =
        core::readMeasurements(bytes.toStdString(), separator.toStdString());
    // The conditional keeps the message from dereferencing an empty problem when the reading
    // succeeded.
    QVERIFY2(!r.problem, r.problem ? r.problem->text.c_str() : "");
    QCOMPARE(int(r.measurements.size()), count);
    QCOMPARE(double(r.measurements.back().litres), lastLitres);
    QCOMPARE(double(r.measurements.back().heightCm), lastHeight);
}

void tst_Calibration::refusesMeasurementFiles_data()
{
    using F = core::MeasurementFault;
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("column");
    const QByteArray head("litros;altura_cm\n");
    // The length is given because a plain C string would end at the NUL; the 20 bytes run up to
    // and include it.
    QTest::newRow("a binary file")
        << QByteArray("litros,altura_cm\n1,\0\x01\x02", 20) << int(F::NotText) << 0 << "";
    QTest::newRow("not UTF-8") << QByteArray("litros,altura_cm\n1,2\xff\n") << int(F::NotText) << 0
                               << "";
    QTest::newRow("too large") << QByteArray(core::kMostMeasurementBytes + 1, 'x')
                               << int(F::TooLarge) << 0 << "";
    // One reading more than allowed, with litres and heights both rising so that neither order
    // rule is broken.
    QByteArray many = head;
    for (int i = 1; i <= core::kMostMeasurements + 1; ++i) {
        many += QByteArray::number(i) + ";" + QByteArray::number(i) + "\n";
    }
    QTest::newRow("too many readings") << many << int(F::TooMany) << 1002 << "";
    QTest::newRow("a line of a megabyte")
        << head + QByteArray(900000, '1') << int(F::LineTooLong) << 2 << "";
    QTest::newRow("no litres column")
        << QByteArray("volumen;altura_cm\n1;2\n") << int(F::NoColumns) << 1 << "litros";
    QTest::newRow("no height column")
        << QByteArray("litros;altura\n1;2\n") << int(F::NoColumns) << 1 << "altura_cm";
    QTest::newRow("an empty file") << QByteArray() << int(F::NoColumns) << 1 << "litros";
    // The comma already separates cells here, so 250,10,5 makes three cells under two columns. It
    // is refused rather than read as 10; only empty extra cells pass, as in the accepted files.
    QTest::newRow("a decimal comma among commas")
        << QByteArray("litros,altura_cm\n250,10,5\n") << int(F::ExtraCells) << 2 << "";
    // The literal is split because a hex escape takes in all the hex digits that follow: \x02 and
    // 2 written together would be one character.
    QTest::newRow("a control character") << head + "250;1\x02"
                                                   "2\n"
                                         << int(F::NotText) << 0 << "";
    QTest::newRow("an empty cell") << head + "250;12\n500;\n"
                                   << int(F::EmptyCell) << 3 << "altura_cm";
    QTest::newRow("a line too short") << head + "250\n" << int(F::EmptyCell) << 2 << "altura_cm";
    QTest::newRow("a word") << head + "doscientos;12\n" << int(F::NotANumber) << 2 << "litros";
    QTest::newRow("NaN") << head + "250;nan\n" << int(F::NotANumber) << 2 << "altura_cm";
    QTest::newRow("an exponent") << head + "2.5e2;12\n" << int(F::NotANumber) << 2 << "litros";
    QTest::newRow("thousands grouped") << head + "1.250,5;12\n"
                                       << int(F::NotANumber) << 2 << "litros";
    QTest::newRow("negative") << head + "250;-1\n" << int(F::Negative) << 2 << "altura_cm";
    // A 1 with 330 zeros, above the largest double of about 1.8e308.
    QTest::newRow("litres beyond any tank") << head + "1" + QByteArray(330, '0') + ";1\n"
                                            << int(F::Unbounded) << 2 << "litros";
    // Equal litres count as falling: each reading must follow a further pour.
    QTest::newRow("litres that fall") << head + "250;12\n250;13\n"
                                      << int(F::LitresFall) << 3 << "litros";
    QTest::newRow("a reading that falls") << head + "250;12\n\n500;11,9\n"
                                          << int(F::ReadingFalls) << 4 << "altura_cm";
}

void tst_Calibration::refusesMeasurementFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, fault);
    QFETCH(int, line);
    QFETCH(QString, column);
    // The view carries its length, so bytes after a NUL are not lost on the way in.
    const core::MeasurementReading r =
        core::readMeasurements(std::string_view(bytes.constData(), std::size_t(bytes.size())), ",");
    // QVERIFY returns from the test on failure, so the lines below can dereference the problem.
    QVERIFY(r.problem);
    QCOMPARE(int(r.problem->fault), fault);
    QCOMPARE(int(r.problem->line), line);
    QCOMPARE(QString::fromStdString(r.problem->column), column);
}

// Provides a main without an application object, as nothing here needs an event loop or windows.
// The moc include after it is needed because the Q_OBJECT class is defined in a source file.
QTEST_APPLESS_MAIN(tst_Calibration)
#include "tst_calibration.moc"
