// SPDX-License-Identifier: GPL-3.0-or-later
#include "containeraccessible.h"

#include "accessibility.h"
#include "tbevel.h"

// Filters the direct child widgets of a window or page into the list that assistive technology
// walks. The count, the lookup by index and the reverse lookup each rebuild that list through
// announcedChildren(), so they agree as long as no control is shown, hidden or marked in between.
ContainerAccessible::ContainerAccessible(QWidget *widget, QAccessible::Role role)
    : QAccessibleWidget(widget, role)
{
}

bool ContainerAccessible::announced(const QWidget *control)
{
    // isHidden() tests the control's own flag; isVisible() would also drop the controls of a page
    // that is itself hidden.
    return !control->isWindow() && !control->isHidden() &&
           qobject_cast<const TBevel *>(control) == nullptr &&
           !Accessibility::readWithAnother(control);
}

QWidgetList ContainerAccessible::announcedChildren() const
{
    QWidgetList controls;
    for (QObject *o : widget()->children()) {
        auto *w = qobject_cast<QWidget *>(o);
        if (w != nullptr && announced(w)) {
            controls.append(w);
        }
    }
    return controls;
}

int ContainerAccessible::childCount() const
{
    return int(announcedChildren().size());
}

QAccessibleInterface *ContainerAccessible::child(int index) const
{
    // value() gives null for an index out of range, and the query then returns null.
    return QAccessible::queryAccessibleInterface(announcedChildren().value(index));
}

int ContainerAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    if (child == nullptr || !child->object() || !child->object()->isWidgetType()) {
        return -1;
    }
    return int(announcedChildren().indexOf(static_cast<QWidget *>(child->object())));
}
