// SPDX-License-Identifier: GPL-3.0-or-later
#include "tlabel.h"

#include <QEvent>
#include <QPainter>
#include <QtMath>

TLabel::TLabel(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

TLabel *TLabel::placed(QWidget *parent, QPoint at, const QString &caption, const QFont &font,
                       const QColor &color)
{
    auto *l = new TLabel(parent);
    l->move(at);
    l->setFont(font);
    l->setTextColor(color);
    l->setCaption(caption);
    return l;
}

void TLabel::setTextColor(const QColor &color)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, color);
    setPalette(p);
}

void TLabel::setCaption(const QString &caption)
{
    if (caption == text()) {
        return;
    }
    setText(caption);
    if (m_autoSize) {
        fitToCaption();
    }
}

void TLabel::fitToCaption()
{
    resize(textSize());
}

QSize TLabel::textSize() const
{
    const QFontMetrics fm(font());
    const QString t = text();
    if (wordWrap()) {
        const QRect r = fm.boundingRect(QRect(0, 0, width(), 1 << 20), Qt::TextWordWrap, t);
        return {width(), std::max(r.height(), fm.height())};
    }
    // An empty caption keeps the height of a line, as an empty label does.
    return {t.isEmpty() ? 0 : qCeil(captionLayout().size().width()), fm.height()};
}

const QStaticText &TLabel::captionLayout() const
{
    const QString t = text();
    if (const QStaticText *known = m_layouts.object(t)) {
        return *known;
    }
    auto *laidOut = new QStaticText(t);
    laidOut->setTextFormat(Qt::PlainText);
    laidOut->prepare(QTransform(), font());
    m_layouts.insert(t, laidOut);
    return *laidOut;
}

void TLabel::paintEvent(QPaintEvent *event)
{
    // Wrapped captions are left to the label itself, and so are underlined ones: a static text
    // underlines only its first run of glyphs. A single line is drawn from its kept layout, since
    // read-outs are repainted at every move of a drag.
    if (wordWrap() || text().isEmpty() || font().underline()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter p(this);
    p.setFont(font());
    p.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    p.drawStaticText(0, 0, captionLayout());
}

void TLabel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange) {
        m_layouts.clear();
    }
    QLabel::changeEvent(event);
}
