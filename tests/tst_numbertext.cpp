// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbertext.h"
#include "wholenumber.h"

#include <QtTest>

#include <climits>

// Checks how numbers become text and text becomes numbers: volumes with at most two decimals or in
// a general form, centimetres written as metres, and whole numbers parsed from decimal or
// hexadecimal text. Qt Test pairs each test slot with the slot of the same name ending in _data,
// and runs it once per row of that table. The slots share no state, so rows can be added or
// reordered freely. The functions under test take and return standard strings, so QString values
// are converted at each call.
class tst_NumberText : public QObject
{
    Q_OBJECT
private slots:
    void volumeText_data();
    void volumeText();
    void metreText_data();
    void metreText();
    void wholeNumber_data();
    void wholeNumber();
};

void tst_NumberText::volumeText_data()
{
    QTest::addColumn<QString>("value"); // a decimal literal, read as long double
    QTest::addColumn<QString>("sep");
    QTest::addColumn<QString>("text");

    // Magnitudes under 0.001 give an empty text, not "0", and the sign of a negative zero does not
    // bring one back.
    QTest::newRow("zero") << "0"
                          << "."
                          << "";
    QTest::newRow("negative zero") << "-0"
                                   << "."
                                   << "";
    QTest::newRow("just below a thousandth") << "0.000999"
                                             << "."
                                             << "";
    // From 0.001 up there is a text even when both decimals round to zero: 0.001 gives ".00",
    // without a leading 0.
    QTest::newRow("a thousandth") << "0.001"
                                  << "."
                                  << ".00";
    QTest::newRow("just below half a hundredth") << "0.00499"
                                                 << "."
                                                 << ".00";
    QTest::newRow("negative near zero has no sign") << "-0.004"
                                                    << "."
                                                    << ".00";
    QTest::newRow("half a hundredth rounds up") << "0.005"
                                                << "."
                                                << ".01";
    QTest::newRow("below one starts with the separator") << "0.5"
                                                         << "."
                                                         << ".5";
    // Two decimals are formed first and trailing zeros go afterwards: 12.30 loses one, while
    // 12.004 becomes 12.00 and loses both along with the separator.
    QTest::newRow("one trailing zero dropped") << "12.30"
                                               << "."
                                               << "12.3";
    QTest::newRow("whole number has no separator") << "12.004"
                                                   << "."
                                                   << "12";
    QTest::newRow("rounds up into the integer") << "0.999"
                                                << "."
                                                << "1";
    QTest::newRow("carry through nines") << "999.995"
                                         << "."
                                         << "1000";
    // Halves move away from zero, so -2.345 gives -2.35 and not -2.34.
    QTest::newRow("third decimal of five rounds the magnitude up") << "-2.345"
                                                                   << "."
                                                                   << "-2.35";
    QTest::newRow("negative value") << "-130.8997"
                                    << "."
                                    << "-130.9";
    QTest::newRow("comma separator") << "654.4984"
                                     << ","
                                     << "654,5";
    QTest::newRow("more than four integer digits") << "123456789.126"
                                                   << "."
                                                   << "123456789.13";
    // Eighteen nines need 60 bits. A double, with 53, would round them to 1e18 and so land in the
    // general form; this row passes only where long double is wider.
    QTest::newRow("largest fixed form") << "999999999999999999"
                                        << "."
                                        << "999999999999999999";
    // The general form keeps fifteen significant digits, so nineteen nines carry over to 1E19,
    // with no plus sign in the exponent.
    QTest::newRow("nineteen nines take the general form") << "9999999999999999999"
                                                          << "."
                                                          << "1E19";
    QTest::newRow("general form from 1e18") << "1e18"
                                            << "."
                                            << "1E18";
    QTest::newRow("general form, fifteen digits") << "7.81234567890123456e26"
                                                  << ","
                                                  << "7,81234567890123E26";
    QTest::newRow("general form, negative") << "-2.5e20"
                                            << "."
                                            << "-2.5E20";
}

void tst_NumberText::volumeText()
{
    QFETCH(QString, value);
    QFETCH(QString, sep);
    QFETCH(QString, text);
    // The end pointer is discarded, so a mistyped literal would be read up to its first bad
    // character without any complaint here.
    const long double v = std::strtold(value.toStdString().c_str(), nullptr);
    QCOMPARE(QString::fromStdString(core::volumeText(v, sep.toStdString())), text);
}

void tst_NumberText::metreText_data()
{
    QTest::addColumn<int>("cm");
    QTest::addColumn<QString>("text");
    QTest::newRow("one metre") << 100 << "1";
    QTest::newRow("one and a half") << 150 << "1.5";
    QTest::newRow("below one metre") << 7 << "0.07";
    QTest::newRow("zero") << 0 << "0";
    // Integer division of -5 by 100 gives 0, which has no sign, so the minus must be carried
    // separately.
    QTest::newRow("negative") << -5 << "-0.05";
    QTest::newRow("two decimals") << 12345 << "123.45";
    QTest::newRow("largest") << INT_MAX << "21474836.47";
    // The magnitude 2147483648 does not fit in an int, so negating cm before splitting it would
    // overflow.
    QTest::newRow("smallest") << INT_MIN << "-21474836.48";
}

void tst_NumberText::metreText()
{
    QFETCH(int, cm);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(core::metreText(cm, ".")), text);
    // The replacement works on a copy, and the same rows then cover the comma: 150 must give
    // "1,5".
    QCOMPARE(QString::fromStdString(core::metreText(cm, ",")), QString(text).replace('.', ','));
}

void tst_NumberText::wholeNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("value");
    QTest::newRow("plain") << "250" << true << 250;
    // Blanks are accepted before the number but not after it.
    QTest::newRow("leading blanks") << "  42" << true << 42;
    QTest::newRow("trailing blank") << "42 " << false << 0;
    QTest::newRow("plus sign") << "+7" << true << 7;
    QTest::newRow("minus sign") << "-3" << true << -3;
    QTest::newRow("two signs") << "--3" << false << 0;
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("lone sign") << "-" << false << 0;
    QTest::newRow("decimal separator") << "1.5" << false << 0;
    // All three prefixes lead to 1 * 16 + 15 = 31, and the digits may be in either case.
    QTest::newRow("dollar hexadecimal") << "$1F" << true << 31;
    QTest::newRow("0x hexadecimal") << "0x1F" << true << 31;
    QTest::newRow("x hexadecimal") << "x1f" << true << 31;
    QTest::newRow("prefix without digits") << "$" << false << 0;
    QTest::newRow("hex digit without prefix") << "1F" << false << 0;
    QTest::newRow("largest") << "2147483647" << true << INT_MAX;
    QTest::newRow("one too large") << "2147483648" << false << 0;
    // Valid although its magnitude is one more than INT_MAX: the range check has to take the sign
    // into account.
    QTest::newRow("smallest") << "-2147483648" << true << INT_MIN;
    QTest::newRow("one too small") << "-2147483649" << false << 0;
    QTest::newRow("very long") << "99999999999999999999999" << false << 0;
    // The sign comes before the prefix: -$10 is -(1 * 16).
    QTest::newRow("negative hexadecimal") << "-$10" << true << -16;
}

void tst_NumberText::wholeNumber()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(int, value);
    const auto parsed = core::parseWholeNumber(text.toStdString());
    // QCOMPARE leaves the function on a mismatch, so the dereference below is reached only when a
    // value is present. The 0 in the invalid rows is a filler that is not compared.
    QCOMPARE(parsed.has_value(), valid);
    if (valid) {
        QCOMPARE(*parsed, value);
    }
}

QTEST_APPLESS_MAIN(tst_NumberText)
#include "tst_numbertext.moc"
