// SPDX-License-Identifier: GPL-3.0-or-later
#include "tankform.h"

#include "headdrawings.h"
#include "regional.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <cmath>

using FormReading::Field;

namespace {
std::size_t at(Field f)
{
    return std::size_t(f);
}
} // namespace

QLineEdit *TankForm::addField(Field id, const QString &caption, const QString &tip)
{
    auto *edit = new QLineEdit;
    edit->setToolTip(tip);
    edit->setAccessibleName(QString(caption).remove(QLatin1Char('&')).remove(QLatin1Char(':')));
    m_edits[at(id)] = edit;
    connect(edit, &QLineEdit::textEdited, this, [this, id] { formEdited(id); });
    return edit;
}

TankForm::TankForm(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QFormLayout(this);
    layout->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    const auto row = [&](Field id, const QString &caption, QWidget *field) {
        auto *label = new QLabel(caption);
        label->setBuddy(field);
        auto *reason = new QLabel;
        reason->setWordWrap(true);
        // Room the layout leaves over goes below the reason, never between it and its field.
        reason->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        reason->setObjectName(QStringLiteral("motivo"));
        QPalette palette = reason->palette();
        palette.setColor(QPalette::WindowText, QColor(190, 0, 0));
        reason->setPalette(palette);
        reason->hide();
        reason->installEventFilter(this);
        m_reasons[at(id)] = reason;
        // Captions and fields stay siblings, so that a reader finds each field's caption.
        layout->addRow(label, field);
        layout->setWidget(layout->rowCount(), QFormLayout::FieldRole, reason);
        return label;
    };
    row(Field::Length, tr("&Longitud (m):"),
        addField(Field::Length, tr("&Longitud (m):"),
                 tr("Longitud del cilindro entre los fondos, en metros: de 0 en "
                    "adelante (0 con fondos semiesféricos es una esfera)")));
    row(Field::Diameter, tr("&Diámetro (cm):"),
        addField(Field::Diameter, tr("&Diámetro (cm):"),
                 tr("Diámetro interior, en centímetros: mayor que 0")));
    m_heads = new QComboBox;
    m_heads->setToolTip(tr("Forma de los dos fondos del depósito"));
    m_heads->setIconSize(QSize(40, 24));
    for (const core::HeadsKind &kind : core::allHeads()) {
        m_heads->addItem(headIcon(kind.heads), headsLabel(kind.heads), int(kind.heads));
    }
    connect(m_heads, &QComboBox::activated, this, &TankForm::headsChosen);
    row(Field::Heads, tr("&Fondos:"), m_heads);
    m_depthCaption = row(Field::Depth, tr("&Profundidad del fondo (cm):"),
                         addField(Field::Depth, tr("Profundidad del fondo (cm)"),
                                  tr("Profundidad de cada fondo, en centímetros: la de los "
                                     "fondos que la toman empieza por la habitual; los demás "
                                     "muestran aquí la suya")));
    row(Field::Slope, tr("&Inclinación (%):"),
        addField(Field::Slope, tr("Inclinación (%)"),
                 //: %1 is the steepest slope, 10.
                 tr("Inclinación en tanto por ciento, de -%1 a %1: positiva, el "
                    "fondo izquierdo es el más bajo; vacía, a nivel")
                     .arg(Regional::written(core::kMostSlope))));
    row(Field::DipPoint, tr("Punto de &medida (m):"),
        addField(Field::DipPoint, tr("Punto de medida (m)"),
                 tr("Dónde está la varilla, en metros desde el fondo izquierdo, de "
                    "0 a la longitud; vacío, en el medio")));
    m_edits[at(Field::DipPoint)]->setPlaceholderText(tr("en el medio"));
    m_edits[at(Field::Slope)]->setPlaceholderText(QStringLiteral("0"));
    row(Field::Step, tr("Pa&so (cm):"),
        addField(Field::Step, tr("Paso (cm)"),
                 //: %1 is the least step, a hundredth written with the locale's separator.
                 //: %2 is the most rows a table has, 100000.
                 tr("Paso de la tabla, en centímetros: de %1 en adelante, hasta %2 filas")
                     .arg(Regional::hundredth())
                     .arg(core::kMostStrappingRows)));
    setTexts(FormReading::Texts{});
}

FormReading::Texts TankForm::texts() const
{
    FormReading::Texts t;
    t.length = m_edits[at(Field::Length)]->text();
    t.diameter = m_edits[at(Field::Diameter)]->text();
    t.heads = core::Heads(m_heads->currentData().toInt());
    // The depth belongs to the heads it was typed for; the usual one shown is not kept.
    const core::DepthRule rule = core::headsKind(t.heads).depth;
    const bool ownDepth =
        rule == core::DepthRule::Implied || (rule == core::DepthRule::Optional && !m_depthTyped);
    t.depth = ownDepth ? QString() : m_edits[at(Field::Depth)]->text();
    t.slope = m_edits[at(Field::Slope)]->text();
    t.dipPoint = m_edits[at(Field::DipPoint)]->text();
    t.step = m_edits[at(Field::Step)]->text();
    return t;
}

bool TankForm::setTexts(const FormReading::Texts &t)
{
    m_filling = true;
    m_edits[at(Field::Length)]->setText(t.length);
    m_edits[at(Field::Diameter)]->setText(t.diameter);
    m_heads->setCurrentIndex(std::max(0, m_heads->findData(int(t.heads))));
    m_shownHeads = core::Heads(m_heads->currentData().toInt());
    m_edits[at(Field::Depth)]->setText(t.depth);
    m_depthTyped = !t.depth.trimmed().isEmpty();
    m_edits[at(Field::Slope)]->setText(t.slope);
    m_edits[at(Field::DipPoint)]->setText(t.dipPoint);
    m_edits[at(Field::Step)]->setText(t.step);
    m_filling = false;
    showUsualDepth();
    return formEdited(std::nullopt);
}

QString TankForm::refusal(Field field) const
{
    return m_reasons[at(field)]->text();
}

// Every field is read again: a refusal stands beside the field it concerns (a tank-wide one
// beside the field just edited).
bool TankForm::formEdited(std::optional<Field> edited)
{
    if (m_filling) {
        return false;
    }
    if (edited == Field::Depth) {
        m_depthTyped = true;
    } else if (edited == Field::Diameter) {
        showUsualDepth();
    }
    const FormReading::Texts t = texts();
    std::vector<FormReading::Refusal> refusals;
    const auto tank = FormReading::read(t, refusals);
    showRefusals(refusals, edited);
    if (tank) {
        m_accepted = t;
        // A usual depth shown for the heads is not the user's: it is not kept as typed.
        if (!m_depthTyped) {
            m_accepted.depth.clear();
        }
        emit accepted(*tank);
    } else {
        emit refused();
    }
    return tank.has_value();
}

void TankForm::showUsualDepth()
{
    const FormReading::Texts t = texts();
    const core::DepthRule rule = core::headsKind(t.heads).depth;
    QLineEdit *depth = m_edits[at(Field::Depth)];
    depth->setEnabled(rule != core::DepthRule::Implied);
    m_depthCaption->setEnabled(rule != core::DepthRule::Implied);
    if (m_depthTyped && rule != core::DepthRule::Implied) {
        return;
    }
    // A shape's own depth is for reading, to the hundredth; a usual one is taken as shown.
    long double shown = core::shownDepth(t.heads, FormReading::diameterOf(t));
    if (rule == core::DepthRule::Implied) {
        shown = std::round(shown * 100) / 100;
    }
    // Without a diameter there is no usual depth: the last one stays, and only the diameter is
    // refused, rather than a depth the user never touched.
    if (!std::isnan(double(shown))) {
        depth->setText(Regional::written(shown));
    }
}

// Heads that need a depth start with a quarter of the diameter, so that browsing the shapes
// shows each one's table rather than a missing depth; a reader hears each shape's name, which
// the combo box alone leaves unsaid.
void TankForm::headsChosen()
{
    // The heads already shown, chosen again, keep the depth typed for them.
    const core::Heads heads = core::Heads(m_heads->currentData().toInt());
    m_depthTyped = m_depthTyped && heads == m_shownHeads;
    m_shownHeads = heads;
    showUsualDepth();
    emit toSay(m_heads->currentText());
    formEdited(Field::Heads);
}

void TankForm::showRefusals(const std::vector<FormReading::Refusal> &refusals,
                            std::optional<Field> edited)
{
    std::array<QString, 7> reasons;
    for (const FormReading::Refusal &r : refusals) {
        // A refusal of the tank as a whole stands where the user is typing.
        QString &reason = reasons[at(r.wholeTank ? edited.value_or(r.field) : r.field)];
        reason = reason.isEmpty() ? r.reason : reason;
    }
    for (std::size_t i = 0; i < m_reasons.size(); ++i) {
        QLabel *label = m_reasons[i];
        if (label->text() == reasons[i]) {
            continue;
        }
        label->setText(reasons[i]);
        fitHeight(label);
        label->setVisible(!reasons[i].isEmpty());
        QWidget *field = m_edits[i] != nullptr ? static_cast<QWidget *>(m_edits[i]) : m_heads;
        field->setAccessibleDescription(reasons[i]);
    }
    // The reason for the field being typed in is spoken; the others were said where they were
    // typed, and mending one field is no news about another.
    const QString here = edited ? reasons[at(*edited)] : QString();
    if (!here.isEmpty() && here != m_spokenRefusal) {
        emit toSay(here);
    }
    m_spokenRefusal = here;
}

// The form's layout, near its narrowest, gives a wrapped reason the lines it needs at another
// width than the one it ends up with: a long reason lost its first and last lines. Each reason
// asks for its height at its own width.
void TankForm::fitHeight(QLabel *reason)
{
    reason->setMinimumHeight(std::max(reason->heightForWidth(reason->width()), 0));
}

void TankForm::reread()
{
    showUsualDepth();
    formEdited(std::nullopt);
}

bool TankForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize && watched->objectName() == QLatin1String("motivo")) {
        fitHeight(static_cast<QLabel *>(watched));
    }
    return QWidget::eventFilter(watched, event);
}

void TankForm::changeEvent(QEvent *event)
{
    // The heads' drawings are in the palette's ink: a new palette draws them anew.
    if (event->type() == QEvent::PaletteChange) {
        for (int i = 0; i < m_heads->count(); ++i) {
            m_heads->setItemIcon(i, headIcon(core::Heads(m_heads->itemData(i).toInt())));
        }
    }
    QWidget::changeEvent(event);
}
