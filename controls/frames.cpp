// SPDX-License-Identifier: GPL-3.0-or-later
#include "frames.h"

#include <QPainter>
#include <QTimer>

#include <algorithm>

TPlayFrame::TPlayFrame(QWidget *parent) : QWidget(parent)
{
    FImagenBMP = QImage(60, 60, QImage::Format_RGB32);
    FImagenBMP.fill(Qt::black);
    FNFrames = 1;
    FFrameActual = 1;
    FFrameWidth = FImagenBMP.width() / FNFrames;
    FBlinkRate = 1000;
    FLedStatus = lsOff;
    keepFrameSize();
    FSentido = true;
    FFrameStop = false;
    // Every paint covers the whole control: no background to erase.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

TPlayFrame::~TPlayFrame() = default; // the play timer is a child and goes with the control

QRect TPlayFrame::sourceRect(std::uint16_t frame) const
{
    // In 64 bits, so that no frame number or width can overflow.
    const std::int64_t left = std::int64_t(frame) * FFrameWidth - FFrameWidth;
    return {int(std::clamp<std::int64_t>(left, INT_MIN / 2, INT_MAX / 2)), 0, FFrameWidth,
            FImagenBMP.height()};
}

void TPlayFrame::keepFrameSize()
{
    resize(FFrameWidth, FImagenBMP.height());
}

void TPlayFrame::setImagenBMP(const QImage *picture)
{
    if (picture == &FImagenBMP) {
        return;
    }
    FImagenBMP = picture != nullptr ? *picture : QImage();
    FNFrames = 1;
    FFrameWidth = FImagenBMP.width();
    keepFrameSize();
    update();
    setFrameActual(1);
}

void TPlayFrame::setBlinkRate(std::uint16_t rate)
{
    if (rate == FBlinkRate) {
        return;
    }
    FBlinkRate = rate;
    if (m_playTimer != nullptr) {
        startPlayTimer();
    }
}

void TPlayFrame::startPlayTimer()
{
    // A timer with no interval would tick without pause; a rate of 0 means no steps.
    if (FBlinkRate == 0) {
        m_playTimer->stop();
    } else {
        m_playTimer->start(FBlinkRate);
    }
}

void TPlayFrame::setLedStatus(TLedStatus status)
{
    if (status == FLedStatus) {
        return;
    }
    if (m_playTimer != nullptr) {
        // This may run inside the timer's own tick: stop it now, free it once the tick is over.
        m_playTimer->stop();
        m_playTimer->deleteLater();
        m_playTimer = nullptr;
    }
    FLedStatus = status;
    if (status == lsBlink) {
        m_playTimer = new QTimer(this);
        connect(m_playTimer, &QTimer::timeout, this, &TPlayFrame::PlayStep);
        startPlayTimer();
    }
    update();
}

void TPlayFrame::setNFrames(std::uint16_t n)
{
    if (n == FNFrames || n == 0) {
        return;
    }
    FNFrames = n;
    FFrameWidth = FImagenBMP.width() / n;
    keepFrameSize();
    update();
}

void TPlayFrame::setFrameActual(std::uint16_t frame)
{
    if (frame == FFrameActual) {
        return;
    }
    FFrameActual = frame;
    repaint(); // the new frame shows before the write returns
}

void TPlayFrame::setSentido(bool forward)
{
    if (forward == FSentido) {
        return;
    }
    FSentido = forward;
    update();
}

void TPlayFrame::PlayStep()
{
    const std::uint16_t before = FFrameActual;
    bool stop = false;
    if (FSentido) {
        const int next = FFrameActual + 1;
        if (next <= FNFrames) {
            setFrameActual(std::uint16_t(next));
        } else if (!FFrameStop) {
            setFrameActual(1);
        } else {
            setFrameActual(FNFrames);
            stop = true;
        }
    } else {
        const int previous = FFrameActual - 1;
        if (previous >= 1) {
            setFrameActual(std::uint16_t(previous));
        } else if (!FFrameStop) {
            setFrameActual(FNFrames);
        } else {
            setFrameActual(1);
            stop = true;
        }
    }
    if (stop) {
        setLedStatus(lsOff);
        setFrameStop(false);
        if (OnStopped) {
            OnStopped(this);
        }
    }
    // The frame is drawn at once in every step; a changed frame has been drawn by its write.
    if (FFrameActual == before) {
        repaint();
    }
}

void TPlayFrame::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect source = sourceRect(FFrameActual);
    // A frame outside the strip shows black where it has no picture: nothing outside the picture
    // is ever read.
    const QRect inside = source & FImagenBMP.rect();
    if (inside != source) {
        p.fillRect(rect(), Qt::black);
    }
    if (inside.isEmpty()) {
        return;
    }
    const QPoint at = inside.topLeft() - source.topLeft();
    switch (FImagenBMP.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32_Premultiplied:
        p.drawImage(at, FImagenBMP, inside);
        break;
    default:
        // A picture of fewer bits (the tank strip is 8-bit) keeps its own pixels; only the frame
        // shown is converted, where the painter would convert the whole strip.
        p.drawImage(at, FImagenBMP.copy(inside).convertToFormat(
                            FImagenBMP.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                         : QImage::Format_RGB32));
        break;
    }
}

void TPlayFrame::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (size() != QSize(FFrameWidth, FImagenBMP.height())) {
        keepFrameSize();
    }
}
