#include "tlabel.h"

#include <QAccessible>
#include <QPainter>
#include <QtMath>

TLabel::TLabel(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

TLabel *TLabel::create(QWidget *parent, QPoint at, const QString &caption, const QFont &font,
                       const QColor &colour)
{
    auto *l = new TLabel(parent);
    l->move(at);
    l->setFont(font);
    l->setColour(colour);
    l->setCaption(caption);
    return l;
}

void TLabel::setColour(const QColor &colour)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, colour);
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
    // A screen reader hears the new text of a read-out.
    if (QAccessible::isActive()) {
        QAccessibleEvent changed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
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
    return {t.isEmpty() ? 0 : qCeil(layout().size().width()), fm.height()};
}

const QStaticText &TLabel::layout() const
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

void TLabel::setBackdrop(std::function<QColor()> colour)
{
    m_backdrop = std::move(colour);
    setAttribute(Qt::WA_OpaquePaintEvent, bool(m_backdrop));
    update();
}

void TLabel::paintEvent(QPaintEvent *event)
{
    // Wrapped and aligned captions are left to the label itself; a single line is drawn from
    // its cached layout, since read-outs are repainted at every move of a drag.
    // (A static text underlines only its first run of glyphs: underlined captions are left to
    // the label too.)
    const bool byLabel = wordWrap() || text().isEmpty() || font().underline();
    if (m_backdrop || !byLabel) {
        QPainter p(this);
        if (m_backdrop) {
            const QColor backdrop = m_backdrop();
            for (const QRect &r : event->region()) {
                p.fillRect(r, backdrop);
            }
        }
        if (!byLabel) {
            p.setFont(font());
            p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                     foregroundRole()));
            p.drawStaticText(0, 0, layout());
            return;
        }
    }
    QLabel::paintEvent(event);
}

void TLabel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange) {
        m_layouts.clear();
    }
    QLabel::changeEvent(event);
}
