// SPDX-License-Identifier: GPL-3.0-or-later
#include "regional.h"
#include "typing.h"

#include <QLocale>
#include <QtTest>

#include <cmath>

// Numbers as people type them and as the program writes them, under the locale's separators.
class tst_Typing : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void read_data();
    void read();
    void plainWord();
    void written_data();
    void written();
};

// Runs after each test function and data row, so a Spanish default does not reach the next one.
// The reload follows the change of locale, as in the tests, so that it works from the new default.
void tst_Typing::cleanup()
{
    QLocale::setDefault(QLocale::c());
    Regional::reload();
}

void tst_Typing::read_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("percent");
    QTest::addColumn<double>("value"); // NaN: no number
    QTest::addColumn<int>("whole");    // -1: not a whole number
    // The two possible readings joined by a bar, or empty where the text has one reading or none.
    QTest::addColumn<QString>("either");
    const double none = std::nan("");
    QTest::newRow("whole") << "C"
                           << " 12 " << false << 12.0 << 12 << "";
    // Hexadecimal 64 is 6 * 16 + 4 = 100, and it counts as a whole number.
    QTest::newRow("a spin edit's hexadecimal") << "C"
                                               << "$64" << false << 100.0 << 100 << "";
    QTest::newRow("decimal with a full stop") << "es"
                                              << "2.35" << false << 2.35 << -1 << "";
    QTest::newRow("decimal with a comma") << "es"
                                          << "2,35" << false << 2.35 << -1 << "";
    QTest::newRow("a plus sign before a decimal") << "es"
                                                  << "+2,35" << false << 2.35 << -1 << "";
    QTest::newRow("two signs") << "C"
                               << "+-2.5" << false << none << -1 << "";
    QTest::newRow("a negative decimal") << "C"
                                        << "-0.5" << false << -0.5 << -1 << "";
    // The percent sign is dropped without dividing: 3% reads as 3, not 0.03.
    QTest::newRow("a percentage") << "C"
                                  << "3%" << true << 3.0 << 3 << "";
    QTest::newRow("a percent sign where none is taken") << "C"
                                                        << "3%" << false << none << -1 << "";
    QTest::newRow("an exponent") << "C"
                                 << "1e5" << false << none << -1 << "";
    QTest::newRow("infinity") << "C"
                              << "inf" << false << none << -1 << "";
    // In Spanish the full stop groups thousands, and three digits follow it, so this may be 2 or
    // 2000. No value is chosen; both readings are handed back. In 2.35 above, two digits cannot
    // form a group.
    QTest::newRow("thousands or a decimal") << "es"
                                            << "2.000" << false << none << -1 << "2|2000";
    // No thousands group follows a lone 0, so three digits after the stop are still decimals here.
    QTest::newRow("a half after a nought") << "es"
                                           << "0.500" << false << 0.5 << -1 << "";
    // The stop can only be a decimal sign here, so there is no doubt about the value, yet a number
    // written with decimals does not count as whole.
    QTest::newRow("2.000 where thousands take a comma") << "C"
                                                        << "2.000" << false << 2.0 << -1 << "";
}

void tst_Typing::read()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(bool, percent);
    QFETCH(double, value);
    QFETCH(int, whole);
    QFETCH(QString, either);
    QLocale::setDefault(locale == "es" ? QLocale(QLocale::Spanish, QLocale::Spain) : QLocale::c());
    Regional::reload();
    const Typing::Reading r = Typing::read(text, percent);
    if (std::isnan(value)) {
        QVERIFY(std::isnan(double(r.typed.value)));
    } else {
        QCOMPARE(double(r.typed.value), value);
    }
    // An absent whole number is compared as -1, so no row can use -1 itself as an expected whole
    // number.
    QCOMPARE(r.typed.whole.value_or(-1), whole);
    QCOMPARE(r.either ? r.either->first + "|" + r.either->second : QString(), either);
}

void tst_Typing::plainWord()
{
    // Blanks around the word, capitals and accents are all removed, so that words typed
    // differently compare equal.
    QCOMPARE(Typing::plainWord(" Klöpper "), QString("klopper"));
    QCOMPARE(Typing::plainWord("CÓNICO"), QString("conico"));
    QCOMPARE(Typing::plainWord("semiesférico"), QString("semiesferico"));
}

void tst_Typing::written_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");
    // Decimals of -1 asks for as many digits as the value needs; otherwise the column gives the
    // most decimals to keep.
    QTest::newRow("shortest") << 30.875 << -1 << "30,875";
    QTest::newRow("whole") << 95.0 << -1 << "95";
    // A field offers what it accepts back, and it accepts no exponent.
    QTest::newRow("large, no exponent") << 2.5e11 << -1 << "250000000000";
    QTest::newRow("small, no exponent") << 2.5e-5 << -1 << "0,000025";
    QTest::newRow("zeros dropped") << 2.50 << 2 << "2,5";
    QTest::newRow("rounded") << 36.8155 << 2 << "36,82";
    // Rounding gives 12.00; once the zeros are dropped the separator must go too.
    QTest::newRow("no decimals left") << 12.004 << 2 << "12";
}

void tst_Typing::written()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, text);
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    Regional::reload();
    QCOMPARE(Regional::written(value, decimals), text);
    QCOMPARE(Regional::written(value, decimals, "."), QString(text).replace(',', '.'));
    // A number already in text form keeps its zeros: only the separator is exchanged, where the
    // numeric overload would give 1309.
    QCOMPARE(Regional::written(std::string("1309.00")), QString("1309,00"));
}

QTEST_MAIN(tst_Typing)
#include "tst_typing.moc"
