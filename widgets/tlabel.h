// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCache>
#include <QLabel>
#include <QStaticText>

// A label that draws only its letters. With AutoSize (the default) it takes the size of its
// caption after every change, keeping its left edge; with WordWrap it keeps its width and takes
// the height of the wrapped lines.
class TLabel : public QLabel
{
    Q_OBJECT
public:
    explicit TLabel(QWidget *parent = nullptr);
    // A label at a place of its parent, in a font and color of its own, sized to its caption.
    static TLabel *placed(QWidget *parent, QPoint at, const QString &caption, const QFont &font,
                          const QColor &color);

    void setTextColor(const QColor &color);

    QString Caption() const { return text(); }
    void setCaption(const QString &caption);
    bool AutoSize() const { return m_autoSize; }
    void setAutoSize(bool autoSize) { m_autoSize = autoSize; }
    // Width and height of the caption in the label's font, wrapped to the width when WordWrap is
    // on.
    QSize textSize() const;
    // Sizes the label to its caption as AutoSize does.
    void fitToCaption();

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // The caption laid out once and drawn from that layout at every paint. The layouts of recent
    // captions are kept: a read-out shows the same values again as the gauge is dragged back.
    const QStaticText &captionLayout() const;

    bool m_autoSize = true;
    mutable QCache<QString, QStaticText> m_layouts{128};
};
