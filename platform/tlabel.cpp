#include "tlabel.h"

#include "lookup.h"

#include <QAccessible>
#include <QPainter>
#include <QtMath>

#include <array>
#include <memory>

TLabel::TLabel(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

TLabel *TLabel::create(QWidget *parent, QPoint at, const QString &caption, const QFont &font,
                       const QColor &colour)
{
    auto *l = new TLabel(parent);
    l->move(at);
    l->setFont(font);
    l->setColour(colour);
    l->setCaption(caption);
    return l;
}

void TLabel::setColour(const QColor &colour)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, colour);
    setPalette(p);
}

void TLabel::setCaption(const QString &caption)
{
    if (caption == text()) {
        return;
    }
    m_shownBefore = m_layouts.contains(caption);
    setText(caption);
    if (m_autoSize) {
        fitToCaption();
    }
    // A screen reader hears the new text of a read-out.
    if (QAccessible::isActive()) {
        QAccessibleEvent changed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

void TLabel::fitToCaption()
{
    resize(textSize());
}

QSize TLabel::textSize() const
{
    const QFontMetrics fm(font());
    const QString t = text();
    if (wordWrap()) {
        const QRect r = fm.boundingRect(QRect(0, 0, width(), 1 << 20), Qt::TextWordWrap, t);
        return {width(), std::max(r.height(), fm.height())};
    }
    // An empty caption keeps the height of a line, as an empty label does.
    return {t.isEmpty() ? 0 : qCeil(layout().size().width()), fm.height()};
}

const QStaticText &TLabel::layout() const
{
    const QString t = text();
    if (const QStaticText *known = m_layouts.object(t)) {
        return *known;
    }
    auto *laidOut = new QStaticText(t);
    laidOut->setTextFormat(Qt::PlainText);
    laidOut->prepare(QTransform(), font());
    m_layouts.insert(t, laidOut);
    return *laidOut;
}

void TLabel::setBackdrop(std::function<QColor()> colour)
{
    m_backdrop = std::move(colour);
    m_pictures.clear();
    m_canvas = QImage();
    setAttribute(Qt::WA_OpaquePaintEvent, bool(m_backdrop));
    update();
}

TLabel::Picture *TLabel::squeeze(const QImage &drawn, QSize pixels, QRgb backdrop, QRgb pen)
{
    auto picture = std::make_unique<Picture>(Picture{pixels, backdrop, pen, {}, {}});
    picture->indices.resize(qsizetype(pixels.width()) * pixels.height());
    auto *to = reinterpret_cast<uchar *>(picture->indices.data());
    // Colour to index, by open addressing; every pixel of an RGB32 picture is opaque, so 0 marks
    // an empty slot.
    constexpr int kSlots = 1024;
    std::array<QRgb, kSlots> keys{};
    std::array<uchar, kSlots> values{};
    QRgb last = 0;
    uchar lastIndex = 0;
    for (int y = 0; y < pixels.height(); ++y) {
        const auto *from = reinterpret_cast<const QRgb *>(drawn.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x, ++to) {
            // Most pixels repeat the one before: the backdrop between and around the letters.
            if (from[x] != last) {
                last = from[x];
                std::size_t slot = (last * 0x9E3779B1u) >> 22;
                while (keys[slot] != 0 && keys[slot] != last) {
                    slot = (slot + 1) % kSlots;
                }
                if (keys[slot] == 0) {
                    if (picture->colours.size() == 256) {
                        return nullptr; // more colours than an index holds: drawn each time
                    }
                    keys[slot] = last;
                    values[slot] = uchar(picture->colours.size());
                    picture->colours.append(last);
                }
                lastIndex = values[slot];
            }
            *to = lastIndex;
        }
    }
    return picture.release();
}

void TLabel::paintOnBackdrop(QPainter &p, const QColor &backdrop, const QColor &pen)
{
    const QString t = text();
    const QSize pixels = size();
    if (m_canvas.width() < pixels.width() || m_canvas.height() < pixels.height()) {
        m_canvas = QImage(pixels.expandedTo(m_canvas.size()), QImage::Format_RGB32);
    }
    const Picture *known = m_pictures.object(t);
    if (known != nullptr && known->pixels == pixels && known->backdrop == backdrop.rgba() &&
        known->pen == pen.rgba()) {
        lookUpRows(reinterpret_cast<const uchar *>(known->indices.constData()), pixels.width(),
                   m_canvas.bits(), m_canvas.bytesPerLine(), pixels.width(), pixels.height(),
                   known->colours.constData());
    } else {
        {
            QPainter c(&m_canvas);
            c.fillRect(rect(), backdrop);
            c.setFont(font());
            c.setPen(pen);
            c.drawStaticText(0, 0, layout());
        }
        // A caption met once may never come back; one met again likely will, as the gauge is
        // dragged to and fro.
        if (m_shownBefore) {
            if (Picture *made = squeeze(m_canvas, pixels, backdrop.rgba(), pen.rgba())) {
                const qsizetype bytes = made->indices.size() + made->colours.size() * 4;
                m_pictures.insert(t, made, std::max<qsizetype>(1, bytes / 1024));
            }
        }
    }
    p.drawImage(QPoint(0, 0), m_canvas, QRect(QPoint(0, 0), pixels));
}

void TLabel::paintEvent(QPaintEvent *event)
{
    // Wrapped and aligned captions are left to the label itself; a single line is drawn from
    // its cached layout, since read-outs are repainted at every move of a drag.
    // (A static text underlines only its first run of glyphs: underlined captions are left to
    // the label too.)
    const bool byLabel = wordWrap() || text().isEmpty() || font().underline();
    if (!m_backdrop && byLabel) {
        QLabel::paintEvent(event);
        return;
    }
    const QColor pen =
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole());
    QPainter p(this);
    if (m_backdrop) {
        const QColor backdrop = m_backdrop();
        // The letters blended over the backdrop in a picture are the very pixels that blending
        // them over the backdrop here gives; on a scaled screen a pixel may round otherwise, so
        // there they are drawn here.
        if (!byLabel && backdrop.alpha() == 255 && devicePixelRatioF() == 1.0) {
            paintOnBackdrop(p, backdrop, pen);
            return;
        }
        for (const QRect &r : event->region()) {
            p.fillRect(r, backdrop);
        }
        if (byLabel) {
            p.end();
            QLabel::paintEvent(event);
            return;
        }
    }
    p.setFont(font());
    p.setPen(pen);
    p.drawStaticText(0, 0, layout());
}

void TLabel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange) {
        m_layouts.clear();
        m_pictures.clear();
    }
    QLabel::changeEvent(event);
}
