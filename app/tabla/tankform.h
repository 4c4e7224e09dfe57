// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formreading.h"

#include <QWidget>

#include <array>
#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;

// The "Tabla de aforo" window's form: a tank typed field by field, read at every key, each
// refusal said beside its field; a tank every field accepts is handed on.
class TankForm : public QWidget
{
    Q_OBJECT
public:
    explicit TankForm(QWidget *parent = nullptr);

    // The form's texts; setting them reads them at once, and says whether they make a tank. A
    // depth left empty for heads that need one starts from the usual one.
    FormReading::Texts texts() const;
    bool setTexts(const FormReading::Texts &texts);
    // The texts as they stood when the form last made a tank, a usual depth left out.
    const FormReading::Texts &acceptedTexts() const { return m_accepted; }
    // Why the field does not take its text, or nothing.
    QString refusal(FormReading::Field field) const;
    // Reads every field again, after a change of the locale's separators.
    void reread();

signals:
    // Every field is right: the tank they make.
    void accepted(const core::DescribedTank &tank);
    // A field at fault: the tank the form says is not made.
    void refused();
    // What a screen reader should say: a refusal, or the shape of the heads just chosen.
    void toSay(const QString &text);

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static void fitHeight(QLabel *reason);
    QLineEdit *addField(FormReading::Field id, const QString &caption, const QString &tip);
    // Reads the form again after a change to the field, or to the whole form.
    bool formEdited(std::optional<FormReading::Field> edited);
    void headsChosen();
    // The depth field as the heads have it: their own depth, or the usual one until one is typed.
    void showUsualDepth();
    void showRefusals(const std::vector<FormReading::Refusal> &refusals,
                      std::optional<FormReading::Field> edited);

    std::array<QLineEdit *, core::kFieldCount> m_edits{};
    std::array<QLabel *, core::kFieldCount> m_reasons{};
    QComboBox *m_heads = nullptr;
    QLabel *m_depthCaption = nullptr;
    FormReading::Texts m_accepted; // the form as it stood when it last made a tank
    QString m_spokenRefusal;
    core::Heads m_shownHeads = core::Heads::Hemispherical;
    bool m_filling = false;
    bool m_depthTyped = false; // the depth field holds what the user typed, not the usual one
};
