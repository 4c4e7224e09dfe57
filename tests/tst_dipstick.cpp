// SPDX-License-Identifier: GPL-3.0-or-later
// The dipstick's marks against the textbook volumes of a sphere and of a level cylinder, inverted
// here by plain bisection; and the step chosen for the marks.
#include "dipstick.h"

#include <QtTest>

#include <cmath>
#include <functional>

using core::Heads;
using core::Tank;

namespace {
using X = long double;
constexpr X kPi = 3.141592653589793238462643383279502884L;

X sphereLitres(X r, X h)
{
    return kPi * h * h * (3 * r - h) / 3 * 1000;
}

X cylinderLitres(X r, X length, X h)
{
    return length * (r * r * std::acos((r - h) / r) - (r - h) * std::sqrt(2 * r * h - h * h)) *
           1000;
}

X inverse(const std::function<X(X)> &litresAt, X litres, X top)
{
    X low = 0;
    X high = top;
    for (int i = 0; i < 200; ++i) {
        const X middle = (low + high) / 2;
        (litresAt(middle) < litres ? low : high) = middle;
    }
    return high;
}

} // namespace

class tst_Dipstick : public QObject
{
    Q_OBJECT
private slots:
    void marksStandAtTheTextbookHeights_data();
    void marksStandAtTheTextbookHeights();
    void stepIsTheSmallestRoundOneWithMarks3mmApart_data();
    void stepIsTheSmallestRoundOneWithMarks3mmApart();
    void markCounts();
    void noMarkHidesAtZero();
};

void tst_Dipstick::marksStandAtTheTextbookHeights_data()
{
    QTest::addColumn<Tank>("t");
    QTest::addColumn<double>("step");
    QTest::addColumn<std::function<X(X)>>("litresAt");
    QTest::newRow("sphere of 1 m, every 10 l")
        << Tank{.length = 0, .diameter = 1} << 10.0
        << std::function<X(X)>([](X h) { return sphereLitres(0.5L, h); });
    QTest::newRow("flat-ended cylinder 2 m by 1.5 m, every 25 l")
        << Tank{.length = 2, .diameter = 1.5L, .heads = Heads::Flat} << 25.0
        << std::function<X(X)>([](X h) { return cylinderLitres(0.75L, 2, h); });
}

void tst_Dipstick::marksStandAtTheTextbookHeights()
{
    QFETCH(Tank, t);
    QFETCH(double, step);
    QFETCH(std::function<X(X)>, litresAt);
    const std::vector<core::DipstickMark> marks = core::dipstickMarks(t, step);
    QVERIFY(marks.size() > 10);
    QCOMPARE(std::int64_t(marks.size()), core::dipstickMarkCount(t, step));
    for (std::size_t i = 0; i < marks.size(); ++i) {
        QCOMPARE(double(marks[i].litres), step * double(i + 1));
        const X wanted = inverse(litresAt, marks[i].litres, t.diameter);
        if (std::fabs(marks[i].reading - wanted) > 2e-7L) {
            QFAIL(qPrintable(QStringLiteral("mark %1 l at %2 m, the textbook says %3 m")
                                 .arg(double(marks[i].litres))
                                 .arg(double(marks[i].reading), 0, 'g', 12)
                                 .arg(double(wanted), 0, 'g', 12)));
        }
    }
}

void tst_Dipstick::stepIsTheSmallestRoundOneWithMarks3mmApart_data()
{
    QTest::addColumn<Tank>("t");
    QTest::addColumn<double>("step");
    // 2,000 litres: a level surface of up to 2.2 m² asks for 6.6 l between 3 mm marks.
    QTest::newRow("Klöpper, 2000 l")
        << Tank{.length = 1.46L, .diameter = 1.2L, .heads = Heads::Klopper} << 10.0;
    QTest::newRow("flat, 2 m by 1.5 m")
        << Tank{.length = 2, .diameter = 1.5L, .heads = Heads::Flat} << 10.0;
    QTest::newRow("small sphere of 20 cm") << Tank{.length = 0, .diameter = 0.2L} << 0.1;
    QTest::newRow("tilted cone") << Tank{.length = 2,
                                         .diameter = 0.9L,
                                         .heads = Heads::Conical,
                                         .depth = 0.3L,
                                         .slope = 3,
                                         .dipPoint = 0.4L}
                                 << 10.0;
}

void tst_Dipstick::stepIsTheSmallestRoundOneWithMarks3mmApart()
{
    QFETCH(Tank, t);
    QFETCH(double, step);
    const X chosen = core::dipstickStep(t);
    QCOMPARE(double(chosen), step);
    QVERIFY(core::closestMarks(core::dipstickMarks(t, chosen), t) >= core::kClosestMarks);
    // The round step below it puts two marks closer.
    const X mantissa = chosen / std::pow(10.0L, std::floor(std::log10(chosen) + 1e-12L));
    const X smaller = chosen * (std::fabs(mantissa - 2) < 1e-9L   ? 0.5L
                                : std::fabs(mantissa - 5) < 1e-9L ? 0.4L
                                                                  : 0.5L);
    QVERIFY(core::closestMarks(core::dipstickMarks(t, smaller), t) < core::kClosestMarks);
    // Marks about a millimetre apart: the spacing guessed from the widest surface alone is never
    // closer than theirs (a step refused on it is too fine indeed), and within 0.5 % of it.
    const X fine = chosen / 4;
    const X exact = core::closestMarks(core::dipstickMarks(t, fine), t);
    const X likely = core::likelyClosestMarks(t, fine);
    QVERIFY2(likely >= exact && likely <= exact * 1.005L,
             qPrintable(QString("%1 mm, the marks %2 mm")
                            .arg(double(likely * 1000))
                            .arg(double(exact * 1000))));
}

void tst_Dipstick::markCounts()
{
    const Tank sphere{.length = 0, .diameter = 1}; // 523.6 l
    QCOMPARE(core::dipstickMarkCount(sphere, 523.5), std::int64_t(1));
    QCOMPARE(core::dipstickMarkCount(sphere, 261.7), std::int64_t(2));
    QCOMPARE(core::dipstickMarkCount(sphere, 1000), std::int64_t(0));
    QVERIFY(core::dipstickMarkCount(sphere, 0.001) > core::kMostDipstickMarks);
}

// Read at its high end, a tilted tank holds liquid where the stick reads nothing: the multiples
// below that stand nowhere on the stick and are no marks, nor do they crowd the step.
void tst_Dipstick::noMarkHidesAtZero()
{
    const Tank t{.length = 5, .diameter = 1.5L, .slope = 2, .dipPoint = 4.9L};
    const X atZero = core::volumeAt(t, 0) * 1000;
    QVERIFY(atZero > 100 && atZero < 200);
    const std::vector<core::DipstickMark> marks = core::dipstickMarks(t, 100);
    QCOMPARE(double(marks.front().litres), 200.0);
    QVERIFY(marks.front().reading > 0);
    QCOMPARE(std::int64_t(marks.size()), core::dipstickMarkCount(t, 100));
    QCOMPARE(double(marks.back().litres),
             std::floor(double(core::volumeAt(t, core::readingRange(t)) * 1000 / 100)) * 100);
    // 20 l puts two marks 2.2 mm apart near the top.
    const X step = core::dipstickStep(t);
    QCOMPARE(double(step), 50.0);
    QVERIFY(core::closestMarks(core::dipstickMarks(t, step), t) >= core::kClosestMarks);
}

QTEST_APPLESS_MAIN(tst_Dipstick)
#include "tst_dipstick.moc"
