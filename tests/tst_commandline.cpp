// SPDX-License-Identifier: GPL-3.0-or-later
// The program's commands, run as a user runs them: the real program in a process of its own,
// with no display. Their figures are checked against the window's own routine.
#include "deposito.h"
#include "heads.h"
#include "program.h"
#include "regional.h"
#include "strapping.h"
#include "tlabel.h"
#include "volume.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

namespace {
// What Debian's poppler-utils read in a PDF: pdftotext with `options` before the file's name.
QString pdfText(const QStringList &options, const QString &pdf)
{
    // The final "-" makes pdftotext write to standard output instead of a file. No status is
    // checked here: if the program can't start or runs past the default 30 seconds, the text comes
    // back empty or short, and the callers' searches for expected words fail on it.
    QProcess text;
    text.start("pdftotext", QStringList(options) << pdf << "-");
    text.waitForFinished();
    return QString::fromUtf8(text.readAllStandardOutput());
}

// Fixes the program under test and the default locale. Rows that expect a decimal point, such as
// "654.5 Litros", lean on C.UTF-8; a test that expects a comma has to ask for es_ES.UTF-8 itself.
Run run(const QStringList &arguments, const QString &locale = QStringLiteral("C.UTF-8"),
        const QList<std::pair<QString, QString>> &environment = {})
{
    return runProgram(QStringLiteral(ND_PROGRAM), arguments, locale, environment);
}

// The number the window's volume label shows, its empty text as 0.
double windowLitres(TForm1 &w, int length, int diameter, int height)
{
    // The window isn't passed on, yet the result is read from its label, so the caller must have
    // built the TForm1 before coming here. Length goes in whole metres, while diameter and height
    // arrive in centimetres and are converted.
    CalculaVolumen(length, core::metresFromCentimetres(diameter),
                   core::metresFromCentimetres(height));
    const QString number = w.vol->Caption().chopped(int(strlen(" Litros")));
    return number.isEmpty() ? 0.0 : number.toDouble();
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and calls a slot once per row of
// the slot of the same name ending in _data. That order matters here, because the tests share one
// temporary folder and one default locale.
class tst_CommandLine : public QObject
{
    Q_OBJECT
private slots:
    void volumenIsTheWindowsText_data();
    void volumenIsTheWindowsText();
    void numbersAsTheSpinEditsReadThem();
    void aforoCsvParsesBackToTheWindowsFigures_data();
    void aforoCsvParsesBackToTheWindowsFigures();
    void alturaIsTheLowestHeightThatHoldsTheVolume_data();
    void alturaIsTheLowestHeightThatHoldsTheVolume();
    // Has to stay ahead of the tests that write into m_dir: it requires tabla.csv to be the
    // folder's one file, and an aforo.csv or chart.pdf left by an earlier test would make its rows
    // fail.
    void badInputsAreRefusedAndTouchNothing_data();
    void badInputsAreRefusedAndTouchNothing();
    void csvFileIsTheStandardOutput();
    void pdfHasTheTitleTheCapacityAndEveryRow();
    void helpAndVersion();
    void helpListsEveryOptionFromItsDeclaration_data();
    void helpListsEveryOptionFromItsDeclaration();
    void optionsWithoutACommandAreRefused_data();
    void optionsWithoutACommandAreRefused();
    void windowNeedsAReachableDisplay_data();
    void windowNeedsAReachableDisplay();
    void groupedThousandsAreAmbiguousInSpanish_data();
    void groupedThousandsAreAmbiguousInSpanish();
    void outputNameNotInTheSystemsEncoding();
    void anyTankAsPublished_data();
    void anyTankAsPublished();
    void tiltedTableAgreesWithVolumenAndAltura_data();
    void tiltedTableAgreesWithVolumenAndAltura();
    void anyTanksPdfSaysWhichTank();
    void dipstickSaysItsStepInTheSingularForOneLitre_data();
    void dipstickSaysItsStepInTheSingularForOneLitre();
    void dipstickWritesATinyTanksFiguresInFull();
    void chartSaysFullOnlyWhenTheTopReadingIs_data();
    void chartSaysFullOnlyWhenTheTopReadingIs();
    void chartLabelsStayOnThePageAndApart_data();
    void chartLabelsStayOnThePageAndApart();

private:
    // Created with the test object and deleted with it. Tests reuse names in it, such as
    // varilla.pdf and chart.pdf, so a later row overwrites what an earlier one wrote.
    QTemporaryDir m_dir;
};

void tst_CommandLine::volumenIsTheWindowsText_data()
{
    QTest::addColumn<int>("L");
    QTest::addColumn<int>("D");
    QTest::addColumn<int>("H");
    // Length, diameter and height, from an empty tank to a full one. A length of 0 is still a
    // tank, since the two hemispherical ends make a ball; the last row takes the largest 32-bit
    // length.
    const int rows[][3] = {{1, 100, 100}, {1, 100, 50}, {1, 100, 1},   {1, 100, 0},
                           {3, 150, 45},  {1, 130, 75}, {1, 140, 140}, {0, 2, 1},
                           {0, 1, 1},     {1, 100, 10}, {5, 200, 150}, {2147483647, 100, 100}};
    for (const auto &r : rows) {
        // The locale ends the row's tag on purpose: the test reads it back from there to choose
        // both its own locale and the program's, so the format of the tag can't be changed alone.
        for (const char *locale : {"C.UTF-8", "es_ES.UTF-8"}) {
            QTest::addRow("%d m, %d cm, %d cm, %s", r[0], r[1], r[2], locale)
                << r[0] << r[1] << r[2];
        }
    }
}

// The command prints what the window's label shows for the tank, in the locale's separator.
void tst_CommandLine::volumenIsTheWindowsText()
{
    QFETCH(int, L);
    QFETCH(int, D);
    QFETCH(int, H);
    const bool spanish = QString::fromLatin1(QTest::currentDataTag()).endsWith("es_ES.UTF-8");
    // The label's text is made in this process and the command's in another, so both need the same
    // locale. The default is set and Regional reloaded before the form is built, so that the
    // caption carries the separator expected from the command.
    QLocale::setDefault(spanish ? QLocale(QLocale::Spanish, QLocale::Spain) : QLocale::c());
    Regional::reload();
    TForm1 w;
    CalculaVolumen(L, core::metresFromCentimetres(D), core::metresFromCentimetres(H));
    const Run r = run(
        {"volumen", "-l", QString::number(L), "-d", QString::number(D), "-a", QString::number(H)},
        spanish ? "es_ES.UTF-8" : "C.UTF-8");
    QCOMPARE(r.err, QString());
    QCOMPARE(r.status, 0);
    QCOMPARE(r.out, w.vol->Caption() + "\n");
    // Back to the C locale for the tests that follow: windowLitres reads the label with a decimal
    // point, and a Spanish caption would turn into 0 there.
    QLocale::setDefault(QLocale::c());
    Regional::reload();
}

// Whole numbers are read as the spin edits read them.
void tst_CommandLine::numbersAsTheSpinEditsReadThem()
{
    // A leading blank and plus sign, then two hexadecimal forms: $64 is 100 and 0x32 is 50. The
    // tank is thus 1 m by 100 cm, half full: 392.7 litres in the cylinder and 261.8 in the ends
    // make 654.5.
    const Run r = run({"volumen", "-l", " +1", "-d", "$64", "-a", "0x32"});
    QCOMPARE(r.out, "654.5 Litros\n");
    QCOMPARE(r.status, 0);
}

// The steps cover the ways a table can end. 140 is a multiple of 7, so the diameter falls on a
// step and must not appear twice; a step of 200 in a 150 cm tank leaves just the heights 0 and
// 150.
void tst_CommandLine::aforoCsvParsesBackToTheWindowsFigures_data()
{
    QTest::addColumn<int>("L");
    QTest::addColumn<int>("D");
    QTest::addColumn<QString>("step"); // empty: the default
    QTest::newRow("1 cm, by default") << 1 << 100 << QString();
    QTest::newRow("7 cm, Spanish locale") << 1 << 140 << "7";
    QTest::newRow("step beyond the diameter") << 3 << 150 << "200";
    QTest::newRow("one centimetre tank") << 40 << 1 << "1";
}

// Heights 0, step, ... and the diameter last; each row's litres are the window's figure.
void tst_CommandLine::aforoCsvParsesBackToTheWindowsFigures()
{
    QFETCH(int, L);
    QFETCH(int, D);
    QFETCH(QString, step);
    QStringList args{"aforo", "-l", QString::number(L), "-d", QString::number(D)};
    if (!step.isEmpty()) {
        args << "-p" << step;
    }
    // The row with step 7 runs under the Spanish locale, yet the checks below still ask for a full
    // stop in the litres: the CSV doesn't follow the locale, as a decimal comma would collide with
    // the comma between fields.
    const Run r = run(args, step == "7" ? "es_ES.UTF-8" : "C.UTF-8");
    QCOMPARE(r.status, 0);
    QCOMPARE(r.err, QString());
    QStringList lines = r.out.split("\r\n");
    QCOMPARE(lines.takeLast(), QString()); // the last line ends with CR LF too
    QCOMPARE(lines.takeFirst(), "altura_cm,litros,porcentaje");
    const int every = step.isEmpty() ? 1 : step.toInt();
    // One window serves all the rows; windowLitres recalculates its label for each height.
    TForm1 w;
    int expectedHeight = 0;
    for (int i = 0; i < lines.size(); ++i) {
        const QStringList fields = lines[i].split(',');
        QCOMPARE(fields.size(), 3);
        const int height = fields[0].toInt();
        // The last row is the diameter even where the step would overshoot it: with a step of 200
        // the second row is 150, not 200.
        QCOMPARE(height, i == lines.size() - 1 ? D : expectedHeight);
        expectedHeight += every;
        QVERIFY2(fields[1].contains('.') && fields[1].section('.', 1).size() == 2,
                 qPrintable(lines[i]));
        // An exact comparison of doubles is sound because both sides are parsed from decimal text:
        // "654.50" in the table and "654.5" on the label give the same number.
        QCOMPARE(fields[1].toDouble(), windowLitres(w, L, D, height));
        QCOMPARE(fields[2].section('.', 1).size(), 2);
    }
    QCOMPARE(lines.last().section(',', 2), "100.00");
    // Integer division rounded up, plus the row for height 0. For 140 cm by 7 it gives 146 / 7 + 1
    // = 21 rows; for 150 cm by 200, 349 / 200 + 1 = 2.
    QCOMPARE(lines.size(), (D + every - 1) / every + 1); // 0, every, 2 every... and D
}

void tst_CommandLine::alturaIsTheLowestHeightThatHoldsTheVolume_data()
{
    QTest::addColumn<QString>("litres");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("height");
    QTest::newRow("2000 litres") << "2000"
                                 << "C.UTF-8"
                                 << "87.71 cm";
    QTest::newRow("a decimal comma in Spanish") << "1488,06"
                                                << "es_ES.UTF-8"
                                                << "70,00 cm";
    // Under the Spanish locale both separators are read. Two digits after the stop can't be a
    // group of thousands, so this is the same 1488.06 as in the row above, while the answer is
    // still written with a comma.
    QTest::newRow("a full stop in Spanish") << "1488.06"
                                            << "es_ES.UTF-8"
                                            << "70,00 cm";
    QTest::newRow("nothing") << "0"
                             << "C.UTF-8"
                             << "0.00 cm";
    // The capacity is 1539.380 litres in the cylinder and 1436.755 in the ends, 2976.135 in all,
    // which is shown as 2976.14. The figure asked for is therefore a little more than the tank
    // holds, and must still be answered with the full height.
    QTest::newRow("the capacity shown") << "2976.14"
                                        << "C.UTF-8"
                                        << "140.00 cm";
    // The most litres are read as the message writes them, not by the C library under the
    // toolkit's locale, which once stopped them at 2976.
    QTest::newRow("litres between the last whole litre and the capacity, in Spanish")
        << "2976,1"
        << "es_ES.UTF-8"
        << "139,93 cm";
}

// Checks the answer twice: as exact text, and by its meaning against core::litresAtHundredths,
// where the height printed must hold the litres asked for and the height one hundredth of a
// centimetre below must not.
void tst_CommandLine::alturaIsTheLowestHeightThatHoldsTheVolume()
{
    QFETCH(QString, litres);
    QFETCH(QString, locale);
    QFETCH(QString, height);
    const Run r = run({"altura", "-l", "1", "-d", "140", "-v", litres}, locale);
    QCOMPARE(r.err, QString());
    QCOMPARE(r.status, 0);
    QCOMPARE(r.out, height + "\n");
    // With the unit and the separator gone, the two fixed decimals turn the text into a whole
    // number of hundredths: "87.71 cm" becomes 8771.
    const std::int64_t hundredths =
        QString(height).remove(" cm").remove(QRegularExpression("[.,]")).toLongLong();
    const long double wanted = QString(litres).replace(',', '.').toDouble();
    // The full height, 140.00 cm, is let through without holding enough, for the row that asks for
    // the rounded 2976.14 litres when the tank holds 2976.135.
    QVERIFY(core::litresAtHundredths(1, 140, hundredths) >= wanted || hundredths == 14000);
    if (hundredths > 0) {
        // At 70.00 cm the tank holds 1488.07 litres and one hundredth lower about 1487.77, so
        // 1488.06 needs the 70.00. A height of 0 has nothing below it to compare.
        QVERIFY(core::litresAtHundredths(1, 140, hundredths - 1) < wanted);
    }
}

void tst_CommandLine::badInputsAreRefusedAndTouchNothing_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("named"); // what the message must name
    // The test replaces OUT with the path of a file it has just written, and DIR.csv with that of
    // a folder, wherever they occur in an argument. Rows are built before either path is known to
    // them.
    const QString out = "OUT";          // stands for an existing file
    QTest::newRow("length missing")
        << QStringList{"aforo", "-d", "100", "-o", out} << "-l (--longitud)";
    QTest::newRow("length not a number")
        << QStringList{"volumen", "-l", "uno", "-d", "1", "-a", "1"} << "-l (--longitud)";
    QTest::newRow("negative length")
        << QStringList{"volumen", "-l", "-1", "-d", "100", "-a", "50"} << "-l (--longitud)";
    // Flat ends are needed for this case: with the default hemispherical ends a tank of length 0
    // is a ball and does hold something.
    QTest::newRow("a tank that holds nothing")
        << QStringList{"aforo", "-l", "0", "-d", "100", "-f", "plano", "-o", out}
        << "-l (--longitud)";
    QTest::newRow("diameter of zero for a table")
        << QStringList{"aforo", "-l", "1", "-d", "0", "-o", out} << "-d (--diametro)";
    QTest::newRow("height above the diameter")
        << QStringList{"volumen", "-l", "2", "-d", "100", "-a", "300"} << "-a (--altura)";
    QTest::newRow("height below nought")
        << QStringList{"volumen", "-l", "2", "-d", "100", "-a", "-0.5"} << "-a (--altura)";
    // A slope of 5 % stretches the vertical across the 100 cm cylinder to 100 × √(1 + 0.05²) =
    // 100.125 cm, so 100.2 lies just past the range though it is more than the diameter by a hair.
    QTest::newRow("height above a tilted tank's range")
        << QStringList{"volumen", "-l", "2", "-d", "100", "-i", "5", "-a", "100.2"}
        << "-a (--altura)";
    QTest::newRow("heads of no known shape")
        << QStringList{"aforo", "-l", "1", "-d", "100", "-f", "oval", "-o", out} << "-f (--fondos)";
    QTest::newRow("a cone without its depth")
        << QStringList{"aforo", "-l", "1", "-d", "100", "-f", "conico", "-o", out}
        << "--profundidad";
    // The radius is 50 cm, so 50.1 is just beyond the deepest cap, a hemisphere.
    QTest::newRow("a cap deeper than the radius")
        << QStringList{"aforo",         "-l",   "1",  "-d", "100", "-f", "casquete",
                       "--profundidad", "50.1", "-o", out}
        << "--profundidad";
    QTest::newRow("a depth for heads that have their own")
        << QStringList{"aforo",         "-l", "1",  "-d", "100", "-f", "klopper",
                       "--profundidad", "20", "-o", out}
        << "--profundidad";
    QTest::newRow("a slope beyond 10 %")
        << QStringList{"aforo", "-l", "1", "-d", "100", "-i", "-10.5", "-o", out}
        << "-i (--inclinacion)";
    QTest::newRow("a dip point off the cylinder")
        << QStringList{"aforo", "-l", "1", "-d", "100", "-i", "2", "--punto", "1.01", "-o", out}
        << "--punto";
    // 785.4 litres is the whole tank, π/4 of a cubic metre. Dipped at its lower end, the tilted
    // tank still has a wedge of air at the other end when the reading tops out, so that volume
    // can't be answered with a height.
    QTest::newRow("litres above what a tilted tank reads")
        << QStringList{"altura", "-l", "1",       "-d", "100", "-f",   "plano",
                       "-i",     "10", "--punto", "0",  "-v",  "785.4"}
        << "-v (--volumen)";
    QTest::newRow("negative diameter for a table")
        << QStringList{"aforo", "-l", "1", "-d", "-5", "-o", out} << "-d (--diametro)";
    QTest::newRow("step of zero") << QStringList{"aforo", "-l", "1",  "-d", "100",
                                                 "-p",    "0",  "-o", out}
                                  << "-p (--paso)";
    QTest::newRow("step below a hundredth")
        << QStringList{"aforo", "-l", "1", "-d", "100", "-p", "0.001", "-o", out}
        << "un número de 0.01 en adelante";
    // At the default step of 1 cm this diameter asks for 100002 rows, counting height 0. The
    // message must name the step, which is what the user can raise, and not the diameter.
    QTest::newRow("too many rows")
        << QStringList{"aforo", "-l", "1", "-d", "100001", "-o", out} << "-p (--paso)";
    QTest::newRow("a step between hundredths")
        << QStringList{"aforo", "-l", "1", "-d", "100", "-p", "0.015", "-o", out}
        << "escriba 0.01 o 0.02";
    QTest::newRow("a height of 10^20 cm, beyond what a whole number holds")
        << QStringList{"volumen", "-l", "2", "-d", "100", "-a", "100000000000000000000"}
        << "-a (--altura)";
    QTest::newRow("unknown option")
        << QStringList{"aforo", "-l", "1", "-d", "100", "-x", "3", "-o", out} << "«-x»";
    // The output is given before the incomplete option, so the existing file is already named when
    // the error is met, and must still be left alone.
    QTest::newRow("value missing at the end")
        << QStringList{"aforo", "-o", out, "-l", "1", "-d"} << "-d (--diametro)";
    QTest::newRow("output neither csv nor pdf")
        << QStringList{"aforo", "-l", "1", "-d", "100", "-o", "tabla.txt"} << "-o (--salida)";
    // The folder's name ends in .csv, so the refusal has to come from its being a folder and not
    // from an ending that is neither csv nor pdf.
    QTest::newRow("output is a folder")
        << QStringList{"aforo", "-l", "1", "-d", "100", "-o", "DIR.csv"} << "carpeta";
    QTest::newRow("output under a file")
        << QStringList{"aforo", "-l", "1", "-d", "100", "-o", "OUT/x.csv"} << "no es una carpeta";
    QTest::newRow("output in no folder")
        << QStringList{"aforo", "-l", "1", "-d", "100", "-o", "DIR.csv/no/x.csv"} << "carpeta";
    // The tank holds 1309 litres, so marks every 1000 litres would give a single one. "OUT.pdf"
    // turns into the existing file's path with .pdf added, a file that doesn't exist, and the
    // listing of the folder at the end of the test proves it wasn't created.
    QTest::newRow("dipstick step giving one mark")
        << QStringList{"varilla", "-l", "1", "-d", "100", "--cada", "1000", "-o", "OUT.pdf"}
        << "--cada";
    // 1309 litres in steps of 0.001 would be some 1.3 million marks.
    QTest::newRow("dipstick step giving too many marks")
        << QStringList{"varilla", "-l", "1", "-d", "100", "--cada", "0.001", "-o", "OUT.pdf"}
        << "más de 100000";
    // About 10603 litres over a stick of 1500 mm come to seven marks in each millimetre on
    // average.
    QTest::newRow("dipstick marks closer than a printer parts them")
        << QStringList{"varilla", "-l", "5", "-d", "150", "--cada", "1", "-o", "OUT.pdf"}
        << "1 mm o más";
    QTest::newRow("dipstick step of nought")
        << QStringList{"varilla", "-l", "1", "-d", "100", "--cada", "0", "-o", "OUT.pdf"}
        << "--cada";
    QTest::newRow("dipstick too short for two marks 3 mm apart")
        << QStringList{"varilla", "-l", "0", "-d", "0.3", "-o", "OUT.pdf"} << "0.3 cm";
    QTest::newRow("dipstick not to a PDF")
        << QStringList{"varilla", "-l", "1", "-d", "100", "-o", "varilla.csv"} << "-o (--salida)";
    QTest::newRow("dipstick with nowhere to go")
        << QStringList{"varilla", "-l", "1", "-d", "100"} << "-o (--salida)";
    // The capacity is 785.398 + 523.599 = 1308.997 litres, shown as 1309.00; this asks for one
    // hundredth more than the figure shown.
    QTest::newRow("litres above the capacity")
        << QStringList{"altura", "-l", "1", "-d", "100", "-v", "1309.01"} << "-v (--volumen)";
    QTest::newRow("negative litres")
        << QStringList{"altura", "-l", "1", "-d", "100", "-v", "-1"} << "-v (--volumen)";
    // 36.61 litres lie below the stick's zero of a tank tilted away from its dip point.
    QTest::newRow("litres below the dipstick's zero")
        << QStringList{"altura", "-l", "2", "-d", "100", "-i", "5", "--punto", "1.9", "-v", "10"}
        << "61 litros";
    QTest::newRow("litres not a number")
        << QStringList{"altura", "-l", "1", "-d", "100", "-v", "mil"} << "-v (--volumen)";
    // Number parsers commonly accept these spellings, and a comparison with a NaN is false, so a
    // check written as "below 0 or above the capacity" would let them by. They must be refused as
    // not being numbers.
    for (const char *nan : {"nan", "NaN", "-nan", "nan(123)"}) {
        QTest::addRow("litres of %s", nan)
            << QStringList{"altura", "-l", "1", "-d", "140", "-v", nan} << "-v (--volumen)";
    }
    // In these names a billion is 10^12. π × (15 m)² × 2147483647 m is about 1.52 × 10^12 m³, or
    // 1.52 × 10^15 litres, past the thousand billion of 10^15. The step of 10 keeps the table at
    // 301 rows, so the number of rows can't be the reason for the refusal.
    QTest::newRow("a table past a thousand billion litres")
        << QStringList{"aforo", "-l", "2147483647", "-d", "3000", "-p", "10", "-o", out}
        << "-d (--diametro)";
    QTest::newRow("litres in a tank past a thousand billion")
        << QStringList{"altura", "-l", "2147483647", "-d", "2147483647", "-v", "1"}
        << "-l (--longitud)";
    QTest::newRow("a short option run into its value")
        << QStringList{"volumen", "-l1", "-d140", "-a140"} << "«-l1»: ¿quería decir «-l 1»?";
    QTest::newRow("a long option misspelt")
        << QStringList{"volumen", "--longitu=1", "-d", "1", "-a", "1"} << "«--longitu=1»";
    // A control character, a line break, an escape sequence and a right-to-left override must come
    // out spelled as escapes, or the message would break its line or act on the terminal. The
    // literal is split after \x01 because a hexadecimal escape takes all the hex digits that
    // follow and would swallow the b.
    QTest::newRow("control characters in a value") << QStringList{"volumen",
                                                                  "-l",
                                                                  "a\x01"
                                                                  "b\nc\x1b[2J\u202e",
                                                                  "-d",
                                                                  "1",
                                                                  "-a",
                                                                  "1"}
                                                   << "«a\\x01b\\nc\\x1b[2J\\u202e»";
    // Quotes the first 40 characters and an ellipsis; the test also holds the whole message below
    // 400 characters.
    QTest::newRow("a value of 100 KiB")
        << QStringList{"volumen", "-l", QString(100 * 1024, 'x'), "-d", "1", "-a", "1"}
        << "«" + QString(40, 'x') + "…»";
    QTest::newRow("an unknown command of 100 KiB")
        << QStringList{QString(100 * 1024, 'y')} << "«" + QString(40, 'y') + "…»";
    QTest::newRow("litres missing")
        << QStringList{"altura", "-l", "1", "-d", "100"} << "-v (--volumen)";
    QTest::newRow("unknown command") << QStringList{"caudal", "-l", "1"} << "«caudal»";
    // The full path of the extra argument depends on the temporary folder, so the row looks just
    // for the opening quotation mark.
    QTest::newRow("an argument too many")
        << QStringList{"volumen", "-l", "1", "-d", "1", "-a", "1", "OUT"} << "«";
}

// Each is refused with exit status 2 and one line naming what is wrong; an existing output file
// is left byte for byte as it was.
void tst_CommandLine::badInputsAreRefusedAndTouchNothing()
{
    QFETCH(QStringList, args);
    QFETCH(QString, named);
    const QString existing = m_dir.filePath("tabla.csv");
    const QByteArray before("altura_cm,litros,porcentaje\r\n0,0.00,0.00\r\n");
    {
        // The block closes the file, and so flushes it, before the program is started; the
        // contents are written afresh for each row.
        QFile f(existing);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(before);
    }
    // mkpath also succeeds where the folder is already there, as it is from the second row on.
    QDir(m_dir.path()).mkpath("DIR.csv");
    for (QString &a : args) {
        a.replace("OUT", existing).replace("DIR.csv", m_dir.filePath("DIR.csv"));
    }
    const Run r = run(args);
    QCOMPARE(r.status, 2);
    QCOMPARE(r.out, QString());
    // The single line break matters as much as the text: it shows that nothing quoted from the
    // arguments has split the message.
    QVERIFY2(r.err.startsWith("nivel-deposito: ") && r.err.count('\n') == 1, qPrintable(r.err));
    QVERIFY2(r.err.contains(named), qPrintable(r.err));
    QVERIFY2(r.err.size() < 400, "a refused value is quoted whole");
    QFile f(existing);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), before);
    // Catches files left behind under other names, such as a partly written output. DIR.csv isn't
    // listed because it is a folder.
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), QStringList{"tabla.csv"});
}

// Runs the same table to a file and to standard output and compares the two. The diameter of 37
// isn't a multiple of 3, so the extra last row is compared too.
void tst_CommandLine::csvFileIsTheStandardOutput()
{
    const QString path = m_dir.filePath("aforo.csv");
    const Run toFile = run({"aforo", "-l", "2", "-d", "37", "-p", "3", "-o", path});
    QCOMPARE(toFile.status, 0);
    QCOMPARE(toFile.out, QString());
    const Run toOutput = run({"aforo", "-l", "2", "-d", "37", "-p", "3"});
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(f.readAll()), toOutput.out);
    // Written again over itself: replaced whole.
    QCOMPARE(run({"aforo", "-l", "1", "-d", "2", "-o", path}).status, 0);
    // The file was opened before it was written again, so it is opened anew to read the present
    // contents from the start.
    f.close();
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The header and the heights 0, 1 and 2. The first table had 15 lines, so any remainder of it
    // would raise the count.
    QCOMPARE(f.readAll().count("\r\n"), 4);
}

// The PDF through Debian's poppler-utils: the first page's figures, every row once, and the page
// count in the last footer.
void tst_CommandLine::pdfHasTheTitleTheCapacityAndEveryRow()
{
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) {
        QSKIP("pdftotext (poppler-utils) is not installed");
    }
    const QString pdf = m_dir.filePath("aforo.pdf");
    QCOMPARE(run({"aforo", "-l", "1", "-d", "300", "-o", pdf}).status, 0);
    QProcess info;
    info.start("pdfinfo", {pdf});
    QVERIFY(info.waitForFinished());
    // Takes what follows "Pages:" up to the end of its line in pdfinfo's report.
    const QString pages =
        QString::fromUtf8(info.readAllStandardOutput()).section("Pages:", 1).section('\n', 0, 0);
    const int count = pages.trimmed().toInt();
    QVERIFY(count > 2);
    QStringList texts;
    for (int page = 1; page <= count; ++page) {
        // Pages are read one at a time so that each footer is tied to its own page: "Página 3 de
        // 5" must stand on the third and not just somewhere in the document.
        texts << pdfText({"-layout", "-f", QString::number(page), "-l", QString::number(page)},
                         pdf);
        QVERIFY2(texts.last().contains(QString("Página %1 de %2").arg(page).arg(count)),
                 qPrintable(texts.last()));
    }
    QVERIFY(texts[0].contains("Tabla de aforo"));
    QVERIFY(texts[0].contains("Capacidad: 21205.75 litros"));
    QVERIFY(texts[0].contains("Altura del líquido (cm)"));
    QVERIFY(texts[0].contains("Volumen (litros)"));
    // The first page is left out, so a figure printed there can't be counted as a row of the
    // table.
    const QString table = texts.mid(1).join('\n');
    std::vector<core::TankRow> rows;
    // The expected rows come from the core with a step of 100 hundredths of a centimetre, the 1 cm
    // the command uses when no step is given.
    core::eachRow(core::capsuleRows(1, 300), 100,
                  [&rows](const core::TankRow &row) { rows.push_back(row); });
    for (const core::TankRow &row : rows) {
        // The blanks around the row keep height 1 from matching inside 11 or 201, and escaping
        // keeps the decimal point from standing for any character. The end is a lookahead, so the
        // blank after one match stays available to begin the next.
        const QRegularExpression line(
            QString("(^|\\s)%1\\s+%2\\s+%3(?=\\s|$)")
                .arg(QString::fromStdString(row.height))
                .arg(QRegularExpression::escape(QString::fromStdString(row.litres)),
                     QRegularExpression::escape(QString::fromStdString(row.percent))),
            QRegularExpression::MultilineOption);
        QCOMPARE(table.count(line), 1);
    }
}

void tst_CommandLine::helpAndVersion()
{
    const Run version = run({"--version"});
    QCOMPARE(version.status, 0);
    QVERIFY(version.out.startsWith("nivel-deposito "));
    const Run help = run({"--help"});
    QCOMPARE(help.status, 0);
    for (const char *word : {"volumen", "aforo", "altura", "--longitud", "--salida"}) {
        QVERIFY2(help.out.contains(word), word);
    }
    // Asking for help after a command gives the general text, not one of the command's own.
    QCOMPARE(run({"aforo", "--help"}).out, help.out);
}

void tst_CommandLine::helpListsEveryOptionFromItsDeclaration_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : {"es", "ca", "gl", "eu", "pt", "en"}) {
        QTest::newRow(language) << language;
    }
}

// In every language the help names every head a command takes, every option once, and keeps its
// lines within 90 columns: the lines are made from the options' own declarations.
void tst_CommandLine::helpListsEveryOptionFromItsDeclaration()
{
    QFETCH(QString, language);
    // LANGUAGE selects the language of the texts while the locale stays Spanish, so the same check
    // can be made in all six.
    const Run help = run({"--help"}, "es_ES.UTF-8", {{"LANGUAGE", language}});
    QCOMPARE(help.status, 0);
    // An option's line: its names and value, then two blanks at least before its description.
    static const QRegularExpression optionLine(R"(^  (-\w, |    )--\w+( \S+)?( +)\S)");
    int options = 0;
    for (const QString &line : help.out.split('\n')) {
        // QString::size counts UTF-16 units, so an accented letter takes one place here although
        // it takes two bytes in UTF-8.
        QVERIFY2(line.size() <= 90, qPrintable(line));
        if (const QRegularExpressionMatch m = optionLine.match(line); m.hasMatch()) {
            ++options;
            // Group 3 is the run of blanks before the description; with a single one, the
            // description would read as part of the option's value.
            QVERIFY2(m.capturedLength(3) >= 2, qPrintable(line));
        }
    }
    // Must agree with the fifteen names listed below, so a new option means changing both. The
    // count finds an option missing from the list, and the list finds one printed twice or not at
    // all.
    QCOMPARE(options, 15);
    for (const core::HeadsKind &kind : core::allHeads()) {
        // The word is given by pointer and length, so the conversion doesn't depend on a
        // terminating null.
        QVERIFY2(help.out.contains(QString::fromUtf8(kind.word.data(), kind.word.size())),
                 kind.label);
    }
    for (const char *option :
         {"--longitud", "--diametro", "--altura", "--fondos", "--profundidad", "--inclinacion",
          "--punto", "--paso", "--salida", "--volumen", "--cada", "--medidas", "--inicial", "--help",
          "--version"}) {
        // The blank or line break after the name keeps a longer option with the same beginning
        // from counting. Both endings are added up because a name can close its line.
        QCOMPARE(help.out.count(QString(" %1 ").arg(option)) +
                     help.out.count(QString(" %1\n").arg(option)),
                 1);
    }
    QVERIFY(help.out.contains(" -10")); // the steepest slope, from its one declaration
}

void tst_CommandLine::optionsWithoutACommandAreRefused_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("a command's options") << QStringList{"-l", "1", "-d", "140", "-a", "140"};
    QTest::newRow("a long one") << QStringList{"--volumen", "3"};
    // -style belongs to Qt and would be proper when opening the window; the -l after it is what
    // shows that a command was meant.
    QTest::newRow("the toolkit's, then a command's") << QStringList{"-style", "Fusion", "-l", "1"};
}

// Forgetting the command word is said, with the usage line, rather than opening the window.
void tst_CommandLine::optionsWithoutACommandAreRefused()
{
    QFETCH(QStringList, args);
    const Run r = run(args);
    QCOMPARE(r.status, 2);
    QCOMPARE(r.out, QString());
    const QStringList lines = r.err.split('\n');
    // Two lines, each with its line break, split into three pieces, the last of them empty.
    QCOMPARE(lines.size(), 3);
    // The message quotes the first argument as typed, so the toolkit's row expects «-style»
    // although -l is the command's option.
    QVERIFY2(lines[0].startsWith(
                 "nivel-deposito: falta la orden (volumen, aforo, altura, varilla o calibrar) antes "
                 "de «" +
                 args.first() + "»"),
             qPrintable(r.err));
    QCOMPARE(lines[1], "Uso: nivel-deposito [ORDEN OPCIONES]");
}

// Each row breaks the way to a screen through one environment variable; the message expected is
// the same for all of them, whichever variable is at fault.
void tst_CommandLine::windowNeedsAReachableDisplay_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::newRow("no display at all") << QStringList{} << "DISPLAY" << QString();
    QTest::newRow("a stale X display") << QStringList{} << "DISPLAY"
                                       << ":77";
    QTest::newRow("an unknown platform") << QStringList{} << "QT_QPA_PLATFORM"
                                         << "nonesuch";
    QTest::newRow("a dead Wayland socket") << QStringList{} << "WAYLAND_DISPLAY"
                                           << "wayland-77";
    QTest::newRow("a frame buffer that cannot be opened") << QStringList{} << "QT_QPA_PLATFORM"
                                                          << "linuxfb:fb=/nonexistent";
    QTest::newRow("the toolkit's own option, no display")
        << QStringList{"-style", "Fusion"} << "DISPLAY" << QString();
}

// Where the window cannot be shown the program says so in one Spanish line and ends with status
// 1, instead of the toolkit's abort.
void tst_CommandLine::windowNeedsAReachableDisplay()
{
    QFETCH(QStringList, args);
    QFETCH(QString, name);
    QFETCH(QString, value);
    // Display :77 has to be dead for the row that points to it, so the test fails early if a
    // server on this machine has a socket for that number.
    QVERIFY(!QFile::exists("/tmp/.X11-unix/X77"));
    // Wayland sockets are looked up in XDG_RUNTIME_DIR. Pointing it at the temporary folder keeps
    // the program from finding the desktop's own session and opening a real window.
    const Run r = run(args, "es_ES.UTF-8", {{name, value}, {"XDG_RUNTIME_DIR", m_dir.path()}});
    QCOMPARE(r.status, 1);
    QCOMPARE(r.out, QString());
    QCOMPARE(r.err, "nivel-deposito: no hay pantalla (DISPLAY no está definida o no responde); "
                    "ábralo desde una sesión de escritorio o con xvfb-run\n");
}

// The doubt arises when exactly three digits follow the stop and the part before it could head a
// group of thousands. "2.00" has two digits, "0.500" begins with nought, and "0.000" is nought in
// both readings, so those three are answered.
void tst_CommandLine::groupedThousandsAreAmbiguousInSpanish_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("litres");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("said");
    QTest::newRow("two thousand or two, in Spanish")
        << "es_ES.UTF-8"
        << "2.000" << 2 << "«2.000» puede ser 2 o 2000: escriba 2 o 2000";
    QTest::newRow("twelve and a half, or 12500, in Spanish")
        << "es_ES.UTF-8"
        << "12.500" << 2 << "«12.500» puede ser 12,5 o 12500: escriba 12,5 o 12500";
    QTest::newRow("two decimals are no thousands") << "es_ES.UTF-8"
                                                   << "2.00" << 0 << "1,08 cm";
    QTest::newRow("nought either way") << "es_ES.UTF-8"
                                       << "0.000" << 0 << "0,00 cm";
    QTest::newRow("no thousands after a leading nought") << "es_ES.UTF-8"
                                                         << "0.500" << 0 << "0,44 cm";
    QTest::newRow("a full stop groups nothing in C") << "C.UTF-8"
                                                     << "2.000" << 0 << "1.08 cm";
}

// Where the locale groups thousands with a full stop, "2.000" could be either; it is refused
// with both readings named.
void tst_CommandLine::groupedThousandsAreAmbiguousInSpanish()
{
    QFETCH(QString, locale);
    QFETCH(QString, litres);
    QFETCH(int, status);
    QFETCH(QString, said);
    const Run r = run({"altura", "-l", "1", "-d", "140", "-v", litres}, locale);
    QCOMPARE(r.status, status);
    // A refusal is looked for on the error stream and an answer on standard output; both are shown
    // if the text isn't found.
    QVERIFY2((status == 0 ? r.out : r.err).contains(said), qPrintable(r.out + r.err));
}

// A name whose bytes the locale cannot read would be written under another name: refused.
void tst_CommandLine::outputNameNotInTheSystemsEncoding()
{
    // A folder of its own, so that the empty listing at the end isn't disturbed by files of other
    // tests.
    const QString folder = m_dir.filePath("bytes");
    QVERIFY(QDir().mkpath(folder));
    // A QString argument can't carry the lone byte 0xff, which no UTF-8 text contains, so bash
    // builds the name. The program arrives as $0 and the folder as $1, and exec puts the program
    // in the shell's place, so the status read is the program's own.
    const Run r = runProgram(
        "bash", {"-c", R"(exec "$0" aforo -l 1 -d 140 -o "$1"/$'o\xff.csv')", ND_PROGRAM, folder});
    QCOMPARE(r.status, 2);
    QVERIFY2(r.err.contains("no es un nombre válido en la codificación del sistema"),
             qPrintable(r.err));
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList());
}

void tst_CommandLine::anyTankAsPublished_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("printed");
    // Spherical caps 42 in deep on a tank of 108 in by 156 in: 2303.9615116986, 6935.1633652755
    // and 8188.0512527744 US gallons of 3.785411784 litres at 36 in, 84 in and full.
    const QStringList cap{"volumen", "-l",       "3.9624",        "-d",     "274.32",
                          "-f",      "casquete", "--profundidad", "106.68", "-a"};
    // The shared arguments end in -a and wait for the height. 36 in is 91.44 cm, and 2303.9615
    // gallons × 3.785411784 is 8721.44 litres.
    QTest::newRow("caps at 36 in") << (cap + QStringList{"91.44"}) << "8721.44 Litros\n";
    QTest::newRow("caps at 84 in") << (cap + QStringList{"213.36"}) << "26252.45 Litros\n";
    QTest::newRow("caps full") << (cap + QStringList{"274.32"}) << "30995.15 Litros\n";
    // A flat-ended cylinder half full: half of pi r^2 L, 392.699... litres.
    QTest::newRow("flat ends, half full")
        << QStringList{"volumen", "-l", "1", "-d", "100", "-f", "plano", "-a", "50"}
        << "392.70 Litros\n";
    QTest::newRow("the capsule at a decimal height, as the window")
        << QStringList{"volumen", "-l", "1", "-d", "100", "-a", "50.0"} << "654.5 Litros\n";
    // Tanks other than the window's capsule print two decimals, as in 0.00 and 392.70, while the
    // capsule keeps the window's own form, 654.5.
    QTest::newRow("any tank, empty, to the cent")
        << QStringList{"volumen", "-l", "1", "-d", "100", "-f", "plano", "-a", "0"}
        << "0.00 Litros\n";
    // The window's capsule, named in full, is still the window's text.
    QTest::newRow("the capsule named in full")
        << QStringList{"volumen",      "-l", "1", "-d", "100", "-f",
                       "semiesférico", "-i", "0", "-a", "50"}
        << "654.5 Litros\n";
}

// Volumes of other heads through the command, against figures published for them.
void tst_CommandLine::anyTankAsPublished()
{
    QFETCH(QStringList, args);
    QFETCH(QString, printed);
    const Run r = run(args);
    QCOMPARE(r.err, QString());
    QCOMPARE(r.out, printed);
}

void tst_CommandLine::tiltedTableAgreesWithVolumenAndAltura_data()
{
    QTest::addColumn<QStringList>("tank");
    QTest::addColumn<QString>("last"); // the last reading, to the hundredth below
    // 123.5 cm / cos(atan(0.02)): the vertical leaves through the cylinder's top.
    QTest::newRow("Klöpper, 2 %, at 0.5 m")
        << QStringList{"-l", "2.35", "-d", "123.5", "-f", "klopper", "-i", "2", "--punto", "0.5"}
        << "123.52";
    // 150 × √(1 + 0.1²) is 150.748 cm, cut down to 150.74: rounding up to 150.75 would give a
    // height beyond the range.
    QTest::newRow("Klöpper, 10 %, at the lower junction")
        << QStringList{"-l", "2.5", "-d", "150", "-f", "klopper", "-i", "10", "--punto", "0"}
        << "150.74";
    // A cone shallower than the slope: the vertical at the junction leaves through its wall.
    QTest::newRow("a shallow cone at the upper junction")
        << QStringList{"-l", "2",  "-d", "150",     "-f", "conico", "--profundidad",
                       "5",  "-i", "10", "--punto", "2"}
        << "0";
}

// The table's first line is its header, its rows run to the top of the reading range,
// each row is what volumen prints, and altura finds each row's height again, one volumen takes.
void tst_CommandLine::tiltedTableAgreesWithVolumenAndAltura()
{
    QFETCH(QStringList, tank);
    QFETCH(QString, last);
    const Run table = run(QStringList{"aforo", "-p", "20"} + tank);
    QCOMPARE(table.status, 0);
    QStringList lines = table.out.split("\r\n");
    QCOMPARE(lines.takeLast(), QString());
    QCOMPARE(lines.first(), "altura_cm,litros,porcentaje");
    // For the shallow cone the table is the single row at height 0: its wall falls back 5 cm over
    // a radius of 75, or 6.7 %, less than the 10 % slope, so the vertical leaves the tank where it
    // starts.
    QCOMPARE(lines.last().section(',', 0, 0), last);
    for (const QString &row : lines.mid(1)) {
        const QStringList f = row.split(',');
        const Run volume = run(QStringList{"volumen", "-a", f[0]} + tank);
        QCOMPARE(volume.out, f[1] + " Litros\n");
        // Rows without litres have no single height to find again, and at height 0 a tilted tank
        // may already hold liquid that lies below the stick's zero.
        if (f[1] != "0.00" && f[0] != "0") {
            const Run height = run(QStringList{"altura", "-v", f[1]} + tank);
            // The litres were rounded to the cent: the height found is that row's, or the
            // hundredth beside it, and one that volumen takes.
            const QString found = height.out.section(' ', 0, 0);
            // The 1e-9 allows for the subtraction of doubles, in which two heights one hundredth
            // apart can differ by slightly more than 0.01.
            QVERIFY2(std::abs(found.toDouble() - f[0].toDouble()) <= 0.01 + 1e-9,
                     qPrintable(row + " " + height.out + height.err));
            // Near the top, a height one hundredth too high would be outside the range and volumen
            // would refuse it.
            QCOMPARE(run(QStringList{"volumen", "-a", found} + tank).status, 0);
        }
    }
}

void tst_CommandLine::anyTanksPdfSaysWhichTank()
{
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) {
        QSKIP("pdftotext (poppler-utils) is not installed");
    }
    const QString pdf = m_dir.filePath("klopper.pdf");
    QCOMPARE(run({"aforo", "-l", "2.35", "-d", "123.5", "-f", "klopper", "-p", "5", "-o", pdf},
                 "es_ES.UTF-8")
                 .status,
             0);
    const QString pages = pdfText({"-layout", "-f", "1", "-l", "2"}, pdf);
    // The depth follows from the head's shape, with a crown radius D and a knuckle radius of D/10:
    // D × (1 − √(0.9² − 0.4²)) = 0.19377 × 123.5 = 23.93 cm. The decimals are commas because the
    // run is in Spanish.
    for (const char *said :
         {"con fondos Klöpper (DIN 28011) de 23,93 cm de profundidad", "Longitud: 2,35 m",
          "Diámetro: 123,5 cm", "Capacidad: 3187,92 litros", "Alturas de 5 en 5 cm", "123,5"}) {
        QVERIFY2(pages.contains(QString::fromUtf8(said)), said);
    }
}

void tst_CommandLine::dipstickSaysItsStepInTheSingularForOneLitre_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("every");
    QTest::addColumn<QString>("said");
    // The sentences go through fromUtf8 so that accents would survive; the language codes and
    // steps are plain ASCII.
    const auto row = [](const char *name, const char *language, const char *every,
                        const char *said) {
        QTest::newRow(name) << QString::fromLatin1(language) << QString::fromLatin1(every)
                            << QString::fromUtf8(said);
    };
    row("Spanish, 1", "es", "1", "Una marca cada 1 litro.");
    row("Spanish, 2", "es", "2", "Una marca cada 2 litros.");
    // The step is typed with a full stop and printed with the locale's comma. A single digit after
    // the stop can't be a group of thousands, so it isn't refused as ambiguous.
    row("Spanish, 2.5", "es", "2.5", "Una marca cada 2,5 litros.");
    row("Catalan, 1", "ca", "1", "Una marca cada 1 litre.");
    row("Galician, 1", "gl", "1", "Unha marca cada 1 litro.");
    row("Basque, 1", "eu", "1", "Marka bat 1 litro bakoitzeko.");
    row("Portuguese, 1", "pt", "1", "Uma marca a cada 1 litro.");
    row("Portuguese, 2.5", "pt", "2.5", "Uma marca a cada 2,5 litros.");
    row("English, 1", "en", "1", "One mark every 1 litre.");
    row("English, 2", "en", "2", "One mark every 2 litres.");
}

// The dipstick's first strip names its step: "litro" for a step of exactly one litre, "litros"
// for any other, a decimal one too, in every language.
void tst_CommandLine::dipstickSaysItsStepInTheSingularForOneLitre()
{
    QFETCH(QString, language);
    QFETCH(QString, every);
    QFETCH(QString, said);
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) {
        QSKIP("pdftotext (poppler-utils) is not installed");
    }
    const QString pdf = m_dir.filePath("varilla.pdf");
    // A small tank, its litre marks far enough apart to print.
    const Run made = run({"varilla", "-l", "0.1", "-d", "30", "--cada", every, "-o", pdf},
                         "es_ES.UTF-8", {{"LANGUAGE", language}});
    QVERIFY2(made.status == 0, qPrintable(made.err));
    // simplified() turns line breaks and runs of blanks into single blanks, so the sentence is
    // found even where the page wraps it.
    const QString page = pdfText({"-f", "1", "-l", "1"}, pdf).simplified();
    QVERIFY2(page.contains(said), qPrintable(page));
}

// A tank of a millilitre: its step and its litres written out to their figures, not "0,00
// litros".
void tst_CommandLine::dipstickWritesATinyTanksFiguresInFull()
{
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) {
        QSKIP("pdftotext (poppler-utils) is not installed");
    }
    const QString pdf = m_dir.filePath("varilla.pdf");
    const Run made = run({"varilla", "-l", "0.001", "-d", "1.2", "-o", pdf}, "es_ES.UTF-8",
                         {{"LANGUAGE", "es"}});
    QVERIFY2(made.status == 0, qPrintable(made.err));
    // The whole document is read, since the figures looked for needn't all stand on the first
    // strip.
    const QString pages = pdfText({}, pdf).simplified();
    // No step is given, so the program picks one: 0.0005 litres puts two marks within the tank's
    // 0.00102.
    QVERIFY2(pages.contains("Una marca cada 0,0005 litros."), qPrintable(pages));
    QVERIFY2(pages.contains("Longitud: 0,001 m"), qPrintable(pages));
    // π/4 (1.2 cm)² 1 mm and the ends' ball of 1.2 cm: 1.131e-7 + 9.048e-7 m³.
    QVERIFY2(pages.contains("0,00102 litros"), qPrintable(pages));
    // A diameter of ten micrometres is described as typed, not as nought.
    const QString table = m_dir.filePath("tabla.pdf");
    QCOMPARE(
        run({"aforo", "-l", "1", "-d", "0.001", "-o", table}, "es_ES.UTF-8", {{"LANGUAGE", "es"}})
            .status,
        0);
    QVERIFY2(pdfText({"-f", "1", "-l", "1"}, table).contains("Diámetro: 0,001 cm"),
             qPrintable(pdfText({"-f", "1", "-l", "1"}, table)));
}

void tst_CommandLine::chartLabelsStayOnThePageAndApart_data()
{
    QTest::addColumn<QStringList>("tank");
    QTest::newRow("the textbook tank") << QStringList{"-l", "1", "-d", "140"};
    QTest::newRow("a one centimetre tank") << QStringList{"-l", "1", "-d", "1"};
    // 1.69 × 10^14 litres, with a billion taken as 10^12. The step of 10 cm keeps the table to 101
    // rows.
    QTest::newRow("the longest, a hundred billion litres")
        << QStringList{"-l", "2147483647", "-d", "1000", "-p", "10"};
    // A ball 12.4 km across, 9.98 × 10^14 litres, just within the 10^15 at which tables are
    // refused: the longest figures the chart has to place.
    QTest::newRow("the widest below a thousand billion litres")
        << QStringList{"-l", "1", "-d", "1240000", "-p", "1000"};
}

// The first page read back by Debian's poppler-utils: every word inside the printable area, no
// two words on top of each other, and no number in the engineering form beside plain ones.
void tst_CommandLine::chartLabelsStayOnThePageAndApart()
{
    QFETCH(QStringList, tank);
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) {
        QSKIP("pdftotext (poppler-utils) is not installed");
    }
    const QString pdf = m_dir.filePath("chart.pdf");
    QCOMPARE(run(QStringList{"aforo"} << tank << "-o" << pdf).status, 0);
    // With -bbox, pdftotext writes one element per word with the corners of its box in points,
    // measured from the top left of the page.
    const QString html = pdfText({"-f", "1", "-l", "1", "-bbox"}, pdf);
    static const QRegularExpression word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    QList<std::pair<QRectF, QString>> words;
    for (const QRegularExpressionMatch &m : word.globalMatch(html)) {
        words.append({QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                             QPointF(m.captured(3).toDouble(), m.captured(4).toDouble())),
                      m.captured(5)});
    }
    // Guards the loops below, which would pass without checking anything if the expression matched
    // no words.
    QVERIFY(words.size() > 30);
    // A4 less margins of 15 mm, with a point to spare for the glyphs' boxes.
    const QRectF printable = QRectF(0, 0, 595, 842).adjusted(41.5, 41.5, -41.5, -41.5);
    for (qsizetype i = 0; i < words.size(); ++i) {
        const auto &[box, text] = words[i];
        QVERIFY2(printable.contains(box), qPrintable(text));
        QVERIFY2(!text.contains(QRegularExpression("\\dE[+-]?\\d")), qPrintable(text));
        for (qsizetype j = i + 1; j < words.size(); ++j) {
            // One box is shrunk by half a point on each side, so neighbours that merely touch
            // don't count as overlapping. Starting at i + 1 compares each pair once.
            const QRectF overlap = box.adjusted(0.5, 0.5, -0.5, -0.5) & words[j].first;
            QVERIFY2(overlap.isEmpty(), qPrintable(text + " over " + words[j].second));
        }
    }
}

void tst_CommandLine::chartSaysFullOnlyWhenTheTopReadingIs_data()
{
    QTest::addColumn<QStringList>("tank");
    QTest::addColumn<QString>("top");
    QTest::newRow("the textbook tank") << QStringList{"-l", "1", "-d", "140"} << "Lleno:";
    // Read to 0.01 of its 0.015 cm: 71 % of its litres, which are nought cents as the whole are.
    QTest::newRow("a tank of 0.15 mm")
        << QStringList{"-l", "0.001", "-d", "0.015", "-p", "0.01"} << "Lectura máxima:";
    QTest::newRow("a tilted tank holding air above its reading")
        << QStringList{"-l", "3.05", "-d", "190", "-f", "klopper", "-i", "1.5"}
        << "Lectura máxima:";
}

// The curve's top is called full only where the table's last row holds the whole capacity.
void tst_CommandLine::chartSaysFullOnlyWhenTheTopReadingIs()
{
    QFETCH(QStringList, tank);
    QFETCH(QString, top);
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) {
        QSKIP("pdftotext (poppler-utils) is not installed");
    }
    const QString pdf = m_dir.filePath("chart.pdf");
    QCOMPARE(run(QStringList{"aforo"} << tank << "-o" << pdf).status, 0);
    // Line breaks become blanks, so a label of two words is found even if it is wrapped.
    const QString page = pdfText({"-f", "1", "-l", "1"}, pdf).simplified();
    QVERIFY2(page.contains(top), qPrintable(page));
    // The other label must be absent as well, or a chart that printed both would pass.
    QVERIFY2(!page.contains(top == "Lleno:" ? "Lectura máxima:" : "Lleno:"), qPrintable(page));
}

// The class is defined in this source file, so moc's output has to be included after it; that
// output is what lets Qt Test find the slots by name.
QTEST_MAIN(tst_CommandLine)
#include "tst_commandline.moc"
