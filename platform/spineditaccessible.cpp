// SPDX-License-Identifier: GPL-3.0-or-later
#include "spineditaccessible.h"

#include "accessiblefactory.h"
#include "tspinedit.h"

#include <QLineEdit>

#include <limits>

// Presents a TSpinEdit to assistive technology as a spin box with its line editor as the one
// child. Value, limits and step are read from the control at each query, and changes go back
// through setValue(), stepUp() and stepDown(), so the methods here keep no copy that could go
// stale.
SpinEditAccessible::SpinEditAccessible(TSpinEdit *spin)
    : QAccessibleWidget(spin, QAccessible::SpinBox)
{
}

void SpinEditAccessible::install()
{
    installAccessibleAs<TSpinEdit, SpinEditAccessible>();
}

TSpinEdit *SpinEditAccessible::spin() const
{
    // The cast holds because the constructor takes nothing but a TSpinEdit.
    return static_cast<TSpinEdit *>(widget());
}

void *SpinEditAccessible::interface_cast(QAccessible::InterfaceType t)
{
    if (t == QAccessible::ValueInterface) {
        // The cast to the base comes before the conversion to void, since the address of that base
        // may differ from this.
        return static_cast<QAccessibleValueInterface *>(this);
    }
    return QAccessibleWidget::interface_cast(t);
}

QString SpinEditAccessible::text(QAccessible::Text t) const
{
    return t == QAccessible::Value ? spin()->text() : QAccessibleWidget::text(t);
}

int SpinEditAccessible::childCount() const
{
    return 1;
}

QAccessibleInterface *SpinEditAccessible::child(int index) const
{
    return index == 0 ? QAccessible::queryAccessibleInterface(spin()->editor()) : nullptr;
}

int SpinEditAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    return child != nullptr && child->object() == spin()->editor() ? 0 : -1;
}

QVariant SpinEditAccessible::currentValue() const
{
    return spin()->Value();
}

void SpinEditAccessible::setCurrentValue(const QVariant &value)
{
    // A value that does not convert to a number arrives as 0.
    spin()->setValue(value.toInt());
}

// Equal limits mean no limit at all.
QVariant SpinEditAccessible::maximumValue() const
{
    return spin()->MinValue() == spin()->MaxValue() ? std::numeric_limits<int>::max()
                                                    : spin()->MaxValue();
}

QVariant SpinEditAccessible::minimumValue() const
{
    // The same rule as for the maximum: with both limits at 0 the minimum reported is -2147483648,
    // not 0.
    return spin()->MinValue() == spin()->MaxValue() ? std::numeric_limits<int>::min()
                                                    : spin()->MinValue();
}

QVariant SpinEditAccessible::minimumStepSize() const
{
    return spin()->Increment();
}

QStringList SpinEditAccessible::actionNames() const
{
    return QStringList{increaseAction(), decreaseAction()} + QAccessibleWidget::actionNames();
}

QString SpinEditAccessible::localizedActionName(const QString &name) const
{
    // The action names are fixed keys that doAction() compares; only the text shown to the user is
    // translated.
    if (name == increaseAction()) {
        return QStringLiteral("Aumentar");
    }
    if (name == decreaseAction()) {
        return QStringLiteral("Disminuir");
    }
    return QAccessibleWidget::localizedActionName(name);
}

void SpinEditAccessible::doAction(const QString &name)
{
    if (name == increaseAction()) {
        spin()->stepUp();
    } else if (name == decreaseAction()) {
        spin()->stepDown();
    } else {
        // The actions that actionNames() adds from the base class are carried out there.
        QAccessibleWidget::doAction(name);
    }
}
