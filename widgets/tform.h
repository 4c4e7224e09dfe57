// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QScrollBar;

// A top-level window whose controls lie on it directly, in a client area of fixed size. When the
// window is made smaller than that area, or opens on a screen too small for it, scroll bars appear
// and the controls scroll, to the one that takes the keyboard's focus as well. It is centred
// on the screen the first time it is shown. The controls are its own children, with no viewport
// between, so that assistive technology finds them right under the window.
class TForm : public QWidget
{
    Q_OBJECT
public:
    TForm(QSize clientSize, QWidget *parent = nullptr);

    QSize clientSize() const { return m_clientSize; }
    QScrollBar *horizontalScrollBar() const { return m_horizontal; }
    QScrollBar *verticalScrollBar() const { return m_vertical; }

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void fitToScreen();
    void placeScrollBars();
    void scrollTo(QPoint offset);
    void scrollIntoView(const QWidget &control);

    QSize m_clientSize;
    QScrollBar *m_horizontal;
    QScrollBar *m_vertical;
    QPoint m_offset;
    bool m_placed = false;
};
