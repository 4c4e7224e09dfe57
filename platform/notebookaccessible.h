// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QTabBar;

// The notebook as assistive technology sees it, shaped as Qt's own tab widget: a strip of page
// tabs, each telling whether it is the page shown, and beside it the pages, named by their tabs.
namespace NotebookAccessible {
void install();
// Tells assistive technology that the page shown changed from one tab to another.
void pageChanged(QTabBar *tabs, int from, int to);
// Tells assistive technology that the tab of the page shown has the focus, as the strip gets it.
void tabsFocused(QTabBar *tabs);
} // namespace NotebookAccessible
