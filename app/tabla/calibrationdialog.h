// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calibration.h"

#include <QDialog>

#include <optional>
#include <vector>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// "Calibrar…": a tank's unknown measures found from the readings of a water fill, pasted from a
// spreadsheet or opened from a CSV file, with the window's tank's heads and the measures the user
// marks as known.
class CalibrationDialog : public QDialog
{
    Q_OBJECT
public:
    // The known measures offered are those of `shown`, the tank the window shows; none is ticked
    // but the dip point, where the user typed one (`typedDipPoint`, in metres, even one beyond
    // the length shown, which is to be found).
    CalibrationDialog(const core::Tank &shown, std::optional<long double> typedDipPoint,
                      QWidget *parent = nullptr);

    // The measurements as text, as a spreadsheet pastes them or a CSV file holds them.
    QPlainTextEdit *measurementsEdit() const { return m_text; }
    // What the last calculation found, or why it found nothing.
    QPlainTextEdit *report() const { return m_report; }
    // Which measures are taken as known: each box's object name is the measure's option
    // ("longitud", "diametro", "profundidad", "inclinacion", "punto"), the initial volume's
    // "inicial".
    QCheckBox *known(const QString &name) const;

    // Puts the file's measurements in the text; why not, when they cannot be used.
    QString openFile(const QString &path);
    // Fits the tank to the text's measurements; whether it found one.
    bool calculate();

    // The tank found, as the form types it, and the measurements on its curve (with any initial
    // volume), once calculate() found one.
    std::optional<core::TankDescription> fitted() const { return m_fitted; }
    const std::vector<core::Measurement> &points() const { return m_points; }

private:
    void chooseFile();
    void forgetResult();
    void showReport(const QStringList &lines);
    core::CalibrationProblem problem() const;

    core::Tank m_shown;
    QPlainTextEdit *m_text = nullptr;
    QPlainTextEdit *m_report = nullptr;
    QLabel *m_reportLabel = nullptr;
    QPushButton *m_apply = nullptr;
    std::optional<core::TankDescription> m_fitted;
    std::vector<core::Measurement> m_points;
    QString m_folder;
};
