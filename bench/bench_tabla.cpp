// SPDX-License-Identifier: GPL-3.0-or-later
// The "Tabla de aforo" window after a change of the diameter, through to the table, the curve and
// the sketch painted, against computing the 1,000 rows of that table alone. The tank is a tilted
// Klöpper, whose volumes the engine integrates: the dearest kind.
#include "benchutil.h"
#include "strapping.h"
#include "strappingmodel.h"
#include "tablaaforo.h"
#include "tablefiles.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QTimer>

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TablaAforo window;
    FormReading::Texts texts;
    texts.length = QStringLiteral("2");
    texts.heads = core::Heads::Klopper;
    texts.slope = QStringLiteral("2");
    texts.step = QStringLiteral("0.12"); // 1,000 rows and one for the top
    const QString diameters[2] = {QStringLiteral("120"), QStringLiteral("119.9")};
    window.show();
    QApplication::processEvents();
    volatile std::size_t sink = 0;
    const Paired p = pairedMedians(
        [&](int i) {
            texts.diameter = diameters[i % 2];
            window.setTexts(texts);
            window.repaint();
        },
        [&](int i) {
            texts.diameter = diameters[i % 2];
            FormReading::Refusal refusal;
            const auto table = FormReading::read(texts, refusal);
            core::eachRow(core::tableRows(*table), table->stepHundredths,
                          [&](const core::TankRow &row) { sink = sink + row.litres.size(); });
        },
        2, 2, 15);
    reportRatio(
        "tabla: a new diameter through to the table, curve and sketch painted (1,000 rows), "
        "against computing the 1,000 rows alone",
        p, 3.0);

    // Copiar of 100,000 rows against writing the same table's CSV, each on a tank the window has
    // not shown before: nothing of it computed yet.
    const QString wide[2] = {QStringLiteral("999.8"), QStringLiteral("999.7")};
    texts.step = QStringLiteral("0.01");
    const auto showWide = [&](int i) {
        texts.diameter = wide[i % 2];
        window.setTexts(texts);
    };
    const Paired copy = pairedMedians(
        [&](int i) {
            showWide(i);
            sink = sink + window.model()->tabSeparated()->size();
        },
        [&](int i) {
            showWide(i + 1);
            sink = sink + std::size_t(TableFiles::csv(window.table()).size());
        },
        1, 1, 3);
    reportRatio("tabla: Copiar of 100,000 rows, against writing the same table's CSV", copy, 2.0);

    // Vista previa of the same table: from the command to its first page on the screen.
    std::vector<double> previews;
    for (int i = 0; i < 3; ++i) {
        showWide(i);
        QElapsedTimer clock;
        QTimer look;
        look.callOnTimeout([&] {
            const auto *dialog =
                qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget());
            const auto *pages =
                dialog != nullptr ? dialog->findChild<QPrintPreviewWidget *>() : nullptr;
            if (pages != nullptr && pages->pageCount() > 0) {
                previews.push_back(double(clock.nsecsElapsed()) / 1000);
                QMetaObject::invokeMethod(const_cast<QPrintPreviewDialog *>(dialog),
                                          &QDialog::reject, Qt::QueuedConnection);
                look.stop();
            }
        });
        look.start(1);
        clock.start();
        window.action(QStringLiteral("vistaPrevia"))->trigger();
    }
    report("tabla: Vista previa of 100,000 rows, to its first page shown", median(previews), 1e6);
    return 0;
}
