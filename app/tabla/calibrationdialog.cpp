// SPDX-License-Identifier: GPL-3.0-or-later
#include "calibrationdialog.h"

#include "calibrationreport.h"
#include "heads.h"
#include "longwork.h"
#include "measurementfile.h"
#include "regional.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QString headsLabel(core::Heads heads)
{
    return QCoreApplication::translate("Heads", core::headsKind(heads).shortLabel);
}

// "Diámetro: 190 cm"
QString knownText(const QString &caption, long double value, const QString &unit)
{
    return caption.arg(Regional::written(value, 3) + unit);
}

QString sentence(QString text)
{
    if (!text.isEmpty()) {
        text[0] = text[0].toUpper();
    }
    return text.endsWith(QLatin1Char('.')) ? text : text + QLatin1Char('.');
}
} // namespace

CalibrationDialog::CalibrationDialog(const core::Tank &shown,
                                     std::optional<long double> typedDipPoint, QWidget *parent)
    : QDialog(parent), m_shown(shown)
{
    if (typedDipPoint) {
        m_shown.dipPoint = *typedDipPoint;
    }
    setWindowTitle(tr("Calibrar el depósito"));
    auto *intro = new QLabel(
        tr("Pegue las medidas de una calibración con agua, copiadas de una hoja de cálculo, o "
           "ábralas de un fichero CSV: una línea con los nombres de las columnas, entre ellas "
           "litros y altura_cm, y una línea por cada adición, con los litros que marca el "
           "contador y la altura que marca la varilla."));
    intro->setWordWrap(true);
    m_text = new QPlainTextEdit;
    m_text->setObjectName(QStringLiteral("medidas"));
    m_text->setAccessibleName(tr("Medidas"));
    m_text->setTabChangesFocus(true);
    m_text->setPlaceholderText(QStringLiteral("litros\taltura_cm\n250\t%1\n500\t%2\n…")
                                   .arg(Regional::written(QStringLiteral("10.5")),
                                        Regional::written(QStringLiteral("17.8"))));
    // The paragraph is the box's description, not its name: a screen reader says "Medidas" and
    // then how to fill it.
    m_text->setAccessibleDescription(intro->text());
    auto *open = new QPushButton(tr("&Abrir fichero…"));
    connect(open, &QPushButton::clicked, this, &CalibrationDialog::chooseFile);

    //: %1 is the heads' name, as "Klöpper (DIN 28011)".
    auto *knowns = new QGroupBox(
        tr("Medidas que se conocen (fondos %1, los de la ventana)").arg(headsLabel(shown.heads)));
    auto *knownLayout = new QVBoxLayout(knowns);
    const auto box = [&](const QString &name, const QString &text, bool checked) {
        auto *b = new QCheckBox(text);
        b->setObjectName(name);
        b->setChecked(checked);
        knownLayout->addWidget(b);
        return b;
    };
    box(QStringLiteral("longitud"), knownText(tr("&Longitud: %1"), shown.length, " m"), false);
    box(QStringLiteral("diametro"),
        knownText(tr("&Diámetro: %1"), shown.diameter * 100, QStringLiteral(" cm")), false);
    if (core::headsKind(shown.heads).depth != core::DepthRule::Implied) {
        box(QStringLiteral("profundidad"),
            knownText(tr("&Profundidad de los fondos: %1"), core::headDepth(shown) * 100,
                      QStringLiteral(" cm")),
            false);
    }
    box(QStringLiteral("inclinacion"),
        tr("&Inclinación: %1")
            .arg(QCoreApplication::translate("CalibrationReport", "%1 %")
                     .arg(Regional::written(shown.slope, 3))),
        false);
    box(QStringLiteral("punto"),
        knownText(tr("Punto de &medida: %1"), core::dipPoint(m_shown), QStringLiteral(" m")),
        typedDipPoint.has_value());
    box(QStringLiteral("inicial"),
        tr("Ya había líquido antes de la primera medida: hallar también ese volumen i&nicial"),
        false);

    auto *calculateButton = new QPushButton(tr("Calc&ular"));
    calculateButton->setDefault(true);
    connect(calculateButton, &QPushButton::clicked, this, &CalibrationDialog::calculate);
    m_report = new QPlainTextEdit;
    m_report->setObjectName(QStringLiteral("resultado"));
    m_report->setReadOnly(true);
    // Read line by line with the arrows, as a screen reader's user reads it; read-only, it has
    // no caret of its own.
    m_report->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    m_report->setTabChangesFocus(true);
    m_report->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_report->setAccessibleName(tr("Resultado de la calibración"));
    m_reportLabel = new QLabel(tr("&Resultado:"));
    m_reportLabel->setBuddy(m_report);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    m_apply = buttons->addButton(tr("Poner en el &formulario"), QDialogButtonBox::AcceptRole);
    m_apply->setEnabled(false);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *row = new QHBoxLayout;
    row->addWidget(open);
    row->addStretch();
    row->addWidget(calculateButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(m_text, 1);
    layout->addLayout(row);
    layout->addWidget(knowns);
    layout->addWidget(m_reportLabel);
    layout->addWidget(m_report, 2);
    layout->addWidget(buttons);
    // Other measurements, or other measures known, are not those the result was found with.
    connect(m_text, &QPlainTextEdit::textChanged, this, &CalibrationDialog::forgetResult);
    for (QCheckBox *b : knowns->findChildren<QCheckBox *>()) {
        connect(b, &QCheckBox::toggled, this, &CalibrationDialog::forgetResult);
    }
    resize(640, 680);
}

void CalibrationDialog::forgetResult()
{
    m_fitted.reset();
    m_apply->setEnabled(false);
    m_report->clear();
}

QCheckBox *CalibrationDialog::known(const QString &name) const
{
    return findChild<QCheckBox *>(name);
}

void CalibrationDialog::chooseFile()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Abrir las medidas"), m_folder,
                                                      tr("Medidas CSV (*.csv *.txt);;Todos (*)"));
    if (!path.isEmpty()) {
        m_folder = QFileInfo(path).absolutePath();
        if (const QString why = openFile(path); !why.isEmpty()) {
            //: %1 is a file's name, %2 why its measurements were refused.
            QMessageBox::warning(this, windowTitle(),
                                 sentence(tr("No se pueden usar las medidas de «%1»: %2")
                                              .arg(QFileInfo(path).fileName(), why)));
        }
    }
}

QString CalibrationDialog::openFile(const QString &path)
{
    QString reason;
    const auto bytes = MeasurementFile::read(path, reason, true);
    if (bytes) {
        if (const auto r = MeasurementFile::measurements(*bytes); r.problem) {
            reason = MeasurementFile::problemText(*r.problem);
        }
    }
    if (reason.isEmpty()) {
        m_text->setPlainText(MeasurementFile::text(*bytes));
    }
    return reason;
}

core::CalibrationProblem CalibrationDialog::problem() const
{
    const auto isKnown = [this](const char *name) {
        const QCheckBox *b = known(QLatin1String(name));
        return b && b->isChecked();
    };
    core::CalibrationProblem p{.heads = m_shown.heads};
    if (isKnown("longitud")) {
        p.length = m_shown.length;
    }
    if (isKnown("diametro")) {
        p.diameter = m_shown.diameter;
    }
    if (isKnown("profundidad")) {
        p.depth = core::headDepth(m_shown);
    }
    if (isKnown("inclinacion")) {
        p.slope = m_shown.slope;
    }
    if (isKnown("punto")) {
        p.dipPoint = core::dipPoint(m_shown);
    }
    p.initial = isKnown("inicial");
    return p;
}

void CalibrationDialog::showReport(const QStringList &lines)
{
    // The focus first, the text after: a screen reader names the box, then reads what comes into
    // it (given the other way round, it only moved its caret there, silently).
    // A long fit's progress dialog took the window's activation with it when it closed; without
    // it back, the box would take the focus unheard.
    if (!isActiveWindow()) {
        activateWindow();
    }
    m_report->setFocus();
    m_report->setPlainText(lines.join(QLatin1Char('\n')));
}

bool CalibrationDialog::calculate()
{
    forgetResult();
    const core::MeasurementReading reading =
        MeasurementFile::measurements(m_text->toPlainText().toUtf8());
    if (reading.problem) {
        showReport({sentence(MeasurementFile::problemText(*reading.problem))});
        return false;
    }
    const core::CalibrationProblem p = problem();
    if (reading.measurements.size() < core::leastMeasurements(p)) {
        showReport({sentence(
            CalibrationReport::tooFew(reading.measurements.size(), core::leastMeasurements(p)))});
        return false;
    }
    core::Calibration found;
    {
        LongWork work(this, tr("Calculando el depósito…"));
        // A fit settles in about ten steps of the many it may take: the bar counts towards
        // those, so that a short fit shows no dialog at all, and a long one still creeps on.
        found = core::calibrate(p, reading.measurements, [&work](std::int64_t done, std::int64_t) {
            return work.goOn(done, done + 10);
        });
    }
    if (found.outcome == core::FitOutcome::Stopped) {
        return false;
    }
    std::vector<core::Problem> problems;
    const core::TankDescription fitted = core::fittedDescription(found, p);
    if (found.outcome != core::FitOutcome::Settled || !core::check(fitted, problems)) {
        showReport({sentence(CalibrationReport::whyUnsettled(found))});
        return false;
    }
    m_fitted = fitted;
    m_points = core::onTheCurve(found, reading.measurements);
    showReport(CalibrationReport::lines(found, reading.measurements));
    m_apply->setEnabled(true);
    return true;
}
