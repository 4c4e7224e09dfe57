// SPDX-License-Identifier: GPL-3.0-or-later
// A randomised session: a few thousand user events of every kind on the real main window (drags
// on the gauge, keys and buttons on every spin edit, page switches), checking after each that the
// read-outs agree with each other and with the volume routine. Run under the sanitizers as well,
// where a leak or an invalid access fails it.
#include "deposito.h"
#include "drggaug.h"
#include "frames.h"
#include "numbertext.h"
#include "tgauge.h"
#include "tlabel.h"
#include "tspinedit.h"
#include "ttabbednotebook.h"
#include "volume.h"

#include <QLineEdit>
#include <QRandomGenerator>
#include <QTabBar>
#include <QtTest>

#include <cmath>

class tst_Session : public QObject
{
    Q_OBJECT
private slots:
    void randomEventsKeepTheReadOutsConsistent_data();
    void randomEventsKeepTheReadOutsConsistent();
};

namespace {
// A longer run (SESSION_EVENTS=20000) is the safety net of a change to how the window draws.
int eventCount()
{
    return qEnvironmentVariableIsSet("SESSION_EVENTS")
               ? qEnvironmentVariableIntValue("SESSION_EVENTS")
               : 3000;
}

QString expectedVolume()
{
    const core::VolumeTerms t = core::tankVolume(LongitudM, DiametroM, AlturaM);
    return QString::fromStdString(core::volumeText(t.V, ".")) + " Litros";
}

QString metres(int cm)
{
    return QString::fromStdString(core::metreText(cm, "."));
}
} // namespace

void tst_Session::randomEventsKeepTheReadOutsConsistent_data()
{
    QTest::addColumn<quint32>("seed");
    if (qEnvironmentVariableIsSet("SESSION_SEED")) {
        QTest::newRow("seed from the environment")
            << quint32(qEnvironmentVariableIntValue("SESSION_SEED"));
        return;
    }
    QTest::newRow("seed 20261216") << 20261216u;
    QTest::newRow("seed 20261217") << 20261217u;
    QTest::newRow("seed 7") << 7u;
}

void tst_Session::randomEventsKeepTheReadOutsConsistent()
{
    QFETCH(quint32, seed);
    const int kEvents = eventCount();
    QRandomGenerator rng(seed);
    qInfo("seed %u, %d events", seed, kEvents);

    TForm1 w;
    w.Timer1->stop(); // no About box in this session
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QWindow *window = w.windowHandle();
    TSpinEdit *spins[] = {w.SpinEdit1, w.SpinEdit2, w.SpinEdit3};
    const QString keys = QStringLiteral("0123456789-+");

    double lastHeight = AlturaM;
    QString lastHeightText = w.SpinEdit3->text();
    bool heldBack = false;
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < kEvents; ++i) {
        const int kind = int(rng.bounded(6));
        const QString step = QStringLiteral("event %1 (kind %2)").arg(i).arg(kind);
        if (w.TabbedNotebook1->PageIndex() != 0 && kind != 5) {
            w.TabbedNotebook1->setPageIndex(0);
        }
        switch (kind) {
        case 0: { // a drag on the gauge, possibly past either end
            const QPoint at = w.DragGauge1->mapTo(&w, QPoint(int(rng.bounded(400)) - 40, 10));
            const QPoint to = w.DragGauge1->mapTo(&w, QPoint(int(rng.bounded(400)) - 40, 10));
            QTest::mousePress(window, Qt::LeftButton, {}, at);
            QTest::mouseMove(window, to);
            QTest::mouseRelease(window, Qt::LeftButton, {}, to);
            break;
        }
        case 1: { // keys typed into a spin edit
            TSpinEdit *spin = spins[rng.bounded(3)];
            spin->editor()->setFocus();
            if (rng.bounded(2) == 0) {
                spin->editor()->selectAll();
            }
            const int n = 1 + int(rng.bounded(4));
            for (int k = 0; k < n; ++k) {
                QTest::keyClick(spin->editor(), keys.at(int(rng.bounded(keys.size()))).toLatin1());
            }
            break;
        }
        case 2: { // deleting
            TSpinEdit *spin = spins[rng.bounded(3)];
            spin->editor()->setFocus();
            QTest::keyClick(spin->editor(), rng.bounded(2) ? Qt::Key_Backspace : Qt::Key_Delete);
            break;
        }
        case 3: { // arrow keys
            TSpinEdit *spin = spins[rng.bounded(3)];
            spin->editor()->setFocus();
            QTest::keyClick(spin->editor(), rng.bounded(2) ? Qt::Key_Up : Qt::Key_Down);
            break;
        }
        case 4: { // the spin buttons
            TSpinEdit *spin = spins[rng.bounded(3)];
            const QRect r = rng.bounded(2) ? spin->upButtonRect() : spin->downButtonRect();
            const QPoint p = spin->mapTo(&w, r.center());
            QTest::mouseClick(window, Qt::LeftButton, {}, p);
            break;
        }
        default: // switching pages, which moves the focus out of the spin edits
            w.TabbedNotebook1->setPageIndex(1 - w.TabbedNotebook1->PageIndex());
            break;
        }

        // The volume always agrees with the tank state.
        if (w.vol->Caption() != "0") {
            QVERIFY2(w.vol->Caption() == expectedVolume(), qPrintable(step));
        }
        // Each read-out, once written, shows what its spin edit holds.
        if (w.LONGITUD->Caption() != "LONGITUD") {
            QVERIFY2(w.LONGITUD->Caption() == QString::number(w.SpinEdit1->Value()),
                     qPrintable(step));
            QVERIFY2(LongitudM == w.SpinEdit1->Value(), qPrintable(step));
        }
        if (w.DIAMETRO->Caption() != "DIAMETRO") {
            QVERIFY2(w.DIAMETRO->Caption() == metres(w.SpinEdit2->Value()), qPrintable(step));
            QVERIFY2(DiametroCm == w.SpinEdit2->Value(), qPrintable(step));
        }
        if (w.ALTURA->Caption() != "ALTURA") {
            // The height shown is the height computed with; the spin edit holds it, unless its
            // limits held the written height back when it was written (a negative diameter).
            const int cm = int(std::lround(AlturaM * 100));
            QVERIFY2(w.ALTURA->Caption() == metres(cm), qPrintable(step));
            if (AlturaM != lastHeight || w.SpinEdit3->text() != lastHeightText) {
                heldBack = w.SpinEdit3->checkValue(cm) != cm;
                lastHeight = AlturaM;
                lastHeightText = w.SpinEdit3->text();
            }
            if (!heldBack) {
                QVERIFY2(w.SpinEdit3->Value() == cm,
                         qPrintable(step +
                                    QStringLiteral(
                                        ": spin %1 '%2' max %3, height %4, gauge %5, diameter '%6'")
                                        .arg(w.SpinEdit3->Value())
                                        .arg(w.SpinEdit3->text())
                                        .arg(w.SpinEdit3->MaxValue())
                                        .arg(cm)
                                        .arg(w.DragGauge1->CurValue())
                                        .arg(w.SpinEdit2->text())));
            }
            // The level bar and the picture follow the gauge.
            const int level = int(std::nearbyint(w.DragGauge1->CurValue() * 7 / 100.0L));
            QVERIFY2(w.Gauge1->Progress() == level, qPrintable(step));
            QVERIFY2(w.PlayFrame1->FrameActual() == std::max(7 - level, 1), qPrintable(step));
        }
        QVERIFY2(w.DragGauge1->CurValue() >= 0 && w.DragGauge1->CurValue() <= 100,
                 qPrintable(step));
    }
    qInfo("%d events in %lld ms", kEvents, clock.elapsed());
}

QTEST_MAIN(tst_Session)
#include "tst_session.moc"
