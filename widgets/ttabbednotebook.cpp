// SPDX-License-Identifier: GPL-3.0-or-later
#include "ttabbednotebook.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>
#include <QShortcut>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>
#include <QTimer>

TTabbedNotebook::TTabbedNotebook(QWidget *parent) : QWidget(parent), m_tabs(new QTabBar(this))
{
    m_tabs->setDrawBase(false);
    m_tabs->setExpanding(false);
    m_tabs->setFocusPolicy(Qt::StrongFocus);
    m_tabs->installEventFilter(this);
    connect(m_tabs, &QTabBar::currentChanged, this, &TTabbedNotebook::showPage);
    setFocusProxy(m_tabs);
    // The keys every notebook of the desktop takes to turn its pages, from anywhere in the window.
    const auto turnPages = [this](std::initializer_list<QKeySequence> keys, int by) {
        for (const QKeySequence &key : keys) {
            connect(new QShortcut(key, this), &QShortcut::activated, this,
                    [this, by] { turnPage(by); });
        }
    };
    turnPages({QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)}, 1);
    turnPages({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
               QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab),
               QKeySequence(Qt::CTRL | Qt::Key_PageUp)},
              -1);
}

QWidget *TTabbedNotebook::addPage(const QString &caption)
{
    auto *p = new QWidget(this);
    p->setGeometry(pageRect(size()));
    m_pages.append(p);
    m_tabs->addTab(caption);
    showPage(m_tabs->currentIndex());
    return p;
}

int TTabbedNotebook::PageIndex() const
{
    return m_tabs->currentIndex();
}

void TTabbedNotebook::setPageIndex(int index)
{
    m_tabs->setCurrentIndex(index);
}

void TTabbedNotebook::setTabFont(const QFont &font)
{
    m_tabs->setFont(font);
    resizeEvent(nullptr);
}

void TTabbedNotebook::turnPage(int by)
{
    const int n = m_tabs->count();
    if (n > 0) {
        m_tabs->setCurrentIndex(((m_tabs->currentIndex() + by) % n + n) % n);
    }
}

namespace {
// Where the focus goes on a page that comes: the control last focused there, or else the first
// that the Tab key reaches.
QWidget *focusTargetIn(QWidget *page)
{
    if (page->focusWidget() != nullptr) {
        return page->focusWidget();
    }
    for (QWidget *w = page->nextInFocusChain(); w != page; w = w->nextInFocusChain()) {
        if (page->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isVisible() &&
            w->isEnabled()) {
            return w;
        }
    }
    return nullptr;
}
// Tells assistive technology that the page shown changed from one tab to another.
void tellPageChanged(QTabBar *tabs, int from, int to)
{
    if (!QAccessible::isActive()) {
        return;
    }
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(tabs);
    for (int index : {from, to}) {
        if (QAccessibleInterface *tab = list != nullptr ? list->child(index) : nullptr) {
            QAccessible::State selected;
            selected.selected = true;
            QAccessibleStateChangeEvent changed(tab, selected);
            QAccessible::updateAccessibility(&changed);
        }
    }
}

// Tells assistive technology that the tab of the page shown has the focus, as the strip gets it,
// after the strip's own focus event, which tells of the strip alone.
void tellTabsFocused(QTabBar *tabs)
{
    QTimer::singleShot(0, tabs, [tabs] {
        if (QAccessible::isActive() && tabs->hasFocus() && tabs->currentIndex() >= 0) {
            QAccessibleEvent focus(tabs, QAccessible::Focus);
            focus.setChild(tabs->currentIndex());
            QAccessible::updateAccessibility(&focus);
        }
    });
}
} // namespace

// The focus on a page that goes away moves onto the page that comes, as in Qt's own tab widget.
void TTabbedNotebook::showPage(int index)
{
    QWidget *previous = m_pages.value(m_shownIndex);
    QWidget *shown = m_pages.value(index);
    const bool focusWasOnPage =
        previous != nullptr && previous->isAncestorOf(window()->focusWidget());
    tellPageChanged(m_tabs, m_shownIndex, index);
    m_shownIndex = index;
    // The new page first and the focus onto it, so that the focus never passes through a control
    // outside both pages on its way.
    if (shown != nullptr) {
        shown->setVisible(true);
        if (QWidget *next = focusWasOnPage ? focusTargetIn(shown) : nullptr) {
            next->setFocus(Qt::OtherFocusReason);
        }
    }
    for (QWidget *page : std::as_const(m_pages)) {
        if (page != shown) {
            page->setVisible(false);
        }
    }
}

QRect TTabbedNotebook::paneRect() const
{
    const int top = m_tabs->geometry().bottom() - 1;
    return {0, top, width(), height() - top};
}

QStyleOptionTabWidgetFrame TTabbedNotebook::paneOption(const QRect &rect) const
{
    QStyleOptionTabWidgetFrame opt;
    opt.initFrom(this);
    opt.rect = rect;
    opt.tabBarSize = m_tabs->size();
    opt.tabBarRect = m_tabs->geometry();
    opt.shape = QTabBar::RoundedNorth;
    return opt;
}

QColor TTabbedNotebook::paneColor() const
{
    // The style's pane, drawn large enough that its middle lies clear of the frame.
    QImage pane(32, 32, QImage::Format_ARGB32_Premultiplied);
    pane.fill(Qt::transparent);
    QPainter p(&pane);
    const QStyleOptionTabWidgetFrame opt = paneOption(pane.rect());
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &opt, &p, this);
    p.end();
    return QColor::fromRgba(pane.pixel(pane.rect().center()));
}

void TTabbedNotebook::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QStyleOptionTabWidgetFrame opt = paneOption(paneRect());
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &opt, &p, this);
}

void TTabbedNotebook::resizeEvent(QResizeEvent *)
{
    const int h = std::min(m_tabs->sizeHint().height(), 25);
    m_tabs->setGeometry(2, 0, std::min(m_tabs->sizeHint().width(), width() - 4), h);
    for (QWidget *p : std::as_const(m_pages)) {
        p->setGeometry(pageRect(size()));
    }
}

bool TTabbedNotebook::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_tabs && event->type() == QEvent::FocusIn) {
        tellTabsFocused(m_tabs);
    }
    if (watched == m_tabs && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Left || key == Qt::Key_Up) {
            turnPage(-1);
            return true;
        }
        if (key == Qt::Key_Right || key == Qt::Key_Down) {
            turnPage(1);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
