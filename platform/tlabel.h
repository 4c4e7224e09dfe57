#pragma once

#include <QCache>
#include <QLabel>
#include <QStaticText>

#include <functional>

// A label that draws only its letters. With AutoSize (the default) it takes the size of its
// caption after every change, keeping its left edge; with WordWrap it keeps its width and takes
// the height of the wrapped lines.
class TLabel : public QLabel
{
    Q_OBJECT
public:
    explicit TLabel(QWidget *parent = nullptr);
    // A label at a place of its parent, in a font and colour of its own, sized to its caption.
    static TLabel *create(QWidget *parent, QPoint at, const QString &caption, const QFont &font,
                          const QColor &colour);

    void setColour(const QColor &colour);

    QString Caption() const { return text(); }
    void setCaption(const QString &caption);
    bool AutoSize() const { return m_autoSize; }
    void setAutoSize(bool autoSize) { m_autoSize = autoSize; }
    // Width and height of the caption in the label's font, wrapped to the width when WordWrap is
    // on.
    QSize textSize() const;
    // Sizes the label to its caption as AutoSize does.
    void fitToCaption();
    // A label lying wholly on one plain colour fills itself with it, so that a new caption
    // repaints the label alone and nothing beneath it. Such a label keeps the pictures of the
    // captions it has shown more than once: on an unscaled screen one shown again is copied, not
    // drawn anew.
    void setBackdrop(std::function<QColor()> colour);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // The caption laid out once and drawn from that layout at every paint. The layouts of recent
    // captions are kept: a read-out shows the same values again as the gauge is dragged back.
    const QStaticText &layout() const;
    // A single-line caption on the backdrop, drawn or unpacked into the canvas, then copied; on
    // an unscaled screen only.
    void paintOnBackdrop(QPainter &p, const QColor &backdrop, const QColor &pen);

    // A caption as drawn on the backdrop, kept as one index a pixel into its few colours: a
    // quarter of the memory of the drawing itself.
    struct Picture
    {
        QSize pixels;
        QRgb backdrop;
        QRgb pen;
        QList<QRgb> colours;
        QByteArray indices;
    };
    static Picture *squeeze(const QImage &drawn, QSize pixels, QRgb backdrop, QRgb pen);

    bool m_autoSize = true;
    std::function<QColor()> m_backdrop;
    mutable QCache<QString, QStaticText> m_layouts{128};
    bool m_shownBefore = false; // the caption was shown before its latest change
    QImage m_canvas;            // the caption being shown, drawn on the backdrop
    // Costs in kilobytes: room for every level of a sweep of the gauge.
    QCache<QString, Picture> m_pictures{2048};
};
