// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

// Installs a factory of accessible interfaces, once for the whole program however many controls
// ask for it.
template <QAccessible::InterfaceFactory factory> void installAccessibleFactory()
{
    static const bool installed = (QAccessible::installFactory(factory), true);
    Q_UNUSED(installed);
}

// A factory that gives every control of one class the interface made from it and the arguments.
template <typename Control, typename Interface, auto... arguments>
QAccessibleInterface *accessibleAs(const QString &className, QObject *object)
{
    if (className != QLatin1String(Control::staticMetaObject.className())) {
        return nullptr;
    }
    return new Interface(static_cast<Control *>(object), arguments...);
}

// Installs the factory for one class of control.
template <typename Control, typename Interface, auto... arguments> void installAccessibleAs()
{
    installAccessibleFactory<accessibleAs<Control, Interface, arguments...>>();
}
