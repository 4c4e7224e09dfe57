// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formreading.h"
#include "measurements.h"

#include <QMainWindow>

#include <cstdint>
#include <optional>
#include <vector>

class Announcer;
class DipstickPages;
class QAction;
class QLabel;
class QPrinter;
class QTableView;
class StrappingCurve;
class StrappingModel;
class TankForm;
class TankSketch;

// The "Tabla de aforo" window: a tank typed into a form, drawn to scale, and its strapping table
// and curve, all following every accepted change; saved, printed and copied from here.
class TablaAforo : public QMainWindow
{
    Q_OBJECT
public:
    explicit TablaAforo(QWidget *parent = nullptr);
    ~TablaAforo() override;

    // The form's texts; setting them shows their tank, or the refusal of the field at fault.
    FormReading::Texts texts() const;
    void setTexts(const FormReading::Texts &texts);
    // The simulation's tank: hemispherical, level and read in the middle, at the table's step,
    // with the row of the simulation's liquid marked (its height, or the nearest below it).
    void showTank(std::int32_t lengthM, std::int32_t diameterCm, std::int32_t heightCm);
    // The tank the window shows: the last one every field accepted.
    const core::DescribedTank &table() const { return m_table; }
    // Whether what the window shows is an earlier tank than the form's, which it refuses.
    bool showsEarlierTank() const;
    TankForm *form() const { return m_form; }
    // Why the field does not take its text, or nothing.
    QString refusal(FormReading::Field field) const;

    StrappingModel *model() const { return m_model; }
    QTableView *view() const { return m_view; }
    TankSketch *sketch() const { return m_sketch; }
    StrappingCurve *curve() const { return m_curve; }
    QAction *action(const QString &objectName) const;

    // The tank and the window's place of the last session, and its shape.
    void restoreSettings();
    void saveSettings() const;

    // The actions' work, for the tests to call without dialogs: false and a message box when a
    // write fails.
    bool saveCsv(const QString &path);
    bool savePdf(const QString &path);
    bool saveXlsx(const QString &path);
    bool saveDipstick(const QString &path);
    void copyTable();
    // The tank a calibration found, put in the form, its readings drawn on the curve until the
    // form shows another tank.
    void showCalibrated(const core::TankDescription &fitted,
                        std::vector<core::Measurement> measured);

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void makeActions();
    // A tank the form accepted: shown, and what the actions write.
    void showAccepted(const core::DescribedTank &tank);
    void showEarlierTank(bool earlier);
    void showTable();
    void fitColumns();
    void centreMarkedRow();
    void rowChosen();
    // Marks the row in the table and shows its reading in the sketch and the curve.
    void showRow(int row);
    // Asks where to save, offering `name`, whose suffix the path must keep.
    void askPath(const QString &title, const QString &filter, const QString &name,
                 bool (TablaAforo::*save)(const QString &));
    // Whether the user lets the file at `path` be replaced.
    bool mayReplace(const QString &title, const QString &path);
    void setUp(QPrinter &printer) const;
    void preview();
    void print();
    void calibrate();
    // The table on `printer`, its progress shown over `over`; whether every page was painted.
    bool paintPages(QWidget *over, QPrinter *printer);
    // The form's tank's dipstick, at the step that keeps its marks 3 mm apart, and its name.
    DipstickPages dipstickPages() const;
    QString dipstickName() const;

    TankForm *m_form = nullptr;
    // The actions that write, print or copy the table: they wait while a field is refused.
    QAction *m_saveCsv = nullptr;
    QAction *m_savePdf = nullptr;
    QAction *m_saveXlsx = nullptr;
    QAction *m_saveDipstick = nullptr;
    QAction *m_preview = nullptr;
    QAction *m_print = nullptr;
    QAction *m_previewDipstick = nullptr;
    QAction *m_printDipstick = nullptr;
    QAction *m_copy = nullptr;
    QAction *m_calibrate = nullptr;
    TankSketch *m_sketch = nullptr;
    StrappingModel *m_model = nullptr;
    QTableView *m_view = nullptr;
    StrappingCurve *m_curve = nullptr;
    Announcer *m_spoken = nullptr;
    QLabel *m_earlierNote = nullptr;
    core::DescribedTank m_table;
    std::optional<core::Tank> m_calibrated; // the tank whose readings the curve shows
    QString m_folder;            // where the last file was saved
    std::int64_t m_reading = -1; // the chosen row's, in hundredths of a centimetre; -1 for none
};
