// SPDX-License-Identifier: GPL-3.0-or-later
#include "tgauge.h"

#include <QPainter>

#include <algorithm>

TGauge::TGauge(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TGauge::setMinValue(int v)
{
    if (v != m_minValue) {
        m_minValue = v;
        m_progress = std::max(m_progress, v);
        update();
    }
}

void TGauge::setMaxValue(int v)
{
    if (v != m_maxValue) {
        m_maxValue = v;
        m_progress = std::min(m_progress, v);
        update();
    }
}

void TGauge::setProgress(int v)
{
    const int before = PercentDone();
    m_progress = std::clamp(v, m_minValue, std::max(m_minValue, m_maxValue));
    // No value-change event: the bar follows the height, whose volume is spoken as it settles, and
    // a reader's progress-bar update would talk over it. A reader asks the value when it visits.
    if (PercentDone() != before) {
        repaint();
    }
}

void TGauge::setForeColor(const QColor &c)
{
    m_foreColor = c;
    update();
}

void TGauge::setBackColor(const QColor &c)
{
    m_backColor = c;
    update();
}

void TGauge::setShowText(bool show)
{
    m_showText = show;
    update();
}

QFont TGauge::textFont(const QFont &font)
{
    QFont f = font;
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

int TGauge::PercentDone() const
{
    const std::int64_t range = std::int64_t(m_maxValue) - m_minValue;
    if (range == 0) {
        return 0;
    }
    return int(100 * (std::int64_t(m_progress) - m_minValue) / range);
}

int TGauge::fillHeight() const
{
    const int h = height() - 2 + 1;
    const int f = int(std::int64_t(h) * PercentDone() / 100);
    return f >= h ? h - 1 : f;
}

void TGauge::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    const QRect inner(1, 1, width() - 2, height() - 2);
    p.fillRect(inner, m_backColor);
    const int w = inner.width() + 1;
    const int h = inner.height() + 1;
    const int f = fillHeight();
    const QRect bar(inner.left(), h - f, w - inner.left(), f);
    if (f > 0) {
        p.fillRect(bar, m_foreColor);
    }
    if (m_showText) {
        // Each letter pixel shows the inverse of the colour beneath it. Drawn without smoothing,
        // a pixel is either wholly letter or not at all, so the letters over the bar are written
        // in the bar's inverse and those above it in the background's: the very pixels that
        // combining a white-on-black layer by exclusive-or would give.
        const QString text = QStringLiteral("%1%").arg(PercentDone());
        const QFont font = textFont(this->font());
        const QFontMetrics fm(font);
        const QPoint at((w - fm.horizontalAdvance(text)) / 2, (h - fm.height()) / 2 + fm.ascent());
        p.setFont(font);
        const QRect above(inner.left(), inner.top(), inner.width(), h - f - inner.top());
        for (const auto &[area, beneath] :
             {std::pair{above & inner, m_backColor}, std::pair{bar & inner, m_foreColor}}) {
            if (!area.isEmpty()) {
                p.setClipRect(area);
                p.setPen(QColor::fromRgb(beneath.rgb() ^ 0x00ffffffu));
                p.drawText(at, text);
            }
        }
    }
}
