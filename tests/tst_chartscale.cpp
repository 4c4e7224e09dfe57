// SPDX-License-Identifier: GPL-3.0-or-later
// The chart's round steps, with the values a hand would pick, at the edges where floating point
// would otherwise leave a step too many or a decimal too few.
#include "chartscale.h"

#include <QtTest>

// Each function under test has a table of rows and a test that compares one result per row.
// QCOMPARE on doubles allows a relative error of about 1e-12, so the steps and ceilings need not
// match to the last bit.
class tst_ChartScale : public QObject
{
    Q_OBJECT
private slots:
    void niceStep_data();
    void niceStep();
    void ceilToStep_data();
    void ceilToStep();
    void decimalsFor_data();
    void decimalsFor();
    void unitPower_data();
    void unitPower();
};

void tst_ChartScale::niceStep_data()
{
    QTest::addColumn<double>("range");
    QTest::addColumn<int>("divisions");
    QTest::addColumn<double>("step");
    // A range or a number of divisions that is not positive gives no quotient to round, and the
    // step falls back to 1.
    QTest::newRow("no range") << 0.0 << 10 << 1.0;
    QTest::newRow("a negative range") << -5.0 << 10 << 1.0;
    QTest::newRow("no divisions") << 100.0 << 0 << 1.0;
    // The step is the range over the divisions, raised to the next 1, 2 or 5 times a power of ten:
    // 140 / 10 = 14 gives 20, and 2976.14 / 8 = 372.02 gives 500. A quotient already on such a
    // value, as 100 / 10, stays there.
    QTest::newRow("the textbook tank's height") << 140.0 << 10 << 20.0;
    QTest::newRow("its volume") << 2976.14 << 8 << 500.0;
    QTest::newRow("exactly a power of ten per division") << 100.0 << 10 << 10.0;
    QTest::newRow("below one") << 0.37 << 10 << 0.05;
    QTest::newRow("one centimetre") << 1.0 << 10 << 0.1;
    QTest::newRow("a hundred billion litres in billions") << 168.66 << 8 << 50.0;
    QTest::newRow("huge") << 1.7e14 << 8 << 5e13;
    QTest::newRow("just above a two") << 2.0000001 << 1 << 5.0;
}

void tst_ChartScale::niceStep()
{
    QFETCH(double, range);
    QFETCH(int, divisions);
    QFETCH(double, step);
    QCOMPARE(ChartScale::niceStep(range, divisions), step);
}

void tst_ChartScale::ceilToStep_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("step");
    QTest::addColumn<double>("ceiling");
    QTest::newRow("on a step") << 140.0 << 20.0 << 140.0;
    QTest::newRow("between steps") << 141.0 << 20.0 << 160.0;
    // The quotient is 10.00000000001, and a plain ceiling would make it 11 steps, leaving an empty
    // division at the top of the axis.
    QTest::newRow("a hair above a step is that step") << 100.0000000001 << 10.0 << 100.0;
    QTest::newRow("a tenth's fuzz") << 0.3 << 0.1 << 0.30000000000000004;
    QTest::newRow("nought") << 0.0 << 5.0 << 0.0;
}

void tst_ChartScale::ceilToStep()
{
    QFETCH(double, value);
    QFETCH(double, step);
    QFETCH(double, ceiling);
    QCOMPARE(ChartScale::ceilToStep(value, step), ceiling);
}

void tst_ChartScale::decimalsFor_data()
{
    QTest::addColumn<double>("step");
    QTest::addColumn<int>("decimals");
    QTest::newRow("whole steps") << 20.0 << 0;
    QTest::newRow("one") << 1.0 << 0;
    QTest::newRow("a tenth") << 0.1 << 1;
    // A tenth reached by division need not be the same double as 0.1, yet it must not ask for more
    // decimals.
    QTest::newRow("a tenth computed") << 0.30000000000000004 / 3 << 1;
    QTest::newRow("five hundredths") << 0.05 << 2;
    QTest::newRow("a fifth") << 0.2 << 1;
    QTest::newRow("huge") << 5e13 << 0;
}

void tst_ChartScale::decimalsFor()
{
    QFETCH(double, step);
    QFETCH(int, decimals);
    QCOMPARE(ChartScale::decimalsFor(step), decimals);
}

void tst_ChartScale::unitPower_data()
{
    QTest::addColumn<double>("max");
    QTest::addColumn<int>("power");
    // The powers expected are 0, 6, 9 and 12. Thousands get no unit of their own, so everything
    // below a million stays at 0.
    QTest::newRow("litres") << 2976.14 << 0;
    QTest::newRow("just below a million") << 999999.99 << 0;
    QTest::newRow("a million") << 1e6 << 6;
    QTest::newRow("thousands of millions") << 4.2e11 << 9;
    QTest::newRow("billions") << 1.7e14 << 12;
    QTest::newRow("nought") << 0.0 << 0;
}

void tst_ChartScale::unitPower()
{
    QFETCH(double, max);
    QFETCH(int, power);
    QCOMPARE(ChartScale::unitPower(max), power);
}

QTEST_MAIN(tst_ChartScale)
#include "tst_chartscale.moc"
