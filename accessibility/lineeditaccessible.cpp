// SPDX-License-Identifier: GPL-3.0-or-later
#include "lineeditaccessible.h"

#include <QLineEdit>

// Presents a line edit as editable text: role, state, name and value come from this class, while
// the text interfaces come from the LineEditText base. That base reaches the widget through
// textBox(), and interface_cast() is where Qt obtains the two text interfaces.
LineEditAccessible::LineEditAccessible(QLineEdit *edit)
    : QAccessibleWidget(edit, QAccessible::EditableText)
{
}

QLineEdit *LineEditAccessible::textBox() const
{
    return static_cast<QLineEdit *>(widget());
}

void *LineEditAccessible::interface_cast(QAccessible::InterfaceType t)
{
    // The result is a void pointer, so the cast must pick the right base first: with several bases
    // their addresses differ.
    if (t == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface *>(this);
    }
    if (t == QAccessible::EditableTextInterface) {
        return static_cast<QAccessibleEditableTextInterface *>(this);
    }
    return QAccessibleWidget::interface_cast(t);
}

QAccessible::State LineEditAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.editable = !textBox()->isReadOnly();
    s.readOnly = textBox()->isReadOnly();
    s.selectableText = true;
    return s;
}

QString LineEditAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value) {
        return textBox()->text();
    }
    // A field without a name of its own takes its placeholder, as Qt's interface does.
    if (t == QAccessible::Name && QAccessibleWidget::text(t).isEmpty()) {
        return textBox()->placeholderText();
    }
    return QAccessibleWidget::text(t);
}
