// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>

// A window or a page as assistive technology sees it: a named object whose children are the
// controls a user can meet on it. Controls hidden for good (a button that is never shown, scroll
// bars while the content fits) and pure decoration (bevels) are left out.
class ContainerAccessible : public QAccessibleWidget
{
public:
    ContainerAccessible(QWidget *widget, QAccessible::Role role);

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;

    // Whether a control of a container is announced at all.
    static bool announced(const QWidget *control);

private:
    QWidgetList announcedChildren() const;
};
