// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbertext.h"
#include "strapping.h"
#include "volume.h"

#include <QtTest>

#include <vector>

namespace {
// Every row of the window's tank's table, a centimetre apart.
std::vector<core::TankRow> capsuleTable(std::int32_t lengthM, std::int32_t diameterCm)
{
    std::vector<core::TankRow> rows;
    // Steps are in hundredths of a centimetre, so 100 is one centimetre. With a whole diameter,
    // the index of a row is its height in centimetres.
    core::eachRow(core::capsuleRows(lengthM, diameterCm), 100,
                  [&rows](const core::TankRow &row) { rows.push_back(row); });
    return rows;
}
} // namespace

// Tests the tank's table of litres by height and its inverse, the height for given litres. Lengths
// are in metres and diameters in centimetres, while steps and the inverse's heights are in
// hundredths of a centimetre: a full tank of 100 cm is 10000.
class tst_Strapping : public QObject
{
    Q_OBJECT
private slots:
    void toTheCent_data();
    void toTheCent();
    void heights_data();
    void heights();
    void rowsAreTheWindowsFigures();
    void litresInverseRoundTrip_data();
    void litresInverseRoundTrip();
    void litresInverseEnds();
};

void tst_Strapping::toTheCent_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("cents");
    // The inputs have the form of the window's volume text, which can be empty or lack the zero
    // before the point. The result always has a digit before the point and two after it.
    QTest::newRow("empty: below a thousandth") << ""
                                               << "0.00";
    QTest::newRow("below half a cent") << ".00"
                                       << "0.00";
    QTest::newRow("whole") << "1309"
                           << "1309.00";
    QTest::newRow("one decimal") << "654.5"
                                 << "654.50";
    QTest::newRow("two decimals") << "2976.14"
                                  << "2976.14";
    QTest::newRow("below one") << ".49"
                               << "0.49";
    QTest::newRow("negative") << "-130.9"
                              << "-130.90";
    // The exponent is written out by moving the point and filling with zeros, so no digits appear
    // that the text did not have: the 15 digits of the E26 row are followed by 12 zeros.
    QTest::newRow("scientific") << "1.5E20"
                                << "150000000000000000000.00";
    QTest::newRow("scientific, one digit") << "1E18"
                                           << "1000000000000000000.00";
    QTest::newRow("scientific, negative") << "-7.85398163397448E26"
                                          << "-785398163397448000000000000.00";
}

void tst_Strapping::toTheCent()
{
    QFETCH(QString, text);
    QFETCH(QString, cents);
    QCOMPARE(QString::fromStdString(core::toTheCent(text.toStdString())), cents);
}

void tst_Strapping::heights_data()
{
    QTest::addColumn<int>("diameter");
    QTest::addColumn<int>("step");
    QTest::addColumn<QList<int>>("heights");
    QTest::newRow("steps that divide") << 10 << 5 << QList<int>{0, 5, 10};
    // The full height always closes the table, even off the step: 0, 3, 6, 9, then 10. When the
    // step divides the diameter, the top row is not repeated.
    QTest::newRow("steps that do not divide") << 10 << 3 << QList<int>{0, 3, 6, 9, 10};
    QTest::newRow("7 cm steps") << 30 << 7 << QList<int>{0, 7, 14, 21, 28, 30};
    // A step larger than the tank still gives the empty and the full row.
    QTest::newRow("step above the diameter") << 10 << 20 << QList<int>{0, 10};
    QTest::newRow("one centimetre") << 1 << 1 << QList<int>{0, 1};
}

void tst_Strapping::heights()
{
    QFETCH(int, diameter);
    QFETCH(int, step);
    QFETCH(QList<int>, heights);
    QList<int> rows;
    core::eachRow(core::capsuleRows(1, diameter), step * 100,
                  [&rows](const core::TankRow &row) { rows << std::stoi(row.height); });
    QCOMPARE(rows, heights);
    // The count is worked out apart from the walk and must agree with it, 5 rows for 10 cm in
    // steps of 3.
    QCOMPARE(core::rowCount(core::capsuleRows(1, diameter), step * 100), heights.size());
}

// Each row's litres are the number the window's label shows for that height, its percentage that
// of the full tank.
void tst_Strapping::rowsAreTheWindowsFigures()
{
    for (const auto &[length, diameter] : {std::pair{1, 100}, {1, 140}, {3, 150}, {2, 37}}) {
        const auto rows = capsuleTable(length, diameter);
        const long double full = core::tankLitres(length, diameter, diameter);
        for (const core::TankRow &row : rows) {
            const int heightCm = std::stoi(row.height);
            // tankVolume takes metres: 37 cm become 0.37, divided in long double and then rounded
            // to double.
            const double m = double(static_cast<long double>(diameter) / 100);
            const double h = double(static_cast<long double>(heightCm) / 100);
            const QString label =
                QString::fromStdString(core::volumeText(core::tankVolume(length, m, h).V, "."));
            const double litres = QString::fromStdString(row.litres).toDouble();
            // Compared as numbers, because the row says "654.50" where the label says "654.5". An
            // empty label stands for a volume too small to show, so it counts as 0.
            QCOMPARE(litres, label.isEmpty() ? 0.0 : label.toDouble());
            const long double exact = core::tankLitres(length, diameter, heightCm);
            // A percentage rounded to two decimals can be off by 0.005; the 1e-9 allows for
            // floating-point error.
            QVERIFY(std::abs(QString::fromStdString(row.percent).toDouble() -
                             double(100 * exact / full)) <= 0.005 + 1e-9);
        }
        QCOMPARE(rows.back().percent, std::string("100.00"));
    }
    QCOMPARE(capsuleTable(1, 140).back().litres, std::string("2976.14"));
    // Row 50 is a height of 50 cm, half of the 100 cm tank and so half of its 1309 litres.
    QCOMPARE(capsuleTable(1, 100)[50].litres, std::string("654.50"));
}

void tst_Strapping::litresInverseRoundTrip_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("diameter");
    // The last two pairs are extreme shapes: a very long tank one centimetre across, and one nine
    // times as wide as its length.
    for (const auto &[l, d] : {std::pair{1, 100}, {1, 140}, {3, 150}, {2, 37}, {40, 1}, {1, 900}}) {
        QTest::addRow("%d m x %d cm", l, d) << l << d;
    }
}

// The height found holds the litres and a hundredth of a centimetre less does not.
void tst_Strapping::litresInverseRoundTrip()
{
    QFETCH(int, length);
    QFETCH(int, diameter);
    const long double full = core::tankLitres(length, diameter, diameter);
    // Runs from 1/40 to 39/40 of the capacity; the empty and the full tank are left to
    // litresInverseEnds.
    for (int k = 1; k < 40; ++k) {
        const long double litres = full * k / 40;
        const std::int64_t h =
            core::hundredthsForLitres(core::capsuleRows(length, diameter), litres);
        // A height above 0 also keeps h - 1 in the last check from going negative.
        QVERIFY(h > 0 && h <= std::int64_t(diameter) * 100);
        QVERIFY(core::litresAtHundredths(length, diameter, h) >= litres);
        QVERIFY(core::litresAtHundredths(length, diameter, h - 1) < litres);
    }
}

void tst_Strapping::litresInverseEnds()
{
    QCOMPARE(core::hundredthsForLitres(core::capsuleRows(1, 100), 0), 0);
    // The capacity as the window shows it (1309 litres) is a little above the exact full volume.
    QCOMPARE(core::hundredthsForLitres(core::capsuleRows(1, 100), 1309), 10000);
    QCOMPARE(core::hundredthsForLitres(core::capsuleRows(1, 100), core::tankLitres(1, 100, 100)),
             10000);
    QCOMPARE(core::hundredthsForLitres(core::capsuleRows(1, 100), core::tankLitres(1, 100, 50)),
             5000);
    // Half the tank is about 654.4985 litres, so 5000 falls short of 654.5 by some 0.0015. The
    // next hundredth adds about 0.18 litres and is enough.
    QCOMPARE(core::hundredthsForLitres(core::capsuleRows(1, 100), 654.5),
             5001); // the label's "654.5" is just above
}

QTEST_MAIN(tst_Strapping)
#include "tst_strapping.moc"
