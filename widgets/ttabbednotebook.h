// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QTabBar;
class QStyleOptionTabWidgetFrame;

// A row of tabs along the top edge and below it the area of the current page. Every page fills the
// area from 4 pixels in at the left, right and bottom and 27 pixels down from the top. Only the
// current page and its controls are visible; the arrow keys on the tabs, and Ctrl+Tab, Ctrl+PgDn
// and their reverses anywhere in the window, turn the pages and wrap around at both ends.
class TTabbedNotebook : public QWidget
{
    Q_OBJECT
public:
    explicit TTabbedNotebook(QWidget *parent = nullptr);

    // Adds a page with the given tab text and returns it, for its controls to be placed on.
    QWidget *addPage(const QString &caption);
    QWidget *page(int index) const { return m_pages.value(index); }
    int pageCount() const { return int(m_pages.size()); }
    int PageIndex() const;
    void setPageIndex(int index);
    // Shows the page that many tabs further on, wrapping around at either end.
    void turnPage(int by);
    QTabBar *tabBar() const { return m_tabs; }
    void setTabFont(const QFont &font);
    // The one colour of the pane inside its frame, where the pages' controls lie.
    QColor paneColor() const;
    static QRect pageRect(QSize notebook)
    {
        return {4, 27, notebook.width() - 8, notebook.height() - 31};
    }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showPage(int index);
    QStyleOptionTabWidgetFrame paneOption(const QRect &rect) const;
    QRect paneRect() const;

    QTabBar *m_tabs;
    QList<QWidget *> m_pages;
    int m_shownIndex = -1;
};
