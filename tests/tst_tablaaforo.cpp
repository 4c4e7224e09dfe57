// SPDX-License-Identifier: GPL-3.0-or-later
#include "dipstickpages.h"
#include "formreading.h"
#include "program.h"
#include "regional.h"
#include "strappingcurve.h"
#include "strappingmodel.h"
#include "tablaaforo.h"
#include "tanksketch.h"

#include <QAction>
#include <QBuffer>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProgressDialog>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <numbers>

using FormReading::Field;

class tst_TablaAforo : public QObject
{
    Q_OBJECT
public:
    // The window's settings go to a folder of the test's own, never the user's.
    static void initMain() { qputenv("XDG_CONFIG_HOME", QTemporaryDir().path().toLocal8Bit()); }

private slots:
    void refusedFields_data();
    void refusedFields();
    void acceptedTank();
    void badLengthIsRefusedInPlace();
    void depthOnlyWhereTheHeadsTakeOne();
    void figuresAgainstTextbookVolumes_data();
    void figuresAgainstTextbookVolumes();
    void csvIsTheCommandsOwn_data();
    void csvIsTheCommandsOwn();
    void copyPutsTheWholeTableOnTheClipboard();
    void hundredThousandRowsComputeOnlyWhatIsShown();
    void chosenRowMovesTheSketchAndTheCurve();
    void reopensAsItWasLeft();
    void everyFieldAtFaultSaysWhy();
    void nothingIsWrittenWhileAFieldIsRefused();
    void settingsKeepTheAcceptedTankInAnyLocale();
    void depthBelongsToTheHeadsItWasTypedFor();
    void onlyTheDiameterIsRefusedForTheUsualDepth_data();
    void onlyTheDiameterIsRefusedForTheUsualDepth();
    void aRefusedFieldMarksTheTankShownAsEarlier();
    void reasonsNameTheRealBound_data();
    void reasonsNameTheRealBound();
    void oneNumberOfDecimalsDownTheHeights();
    void aReasonStandsRightUnderItsField();
    void usualDepthFollowsTheDiameterAfterReopening();
    void settingsNameTheHeadsByTheirWord();
    void tabLeavesTheTable();
    void markedRowStaysInView();
    void saveOffersTheTanksNameAndRefusesABadOneFirst();
    void aTinyTankIsDrawnWithoutNaN_data();
    void aTinyTankIsDrawnWithoutNaN();
    void theCurveSaysTheMarkedRowsFigures_data();
    void theCurveSaysTheMarkedRowsFigures();
    void opensOnTheLengthToType();
    void longWorkShowsItsProgressAndCanBeCancelled_data();
    void longWorkShowsItsProgressAndCanBeCancelled();
    void dipstickPreviewsAtTrueSizeAndPrints();
    void aFieldReachedByTabShowsInTheScrolledForm();
};

namespace {
FormReading::Texts tankTexts(const QString &length, const QString &diameter,
                             core::Heads heads = core::Heads::Hemispherical)
{
    FormReading::Texts t;
    t.length = length;
    t.diameter = diameter;
    t.heads = heads;
    return t;
}

QLineEdit *field(TablaAforo &w, const QString &name)
{
    for (auto *edit : w.findChildren<QLineEdit *>()) {
        if (edit->accessibleName() == name) {
            return edit;
        }
    }
    return nullptr;
}

double number(const QString &shown)
{
    return QString(shown).replace(',', '.').toDouble();
}
} // namespace

void tst_TablaAforo::refusedFields_data()
{
    QTest::addColumn<FormReading::Texts>("texts");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("says");
    using core::Heads;
    FormReading::Texts t;
    t = tankTexts("-1", "100");
    QTest::newRow("negative length") << t << int(Field::Length) << "de 0 en adelante";
    t = tankTexts("uno", "100");
    QTest::newRow("length not a number") << t << int(Field::Length) << "de 0 en adelante";
    t = tankTexts("", "100");
    QTest::newRow("empty length") << t << int(Field::Length) << "Falta";
    t = tankTexts("1", "0");
    QTest::newRow("zero diameter") << t << int(Field::Diameter) << "mayor que 0";
    t = tankTexts("1", "1e5");
    QTest::newRow("exponent") << t << int(Field::Diameter) << "mayor que 0";
    t = tankTexts("1", "100", Heads::Conical);
    QTest::newRow("cone without its depth") << t << int(Field::Depth) << "Falta";
    t.heads = Heads::SphericalCap;
    t.depth = "51";
    QTest::newRow("cap deeper than the radius") << t << int(Field::Depth) << "hasta el radio, 50";
    t = tankTexts("2", "100");
    t.slope = "10.5";
    QTest::newRow("slope beyond 10 %") << t << int(Field::Slope) << "de -10 a 10";
    t = tankTexts("2", "100");
    t.dipPoint = "2.5";
    QTest::newRow("dip point off the cylinder") << t << int(Field::DipPoint) << "de 0 a 2";
    t = tankTexts("0", "100", Heads::Flat);
    QTest::newRow("flat heads and no length") << t << int(Field::Length) << "no guarda nada";
    t = tankTexts("1000000", "1000000");
    QTest::newRow("beyond 10^15 litres") << t << int(Field::Diameter) << "mil billones";
    t = tankTexts("1", "100");
    t.step = "0";
    QTest::newRow("step of nothing") << t << int(Field::Step) << "de 0.01 en adelante";
    t = tankTexts("1", "2000");
    t.step = "0.01";
    QTest::newRow("more than 100000 rows") << t << int(Field::Step) << "200001 filas";
}

// Each value out of range is refused for its own field, saying what the field takes.
void tst_TablaAforo::refusedFields()
{
    QFETCH(FormReading::Texts, texts);
    QFETCH(int, field);
    QFETCH(QString, says);
    FormReading::Refusal refusal;
    QVERIFY(!FormReading::read(texts, refusal));
    QCOMPARE(int(refusal.field), field);
    QVERIFY2(refusal.reason.contains(says), qPrintable(refusal.reason));
}

void tst_TablaAforo::acceptedTank()
{
    FormReading::Texts t = tankTexts("2.5", "120", core::Heads::Klopper);
    t.slope = "-2";
    t.dipPoint = "0.5";
    t.step = "2.5";
    FormReading::Refusal refusal;
    const auto table = FormReading::read(t, refusal);
    QVERIFY2(table, qPrintable(refusal.reason));
    QCOMPARE(double(table->tank.length), 2.5);
    QCOMPARE(double(table->tank.diameter), 1.2);
    QCOMPARE(double(table->tank.slope), -2.0);
    QCOMPARE(double(table->tank.dipPoint), 0.5);
    QCOMPARE(table->stepHundredths, 250);
    QVERIFY(!table->capsule);
    // The simulation's own tank keeps the simulation's routine.
    QVERIFY(FormReading::read(tankTexts("3", "150"), refusal)->capsule);
    QVERIFY(!FormReading::read(tankTexts("3.5", "150"), refusal)->capsule);
}

// A bad length shows its reason beside the field, and nothing else moves.
void tst_TablaAforo::badLengthIsRefusedInPlace()
{
    TablaAforo w;
    w.setTexts(tankTexts("2", "120", core::Heads::Klopper));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const int rows = w.model()->rowCount();
    const QString litres = w.model()->text(rows - 1, StrappingModel::Litres);
    QLineEdit *length = field(w, "Longitud (m)");
    QVERIFY(length);
    length->selectAll();
    QTest::keyClicks(length, "-3");
    QCOMPARE(length->text(), QString("-3"));
    QVERIFY(w.refusal(Field::Length).contains("de 0 en adelante"));
    QVERIFY(w.findChildren<QLabel *>("motivo").size() == 7);
    int shown = 0;
    for (QLabel *reason : w.findChildren<QLabel *>("motivo")) {
        shown += reason->isVisible() ? 1 : 0;
    }
    QCOMPARE(shown, 1);
    QCOMPARE(length->accessibleDescription(), w.refusal(Field::Length));
    QCOMPARE(w.model()->rowCount(), rows);
    QCOMPARE(w.model()->text(rows - 1, StrappingModel::Litres), litres);
    QCOMPARE(double(w.sketch()->tank().length), 2.0);
    // Mended, the reason goes and the tank follows.
    length->selectAll();
    QTest::keyClicks(length, "3");
    QCOMPARE(w.refusal(Field::Length), QString());
    QCOMPARE(length->accessibleDescription(), QString());
    QCOMPARE(double(w.sketch()->tank().length), 3.0);
}

void tst_TablaAforo::depthOnlyWhereTheHeadsTakeOne()
{
    TablaAforo w;
    QLineEdit *depth = field(w, "Profundidad del fondo (cm)");
    QVERIFY(depth);
    auto *heads = w.findChild<QComboBox *>();
    QCOMPARE(heads->count(), 8);
    for (int i = 0; i < heads->count(); ++i) {
        const auto kind = core::Heads(heads->itemData(i).toInt());
        w.setTexts(tankTexts("1", "100", kind));
        QCOMPARE(depth->isEnabled(), core::headsKind(kind).depth != core::DepthRule::Implied);
        QVERIFY(!heads->itemIcon(i).isNull());
    }
}

void tst_TablaAforo::figuresAgainstTextbookVolumes_data()
{
    QTest::addColumn<FormReading::Texts>("texts");
    QTest::addColumn<double>("R");
    QTest::addColumn<double>("L");
    QTest::addColumn<bool>("sphere");
    QTest::addColumn<QString>("step");
    QTest::newRow("flat-headed cylinder")
        << tankTexts("2", "80", core::Heads::Flat) << 0.4 << 2.0 << false << "5";
    QTest::newRow("sphere") << tankTexts("0", "150") << 0.75 << 0.0 << true << "5";
    // A kilometre wide: a one-sided difference at the ends once read 0,08 litres per cm there.
    QTest::newRow("wide cylinder")
        << tankTexts("2", "100000", core::Heads::Flat) << 500.0 << 2.0 << false << "5000";
}

// Litres, litres per centimetre and litres to full against the textbook's circular segment and
// spherical cap, at every row.
void tst_TablaAforo::figuresAgainstTextbookVolumes()
{
    QFETCH(FormReading::Texts, texts);
    QFETCH(double, R);
    QFETCH(double, L);
    QFETCH(bool, sphere);
    QFETCH(QString, step);
    TablaAforo w;
    texts.step = step;
    w.setTexts(texts);
    const StrappingModel &m = *w.model();
    const double full = sphere ? 4.0 / 3 * std::numbers::pi * R * R * R * 1000
                               : std::numbers::pi * R * R * L * 1000;
    QCOMPARE(m.rowCount(), int(2 * R * 100 / step.toDouble()) + 1);
    for (int row = 0; row < m.rowCount(); ++row) {
        const double h = number(m.text(row, StrappingModel::Height)) / 100;
        const double litres =
            sphere ? std::numbers::pi * h * h * (3 * R - h) / 3 * 1000
                   : (R * R * std::acos((R - h) / R) - (R - h) * std::sqrt(2 * R * h - h * h)) * L *
                         1000;
        // The free surface's area times one centimetre.
        const double perCm = sphere ? std::numbers::pi * h * (2 * R - h) * 10
                                    : 2 * std::sqrt(h * (2 * R - h)) * L * 10;
        const QString at = QString("row %1, %2 m").arg(row).arg(h);
        QVERIFY2(std::abs(number(m.text(row, StrappingModel::Litres)) - litres) <=
                     0.005 + litres * 1e-13,
                 qPrintable(at));
        QVERIFY2(std::abs(number(m.text(row, StrappingModel::ToFull)) - (full - litres)) <=
                     0.01 + full * 1e-13,
                 qPrintable(at));
        QVERIFY2(std::abs(number(m.text(row, StrappingModel::Percent)) - litres / full * 100) <=
                     0.005 + 1e-9,
                 qPrintable(at));
        QVERIFY2(std::abs(number(m.text(row, StrappingModel::LitresPerCm)) - perCm) <=
                     0.005 + perCm * 1e-9,
                 qPrintable(at + " " + m.text(row, StrappingModel::LitresPerCm) + " " +
                            QString::number(perCm)));
    }
}

void tst_TablaAforo::csvIsTheCommandsOwn_data()
{
    QTest::addColumn<FormReading::Texts>("texts");
    QTest::addColumn<QStringList>("arguments");
    FormReading::Texts klopper = tankTexts("1.46", "120", core::Heads::Klopper);
    klopper.slope = "2";
    klopper.dipPoint = "0.3";
    klopper.step = "2.5";
    QTest::newRow("tilted Klöpper")
        << klopper << QStringList{"-l", "1.46", "-d",      "120", "-f", "klopper",
                                  "-i", "2",    "--punto", "0.3", "-p", "2.5"};
    QTest::newRow("the simulation's tank")
        << tankTexts("3", "150") << QStringList{"-l", "3", "-d", "150"};
}

// Guardar CSV writes the bytes the aforo command writes for the same tank.
void tst_TablaAforo::csvIsTheCommandsOwn()
{
    QFETCH(FormReading::Texts, texts);
    QFETCH(QStringList, arguments);
    QTemporaryDir dir;
    TablaAforo w;
    w.setTexts(texts);
    const QString ours = dir.filePath("ventana.csv");
    const QString theirs = dir.filePath("orden.csv");
    QVERIFY(w.saveCsv(ours));
    const Run r = runProgram(ND_PROGRAM, QStringList{"aforo", "-o", theirs} + arguments);
    QCOMPARE(r.err, QString());
    QFile a(ours), b(theirs);
    QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    const QByteArray bytes = a.readAll();
    QVERIFY(bytes.size() > 100);
    QCOMPARE(bytes, b.readAll());
}

// Copiar: the headers and every row, a tab between cells, as a spreadsheet pastes them.
void tst_TablaAforo::copyPutsTheWholeTableOnTheClipboard()
{
    TablaAforo w;
    FormReading::Texts t = tankTexts("1", "100");
    t.step = "10";
    w.setTexts(t);
    w.action("copiar")->trigger();
    const QStringList lines = QGuiApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 12);
    QCOMPARE(lines.first(), QString("Altura (cm)\tLitros\tCapacidad (%)\tLitros por cm\t"
                                    "Litros hasta lleno"));
    QCOMPARE(lines[6], QString("50\t654.50\t50.00\t17.85\t654.50"));
    QCOMPARE(lines.last(), QString("100\t1309.00\t100.00\t0.00\t0.00"));
}

// A table of 100,000 rows computes the rows a view shows, not all of them.
void tst_TablaAforo::hundredThousandRowsComputeOnlyWhatIsShown()
{
    core::Tank tank;
    tank.length = 1;
    tank.diameter = 1000; // metres: 100,000 rows of a centimetre
    int computed = 0;
    core::RowSource source = core::tankRows(tank);
    const auto litres = source.litresAt;
    source.litresAt = [&computed, litres](std::int64_t h) {
        ++computed;
        return litres(h);
    };
    StrappingModel model;
    model.setTable(tank, source, 100);
    QCOMPARE(model.rowCount(), 100001);
    QTableView view;
    view.setModel(&model);
    view.resize(500, 400);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.scrollToBottom();
    QCoreApplication::processEvents();
    QVERIFY2(computed < 200, qPrintable(QString::number(computed)));
    QCOMPARE(model.text(100000, StrappingModel::Height), QString("100000"));
}

void tst_TablaAforo::chosenRowMovesTheSketchAndTheCurve()
{
    TablaAforo w;
    FormReading::Texts t = tankTexts("2", "100", core::Heads::Klopper);
    t.step = "10";
    w.setTexts(t);
    w.view()->setCurrentIndex(w.model()->index(3, 0));
    QCOMPARE(double(w.sketch()->reading()), 0.3);
    QVERIFY(w.curve()->accessibleDescription().contains("30 cm"));
}

// Closed and opened again, the window shows the tank, the size and the place it had.
void tst_TablaAforo::reopensAsItWasLeft()
{
    FormReading::Texts t = tankTexts("1.5", "90", core::Heads::Conical);
    t.depth = "20";
    t.slope = "1.5";
    t.step = "0.5";
    QRect geometry;
    {
        TablaAforo w;
        w.setTexts(t);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.resize(900, 600);
        geometry = w.geometry();
        w.close();
    }
    TablaAforo again;
    again.restoreSettings();
    QCOMPARE(again.texts(), t);
    QCOMPARE(again.size(), geometry.size());
    QCOMPARE(double(again.table().tank.slope), 1.5);
    // Shut with the simulation, without a close of its own, it keeps its tank too.
    {
        auto *simulation = new QWidget;
        auto *shown = new TablaAforo(simulation);
        shown->setTexts(tankTexts("4", "150"));
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        delete simulation;
    }
    TablaAforo third;
    third.restoreSettings();
    QCOMPARE(third.texts().length, QString("4"));
}

// Two fields wrong at once: each says why, beside itself, and the window speaks the one typed in.
void tst_TablaAforo::everyFieldAtFaultSaysWhy()
{
    FormReading::Texts t = tankTexts("y", "100");
    t.dipPoint = "z";
    t.step = "0";
    std::vector<FormReading::Refusal> refusals;
    QVERIFY(!FormReading::read(t, refusals));
    QCOMPARE(refusals.size(), std::size_t(3));
    QCOMPARE(refusals[0].field, Field::Length);
    QCOMPARE(refusals[1].field, Field::DipPoint);
    QCOMPARE(refusals[2].field, Field::Step);
    TablaAforo w;
    w.setTexts(t);
    QVERIFY(w.refusal(Field::Length).contains("longitud"));
    QVERIFY(w.refusal(Field::DipPoint).contains("de 0 a la longitud"));
    QVERIFY(w.refusal(Field::Step).contains("paso"));
    QCOMPARE(w.refusal(Field::Diameter), QString());
}

// Saving, printing and copying follow the form: while a field is refused there is nothing to
// write, rather than the last tank the form no longer shows.
void tst_TablaAforo::nothingIsWrittenWhileAFieldIsRefused()
{
    TablaAforo w;
    w.setTexts(tankTexts("3", "120"));
    const QStringList writers = {"guardarCsv",  "guardarPdf", "guardarXlsx", "varilla",
                                 "vistaPrevia", "imprimir",   "copiar"};
    for (const QString &name : writers) {
        QVERIFY2(w.action(name)->isEnabled(), qPrintable(name));
    }
    QLineEdit *length = field(w, "Longitud (m)");
    length->selectAll();
    QTest::keyClicks(length, "1e5");
    QVERIFY(!w.refusal(Field::Length).isEmpty());
    for (const QString &name : writers) {
        QVERIFY2(!w.action(name)->isEnabled(), qPrintable(name));
    }
    // Nor does the table copy a cell of the tank the form no longer shows.
    QGuiApplication::clipboard()->setText("antes");
    QTest::keyClick(w.view(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("antes"));
    QTest::keyClick(length, Qt::Key_Backspace);
    QTest::keyClick(length, Qt::Key_Backspace);
    QTest::keyClick(w.view(), Qt::Key_C, Qt::ControlModifier);
    QVERIFY(QGuiApplication::clipboard()->text().startsWith("Altura (cm)\t"));
    for (const QString &name : writers) {
        QVERIFY2(w.action(name)->isEnabled(), qPrintable(name));
    }
}

// What is kept is the last tank the form accepted, its numbers with a full stop: the same tank
// comes back in another locale, and a file edited into nonsense gives the first tank.
void tst_TablaAforo::settingsKeepTheAcceptedTankInAnyLocale()
{
    const QString file =
        QSettings(QSettings::NativeFormat, QSettings::UserScope, "nivel-deposito", "tabla-de-aforo")
            .fileName();
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    Regional::reload();
    {
        TablaAforo w;
        w.setTexts(tankTexts("1,5", "90,5"));
        QLineEdit *slope = field(w, "Inclinación (%)");
        QTest::keyClicks(slope, "x"); // refused
        QVERIFY(!w.refusal(Field::Slope).isEmpty());
        w.close();
    }
    QLocale::setDefault(QLocale::c());
    Regional::reload();
    {
        QSettings raw(file, QSettings::IniFormat);
        QCOMPARE(raw.value("longitud").toString(), QString("1.5"));
        QCOMPARE(raw.value("inclinacion").toString(), QString());
    }
    TablaAforo again;
    again.restoreSettings();
    QCOMPARE(again.texts().length, QString("1.5"));
    QCOMPARE(again.texts().diameter, QString("90.5"));
    QCOMPARE(double(again.table().tank.diameter), 0.905);
    {
        QSettings raw(file, QSettings::IniFormat);
        raw.setValue("diametro", "1e999");
        raw.setValue("ventana", QByteArray("basura"));
    }
    TablaAforo spoiled;
    spoiled.restoreSettings();
    QCOMPARE(spoiled.texts(), FormReading::Texts{});
    QCOMPARE(spoiled.refusal(Field::Diameter), QString());
    {
        QSettings raw(file, QSettings::IniFormat);
        raw.setValue("diametro", "90.5");
        raw.setValue("fondos", 99);
    }
    TablaAforo unknownHeads;
    unknownHeads.restoreSettings();
    QCOMPARE(unknownHeads.texts(), FormReading::Texts{});
}

void tst_TablaAforo::tabLeavesTheTable()
{
    TablaAforo w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.view()->setFocus();
    QVERIFY(w.view()->hasFocus());
    const int row = w.view()->currentIndex().row();
    QTest::keyClick(w.view(), Qt::Key_Tab);
    QVERIFY(!w.view()->hasFocus());
    QCOMPARE(w.view()->currentIndex().row(), row);
}

// A larger tank keeps its marked row in the middle of the view: the scroll bar once kept the old
// table's range and stopped the view near the old table's end.
void tst_TablaAforo::markedRowStaysInView()
{
    TablaAforo w;
    w.setTexts(tankTexts("1", "1000"));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const auto centreRow = [&w] {
        return w.view()->indexAt(w.view()->viewport()->rect().center()).row();
    };
    QTRY_VERIFY(std::abs(centreRow() - w.model()->markedRow()) <= 2);
    w.setTexts(tankTexts("1", "10000"));
    QCOMPARE(w.model()->markedRow(), 5000);
    QTRY_VERIFY2(std::abs(centreRow() - 5000) <= 2, qPrintable(QString::number(centreRow())));
}

// Browsing the shapes never leaves one head's depth on another: Cónicos fills 47,5 for 190 cm,
// and after a new diameter of 123,5 the elliptical heads take their own quarter of it.
void tst_TablaAforo::depthBelongsToTheHeadsItWasTypedFor()
{
    TablaAforo w;
    w.setTexts(tankTexts("3.05", "190"));
    auto *heads = w.findChild<QComboBox *>();
    QLineEdit *depth = field(w, "Profundidad del fondo (cm)");
    QLineEdit *diameter = field(w, "Diámetro (cm)");
    heads->setFocus();
    const auto choose = [&](Qt::Key key, int times) {
        for (int i = 0; i < times; ++i) {
            QTest::keyClick(heads, key);
        }
    };
    choose(Qt::Key_Down, 3);
    QCOMPARE(heads->currentText(), QString("Cónicos"));
    QCOMPARE(depth->text(), QString("47.5"));
    choose(Qt::Key_Down, 2);
    QCOMPARE(heads->currentText(), QString("Klöpper (DIN 28011)"));
    QVERIFY(!depth->isEnabled());
    QCOMPARE(depth->text(), QString("36.82")); // the head's own, to the hundredth, not the cone's
    diameter->selectAll();
    QTest::keyClicks(diameter, "123.5");
    choose(Qt::Key_Up, 3);
    QCOMPARE(heads->currentText(), QString("Elípticos"));
    QCOMPARE(depth->text(), QString("30.875"));
    const int last = w.model()->rowCount() - 1;
    // The oracle: the litres of a 2:1 semi-ellipsoid head and a cylinder, by their textbook
    // formulas (two heads make one ellipsoid of volume 4/3 π R² a).
    const double R = 0.6175, a = 0.30875, L = 3.05;
    const double litres =
        (std::numbers::pi * R * R * L + 4.0 / 3 * std::numbers::pi * R * R * a) * 1000;
    QCOMPARE(w.model()->text(last, StrappingModel::Litres), QString::number(litres, 'f', 2));
    QCOMPARE(w.model()->text(last, StrappingModel::Litres), QString("4146.76"));
    // A typed depth stays with its heads through a change of diameter; the usual one follows it.
    diameter->selectAll();
    QTest::keyClicks(diameter, "1235");
    QCOMPARE(depth->text(), QString("308.75"));
    depth->selectAll();
    QTest::keyClicks(depth, "20");
    diameter->selectAll();
    QTest::keyClicks(diameter, "100");
    QCOMPARE(depth->text(), QString("20"));
    QCOMPARE(double(w.table().tank.depth), 0.2);
    // The heads shown, chosen again, keep the depth typed for them.
    emit heads->activated(heads->currentIndex());
    QCOMPARE(depth->text(), QString("20"));
    // The settings keep no depth the heads did not take.
    choose(Qt::Key_Down, 3);
    QCOMPARE(heads->currentText(), QString("Klöpper (DIN 28011)"));
    QCOMPARE(w.texts().depth, QString());
}

// A diameter the depth cannot follow is the diameter's fault alone: the depth offered for it is
// never one the depth field refuses (once "2,5e+11"), nor emptied (once "Falta la profundidad").
void tst_TablaAforo::onlyTheDiameterIsRefusedForTheUsualDepth_data()
{
    QTest::addColumn<QString>("diameter");
    QTest::addColumn<QString>("depth");
    QTest::newRow("empty") << ""
                           << "47.5";
    QTest::newRow("too large a tank") << "1000000000000"
                                      << "250000000000";
    QTest::newRow("tiny") << "0.0001"
                          << "0.000025";
}

void tst_TablaAforo::onlyTheDiameterIsRefusedForTheUsualDepth()
{
    QFETCH(QString, diameter);
    QFETCH(QString, depth);
    TablaAforo w;
    w.setTexts(tankTexts("3.05", "190", core::Heads::Conical));
    QLineEdit *edit = field(w, "Diámetro (cm)");
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, diameter);
    QCOMPARE(field(w, "Profundidad del fondo (cm)")->text(), depth);
    QCOMPARE(w.refusal(FormReading::Field::Depth), QString());
    QCOMPARE(w.refusal(FormReading::Field::Diameter).isEmpty(), diameter == "0.0001");
}

// While a field is refused the sketch, table and curve still show the last tank accepted: the
// window says so, where a "1" typed before "e3" once showed a 1 m tank as if it were the form's.
void tst_TablaAforo::aRefusedFieldMarksTheTankShownAsEarlier()
{
    TablaAforo w;
    w.setTexts(tankTexts("2", "100"));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto *note = w.findChild<QLabel *>("anterior");
    QVERIFY(note);
    QVERIFY(!w.showsEarlierTank());
    QLineEdit *length = field(w, "Longitud (m)");
    length->selectAll();
    QTest::keyClick(length, Qt::Key_1);
    QVERIFY(!w.showsEarlierTank());
    QCOMPARE(double(w.sketch()->tank().length), 1.0);
    QTest::keyClicks(length, "e3");
    QVERIFY(w.showsEarlierTank());
    QVERIFY(note->isVisible());
    QVERIFY(w.sketch()->graphicsEffect() != nullptr);
    QCOMPARE(w.view()->accessibleDescription(), note->text());
    length->selectAll();
    QTest::keyClicks(length, "1000");
    QVERIFY(!w.showsEarlierTank());
    QVERIFY(w.sketch()->graphicsEffect() == nullptr);
    QCOMPARE(double(w.sketch()->tank().length), 1000.0);
}

void tst_TablaAforo::reasonsNameTheRealBound_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("says"); // empty: accepted
    QTest::newRow("a diameter of 10^12 cm is too large, not too small")
        << int(Field::Diameter) << "1000000000000"
        << "mil billones";
    QTest::newRow("a length of 10^13 m") << int(Field::Length) << "10000000000000"
                                         << "mil billones";
    QTest::newRow("a signed decimal length") << int(Field::Length) << "+2.35"
                                             << "";
    QTest::newRow("a slope with its percent sign") << int(Field::Slope) << "3%"
                                                   << "";
    QTest::newRow("a step between hundredths") << int(Field::Step) << "0.015"
                                               << "escriba 0.01 o 0.02";
}

// Typed a key at a time into the real form: the reason said is the bound passed.
void tst_TablaAforo::reasonsNameTheRealBound()
{
    QFETCH(int, field);
    QFETCH(QString, typed);
    QFETCH(QString, says);
    TablaAforo w;
    w.setTexts(tankTexts("3.05", "190"));
    const QString names[] = {
        "Longitud (m)",    "Diámetro (cm)",       "",         "Profundidad del fondo (cm)",
        "Inclinación (%)", "Punto de medida (m)", "Paso (cm)"};
    QLineEdit *edit = ::field(w, names[field]);
    QVERIFY(edit);
    edit->selectAll();
    QTest::keyClicks(edit, typed);
    QCOMPARE(w.refusal(Field::Length).isEmpty() && w.refusal(Field::Diameter).isEmpty() &&
                 w.refusal(Field::Slope).isEmpty() && w.refusal(Field::Step).isEmpty(),
             says.isEmpty());
    if (!says.isEmpty()) {
        QVERIFY2(w.refusal(Field(field)).contains(says), qPrintable(w.refusal(Field(field))));
        QVERIFY(!w.refusal(Field(field)).contains("mayor que 0"));
    }
}

// "0,1" beside "0,12", "178,8" beside "178,81": every height is written with the decimals the
// column needs, the step's or the last reading's.
void tst_TablaAforo::oneNumberOfDecimalsDownTheHeights()
{
    TablaAforo w;
    FormReading::Texts t = tankTexts("3", "190", core::Heads::Klopper);
    t.step = "0.02";
    w.setTexts(t);
    const StrappingModel *m = w.model();
    QCOMPARE(m->text(5, StrappingModel::Height), QString("0.10"));
    QCOMPARE(m->text(6, StrappingModel::Height), QString("0.12"));
    t.step = "2.5";
    w.setTexts(t);
    QCOMPARE(m->text(0, StrappingModel::Height), QString("0.0"));
    QCOMPARE(m->text(2, StrappingModel::Height), QString("5.0"));
    QCOMPARE(m->text(m->rowCount() - 1, StrappingModel::Height), QString("190.0"));
    t.slope = "2";
    w.setTexts(t);
    const QString top = m->text(m->rowCount() - 1, StrappingModel::Height);
    QCOMPARE(top.section('.', 1).size(), 2); // a tilted tank's top reading has hundredths
    QCOMPARE(m->text(2, StrappingModel::Height), QString("5.00"));
}

// A shorter reason after a longer one starts right under its field, with no blank line above it.
void tst_TablaAforo::aReasonStandsRightUnderItsField()
{
    TablaAforo w;
    w.setTexts(tankTexts("1", "100"));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QLineEdit *diameter = field(w, "Diámetro (cm)");
    for (const char *typed : {"1000000000000", "0"}) {
        diameter->selectAll();
        QTest::keyClicks(diameter, typed);
        QCoreApplication::processEvents();
    }
    QLabel *reason = nullptr;
    for (QLabel *r : w.findChildren<QLabel *>("motivo")) {
        reason = r->isVisible() ? r : reason;
    }
    QVERIFY(reason);
    QVERIFY(reason->text().contains("mayor que 0"));
    const QImage drawn = reason->grab().toImage();
    int firstInk = -1;
    for (int y = 0; y < drawn.height() && firstInk < 0; ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            if (qRed(drawn.pixel(x, y)) > qGreen(drawn.pixel(x, y)) + 60) {
                firstInk = y;
                break;
            }
        }
    }
    QVERIFY2(firstInk >= 0 && firstInk < reason->fontMetrics().height() / 2,
             qPrintable(QString("the reason's first ink at %1 px").arg(firstInk)));
}

// A cone's usual depth is not kept as if typed: reopened, it still follows the diameter.
void tst_TablaAforo::usualDepthFollowsTheDiameterAfterReopening()
{
    {
        TablaAforo w;
        w.setTexts(tankTexts("2", "120", core::Heads::Conical));
        QCOMPARE(field(w, "Profundidad del fondo (cm)")->text(), QString("30"));
        QVERIFY(w.table().tank.depth > 0);
        w.saveSettings();
    }
    TablaAforo again;
    again.restoreSettings();
    QCOMPARE(again.texts().heads, core::Heads::Conical);
    QLineEdit *diameter = field(again, "Diámetro (cm)");
    diameter->selectAll();
    QTest::keyClicks(diameter, "200");
    QCOMPARE(field(again, "Profundidad del fondo (cm)")->text(), QString("50"));
    QCOMPARE(double(again.table().tank.depth), 0.5);
}

// The heads are kept by their command word, which a reordered list cannot change; a word typed
// by hand is read as the commands read it, and a number from older settings still counts.
void tst_TablaAforo::settingsNameTheHeadsByTheirWord()
{
    const QString file =
        QSettings(QSettings::NativeFormat, QSettings::UserScope, "nivel-deposito", "tabla-de-aforo")
            .fileName();
    {
        TablaAforo w;
        w.setTexts(tankTexts("2", "120", core::Heads::Korbbogen));
        w.saveSettings();
    }
    QCOMPARE(QSettings(file, QSettings::IniFormat).value("fondos").toString(),
             QString("korbbogen"));
    for (const QString &stored : {QString(" Klöpper"), QString("5")}) {
        QSettings(file, QSettings::IniFormat).setValue("fondos", stored);
        TablaAforo again;
        again.restoreSettings();
        QCOMPARE(again.texts().heads, core::Heads::Klopper);
        QCOMPARE(again.texts().length, QString("2"));
    }
}

// Acts on each modal window as it opens, in order, until the script is done. A step that finds
// the window not yet as it needs it says so, and is tried again.
class ModalScript : public QObject
{
public:
    using Step = std::function<bool(QWidget *)>;
    explicit ModalScript(std::vector<Step> steps) : m_steps(std::move(steps))
    {
        m_timer.callOnTimeout(this, [this] {
            QWidget *modal = QApplication::activeModalWidget();
            if (modal != nullptr && modal != m_last && m_next < m_steps.size() &&
                m_steps[m_next](modal)) {
                m_last = modal;
                ++m_next;
            }
        });
        m_timer.start(10);
    }
    bool done() const { return m_next == m_steps.size(); }

private:
    std::vector<Step> m_steps;
    std::size_t m_next = 0;
    QPointer<QWidget> m_last;
    QTimer m_timer;
};

// Guardar PDF offers a name that says which tank it holds, and a name with the wrong ending is
// refused before the dialog asks whether to replace the file of that name, which stays as it was.
void tst_TablaAforo::saveOffersTheTanksNameAndRefusesABadOneFirst()
{
    QTemporaryDir dir;
    QFile existing(dir.filePath("gasoleo.csv"));
    QVERIFY(existing.open(QIODevice::WriteOnly) && existing.write("antes\n") == 6);
    existing.close();
    // The only file the dialog lists, which shows the folder read (a CSV is filtered out).
    QVERIFY(QFile(dir.filePath("otra.pdf")).open(QIODevice::WriteOnly));
    TablaAforo w;
    FormReading::Texts t = tankTexts("3.05", "190", core::Heads::Klopper);
    t.slope = "1.5";
    w.setTexts(t);
    QString offered, firstMessage;
    ModalScript script({
        [&](QWidget *modal) {
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            if (dialog == nullptr) {
                return false;
            }
            if (offered.isEmpty()) {
                offered = dialog->findChild<QLineEdit *>("fileNameEdit")->text();
                dialog->setDirectory(dir.path());
            }
            // The folder is read in the background: the name is typed once its file is listed.
            auto *files = dialog->findChild<QAbstractItemView *>("listView");
            if (files->model()->rowCount(files->rootIndex()) == 0) {
                return false;
            }
            dialog->findChild<QLineEdit *>("fileNameEdit")->setText("gasoleo.csv");
            // As the Save button does, after this step: a question it asks must find the script
            // free to answer.
            QTimer::singleShot(0, dialog, [dialog] { static_cast<QDialog *>(dialog)->accept(); });
            return true;
        },
        [&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            if (box != nullptr) {
                firstMessage = box->text();
                box->done(QMessageBox::No); // whatever it asks
            }
            return box != nullptr;
        },
        [&](QWidget *modal) {
            if (qobject_cast<QFileDialog *>(modal) != nullptr) {
                static_cast<QDialog *>(modal)->reject();
            }
            return qobject_cast<QFileDialog *>(modal) != nullptr;
        },
    });
    w.action("guardarPdf")->trigger();
    QVERIFY(script.done());
    QCOMPARE(offered, QString("tabla-de-aforo-klopper-3.05m-190cm-i1.5-p1.525m.pdf"));
    QVERIFY2(firstMessage.contains("debe terminar en .pdf"), qPrintable(firstMessage));
    QVERIFY(existing.open(QIODevice::ReadOnly));
    QCOMPARE(existing.readAll(), QByteArray("antes\n"));
}

void tst_TablaAforo::aTinyTankIsDrawnWithoutNaN_data()
{
    QTest::addColumn<core::Heads>("heads");
    QTest::addColumn<QString>("slope");
    for (const core::HeadsKind &kind : core::allHeads()) {
        QTest::newRow(kind.word.data()) << kind.heads << QString();
        QTest::newRow((std::string(kind.word) + ", tilted").c_str()) << kind.heads << "10";
    }
}

// A tank of a hundredth of a millimetre is drawn, sketch and curve, without a path of NaN.
void tst_TablaAforo::aTinyTankIsDrawnWithoutNaN()
{
    QFETCH(core::Heads, heads);
    QFETCH(QString, slope);
    QTest::failOnWarning(QRegularExpression("nan", QRegularExpression::CaseInsensitiveOption));
    TablaAforo w;
    FormReading::Texts t = tankTexts("0.001", "0.001", heads);
    t.slope = slope;
    t.step = "0.01";
    w.setTexts(t);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.grab();
    QVERIFY(!w.showsEarlierTank());
}

void tst_TablaAforo::theCurveSaysTheMarkedRowsFigures_data()
{
    QTest::addColumn<FormReading::Texts>("texts");
    QTest::addColumn<QString>("top");
    // Half of 190,5 cm is no row of a 1 cm table: the row marked is 95 cm, the half 95,25 cm.
    QTest::newRow("level Klöpper") << tankTexts("3.05", "190.5", core::Heads::Klopper) << "Lleno";
    FormReading::Texts tilted = tankTexts("2.35", "123.5", core::Heads::Klopper);
    tilted.slope = "3";
    tilted.dipPoint = "0.4";
    QTest::newRow("tilted: air left at the top reading") << tilted << "Lectura máxima";
}

// The curve, read from a PDF of it by poppler's pdftotext, labels the marked point with the
// marked row's own height and litres, keeps its half-height mark, and calls the top "Lleno" only
// where it holds the capacity.
void tst_TablaAforo::theCurveSaysTheMarkedRowsFigures()
{
    QFETCH(FormReading::Texts, texts);
    QFETCH(QString, top);
    TablaAforo w;
    w.setTexts(texts);
    w.resize(1200, 800);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const StrappingModel *model = w.model();
    const int row = model->markedRow();
    QVERIFY(row > 0);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("curva.pdf");
    {
        QPdfWriter writer(pdf);
        writer.setResolution(96);
        QPainter painter(&writer);
        w.findChild<StrappingCurve *>()->render(&painter);
    }
    const Run text = runProgram("pdftotext", {"-layout", pdf, "-"});
    const QString said = text.out.simplified();
    // The height as a number: the table writes every height with the same decimals.
    const QString marked =
        QString("%1 cm: %2 litros")
            .arg(QString::number(model->text(row, StrappingModel::Height).toDouble()),
                 model->text(row, StrappingModel::Litres));
    QVERIFY2(said.contains(marked), qPrintable(marked + " | " + said));
    QVERIFY2(said.contains("Media altura ("), qPrintable(said));
    QVERIFY2(said.contains(top + ": "), qPrintable(said));
    QVERIFY2(top == "Lleno" || !said.contains("Lleno"), qPrintable(said));
}

// The window opens with the length to type, even inside the scrolling that lets its form fit a
// small screen, and Tab goes on to the diameter.
void tst_TablaAforo::opensOnTheLengthToType()
{
    TablaAforo w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QCOMPARE(QApplication::focusWidget(), field(w, "Longitud (m)"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), field(w, "Diámetro (cm)"));
}

void tst_TablaAforo::longWorkShowsItsProgressAndCanBeCancelled_data()
{
    QTest::addColumn<QString>("work");
    QTest::addColumn<int>("at"); // how far it has come when Esc is pressed, in thousandths
    QTest::newRow("Copiar") << "copiar" << 0;
    QTest::newRow("Guardar CSV") << "csv" << 0;
    QTest::newRow("Guardar PDF") << "pdf" << 0;
    QTest::newRow("Guardar PDF, painting") << "pdf" << 600;
    QTest::newRow("Guardar hoja de cálculo") << "xlsx" << 0;
    QTest::newRow("Vista previa") << "vistaPrevia" << 0;
    QTest::newRow("Vista previa, painting") << "vistaPrevia" << 600;
}

// Copying, saving or previewing a table of 100,000 rows keeps the window answering: its progress
// shows, and Esc stops it, however far it has come, with the clipboard as it was, no file written
// and no preview left open.
void tst_TablaAforo::longWorkShowsItsProgressAndCanBeCancelled()
{
    QFETCH(QString, work);
    QFETCH(int, at);
    TablaAforo w;
    FormReading::Texts t = tankTexts("3.05", "999.8", core::Heads::Klopper);
    t.slope = "1.5";
    t.dipPoint = "2.5";
    t.step = "0.01";
    w.setTexts(t);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QVERIFY(w.model()->rowCount() > 99000);
    QGuiApplication::clipboard()->setText("antes");
    QTemporaryDir dir;
    const QString path = dir.filePath("tabla." + work);
    ModalScript script({[at](QWidget *modal) {
        auto *progress = qobject_cast<QProgressDialog *>(modal);
        if (progress == nullptr || progress->value() < at) {
            return false;
        }
        // Queued as a key a user presses is, for whenever the work next looks at its events.
        QCoreApplication::postEvent(
            progress, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
        return true;
    }});
    if (work == "copiar" || work == "vistaPrevia") {
        w.action(work)->trigger();
    } else {
        const QMap<QString, bool (TablaAforo::*)(const QString &)> saves = {
            {"csv", &TablaAforo::saveCsv},
            {"pdf", &TablaAforo::savePdf},
            {"xlsx", &TablaAforo::saveXlsx}};
        QVERIFY(!(w.*saves[work])(path));
    }
    QVERIFY(script.done());
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("antes"));
    QVERIFY(!QFile::exists(path));
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

// The dipstick's preview shows its pages at 100 % and its print dialog opens; both say to print
// at true size and check the bar.
void tst_TablaAforo::dipstickPreviewsAtTrueSizeAndPrints()
{
    TablaAforo w;
    w.setTexts(tankTexts("1.46", "120", core::Heads::Klopper));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QString title;
    int pages = 0;
    qreal zoom = 0;
    ModalScript preview({[&](QWidget *modal) {
        auto *dialog = qobject_cast<QPrintPreviewDialog *>(modal);
        auto *shown = dialog != nullptr ? dialog->findChild<QPrintPreviewWidget *>() : nullptr;
        if (shown == nullptr || shown->pageCount() == 0) {
            return false;
        }
        title = dialog->windowTitle();
        pages = shown->pageCount();
        zoom = shown->zoomFactor();
        QTimer::singleShot(0, dialog, &QDialog::reject);
        return true;
    }});
    w.action("vistaPreviaVarilla")->trigger();
    QVERIFY(preview.done());
    QVERIFY2(title.contains("10 cm"), qPrintable(title));
    QCOMPARE(pages, 2);
    QCOMPARE(zoom, 1.0);

    ModalScript print({[&](QWidget *modal) {
        auto *dialog = qobject_cast<QPrintDialog *>(modal);
        if (dialog != nullptr) {
            title = dialog->windowTitle();
            pages =
                dialog->testOption(QAbstractPrintDialog::PrintPageRange) ? dialog->maxPage() : 0;
            QTimer::singleShot(0, dialog, &QDialog::reject);
        }
        return dialog != nullptr;
    }});
    w.action("imprimirVarilla")->trigger();
    QVERIFY(print.done());
    QVERIFY2(title.contains("10 cm"), qPrintable(title));
    QCOMPARE(pages, 2); // a page may be printed again alone

    // The second page alone is one page, the last strips'.
    const core::Tank tank{.length = 1.46L, .diameter = 1.2L, .heads = core::Heads::Klopper};
    const long double step = core::dipstickStep(tank);
    const DipstickPages sheets(tank, core::tankRows(tank), step, core::dipstickMarks(tank, step),
                               ".");
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&bytes);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QVERIFY(sheets.paint(&writer, 2, 2));
    }
    QCOMPARE(bytes.data().count("/Type /Page\n") + bytes.data().count("/Type /Page\r"), 1);
}

// On a screen too small for the form, a field the focus comes to is scrolled into sight, from the
// table too, where Tab wraps round.
void tst_TablaAforo::aFieldReachedByTabShowsInTheScrolledForm()
{
    TablaAforo w;
    w.resize(700, 260);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    auto *scroll = w.findChild<QScrollArea *>();
    QVERIFY(scroll != nullptr);
    QTRY_VERIFY(scroll->verticalScrollBar()->maximum() > 0);
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    w.findChild<QTableView *>()->setFocus(Qt::TabFocusReason);
    QWidget *length = field(w, "Longitud (m)");
    length->setFocus(Qt::TabFocusReason);
    const QRect shown = scroll->viewport()->rect();
    QTRY_VERIFY(shown.contains(QRect(length->mapTo(scroll->viewport(), QPoint()), length->size())));
}

QTEST_MAIN(tst_TablaAforo)
#include "tst_tablaaforo.moc"
