/*
 * Draws a level bar that fills from the bottom up, with its percentage on top, and reports its
 * value to assistive technology. The setters adjust the progress to the limits, and PercentDone()
 * turns it into the whole percentage on which the fill, the text and the repainting in
 * setProgress() depend. Each paint event composes the full picture off screen and copies it to the
 * widget.
 */
#include "tgauge.h"

#include "valueaccessible.h"

#include <QAccessible>
#include <QPainter>

#include <algorithm>

namespace {
// The level bar to assistive technology: a progress bar with its value and percentage.
QAccessibleInterface *accessibleFactory(const QString &className, QObject *object)
{
    // A null result lets Qt go on to its other factories.
    if (className != QLatin1String("TGauge") || !object->isWidgetType()) {
        return nullptr;
    }
    auto *g = static_cast<TGauge *>(object);
    return new ValueAccessible(g, QAccessible::ProgressBar,
                               {[g] { return g->Progress(); }, [g] { return g->MinValue(); },
                                [g] { return g->MaxValue(); },
                                [g] { return QStringLiteral("%1%").arg(g->PercentDone()); },
                                nullptr});
}
} // namespace

TGauge::TGauge(QWidget *parent) : QWidget(parent)
{
    // The static runs its initialiser once, so the factory is installed with the first gauge and
    // not again for later ones.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(accessibleFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    // The composed picture covers the whole widget, so Qt need not clear the background first.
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
    // std::clamp needs its low bound not above its high one; with crossed limits both become the
    // minimum.
    m_progress = std::clamp(v, m_minValue, std::max(m_minValue, m_maxValue));
    // With limits 0 and 1000, going from 500 to 509 stays at 50 percent: the progress is stored,
    // but nothing is drawn or announced.
    if (PercentDone() != before) {
        repaint();
        if (QAccessible::isActive()) {
            QAccessibleValueChangeEvent ev(this, m_progress);
            QAccessible::updateAccessibility(&ev);
        }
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
    // The exclusive-or in compose() needs letters of pure white; a grey edge pixel would flip only
    // some bits of the colour beneath.
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

int TGauge::PercentDone() const
{
    // Widened first, because the difference of two ints can overflow an int.
    const std::int64_t range = std::int64_t(m_maxValue) - m_minValue;
    if (range == 0) {
        return 0;
    }
    // Multiplied before dividing, then truncated: 2 out of 3 gives 66.
    return int(100 * (std::int64_t(m_progress) - m_minValue) / range);
}

int TGauge::fillHeight() const
{
    // One more than the inner height. A widget 102 high has h = 101: 50 percent fills 50 rows, and
    // 100 percent gives 101, cut to the 100 rows inside the border.
    const int h = height() - 2 + 1;
    const int f = int(std::int64_t(h) * PercentDone() / 100);
    return f >= h ? h - 1 : f;
}

QImage TGauge::compose() const
{
    const int W = width();
    const int H = height();
    // At least one pixel each way, as a painter cannot work on a null image.
    QImage image(std::max(W, 1), std::max(H, 1), QImage::Format_RGB32);
    // What the inner rectangle leaves uncovered remains as a black border one pixel wide.
    image.fill(Qt::black);
    QPainter p(&image);
    const QRect inner(1, 1, W - 2, H - 2);
    p.fillRect(inner, m_backColor);
    const int w = inner.width() + 1;
    const int h = inner.height() + 1;
    const int f = fillHeight();
    if (f > 0) {
        p.fillRect(QRect(inner.left(), h - f, w - inner.left(), f), m_foreColor);
    }
    if (m_showText) {
        // White letters on a black layer, combined by exclusive-or: each letter pixel shows the
        // inverse of the colour beneath it.
        const QString text = QStringLiteral("%1%").arg(PercentDone());
        QImage layer(image.size(), QImage::Format_RGB32);
        layer.fill(Qt::black);
        QPainter t(&layer);
        const QFont f = textFont(font());
        t.setFont(f);
        t.setPen(Qt::white);
        const QFontMetrics fm(f);
        const int x = (w - fm.horizontalAdvance(text)) / 2;
        const int y = (h - fm.height()) / 2;
        t.setClipRect(inner);
        t.drawText(QPoint(x, y + fm.ascent()), text);
        t.end();
        p.end();
        // Combined here rather than by the painter's exclusive-or mode, which hands a picture
        // this small to worker threads and waits for them at every change of the percentage.
        for (int row = 0; row < image.height(); ++row) {
            auto *to = reinterpret_cast<QRgb *>(image.scanLine(row));
            const auto *from = reinterpret_cast<const QRgb *>(layer.constScanLine(row));
            for (int col = 0; col < image.width(); ++col) {
                // Two opaque pixels give an alpha of 0 under exclusive-or, so it is set again.
                to[col] = (to[col] ^ from[col]) | 0xff000000;
            }
        }
    }
    return image;
}

void TGauge::paintEvent(QPaintEvent *)
{
    QPainter(this).drawImage(0, 0, compose());
}
