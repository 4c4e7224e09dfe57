// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QAccessibleInterface;
class QObject;

// The notebook as assistive technology sees it, shaped as Qt's own tab widget: a strip of page
// tabs, each telling whether it is the page shown, and beside it the pages, named by their tabs.
namespace NotebookAccessible {
// The interfaces of a notebook, its strip of tabs and its pages.
QAccessibleInterface *factory(const QString &className, QObject *object);
} // namespace NotebookAccessible
