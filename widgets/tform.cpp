// SPDX-License-Identifier: GPL-3.0-or-later
#include "tform.h"

#include "centering.h"
#include "regional.h"
#include "screenfit.h"

#include <QApplication>

#include <QEvent>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

TForm::TForm(QSize clientSize, QWidget *parent)
    : QWidget(parent), m_clientSize(clientSize), m_horizontal(new QScrollBar(Qt::Horizontal, this)),
      m_vertical(new QScrollBar(Qt::Vertical, this))
{
    setFocusPolicy(Qt::NoFocus); // the Tab key goes round the controls only
    // The window's background is the desktop's face colour.
    QPalette face = palette();
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    setPalette(face);
    setAutoFillBackground(true);
    for (QScrollBar *bar : {m_horizontal, m_vertical}) {
        bar->hide();
        bar->setFocusPolicy(Qt::NoFocus);
        connect(bar, &QScrollBar::valueChanged, this, [this] {
            scrollTo({m_horizontal->value(), m_vertical->value()});
        });
    }
    m_horizontal->setAccessibleName(
        QCoreApplication::translate("TForm", "Desplazamiento horizontal"));
    m_vertical->setAccessibleName(QCoreApplication::translate("TForm", "Desplazamiento vertical"));
    resize(clientSize);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now != nullptr && isAncestorOf(now)) {
            scrollIntoView(*now);
        }
    });
}

void TForm::showEvent(QShowEvent *event)
{
    if (!m_placed) {
        m_placed = true;
        fitToScreen();
        if (const QScreen *s = screen()) {
            move(centeredOn(*s, frameGeometry().size()));
        }
    }
    QWidget::showEvent(event);
}

// No larger than the screen: where a side must scroll, the window takes the room of that side's
// scroll bar as well where there is room, so that the other side need not scroll for it.
void TForm::fitToScreen()
{
    const QSize asked = size();
    shrinkToScreen(*this);
    if (size() == asked) {
        return;
    }
    const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const QSize bars(height() < m_clientSize.height() ? extent : 0,
                     width() < m_clientSize.width() ? extent : 0);
    resize((size() + bars).boundedTo(asked + bars));
    shrinkToScreen(*this);
}

void TForm::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LocaleChange) {
        Regional::reload();
    }
    QWidget::changeEvent(event);
}

void TForm::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeScrollBars();
}

// A bar appears on each side the client area does not fit, the other bar's width included.
void TForm::placeScrollBars()
{
    const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    bool needH = width() < m_clientSize.width();
    bool needV = height() < m_clientSize.height();
    needH = needH || (needV && width() - extent < m_clientSize.width());
    needV = needV || (needH && height() - extent < m_clientSize.height());
    const int shownWidth = width() - (needV ? extent : 0);
    const int shownHeight = height() - (needH ? extent : 0);

    m_horizontal->setGeometry(0, height() - extent, shownWidth, extent);
    m_horizontal->setRange(0, needH ? m_clientSize.width() - shownWidth : 0);
    m_horizontal->setPageStep(shownWidth);
    m_horizontal->setVisible(needH);
    m_vertical->setGeometry(width() - extent, 0, extent, shownHeight);
    m_vertical->setRange(0, needV ? m_clientSize.height() - shownHeight : 0);
    m_vertical->setPageStep(shownHeight);
    m_vertical->setVisible(needV);
    // Controls created after the scroll bars would otherwise lie over them.
    m_horizontal->raise();
    m_vertical->raise();
}

void TForm::scrollTo(QPoint offset)
{
    const QPoint by = m_offset - offset;
    m_offset = offset;
    // Moves every control, the scroll bars included, which are put back where they belong.
    scroll(by.x(), by.y());
    placeScrollBars();
}

// A control reached with the keyboard is scrolled into the part of the client area shown.
void TForm::scrollIntoView(const QWidget &control)
{
    const QRect shown(m_offset, QSize(m_horizontal->pageStep(), m_vertical->pageStep()));
    const QRect wanted(control.mapTo(this, QPoint()) + m_offset, control.size());
    const auto along = [](int start, int end, int from, int extent) {
        if (end > from + extent) {
            from = end - extent;
        }
        return std::min(from, start);
    };
    m_horizontal->setValue(along(wanted.left(), wanted.right() + 1, shown.left(), shown.width()));
    m_vertical->setValue(along(wanted.top(), wanted.bottom() + 1, shown.top(), shown.height()));
}
