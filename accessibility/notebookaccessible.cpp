// SPDX-License-Identifier: GPL-3.0-or-later
#include "notebookaccessible.h"

#include "containeraccessible.h"
#include "ttabbednotebook.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPointer>
#include <QTabBar>

namespace {

// One tab of the strip: not a widget of its own, so it is drawn and pressed through the strip.
class TabAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    // A tab is known by its position alone: text, place and state are asked of the strip at each
    // call, so nothing here goes stale when a tab is renamed.
    TabAccessible(QTabBar *tabs, int index) : m_tabs(tabs), m_index(index) {}

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this)
                                                 : nullptr;
    }
    // Fails once the strip is destroyed, which clears the pointer, or once it has too few tabs:
    // index 1 is invalid when one tab is left.
    bool isValid() const override { return m_tabs && m_index < m_tabs->count(); }
    // A tab has no QObject, so Qt can't find its interface from an object; the strip keeps an id
    // for it instead.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return parent()->window(); }
    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(m_tabs.data());
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && isValid() ? m_tabs->tabText(m_index) : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        if (!isValid()) {
            return {};
        }
        const QRect r = m_tabs->tabRect(m_index);
        // tabRect() is relative to the strip, so only the corner needs mapping to the screen.
        return {m_tabs->mapToGlobal(r.topLeft()), r.size()};
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        // The strip can't be asked about a tab that is gone, so the state says invalid and nothing
        // more.
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        const bool current = m_tabs->currentIndex() == m_index;
        s.focusable = true;
        s.selectable = true;
        s.selected = current;
        // The keyboard focus is on the strip, and its current tab reports it. With tab 0 current
        // and the strip focused, tab 0 is selected and focused, tab 1 neither.
        s.focused = current && m_tabs->hasFocus();
        s.invisible = !m_tabs->isVisible();
        // A tab scrolled wholly out of the strip is offscreen, though the strip itself is visible.
        s.offscreen = !m_tabs->rect().intersects(m_tabs->tabRect(m_index));
        s.disabled = !m_tabs->isTabEnabled(m_index);
        return s;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &name) override
    {
        // Pressing makes the tab current, with the same signal as a change by the user; other
        // action names are ignored.
        if (name == pressAction() && isValid()) {
            m_tabs->setCurrentIndex(m_index);
        }
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QPointer<QTabBar> m_tabs;
    int m_index;
};

// The strip: its page tabs, and no scroll buttons, which two tabs never need.
class TabListAccessible : public QAccessibleWidget
{
public:
    explicit TabListAccessible(QTabBar *tabs)
        : QAccessibleWidget(tabs, QAccessible::PageTabList,
                            QCoreApplication::translate("NotebookAccessible", "Pestañas"))
    {
    }
    // Tab interfaces have no object whose end would remove them from Qt's cache, so the strip's
    // interface deletes those it registered.
    ~TabListAccessible() override
    {
        for (QAccessible::Id id : std::as_const(m_tabIds)) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }
    int childCount() const override { return tabs()->count(); }
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= tabs()->count()) {
            return nullptr;
        }
        // A missing index yields id 0, which no registered interface has. Later calls return the
        // same interface, which indexOfChild() relies on when it compares pointers.
        if (const QAccessible::Id id = m_tabIds.value(index)) {
            return QAccessible::accessibleInterface(id);
        }
        auto *tab = new TabAccessible(tabs(), index);
        // Registering hands the interface to Qt's cache; the id kept here is what the destructor
        // needs to delete it.
        m_tabIds.insert(index, QAccessible::registerAccessibleInterface(tab));
        return tab;
    }
    // Finds only tabs that child() has already made, as no other tab of this strip has an
    // interface.
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        for (auto it = m_tabIds.cbegin(); it != m_tabIds.cend(); ++it) {
            if (QAccessible::accessibleInterface(it.value()) == child) {
                return it.key();
            }
        }
        return -1;
    }
    QAccessibleInterface *focusChild() const override
    {
        // Leads a reader from the focused strip to its current tab, matching the focused state
        // that the tab reports.
        return tabs()->hasFocus() ? child(tabs()->currentIndex()) : nullptr;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        const int index = tabs()->tabAt(tabs()->mapFromGlobal(QPoint(x, y)));
        // tabAt() gives -1 where there is no tab, and child() turns that into null.
        return child(index);
    }

private:
    QTabBar *tabs() const { return static_cast<QTabBar *>(widget()); }
    // Tab index to interface id; mutable because the const child() fills it on demand.
    mutable QHash<int, QAccessible::Id> m_tabIds;
};

// The notebook: its strip, then its pages in order.
class NotebookInterface : public QAccessibleWidget
{
public:
    explicit NotebookInterface(TTabbedNotebook *notebook)
        : QAccessibleWidget(notebook, QAccessible::LayeredPane)
    {
    }
    // The strip holds the focus, not the notebook that hands it on.
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.focused = false;
        return s;
    }
    // The strip takes index 0 and shifts the pages by one: two pages make three children, with
    // page 0 at index 1.
    int childCount() const override { return notebook()->pageCount() + 1; }
    QAccessibleInterface *child(int index) const override
    {
        QObject *o =
            index == 0 ? static_cast<QObject *>(notebook()->tabBar()) : notebook()->page(index - 1);
        return o != nullptr ? QAccessible::queryAccessibleInterface(o) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        QObject *o = child != nullptr ? child->object() : nullptr;
        if (o == nullptr) {
            return -1;
        }
        if (o == notebook()->tabBar()) {
            return 0;
        }
        // The reverse of child(): page i answers i + 1, and a widget that is neither strip nor
        // page answers -1.
        for (int i = 0; i < notebook()->pageCount(); ++i) {
            if (notebook()->page(i) == o) {
                return i + 1;
            }
        }
        return -1;
    }

private:
    TTabbedNotebook *notebook() const { return static_cast<TTabbedNotebook *>(widget()); }
};

// A page: named by its tab, holding its controls.
class PageAccessible : public ContainerAccessible
{
public:
    PageAccessible(QWidget *page, TTabbedNotebook *notebook)
        : ContainerAccessible(page, QAccessible::Pane), m_notebook(notebook)
    {
    }
    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name) {
            return ContainerAccessible::text(t);
        }
        // The name is looked up by the page's position at each call, so it follows the tab's text.
        // A page no longer in the notebook has an empty name.
        for (int i = 0; i < m_notebook->pageCount(); ++i) {
            if (m_notebook->page(i) == widget()) {
                return m_notebook->tabBar()->tabText(i);
            }
        }
        return {};
    }

private:
    TTabbedNotebook *m_notebook;
};

// Null leaves the object to the other factories. Qt asks with the object's own class name and then
// with those of its base classes, so the names here also match derived classes that nothing
// claimed earlier.
QAccessibleInterface *accessibleFactory(const QString &className, QObject *object)
{
    if (!object->isWidgetType()) {
        return nullptr;
    }
    auto *notebook = qobject_cast<TTabbedNotebook *>(object->parent());
    if (className == QLatin1String("TTabbedNotebook")) {
        return new NotebookInterface(static_cast<TTabbedNotebook *>(object));
    }
    // Tab bars and plain widgets are common elsewhere, so only direct children of a notebook are
    // taken.
    if (notebook != nullptr && className == QLatin1String("QTabBar")) {
        return new TabListAccessible(static_cast<QTabBar *>(object));
    }
    if (notebook != nullptr && className == QLatin1String("QWidget")) {
        return new PageAccessible(static_cast<QWidget *>(object), notebook);
    }
    return nullptr;
}

} // namespace

QAccessibleInterface *NotebookAccessible::factory(const QString &className, QObject *object)
{
    return accessibleFactory(className, object);
}
