#include "tlabel.h"

TLabel::TLabel(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground);
}

void TLabel::setCaption(const QString &caption)
{
    if (caption == text()) {
        return;
    }
    setText(caption);
    resize(textSize());
}

QSize TLabel::textSize() const
{
    const QFontMetrics fm(font());
    const QString t = text();
    // An empty caption keeps the height of a line, as an empty label does.
    return {t.isEmpty() ? 0 : fm.horizontalAdvance(t), fm.height()};
}
