// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lineedittext.h"

#include "valueaccessible.h"

class QLineEdit;
class TSpinEdit;

// A spin edit as assistive technology sees it, as Qt's own spin box: one spin button that holds
// the focus, with its whole number as a value, "Aumentar" and "Disminuir" as actions in place of
// its two arrow buttons, and the text of its edit box as its own text, read and edited there. The
// edit box itself is left out, with no text to tell: its selection events would be read as the
// field's.
class SpinEditAccessible : public ValueAccessible, public LineEditText
{
public:
    explicit SpinEditAccessible(TSpinEdit *spin);

    void *interface_cast(QAccessible::InterfaceType t) override;
    using LineEditText::text;
    using ValueAccessible::text;
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }

    QStringList actionNames() const override;
    QString localizedActionName(const QString &name) const override;
    void doAction(const QString &name) override;

protected:
    QLineEdit *textBox() const override;
    bool selectionHidden() const override;

private:
    TSpinEdit *spin() const;
};
