// SPDX-License-Identifier: GPL-3.0-or-later
// The command calibrar, run as a user runs it: the real program in a process of its own, on a
// fill made by an oracle of its own and saved as a Spanish spreadsheet saves it.
#include "program.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {
Run run(const QStringList &arguments, const QString &locale = QStringLiteral("C.UTF-8"))
{
    return runProgram(QStringLiteral(ND_PROGRAM), arguments, locale);
}

// A 3.05 m x 190 cm Klöpper tank tilted 1.5 %, read 2.5 m from its left junction, filled in steps
// of 250 litres and read to the millimetre after an error of 1 mm: semicolons, decimal commas, a
// byte-order mark and CRLF lines.
const QString kFill =
    QStringLiteral(ND_SOURCE "/tests/calibration/klopper-3.05m-190cm-i1.5-punto2.5.csv");

// The value after an option in the first line.
double valueAfter(const QString &line, const QString &option)
{
    const QStringList words = line.split(' ');
    const qsizetype at = words.indexOf(option);
    return at < 0 || at + 1 >= words.size() ? qQNaN()
                                            : QString(words[at + 1]).replace(',', '.').toDouble();
}

QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool write(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.flush();
}
} // namespace

class tst_Calibrar : public QObject
{
    Q_OBJECT
private slots:
    void findsTheTankAndItsFirstLineRunsInTheOtherCommands_data();
    void findsTheTankAndItsFirstLineRunsInTheOtherCommands();
    void thePdfShowsTheMeasurementsOnItsCurve();
    void readsStandardInputAsDash();
    void readsWhatSpreadsheetsSave_data();
    void readsWhatSpreadsheetsSave();
    void findsTheLitresBeforeTheMeter();
    void refusesAndWritesNothing_data();
    void refusesAndWritesNothing();
    void saysWhyWhenTheFitGivesNoTank();

private:
    QTemporaryDir m_dir;
};

void tst_Calibrar::findsTheTankAndItsFirstLineRunsInTheOtherCommands_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("dipPoint");
    QTest::newRow("C") << "C.UTF-8"
                       << "2.5";
    QTest::newRow("Spanish, decimal commas and a full stop that groups thousands") << "es_ES.UTF-8"
                                                                                   << "2,5";
}

void tst_Calibrar::findsTheTankAndItsFirstLineRunsInTheOtherCommands()
{
    QFETCH(QString, locale);
    QFETCH(QString, dipPoint);
    const Run r = run({"calibrar", "-m", kFill, "-f", "klopper", "--punto", dipPoint}, locale);
    QCOMPARE(r.status, 0);
    QCOMPARE(r.out.count('\n'), 1);
    const QString line = r.out.trimmed();
    QVERIFY2(std::fabs(valueAfter(line, "-l") - 3.05) <= 0.03, qPrintable(line));
    QVERIFY2(std::fabs(valueAfter(line, "-d") - 190) <= 0.8, qPrintable(line));
    QVERIFY2(std::fabs(valueAfter(line, "-i") - 1.5) <= 0.25, qPrintable(line));
    QCOMPARE(valueAfter(line, "--punto"), 2.5);
    QVERIFY2(line.contains(" -f klopper "), qPrintable(line));
    // For people, beside it: the measures with their uncertainties and every residual.
    QVERIFY2(r.err.contains(QString::fromUtf8("longitud: 3")) &&
                 r.err.contains(QString::fromUtf8(" ± ")),
             qPrintable(r.err));
    QCOMPARE(r.err.count(QRegularExpression("\\n +\\d+ +\\d+ +[\\d.,]+ +[-+]?\\d")), 40);
    QVERIFY(r.err.contains(QString::fromUtf8("Media cuadrática de los residuos")));
    // As a shell passes it on: the table of aforo is the one calibrar -o writes.
    const QString fromAforo = m_dir.filePath("aforo.csv"), fromCalibrar = m_dir.filePath("c.csv");
    QProcess shell;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("LC_ALL", locale);
    shell.setProcessEnvironment(env);
    shell.start("sh", {"-c",
                       QStringLiteral("\"$0\" aforo $(\"$0\" calibrar -m \"$1\" -f klopper "
                                      "--punto %1 2>/dev/null) -o \"$2\"")
                           .arg(dipPoint),
                       ND_PROGRAM, kFill, fromAforo});
    QVERIFY(shell.waitForFinished(60000));
    QCOMPARE(shell.exitCode(), 0);
    QCOMPARE(
        run({"calibrar", "-m", kFill, "-f", "klopper", "--punto", dipPoint, "-o", fromCalibrar},
            locale)
            .status,
        0);
    QVERIFY(contents(fromAforo).startsWith("altura_cm,litros,porcentaje\r\n0,"));
    QCOMPARE(contents(fromCalibrar), contents(fromAforo));
}

void tst_Calibrar::thePdfShowsTheMeasurementsOnItsCurve()
{
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) {
        QSKIP("needs pdftotext (poppler-utils)");
    }
    const QString pdf = m_dir.filePath("tabla.pdf");
    QCOMPARE(run({"calibrar", "-m", kFill, "-f", "klopper", "--punto", "2.5", "-o", pdf}).status,
             0);
    QProcess text;
    text.start("pdftotext", {"-l", "1", pdf, "-"});
    QVERIFY(text.waitForFinished());
    const QString first = QString::fromUtf8(text.readAllStandardOutput());
    QVERIFY2(first.contains(QString::fromUtf8("Los círculos de la curva son las 40 medidas de la "
                                              "calibración")),
             qPrintable(first));
    QVERIFY2(first.contains("Longitud: 3,04") || first.contains("Longitud: 3.04"),
             qPrintable(first));
}

void tst_Calibrar::readsStandardInputAsDash()
{
    QProcess p;
    p.setStandardInputFile(kFill);
    p.start(ND_PROGRAM, {"calibrar", "-m", "-", "-f", "klopper", "--punto", "2.5"});
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitCode(), 0);
    QCOMPARE(QString::fromLocal8Bit(p.readAllStandardOutput()),
             run({"calibrar", "-m", kFill, "-f", "klopper", "--punto", "2.5"}).out);
}

// A Spanish spreadsheet's plain CSV is Windows-1252, its "Unicode text" UTF-16 with tabs.
void tst_Calibrar::readsWhatSpreadsheetsSave_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QString text = QString::fromUtf8(contents(kFill)).remove(QChar(0xFEFF));
    text.replace("Fecha", QString::fromUtf8("Observación"));
    QTest::newRow("Windows-1252") << text.toLatin1();
    QString tabs = text;
    tabs.replace(';', '\t');
    QByteArray utf16("\xFF\xFE");
    for (const QChar c : tabs) {
        utf16.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
    }
    QTest::newRow("UTF-16 with tabs") << utf16;
}

void tst_Calibrar::readsWhatSpreadsheetsSave()
{
    QFETCH(QByteArray, bytes);
    const QString path = m_dir.filePath("hoja.csv");
    QVERIFY(write(path, bytes));
    const Run r = run({"calibrar", "-m", path, "-f", "klopper", "--punto", "2.5"});
    QCOMPARE(r.status, 0);
    QCOMPARE(r.out, run({"calibrar", "-m", kFill, "-f", "klopper", "--punto", "2.5"}).out);
}

// The meter started late: 200 litres were in the tank before its first count.
void tst_Calibrar::findsTheLitresBeforeTheMeter()
{
    QStringList lines = QString::fromUtf8(contents(kFill)).split("\r\n", Qt::SkipEmptyParts);
    QStringList late{lines.takeFirst()};
    for (const QString &line : lines) {
        QStringList cells = line.split(';');
        cells[1] = QString::number(cells[1].toInt() - 200);
        late << cells.join(';');
    }
    const QString path = m_dir.filePath("tarde.csv");
    QVERIFY(write(path, late.join("\r\n").toUtf8()));
    const Run without = run({"calibrar", "-m", path, "-f", "klopper", "--punto", "2.5"});
    const Run with = run({"calibrar", "-m", path, "-f", "klopper", "--punto", "2.5", "--inicial"});
    QCOMPARE(with.status, 0);
    const QRegularExpression initial(
        QString::fromUtf8("volumen inicial: ([\\d.]+) litros ± ([\\d.]+)"));
    const QRegularExpressionMatch m = initial.match(with.err);
    QVERIFY2(m.hasMatch(), qPrintable(with.err));
    QVERIFY2(std::fabs(m.captured(1).toDouble() - 200) <= 3 * m.captured(2).toDouble() + 1,
             qPrintable(m.captured(0)));
    QVERIFY2(std::fabs(valueAfter(with.out, "-l") - 3.05) <= 0.03, qPrintable(with.out));
    // Without it no tank explains the litres that are missing: the fit gives none, or one whose
    // readings scatter more.
    const QRegularExpression rms(QString::fromUtf8("residuos: ([\\d.]+) cm"));
    QVERIFY2(without.status == 1 || rms.match(with.err).captured(1).toDouble() <
                                        rms.match(without.err).captured(1).toDouble(),
             qPrintable(without.err));
}

void tst_Calibrar::refusesAndWritesNothing_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("file"); // the measurements, written to MEDIDAS
    QTest::addColumn<QString>("named");   // what the message must say
    const QStringList fromFile{"calibrar", "-m", "MEDIDAS", "-f", "klopper", "--punto", "2.5"};
    const QByteArray head("litros;altura_cm\r\n");
    QTest::newRow("no measurements")
        << QStringList{"calibrar", "-f", "klopper"} << QByteArray() << "-m (--medidas)";
    QTest::newRow("a file that is not there")
        << QStringList{"calibrar", "-m", "NINGUNO.csv"} << QByteArray() << "no existe";
    QTest::newRow("a folder") << QStringList{"calibrar", "-m", "."} << QByteArray()
                              << "es una carpeta";
    QTest::newRow("a device that never ends")
        << QStringList{"calibrar", "-m", "/dev/zero"} << QByteArray() << "1024 KiB";
    QTest::newRow("a binary file") << fromFile
                                   << QByteArray("\x7f"
                                                 "ELF\x02\x01\x01\0\0\0",
                                                 10)
                                   << "no es un fichero de texto";
    QTest::newRow("a line of a megabyte")
        << fromFile << head + QByteArray(1 << 20, '7').left(1000000) << "la línea 2 pasa de 1000";
    QTest::newRow("without its columns")
        << fromFile << QByteArray("volumen;altura\n250;10\n") << "falta la columna «litros»";
    QTest::newRow("an empty cell") << fromFile << head + "250;10,5\r\n500;\r\n"
                                   << "la línea 3 no tiene valor en la columna altura_cm";
    QTest::newRow("a word") << fromFile << head + "250;diez\r\n"
                            << "la línea 2, columna altura_cm, debe ser un número";
    QTest::newRow("NaN") << fromFile << head + "nan;10\r\n"
                         << "la línea 2, columna litros, debe ser un número";
    QTest::newRow("an exponent") << fromFile << head + "250;1e1\r\n"
                                 << "«1e1»";
    QTest::newRow("a reading that falls")
        << fromFile << head + "250;10,5\r\n500;17,8\r\n750;17,1\r\n"
        << "la altura de la línea 4 (17,1 cm) baja";
    QTest::newRow("litres that do not rise") << fromFile << head + "250;10,5\r\n250;17,8\r\n"
                                             << "los litros de la línea 3 (250)";
    QTest::newRow("fewer than the unknowns and two")
        << fromFile << head + "250;10,5\r\n500;17,8\r\n750;23,7\r\n1000;29,4\r\n"
        << "al menos 5 medidas";
    QTest::newRow("a diameter out of range")
        << QStringList{"calibrar", "-m", "MEDIDAS", "-d", "-190"} << head + "250;10\r\n"
        << "-d (--diametro)";
    QTest::newRow("a dip point beyond the length given")
        << QStringList{"calibrar", "-m", "MEDIDAS", "-l", "3", "--punto", "4"}
        << head + "250;10\r\n"
        << "--punto";
    QTest::newRow("a dip point below nought, no length given")
        << QStringList{"calibrar", "-m", "MEDIDAS", "--punto", "-1"} << head + "250;10\r\n"
        << "un número no menor que 0, no «-1»";
    QTest::newRow("a slope too steep")
        << QStringList{"calibrar", "-m", "MEDIDAS", "-i", "12"} << head + "250;10\r\n"
        << "-i (--inclinacion)";
    QTest::newRow("heads of no known shape")
        << QStringList{"calibrar", "-m", "MEDIDAS", "-f", "toro"} << head + "250;10\r\n"
        << "-f (--fondos)";
    QTest::newRow("a decimal comma where commas part the cells")
        << fromFile << QByteArray("litros,altura_cm\r\n250,10,5\r\n")
        << "la línea 2 tiene más celdas que la primera";
    QTest::newRow("the table over the measurements")
        << QStringList{"calibrar", "-m", "MEDIDAS", "-f", "klopper", "-o", "MEDIDAS"}
        << head + "250;10\r\n"
        << "es el fichero de las medidas";
    QTest::newRow("a table of no known kind")
        << QStringList{"calibrar", "-m", "MEDIDAS", "-o", "tabla.txt"} << head + "250;10\r\n"
        << ".xlsx";
}

// Exit status 2 and one line naming what is wrong; an existing table is left as it was.
void tst_Calibrar::refusesAndWritesNothing()
{
    QFETCH(QStringList, args);
    QFETCH(QByteArray, file);
    QFETCH(QString, named);
    const QString measurements = m_dir.filePath("medidas.csv");
    QVERIFY(write(measurements, file));
    const QString table = m_dir.filePath("tabla.csv");
    QVERIFY(write(table, "la tabla de antes\n"));
    for (QString &a : args) {
        a.replace("MEDIDAS", measurements).replace("NINGUNO.csv", m_dir.filePath("ninguno.csv"));
    }
    if (!args.contains("-o")) {
        args << "-o" << table;
    }
    const Run r = run(args);
    QCOMPARE(r.status, 2);
    QCOMPARE(r.out, QString());
    QVERIFY2(r.err.startsWith("nivel-deposito: ") && r.err.count('\n') == 1, qPrintable(r.err));
    QVERIFY2(r.err.contains(named), qPrintable(r.err));
    QCOMPARE(contents(table), QByteArray("la tabla de antes\n"));
    QCOMPARE(contents(measurements), file);
}

// A fill that cannot tell the slope from the dip point, both unknown: status 1 and why.
void tst_Calibrar::saysWhyWhenTheFitGivesNoTank()
{
    const QString table = m_dir.filePath("sin-tabla.csv");
    const Run r = run({"calibrar", "-m", kFill, "-f", "klopper", "-o", table});
    QCOMPARE(r.status, 1);
    QCOMPARE(r.out, QString());
    QVERIFY2(
        r.err.contains(QString::fromUtf8("no bastan para hallar la medida «punto de medida»")) ||
            r.err.contains(QString::fromUtf8("no bastan para hallar la medida «inclinación»")),
        qPrintable(r.err));
    QCOMPARE(r.err.count('\n'), 1);
    QVERIFY(!QFile::exists(table));
}

QTEST_GUILESS_MAIN(tst_Calibrar)
#include "tst_calibrar.moc"
