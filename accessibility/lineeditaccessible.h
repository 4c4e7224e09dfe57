// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lineedittext.h"

#include <QAccessibleWidget>

class QLineEdit;

// An edit box as Qt's own interface shows it, but for its text's attributes: Qt's one empty run
// makes Orca stop one character short, so "100" was read "10" and "1" not at all.
class LineEditAccessible : public QAccessibleWidget, public LineEditText
{
public:
    explicit LineEditAccessible(QLineEdit *edit);

    void *interface_cast(QAccessible::InterfaceType t) override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;
    using LineEditText::text;

protected:
    QLineEdit *textBox() const override;
};
