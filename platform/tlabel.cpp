#include "tlabel.h"

#include <QAccessible>

TLabel::TLabel(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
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
    return {t.isEmpty() ? 0 : fm.horizontalAdvance(t), fm.height()};
}
