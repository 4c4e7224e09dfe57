// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QWidget>

// A vertical level bar: a one-pixel black border, the bar rising from the bottom in ForeColor over
// BackColor, and the percentage written over it so that every letter shows the inverse of what
// lies beneath.
class TGauge : public QWidget
{
    Q_OBJECT
public:
    explicit TGauge(QWidget *parent = nullptr);

    int MinValue() const { return m_minValue; }
    void setMinValue(int v);
    int MaxValue() const { return m_maxValue; }
    void setMaxValue(int v);
    int Progress() const { return m_progress; }
    // Limited to MinValue..MaxValue; the bar is drawn again only when its percentage changes.
    void setProgress(int v);
    QColor ForeColor() const { return m_foreColor; }
    void setForeColor(const QColor &c);
    QColor BackColor() const { return m_backColor; }
    void setBackColor(const QColor &c);
    bool ShowText() const { return m_showText; }
    void setShowText(bool show);

    // trunc(100 x (Progress - MinValue) / (MaxValue - MinValue)); 0 when the two limits are equal.
    int PercentDone() const;
    // The height of the bar in pixels for the current percentage.
    int fillHeight() const;
    // The font the percentage is written in: the control's own, without smoothing, so that each
    // pixel is either the colour beneath or its inverse.
    static QFont textFont(const QFont &font);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_minValue = 0;
    int m_maxValue = 100;
    int m_progress = 0;
    QColor m_foreColor = Qt::black;
    QColor m_backColor = Qt::white;
    bool m_showText = true;
};
