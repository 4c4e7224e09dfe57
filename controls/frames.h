// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QWidget>

#include <cstdint>
#include <functional>

class QTimer;

// Whether the strip plays: lsOff and lsOn both mean still, lsBlink playing.
enum TLedStatus : std::uint8_t { lsOff = 0, lsOn = 1, lsBlink = 2 };

using TStopped = std::function<void(QObject *Sender)>;

// Shows one frame of a horizontal strip of NFrames equally wide frames, numbered from 1 at the
// left, and can play the strip on a timer of its own: forward or backward, wrapping around at the
// ends, or once up to the end (FrameStop), where it stops by itself and fires OnStopped. The
// control always keeps the size of one frame.
class TPlayFrame : public QWidget
{
    Q_OBJECT
public:
    explicit TPlayFrame(QWidget *parent = nullptr);
    ~TPlayFrame() override;

    // Published properties, in the order in which a stored layout gives them.
    TStopped OnStopped;
    const QImage &ImagenBMP() const { return FImagenBMP; }
    // Copies the picture (none empties it) and makes it one frame, showing frame 1.
    void setImagenBMP(const QImage *picture);
    std::uint16_t BlinkRate() const { return FBlinkRate; }
    void setBlinkRate(std::uint16_t rate);
    TLedStatus LedStatus() const { return FLedStatus; }
    void setLedStatus(TLedStatus status);
    std::uint16_t NFrames() const { return FNFrames; }
    // 0 is refused: a strip has at least one frame.
    void setNFrames(std::uint16_t n);
    std::uint16_t FrameActual() const { return FFrameActual; }
    void setFrameActual(std::uint16_t frame);
    bool Sentido() const { return FSentido; }
    void setSentido(bool forward);
    bool FrameStop() const { return FFrameStop; }
    void setFrameStop(bool stop) { FFrameStop = stop; }

    int frameWidth() const { return FFrameWidth; }
    // The part of the picture that frame k covers: columns (k - 1) x w to k x w - 1.
    QRect sourceRect(std::uint16_t frame) const;
    // The play timer while the strip plays, else none.
    const QTimer *playTimer() const { return m_playTimer; }

    // One tick of the play timer.
    void PlayStep();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void keepFrameSize();
    void startPlayTimer();

    QImage FImagenBMP;
    QTimer *m_playTimer = nullptr;
    std::uint16_t FNFrames = 1;
    int FFrameWidth = 0;
    std::uint16_t FFrameActual = 1;
    bool FSentido = true;
    bool FFrameStop = false;
    std::uint16_t FBlinkRate = 1000;
    TLedStatus FLedStatus = lsOff;
};
