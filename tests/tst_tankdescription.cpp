// SPDX-License-Identifier: GPL-3.0-or-later
#include "tankdescription.h"

#include <QTest>

#include <cmath>
#include <limits>

using core::Fault;
using core::Field;
using core::Heads;
using core::TankDescription;
using core::Typed;

// Feeds typed tank descriptions to core::check and compares the problems it reports, or the tank
// it returns, with expected ones. The _data slots fill tables that Qt Test runs row by row through
// the slot of the same name. A description gives its length in metres and its diameter, depth and
// step in centimetres, while the checked tank is in metres throughout. The metatype declaration
// lets a description travel through a table column to QFETCH.
Q_DECLARE_METATYPE(TankDescription)

namespace {
// Fills the integer beside the value. windowsOwnTank_data relies on the difference from decimal():
// lengths built here can make a capsule, one of 3.5 cannot.
Typed whole(std::int32_t n)
{
    return {static_cast<long double>(n), n};
}

// Leaves the integer empty whatever the value, so decimal(2) and whole(2) are different inputs.
Typed decimal(long double v)
{
    return {v, std::nullopt};
}

const Typed kNotANumber{std::numeric_limits<long double>::quiet_NaN(), std::nullopt};
} // namespace

// The one check of a described tank: which problem stands at which field, in the fields' order,
// and the tank made of what passes.
class tst_TankDescription : public QObject
{
    Q_OBJECT
private slots:
    void problems_data();
    void problems();
    void everyFieldAtFaultInOrder();
    void theTankAsWholeOnlyOnceEveryFieldIsRight();
    void acceptedTank();
    void windowsOwnTank_data();
    void windowsOwnTank();
    void shownDepth();
};

// The rows of faults expect exactly one problem, so a row's changes must not upset a second rule.
// The base is 2 m long and 100 cm across, which makes the radius 50 cm.
void tst_TankDescription::problems_data()
{
    QTest::addColumn<TankDescription>("tank");
    QTest::addColumn<int>("field"); // -1: accepted
    QTest::addColumn<int>("fault");
    const TankDescription base{.length = whole(2), .diameter = whole(100)};
    // Works on a copy, so that no row's change leaks into the next.
    const auto with = [&](auto change) {
        TankDescription d = base;
        change(d);
        return d;
    };
    // Field and fault go in as ints because the columns are ints, which leaves -1 free for an
    // accepted tank.
    const auto row = [](const char *name, const TankDescription &d, Field f, Fault fault) {
        QTest::newRow(name) << d << int(f) << int(fault);
    };
    QTest::newRow("a plain tank") << base << -1 << -1;
    row("no length", with([](auto &d) { d.length.reset(); }), Field::Length, Fault::Missing);
    row("a length that is no number", with([](auto &d) { d.length = kNotANumber; }), Field::Length,
        Fault::NotANumber);
    row("a negative length", with([](auto &d) { d.length = decimal(-0.01L); }), Field::Length,
        Fault::OutOfRange);
    row("a diameter of 0", with([](auto &d) { d.diameter = whole(0); }), Field::Diameter,
        Fault::OutOfRange);
    row("a cone without its depth", with([](auto &d) { d.heads = Heads::Conical; }), Field::Depth,
        Fault::Missing);
    row("a depth for Klöpper heads", with([](auto &d) {
            d.heads = Heads::Klopper;
            d.depth = whole(20);
        }),
        Field::Depth, Fault::NotTaken);
    row("a cap deeper than the radius", with([](auto &d) {
            d.heads = Heads::SphericalCap;
            d.depth = decimal(50.01L);
        }),
        Field::Depth, Fault::OutOfRange);
    QTest::newRow("a cap as deep as the radius") << with([](auto &d) {
        d.heads = Heads::SphericalCap;
        d.depth = whole(50);
    }) << -1 << -1;
    row("a slope beyond 10 %", with([](auto &d) { d.slope = decimal(10.001L); }), Field::Slope,
        Fault::OutOfRange);
    QTest::newRow("a slope of -10 %") << with([](auto &d) { d.slope = whole(-10); }) << -1 << -1;
    row("a dip point past the length", with([](auto &d) { d.dipPoint = decimal(2.01L); }),
        Field::DipPoint, Fault::OutOfRange);
    row("a step below a hundredth", with([](auto &d) { d.step = decimal(0.009L); }), Field::Step,
        Fault::OutOfRange);
    // 0.015 is 1.5 hundredths: above the smallest step, so it is the rounding and not the range
    // that refuses it.
    row("a step between hundredths", with([](auto &d) { d.step = decimal(0.015L); }), Field::Step,
        Fault::NotHundredths);
    // In hundredths this is 1234567890101.5. A tolerance that grew with the value would swallow
    // the half.
    row("a large step between hundredths",
        with([](auto &d) { d.step = decimal(12345678901.015L); }), Field::Step,
        Fault::NotHundredths);
    // 0.07 times 100 need not come out as exactly 7, so the check has to allow for rounding here
    // and still refuse 0.015.
    QTest::newRow("a step of 0.07, inexact in binary")
        << with([](auto &d) { d.step = decimal(0.07L); }) << -1 << -1;
    // Each field is right by itself. Only together do they leave no volume, since flat heads add
    // none to a cylinder of length 0.
    row("no length and flat heads", with([](auto &d) {
            d.length = whole(0);
            d.heads = Heads::Flat;
        }),
        Field::Length, Fault::HoldsNothing);
    // 10^13 m by 1 m holds 7.9 × 10^15 litres: more than is computed to the cent, and no "must
    // be above 0" about it; 10^12 m holds 7.9 × 10^14.
    row("a length of ten million million metres", with([](auto &d) { d.length = decimal(1e13L); }),
        Field::Diameter, Fault::TooLarge);
    QTest::newRow("a length of a million million metres")
        << with([](auto &d) { d.length = decimal(1e12L); }) << -1 << -1;
    row("a diameter of a million million centimetres",
        with([](auto &d) { d.diameter = decimal(1e12L); }), Field::Diameter, Fault::TooLarge);
    // Its square, 1e6000, overflows even an 80-bit long double, which ends near 1.2e4932. The
    // volume is then no finite number and must still be reported as too large.
    row("a diameter beyond extended precision's range",
        with([](auto &d) { d.diameter = decimal(1e3000L); }), Field::Diameter, Fault::TooLarge);
    // 1000 cm in steps of 0.01 cm makes 100,000 steps, and the row at 0 makes one row more. At
    // 999.99 cm, below, there are 99,999 steps and so 100,000 rows, the most accepted.
    row("100,001 rows", with([](auto &d) {
            d.step = decimal(0.01L);
            d.diameter = whole(1000);
        }),
        Field::Step, Fault::TooManyRows);
    QTest::newRow("100,000 rows, the top one included") << with([](auto &d) {
        d.step = decimal(0.01L);
        d.diameter = decimal(999.99L);
    }) << -1 << -1;
}

void tst_TankDescription::problems()
{
    QFETCH(TankDescription, tank);
    QFETCH(int, field);
    QFETCH(int, fault);
    std::vector<core::Problem> problems;
    const auto checked = core::check(tank, problems);
    // A tank comes back exactly when the row expects no problem.
    QCOMPARE(checked.has_value(), field < 0);
    if (field >= 0) {
        QCOMPARE(problems.size(), std::size_t{1});
        QCOMPARE(int(problems.front().field), field);
        QCOMPARE(int(problems.front().fault), fault);
    }
}

// Diameter is right and the dip point left out, so four problems remain of the six fields.
// Checking field and fault by turns is enough to pin their order: length, depth, slope, step.
void tst_TankDescription::everyFieldAtFaultInOrder()
{
    const TankDescription d{.length = kNotANumber,
                            .diameter = whole(100),
                            .heads = Heads::Flat,
                            .depth = whole(3),
                            .slope = whole(11),
                            .step = decimal(0.015L)};
    std::vector<core::Problem> problems;
    QVERIFY(!core::check(d, problems));
    QCOMPARE(problems.size(), std::size_t{4});
    QCOMPARE(problems[0].field, Field::Length);
    QCOMPARE(problems[1].fault, Fault::NotTaken);
    QCOMPARE(problems[2].field, Field::Slope);
    QCOMPARE(problems[3].fault, Fault::NotHundredths);
}

// A tank as a whole is judged on the fields as typed: a refused field is not taken for the
// default that would make it whole.
void tst_TankDescription::theTankAsWholeOnlyOnceEveryFieldIsRight()
{
    // Both checks below write to this vector. The second one's problem is read from the front, so
    // check must not append to what the first one left.
    std::vector<core::Problem> problems;
    // Length 0 with flat heads would hold nothing, but the slope is refused first, so the verdict
    // on the whole tank is not given.
    const TankDescription flatAndEmpty{
        .length = whole(0), .diameter = whole(100), .heads = Heads::Flat, .slope = kNotANumber};
    QVERIFY(!core::check(flatAndEmpty, problems));
    QCOMPARE(problems.size(), std::size_t{1});
    QCOMPARE(problems.front().field, Field::Slope);
    QVERIFY(!problems.front().wholeTank());
    const TankDescription tooManyRows{
        .length = whole(1), .diameter = whole(2000), .step = decimal(0.01L)};
    QVERIFY(!core::check(tooManyRows, problems));
    // 2000 cm in steps of 0.01 cm is 200,000 steps, plus the row at 0.
    QCOMPARE(problems.front().rows, std::int64_t{200001});
    QVERIFY(problems.front().wholeTank());
}

// Covers the change of units: 120 cm becomes 1.2 m and 30 cm becomes 0.3 m, while length and dip
// point stay in metres and the slope in per cent. The step is kept as an integer, 2.5 cm as 250
// hundredths.
void tst_TankDescription::acceptedTank()
{
    const TankDescription d{.length = decimal(2.5L),
                            .diameter = whole(120),
                            .heads = Heads::Conical,
                            .depth = whole(30),
                            .slope = decimal(-1.5L),
                            .dipPoint = decimal(0.8L),
                            .step = decimal(2.5L)};
    std::vector<core::Problem> problems;
    const auto t = core::check(d, problems);
    QVERIFY(t);
    QVERIFY(problems.empty());
    QCOMPARE(double(t->tank.length), 2.5);
    QCOMPARE(double(t->tank.diameter), 1.2);
    QCOMPARE(double(t->tank.depth), 0.3);
    QCOMPARE(double(t->tank.slope), -1.5);
    QCOMPARE(double(t->tank.dipPoint), 0.8);
    QCOMPARE(t->stepHundredths, std::int64_t{250});
    QVERIFY(!t->capsule);
    // Left out, the measures are the usual ones: the heads' own depth, level, read in the middle.
    const auto plain = core::check({.length = whole(1), .diameter = whole(100)}, problems);
    // -1 stands for a measure left to its default. 0 would not do, because a dip point of 0 is the
    // left junction.
    QCOMPARE(double(plain->tank.depth), -1.0);
    QCOMPARE(double(plain->tank.slope), 0.0);
    QCOMPARE(double(plain->tank.dipPoint), -1.0);
    QCOMPARE(plain->stepHundredths, std::int64_t{0});
}

// Each false row departs from the first in one field, so each condition for a capsule is tested
// alone.
void tst_TankDescription::windowsOwnTank_data()
{
    QTest::addColumn<TankDescription>("tank");
    QTest::addColumn<bool>("capsule");
    QTest::newRow("whole metres and centimetres")
        << TankDescription{.length = whole(3), .diameter = whole(150)} << true;
    // A slope typed as 0 has to count the same as one left out.
    QTest::newRow("a level slope typed")
        << TankDescription{.length = whole(3), .diameter = whole(150), .slope = whole(0)} << true;
    QTest::newRow("a decimal length")
        << TankDescription{.length = decimal(3.5L), .diameter = whole(150)} << false;
    QTest::newRow("tilted") << TankDescription{.length = whole(3),
                                               .diameter = whole(150),
                                               .slope = whole(1)}
                            << false;
    QTest::newRow("elliptical heads")
        << TankDescription{.length = whole(3), .diameter = whole(150), .heads = Heads::Elliptical}
        << false;
}

void tst_TankDescription::windowsOwnTank()
{
    QFETCH(TankDescription, tank);
    QFETCH(bool, capsule);
    std::vector<core::Problem> problems;
    const auto t = core::check(tank, problems);
    QVERIFY(t);
    QCOMPARE(t->capsule, capsule);
    // For a tank that is no capsule this compares lengthM with itself, so its value matters only
    // in the true rows, which are all 3 m long.
    QCOMPARE(t->lengthM, capsule ? 3 : t->lengthM);
}

// What a form shows in the depth field: the shape's own depth, or the usual one.
void tst_TankDescription::shownDepth()
{
    // The diameters and depths here are in centimetres: 190 / 2 = 95 for the hemisphere, 123.5 / 4
    // = 30.875 for the ellipse and 190 / 4 = 47.5 as the usual depth of a cone.
    QCOMPARE(double(core::shownDepth(Heads::Hemispherical, 190)), 95.0);
    QCOMPARE(double(core::shownDepth(Heads::Flat, 190)), 0.0);
    QCOMPARE(double(core::shownDepth(Heads::Elliptical, 123.5L)), 30.875);
    QCOMPARE(double(core::shownDepth(Heads::Conical, 190)), 47.5);
    // Klöpper, DIN 28011: dish D and knuckle D/10 give a depth of 0.1938 D.
    QVERIFY(std::fabs(double(core::shownDepth(Heads::Klopper, 190)) - 36.82) < 0.01);
    // Without a diameter there is nothing to take a quarter of, and NaN says so where 0 would read
    // as a flat head.
    QVERIFY(std::isnan(double(core::shownDepth(Heads::Conical, std::nullopt))));
}

// Supplies main(), which runs the private slots. The .moc include has to follow because a Q_OBJECT
// class defined in a .cpp file needs its generated code compiled in here.
QTEST_MAIN(tst_TankDescription)
#include "tst_tankdescription.moc"
