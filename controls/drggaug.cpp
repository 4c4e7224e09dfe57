// SPDX-License-Identifier: GPL-3.0-or-later
#include "drggaug.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>
#include <limits>

namespace {

int saturate(long double v)
{
    constexpr long double lo = std::numeric_limits<int>::min();
    constexpr long double hi = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(v, lo, hi));
}

// A fill whose right and bottom edges are exclusive; an empty or inverted rectangle fills nothing.
void fill(QPainter &p, int left, int top, int right, int bottom, const QColor &color)
{
    if (right > left && bottom > top) {
        p.fillRect(QRect(left, top, right - left, bottom - top), color);
    }
}

} // namespace

TDragGauge::TDragGauge(QWidget *parent) : QWidget(parent)
{
    resize(200, 110);
    // Every paint covers every pixel: nothing to erase beforehand.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    FMaxValue = 100;
    FCurValue = 0;
    setBorderStyle(bsComplex);
    setBarColor(QColor(255, 0, 0));
    setTextStyle(tsPercent);
    setAllowUserDrag(true);
}

TDragGauge::~TDragGauge() = default;

void TDragGauge::setAllowUserDrag(bool value)
{
    if (value != FAllowUserDrag) {
        FAllowUserDrag = value;
        repaint();
    }
}

void TDragGauge::setBarColor(const QColor &value)
{
    FBarColor = value;
    repaint();
}

void TDragGauge::setBorderStyle(TBorderStyle value)
{
    if (value != FBorderStyle) {
        FBorderStyle = value;
        repaint();
    }
}

void TDragGauge::setCurValue(int value)
{
    if (value == FCurValue) {
        return;
    }
    FCurValue = ClampValue(0, FMaxValue, value);
    repaint();
    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent ev(this, FCurValue);
        QAccessible::updateAccessibility(&ev);
    }
    Change();
}

void TDragGauge::setMaxValue(int value)
{
    if (value != FMaxValue) {
        FMaxValue = value;
        repaint();
    }
}

void TDragGauge::setTextStyle(TTextStyle value)
{
    if (value != FTextStyle) {
        FTextStyle = value;
        repaint();
    }
}

void TDragGauge::setBitmap(const QImage *value)
{
    FBitmap = value != nullptr ? *value : QImage();
}

void TDragGauge::Change()
{
    if (OnChange) {
        OnChange(this, FCurValue);
    }
}

int TDragGauge::PercentOf(int value, int total)
{
    if (total == 0) {
        return 0;
    }
    // In 64 bits the hundredfold never overflows; C++ division truncates toward zero.
    const std::int64_t quotient = static_cast<std::int64_t>(value) * 100 / total;
    return static_cast<int>(std::clamp<std::int64_t>(quotient, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

int TDragGauge::ScaleByPercent(int percent, int total)
{
    static constexpr long double hundredth = 0.01L;
    const long double fraction = static_cast<long double>(percent) * hundredth;
    return saturate(std::trunc(static_cast<long double>(total) * fraction));
}

int TDragGauge::ClampValue(int min, int max, int value)
{
    int result = value;
    if (min > value) {
        result = min;
    }
    if (max < value) {
        result = max;
    }
    return result;
}

int TDragGauge::barPosition() const
{
    const int w = width() - 1;
    return std::min(ScaleByPercent(CurrentPercent(), w), w);
}

QString TDragGauge::caption() const
{
    switch (FTextStyle) {
    case tsPercent:
        return QStringLiteral("%1%").arg(CurrentPercent());
    case tsNumbers:
        return QStringLiteral("%1 of %2").arg(FCurValue).arg(FMaxValue);
    default:
        return {};
    }
}

void TDragGauge::paintEvent(QPaintEvent *)
{
    const int W = width();
    const int H = height();
    if (W <= 0 || H <= 0) {
        return;
    }
    QPainter p(this);
    // The simple look's fills leave four corner pixels, which show white; the complex look's
    // first fill covers everything.
    if (FBorderStyle != bsComplex) {
        p.fillRect(rect(), Qt::white);
    }
    const QPalette &pal = palette();
    const QColor face = pal.color(QPalette::Button);
    const QColor shadow = pal.color(QPalette::Dark);
    const QColor highlight = pal.color(QPalette::Light);
    const int x = barPosition();

    if (FBorderStyle == bsSimple) {
        fill(p, 0, 0, W - 1, H - 1, shadow);
        fill(p, 2, 2, W, H, highlight);
        fill(p, 1, 1, W - 1, H - 1, face);
        if (x > 0) {
            fill(p, 1, 1, x, H - 1, FBarColor);
        }
    } else if (FBorderStyle == bsComplex) {
        fill(p, 0, 0, W, H, face);
        if (!FBitmap.isNull()) {
            p.drawImage(0, 0, FBitmap);
        }
        // The groove: a pressed button face, drawn as the desktop draws sunken edges.
        const int top = H - 8;
        const int bottom = H - 2;
        const QColor darkShadow = pal.color(QPalette::Shadow);
        fill(p, 0, top, W, top + 1, darkShadow);      // inner edge, top
        fill(p, 0, top, 1, bottom, darkShadow);       // inner edge, left
        fill(p, 0, bottom - 1, W, bottom, highlight); // outer edge, bottom
        fill(p, W - 1, top, W, bottom, highlight);    // outer edge, right
        fill(p, 1, top + 1, W - 1, top + 2, shadow);  // shrunk: outer edge, top
        fill(p, 1, top + 1, 2, bottom - 1, shadow);   // shrunk: outer edge, left
        fill(p, 2, top + 2, W - 1, bottom - 1, face); // the inside
        if (x > 0) {
            fill(p, x - 4, H - 26, x + 3, H - 2, QColor(0x80, 0x80, 0x80));
            fill(p, x - 3, H - 25, x + 2, H - 3, highlight);
            fill(p, x - 2, H - 25, x + 1, H - 3, QColor(255, 0, 0));
        }
    }

    const QString text = caption();
    if (!text.isEmpty()) {
        p.setFont(font());
        p.setPen(pal.color(QPalette::WindowText));
        const QFontMetrics fm(font());
        const int x0 = ((W + 1) - fm.horizontalAdvance(text)) / 2;
        const int y0 = ((H + 1) - fm.height()) / 2;
        p.setClipRect(0, 0, W, H);
        p.drawText(QPoint(x0, y0 + fm.ascent()), text);
    }
}

void TDragGauge::writeFromMouse(int x)
{
    const long long at = static_cast<long long>(x) + 2;
    setCurValue(PercentOf(static_cast<int>(std::clamp<long long>(at, INT_MIN, INT_MAX)), width()));
    repaint();
}

void TDragGauge::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() == Qt::LeftButton) {
        m_captured = true;
    }
    if (FAllowUserDrag) {
        FDragging = true;
        writeFromMouse(static_cast<int>(std::floor(event->position().x())));
    }
}

void TDragGauge::mouseMoveEvent(QMouseEvent *event)
{
    // The left button no longer held although its release never came: the window lost the
    // mouse on the way (it was unmapped or covered by a grab), and with it the drag ends.
    if (m_captured && !(event->buttons() & Qt::LeftButton)) {
        loseCapture();
    }
    // Without the capture of the left button, moves beyond the edges are not seen.
    if (!FDragging || (!m_captured && !rect().contains(event->position().toPoint()))) {
        event->ignore();
        return;
    }
    writeFromMouse(static_cast<int>(std::floor(event->position().x())));
}

void TDragGauge::hideEvent(QHideEvent *event)
{
    loseCapture();
    QWidget::hideEvent(event);
}

// Only the drag that held the mouse ends: one of the other buttons goes on as it always does.
void TDragGauge::loseCapture()
{
    if (m_captured) {
        m_captured = false;
        FDragging = false;
    }
}

void TDragGauge::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    const bool captured = m_captured;
    if (event->button() == Qt::LeftButton) {
        m_captured = false;
    }
    if (!captured && !rect().contains(event->position().toPoint())) {
        return;
    }
    FDragging = false;
}
