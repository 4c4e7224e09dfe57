// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "valueaccessible.h"

class TSpinEdit;

// A spin edit as assistive technology sees it, as Qt's own spin box: a spin button with its whole
// number as a value and "Aumentar" and "Disminuir" as actions in place of its two arrow buttons;
// its edit box, where the text is typed, is its one child.
class SpinEditAccessible : public ValueAccessible
{
public:
    explicit SpinEditAccessible(TSpinEdit *spin);

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;

    QStringList actionNames() const override;
    QString localizedActionName(const QString &name) const override;
    void doAction(const QString &name) override;

private:
    TSpinEdit *spin() const;
};
