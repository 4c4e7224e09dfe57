// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometrywords.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>

namespace GeometryWords {

namespace {
// The faces at the picture's sizes in pixels, as its source gives them.
QFont face(const char *family, qreal pixels)
{
    QFont f(QString::fromLatin1(family));
    f.setPixelSize(qRound(pixels));
    return f;
}

// The band the word's line takes in the picture, across all the room it has: the picture's own
// rendering of the Spanish word need not match this toolkit's metrics to the pixel.
QRect band(const Word &word)
{
    const QFontMetrics metrics(word.font);
    const int left = word.centred ? word.baseline.x() - word.room / 2 : word.baseline.x();
    return {left - 1, word.baseline.y() - metrics.ascent() - 1, word.room + 2,
            metrics.ascent() + metrics.descent() + 2};
}
} // namespace

QString Word::shown() const
{
    return QCoreApplication::translate("GeometryWords", spanish);
}

std::array<Word, 3> words()
{
    return {{
        {QT_TRANSLATE_NOOP("GeometryWords", "Volumen de un depósito de agua"),
         face("Liberation Sans", 11),
         {200, 16},
         true,
         396},
        {QT_TRANSLATE_NOOP("GeometryWords", "L = longitud depósito"),
         face("Liberation Serif", 12.5),
         {214, 210},
         false,
         184},
        {QT_TRANSLATE_NOOP("GeometryWords", "V = S × L × 1000 litros"),
         face("Liberation Serif", 12.5),
         {214, 227},
         false,
         184},
    }};
}

QImage translated(QImage picture)
{
    const QColor title(228, 125, 87), formulas(0, 0, 0);
    QPainter p;
    for (const Word &word : words()) {
        const QString spanish = QString::fromUtf8(word.spanish), shown = word.shown();
        if (shown == spanish) {
            continue;
        }
        if (!p.isActive()) {
            p.begin(&picture);
            p.setRenderHint(QPainter::TextAntialiasing);
        }
        p.fillRect(band(word), Qt::white);
        p.setFont(word.font);
        p.setPen(word.centred ? title : formulas);
        const int width = QFontMetrics(word.font).horizontalAdvance(shown);
        p.drawText(word.centred ? word.baseline.x() - width / 2 : word.baseline.x(),
                   word.baseline.y(), shown);
    }
    return picture;
}

} // namespace GeometryWords
