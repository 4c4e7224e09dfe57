// SPDX-License-Identifier: GPL-3.0-or-later
#include "spineditaccessible.h"

#include "tspinedit.h"

#include <QCoreApplication>
#include <QLineEdit>

#include <algorithm>
#include <limits>

namespace {
// Equal limits mean no limit at all.
bool unlimited(const TSpinEdit *spin)
{
    return spin->MinValue() == spin->MaxValue();
}
} // namespace

// The functions keep the bare pointer and ask the control at each call, so a limit changed later
// is seen at the next query. With both limits 0, the range told is the whole of int, not 0 to 0.
SpinEditAccessible::SpinEditAccessible(TSpinEdit *spin)
    : ValueAccessible(
          spin, QAccessible::SpinBox,
          {[spin] { return spin->Value(); },
           [spin] { return unlimited(spin) ? std::numeric_limits<int>::min() : spin->MinValue(); },
           [spin] { return unlimited(spin) ? std::numeric_limits<int>::max() : spin->MaxValue(); },
           [spin] { return spin->text(); }, [spin](int v) { spin->setValue(v); },
           [spin] { return spin->Increment(); }})
{
}

TSpinEdit *SpinEditAccessible::spin() const
{
    return static_cast<TSpinEdit *>(widget());
}

QLineEdit *SpinEditAccessible::textBox() const
{
    return spin()->editor();
}

// The whole text selected as the focus comes, for typing over, is no news.
bool SpinEditAccessible::selectionHidden() const
{
    return spin()->selectedOnFocus();
}

void *SpinEditAccessible::interface_cast(QAccessible::InterfaceType t)
{
    // The text interfaces come from the LineEditText side, which ValueAccessible knows nothing of.
    // The casts matter: a void pointer carries no type, so it must already point at the right base
    // within the object.
    if (t == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface *>(this);
    }
    if (t == QAccessible::EditableTextInterface) {
        return static_cast<QAccessibleEditableTextInterface *>(this);
    }
    return ValueAccessible::interface_cast(t);
}

QStringList SpinEditAccessible::actionNames() const
{
    // The inherited actions stay listed after the two steps, so doAction must go on handing their
    // names to QAccessibleWidget.
    return QStringList{increaseAction(), decreaseAction()} + QAccessibleWidget::actionNames();
}

QString SpinEditAccessible::localizedActionName(const QString &name) const
{
    // The name compared is the action's key, the same one doAction takes; the translation is for
    // showing and is not accepted there.
    if (name == increaseAction()) {
        return QCoreApplication::translate("SpinEditAccessible", "Aumentar");
    }
    if (name == decreaseAction()) {
        return QCoreApplication::translate("SpinEditAccessible", "Disminuir");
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
        QAccessibleWidget::doAction(name);
    }
}
