// SPDX-License-Identifier: GPL-3.0-or-later
// "Calibrar…" in the table's window: the measurements opened or pasted, the fit shown, and the
// tank found put in the form with its readings on the curve.
#include "calibrationdialog.h"
#include "regional.h"
#include "strappingcurve.h"
#include "tablaaforo.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {
const QString kFill =
    QStringLiteral(ND_SOURCE "/tests/calibration/klopper-3.05m-190cm-i1.5-punto2.5.csv");

// The tank a user starts from: the heads and the dip point right, the rest a guess.
FormReading::Texts guessed()
{
    FormReading::Texts t;
    t.length = "3";
    t.diameter = "200";
    t.heads = core::Heads::Klopper;
    t.slope = "0";
    t.dipPoint = "2.5";
    return t;
}

double number(const QString &text)
{
    return QString(text).replace(',', '.').toDouble();
}
} // namespace

class tst_CalibrationDialog : public QObject
{
    Q_OBJECT
private slots:
    void aFileFoundPutInTheFormWithItsReadingsOnTheCurve();
    void measurementsPastedFromASpreadsheet();
    void aChangeTakesBackTheResult();
    void filesThatAreNoFilesAreNotWaitedOn();
    void theDipPointIsKnownOnlyIfTyped();
    void refusedMeasurementsSayWhyInTheResult_data();
    void refusedMeasurementsSayWhyInTheResult();
};

void tst_CalibrationDialog::aFileFoundPutInTheFormWithItsReadingsOnTheCurve()
{
    TablaAforo w;
    w.setTexts(guessed());
    CalibrationDialog dialog(w.table().tank, 2.5L, &w);
    QVERIFY(dialog.known("punto")->isChecked());
    QVERIFY(!dialog.known("longitud")->isChecked());
    QVERIFY(!dialog.known("profundidad")); // Klöpper heads set their own depth
    QCOMPARE(dialog.openFile(kFill), QString());
    QVERIFY(dialog.calculate());
    const QString report = dialog.report()->toPlainText();
    QVERIFY2(report.contains(QString::fromUtf8("longitud: 3")) && report.contains("residuo (cm)"),
             qPrintable(report));
    QVERIFY(dialog.report()->hasFocus() || !dialog.isVisible()); // where a screen reader reads on
    QCOMPARE(dialog.points().size(), std::size_t(40));
    w.showCalibrated(*dialog.fitted(), dialog.points());
    const FormReading::Texts t = w.texts();
    QVERIFY2(std::fabs(number(t.length) - 3.05) <= 0.03, qPrintable(t.length));
    QVERIFY2(std::fabs(number(t.diameter) - 190) <= 0.8, qPrintable(t.diameter));
    QVERIFY2(std::fabs(number(t.slope) - 1.5) <= 0.25, qPrintable(t.slope));
    QCOMPARE(number(t.dipPoint), 2.5);
    QVERIFY(!w.showsEarlierTank());
    QCOMPARE(w.curve()->measured().size(), std::size_t(40));
    QVERIFY(w.curve()->toolTip().contains("40"));
    // Another tank in the form: its curve is no longer the one the readings were taken in.
    FormReading::Texts other = t;
    other.length = "4";
    w.setTexts(other);
    QVERIFY(w.curve()->measured().empty());
}

// A spreadsheet's cells come in as tabs, their numbers with the user's decimal separator.
void tst_CalibrationDialog::measurementsPastedFromASpreadsheet()
{
    QFile f(kFill);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QString pasted = QString::fromUtf8(f.readAll()).remove(QChar(0xFEFF)).replace(';', '\t');
    pasted.replace("\r\n", "\n");
    QApplication::clipboard()->setText(pasted);
    TablaAforo w;
    w.setTexts(guessed());
    CalibrationDialog dialog(w.table().tank, 2.5L, &w);
    dialog.measurementsEdit()->setFocus();
    dialog.measurementsEdit()->paste();
    QVERIFY(dialog.calculate());
    QVERIFY(dialog.fitted());
    // Editing the measurements takes back a result found with others.
    QTest::keyClick(dialog.measurementsEdit(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(dialog.measurementsEdit(), "1");
    QVERIFY(!dialog.fitted());
}

// Other readings or other measures known: the tank found with the old ones is neither shown nor
// put in the form.
void tst_CalibrationDialog::aChangeTakesBackTheResult()
{
    TablaAforo w;
    w.setTexts(guessed());
    CalibrationDialog dialog(w.table().tank, 2.5L, &w);
    QCOMPARE(dialog.openFile(kFill), QString());
    QVERIFY(dialog.calculate());
    dialog.known("inicial")->setChecked(true);
    QVERIFY(!dialog.fitted());
    QCOMPARE(dialog.report()->toPlainText(), QString());
    QVERIFY(dialog.calculate());
    dialog.measurementsEdit()->setPlainText("basura");
    QVERIFY(!dialog.fitted());
    QCOMPARE(dialog.report()->toPlainText(), QString());
}

// A FIFO that nobody writes held the window; the window opens regular files only.
void tst_CalibrationDialog::filesThatAreNoFilesAreNotWaitedOn()
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath("medidas.csv");
    QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
    TablaAforo w;
    CalibrationDialog dialog(w.table().tank, std::nullopt, &w);
    QVERIFY(dialog.openFile(fifo).contains("no es un fichero corriente"));
    QVERIFY(dialog.openFile(dir.path()).contains("es una carpeta"));
    QVERIFY(dialog.openFile("/dev/zero").contains("no es un fichero corriente"));
}

// The middle of a tank that is not the one calibrated is no dip point anyone measured.
void tst_CalibrationDialog::theDipPointIsKnownOnlyIfTyped()
{
    TablaAforo w;
    FormReading::Texts t = guessed();
    t.dipPoint.clear();
    w.setTexts(t);
    QVERIFY(!CalibrationDialog(w.table().tank, std::nullopt, &w).known("punto")->isChecked());
    QVERIFY(CalibrationDialog(w.table().tank, 2.5L, &w).known("punto")->isChecked());
    // Beyond the length the form shows, which the fit is to find: still the one typed.
    t.length = "1";
    w.setTexts(t);
    CalibrationDialog beyond(w.table().tank, 2.5L, &w);
    QVERIFY(beyond.known("punto")->text().contains("2.5"));
    QCOMPARE(beyond.openFile(kFill), QString());
    QVERIFY(beyond.calculate());
    QCOMPARE(double(beyond.fitted()->dipPoint->value), 2.5);
}

void tst_CalibrationDialog::refusedMeasurementsSayWhyInTheResult_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("said");
    QTest::newRow("nothing pasted") << ""
                                    << "Falta la columna «litros»";
    QTest::newRow("a word") << "litros\taltura_cm\n250\tdiez\n"
                            << "El valor de la línea 2, columna altura_cm, debe ser un número";
    QTest::newRow("too few") << "litros\taltura_cm\n250\t10\n500\t17\n"
                             << "al menos 5 medidas";
}

void tst_CalibrationDialog::refusedMeasurementsSayWhyInTheResult()
{
    QFETCH(QString, text);
    QFETCH(QString, said);
    TablaAforo w;
    w.setTexts(guessed());
    CalibrationDialog dialog(w.table().tank, 2.5L, &w);
    dialog.measurementsEdit()->setPlainText(text);
    QVERIFY(!dialog.calculate());
    QVERIFY2(dialog.report()->toPlainText().contains(said),
             qPrintable(dialog.report()->toPlainText()));
    QVERIFY(!dialog.fitted());
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    Regional::reload();
    tst_CalibrationDialog test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_calibrationdialog.moc"
