// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QWidget>

#include <cstdint>
#include <functional>

// The drag gauge's two looks: a framed flat bar, or a face with a groove and a needle.
enum TBorderStyle : std::uint8_t { bsSimple = 0, bsComplex = 1 };
// The text written over the gauge.
enum TTextStyle : std::uint8_t { tsPercent = 0, tsNumbers = 1, tsNone = 2 };

using TGaugeChangeEvent = std::function<void(QObject *Sender, int Value)>;

// A horizontal gauge whose value the user sets by pressing and dragging the mouse: the value
// written is the percentage of the width at the pointer, limited to 0..MaxValue. Every accepted
// write repaints at once and then fires OnChange.
class TDragGauge : public QWidget
{
    Q_OBJECT
public:
    explicit TDragGauge(QWidget *parent = nullptr);
    ~TDragGauge() override;

    // Published properties, in the order in which a stored layout applies them.
    bool AllowUserDrag() const { return FAllowUserDrag; }
    void setAllowUserDrag(bool value);
    QColor BarColor() const { return FBarColor; }
    void setBarColor(const QColor &value);
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void setBorderStyle(TBorderStyle value);
    int CurValue() const { return FCurValue; }
    void setCurValue(int value);
    int MaxValue() const { return FMaxValue; }
    void setMaxValue(int value);
    TGaugeChangeEvent OnChange;
    TTextStyle TextStyle() const { return FTextStyle; }
    void setTextStyle(TTextStyle value);
    const QImage &Bitmap() const { return FBitmap; }
    // Copies the picture; no picture empties it. Nothing is repainted.
    void setBitmap(const QImage *value);

    bool Dragging() const { return FDragging; }

    // Value x 100 / Total, truncated toward zero; 0 when Total is 0.
    static int PercentOf(int value, int total);
    // trunc(Total x (Percent x 0.01)) in extended precision, with 0.01 held as the extended value
    // nearest to it, which lies just below one hundredth.
    static int ScaleByPercent(int percent, int total);
    // Value, but Min when Min is greater, and then Max when Max is less than Value.
    static int ClampValue(int min, int max, int value);
    int CurrentPercent() const { return PercentOf(FCurValue, FMaxValue); }
    // Where the bar ends and the needle stands, in pixels from the left; 0 or less: none.
    int barPosition() const;
    // The text drawn over the gauge.
    QString caption() const;

protected:
    // Fires OnChange with the stored value; called after every accepted write of CurValue.
    virtual void Change();

    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void writeFromMouse(int x);
    void loseCapture();

    QImage FBitmap;
    int FMaxValue = 0;
    int FCurValue = 0;
    QColor FBarColor;
    TBorderStyle FBorderStyle = bsSimple;
    TTextStyle FTextStyle = tsPercent;
    bool FAllowUserDrag = false;
    bool FDragging = false;
    // The left button holds the mouse for the gauge until it is released; the others do not.
    bool m_captured = false;
};
