// SPDX-License-Identifier: GPL-3.0-or-later
#include "dipstickpages.h"

#include "fonts.h"
#include "numbertext.h"
#include "regional.h"
#include "strappingsheet.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPicture>

#include <algorithm>
#include <cmath>

namespace {
// The painter's unit: a tenth of a millimetre, so that fonts take whole sizes.
constexpr double kUnit = 10;

QFont face(int tenths, bool bold = false)
{
    QFont font = Fonts::font(Fonts::Face::Arial, tenths, bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QPointF at(double xMm, double yMm)
{
    return {xMm * kUnit, yMm * kUnit};
}

QLineF line(double x1, double y1, double x2, double y2)
{
    return {at(x1, y1), at(x2, y2)};
}

// A text whose vertical middle stands at yMm, starting at xMm or ending there, but kept between
// `lowestMm` and `highestMm` (a number by an edge moves clear of it); where it went, in mm.
QRectF label(QPainter &p, double xMm, double yMm, const QString &text, Qt::Alignment side,
             double highestMm = 0, double lowestMm = 1000)
{
    const double width = 120 * kUnit;
    const double height = 8 * kUnit;
    const double left = side.testFlag(Qt::AlignRight) ? xMm * kUnit - width : xMm * kUnit;
    const int flags = static_cast<int>((side | Qt::AlignVCenter).toInt());
    QRectF room(left, yMm * kUnit - height / 2, width, height);
    const QRectF used = p.boundingRect(room, flags, text);
    const double half = used.height() / 2 / kUnit;
    const double middle = std::clamp(yMm, highestMm + half, std::max(highestMm, lowestMm - half));
    room.moveTop((middle * kUnit) - height / 2);
    p.drawText(room, flags, text);
    return {used.left() / kUnit, middle - half, used.width() / kUnit, 2 * half};
}
// Lines wrapped to the notes' width from yMm down; returns where the next line goes.
double paragraph(QPainter &p, double xMm, double yMm, double widthMm, const QString &text)
{
    const QRectF room(xMm * kUnit, yMm * kUnit, widthMm * kUnit, 100 * kUnit);
    const QRectF used = p.boundingRect(room, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    p.drawText(room, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    return yMm + used.height() / kUnit + 1.5;
}
} // namespace

// One strip: which, where it stands on its page and the readings it holds, in millimetres.
struct DipstickPages::Strip
{
    int index = 0;
    double left = 0;
    double from = 0;
    double to = 0;
    double right() const { return left + kStripWidth; }
    double y(double readingMm) const { return kStripZero - (readingMm - from); }
    double top() const { return y(to); }
};

namespace {
// A number stands this far inside a strip's edge at the least, clear of the cutting line.
constexpr double kClearOfEdge = 0.8;
// The room between the notes above and the tallest strip, for the figures over the last one.
constexpr double kAboveStrips = 10;
} // namespace

DipstickPages::DipstickPages(const core::Tank &tank, const core::RowSource &rows,
                             long double stepLitres, std::vector<core::DipstickMark> marks,
                             QString separator)
    : m_tank(tank), m_rows(rows), m_step(stepLitres), m_separator(std::move(separator)),
      m_marks(std::move(marks)), m_rangeMm(static_cast<double>(rows.topHundredths) / 10)
{
    // Numbers on round multiples: every tenth of a step of 1 or 5, every fifth of a step of 2.
    const long double mantissa = stepLitres / std::pow(10.0L, std::floor(std::log10(stepLitres)));
    const bool two = std::fabs(mantissa - 2) < 1e-6L;
    m_numberEvery = two ? 5 : 10;
    m_middleEvery = two ? 0 : 5;
    // A short scale numbers every mark.
    if (std::ssize(m_marks) < std::ptrdiff_t{2} * m_numberEvery) {
        m_numberEvery = 1;
        m_middleEvery = 0;
    }
    // The strips are as long as the first page's notes leave room for, on every page alike, in
    // whole centimetres: each strip starts at a centimetre's number.
    QPicture measure;
    QPainter p(&measure);
    const double notesEnd = paintHeading(p, 0);
    m_stripLength = std::floor((kStripZero - notesEnd - kAboveStrips) / 10) * 10;
}

int DipstickPages::stripCount() const
{
    if (m_rangeMm <= m_stripLength) {
        return 1;
    }
    return 1 +
           static_cast<int>(std::ceil((m_rangeMm - m_stripLength) / (m_stripLength - kOverlap)));
}

int DipstickPages::pageCount() const
{
    return (stripCount() + kStripsPerPage - 1) / kStripsPerPage;
}

DipstickPages::Strip DipstickPages::strip(int index) const
{
    Strip s;
    s.index = index;
    s.left = kMarginLeft + (index % kStripsPerPage) * kColumnWidth;
    s.from = index * (m_stripLength - kOverlap);
    s.to = std::min(s.from + m_stripLength, m_rangeMm);
    return s;
}

QString DipstickPages::litresText(long double litres) const
{
    // As many decimals as the step has (2.5 l: one), written out in full as a person writes
    // them, never with an exponent: a tiny tank's step of 0.00000005 l too.
    constexpr int kMostDecimals = 15;
    int decimals = 0;
    while (decimals < kMostDecimals) {
        const long double scaled = m_step * std::pow(10.0L, decimals);
        if (std::fabs(scaled - std::round(scaled)) < 1e-9L * scaled) {
            break;
        }
        ++decimals;
    }
    return Regional::written(litres, decimals, m_separator);
}

bool DipstickPages::paint(QPagedPaintDevice *device, int first, int last) const
{
    first = std::clamp(first, 1, pageCount());
    last = last == 0 ? pageCount() : std::clamp(last, first, pageCount());
    QPainter p;
    if (!p.begin(device)) {
        return false;
    }
    p.setRenderHint(QPainter::Antialiasing);
    const double perMm = device->logicalDpiY() / 25.4;
    p.scale(perMm / kUnit, perMm / kUnit);
    for (int page = first - 1; page < last; ++page) {
        if (page > first - 1) {
            device->newPage();
        }
        paintPage(p, page);
    }
    return p.end();
}

QByteArray DipstickPages::pdf() const
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
        writer.setResolution(1200);
        writer.setTitle(QCoreApplication::translate("DipstickPages", "Varilla"));
        writer.setCreator(QStringLiteral("Nivel depósito"));
        if (!paint(&writer)) {
            return {};
        }
    }
    return buffer.data();
}

void DipstickPages::paintPage(QPainter &p, int page) const
{
    paintHeading(p, page);
    const int first = page * kStripsPerPage;
    for (int i = first; i < std::min(first + kStripsPerPage, stripCount()); ++i) {
        paintStrip(p, strip(i));
    }
}

// The title, and on the first page the tank, left; the check bar right, the notes under it.
// Where the lowest of them ends, in mm.
double DipstickPages::paintHeading(QPainter &p, int page) const
{
    p.setPen(QPen(Qt::black, 0.1 * kUnit, Qt::SolidLine, Qt::FlatCap));
    const double top = kCheckBarTop;
    p.fillRect(QRectF(at(kNotesLeft, top), at(kNotesLeft + kCheckBarLength, top + 2)), Qt::black);
    for (int cm = 0; cm <= 10; ++cm) {
        const double x = kNotesLeft + cm * 10;
        p.drawLine(line(x, top + 2, x, top + 4));
    }
    p.setFont(face(22));
    double right = paragraph(p, kNotesLeft, top + 5, kNotesWidth,
                             QCoreApplication::translate(
                                 "DipstickPages",
                                 "Imprima a tamaño real (100 %, sin ajustar a la página); la barra "
                                 "debe medir 10 cm"));
    p.setFont(face(45, true));
    double left = paragraph(p, kMarginLeft, 8, kNotesLeft - kMarginLeft - 6,
                            QCoreApplication::translate("DipstickPages", "Varilla de aforo"));
    if (page == 0) {
        p.setFont(face(26));
        for (const QString &text : tankDescription(m_tank, m_separator)) {
            left = paragraph(p, kMarginLeft, left, kNotesLeft - kMarginLeft - 6, text);
        }
    }
    right = paintNotes(p, right + 1.5);
    return std::max(left, right);
}

QStringList DipstickPages::notes() const
{
    // The step as the marks write it; "litro" for exactly 1, "litros" for any other step, 2.5 as
    // much as 2.
    const QString every = litresText(m_step);
    const int count = every == QLatin1String("1") ? 1 : 2;
    //: %1 is the step in litres, written as on the marks: the singular form is for a step
    //: of exactly 1, the plural for any other (2, 2.5, 0.5).
    QStringList notes{
        QCoreApplication::translate("DipstickPages", "Una marca cada %1 litros.", nullptr, count)
            .arg(every),
        QCoreApplication::translate("DipstickPages",
                                    "El cero es el fondo del depósito en la varilla.")};
    const long double atZero = m_rows.litresAt(0);
    if (atZero >= 0.005L) {
        notes << QCoreApplication::translate("DipstickPages",
                                             "En el cero el depósito ya tiene %1 litros: está "
                                             "inclinado y la varilla no llega a lo más bajo.")
                     .arg(figure(atZero));
    }
    notes << QCoreApplication::translate(
        "DipstickPages", "Recorte cada tira por su borde y pegue cada una sobre la "
                         "anterior, con su borde ▼ en la línea ▲ de la misma unión.");
    return notes;
}

double DipstickPages::paintNotes(QPainter &p, double top) const
{
    p.setFont(face(24));
    for (const QString &text : notes()) {
        top = paragraph(p, kNotesLeft, top, kNotesWidth, text);
    }
    return top;
}

void DipstickPages::paintStrip(QPainter &p, const Strip &s) const
{
    p.setPen(QPen(Qt::black, 0.2 * kUnit));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(at(s.left, s.top()), at(s.right(), kStripZero)));
    p.setPen(QPen(Qt::black, 0.1 * kUnit, Qt::SolidLine, Qt::FlatCap));
    std::vector<QRectF> numbers;
    paintLitres(p, s, numbers);
    paintCentimetres(p, s, numbers);
    paintJoins(p, s, numbers);
    p.setFont(face(22));
    p.drawText(
        QRectF(at(s.left, kStripZero + 1.5), at(s.left + kColumnWidth, kStripZero + 6)),
        Qt::AlignLeft | Qt::AlignTop,
        QCoreApplication::translate("DipstickPages", "tira %1 de %2, de %3 a %4 cm")
            .arg(s.index + 1)
            .arg(stripCount())
            .arg(Regional::written(core::hundredthsText(std::llround(s.from * 10)), m_separator),
                 Regional::written(core::hundredthsText(std::llround(s.to * 10)), m_separator)));
    if (s.index + 1 == stripCount()) {
        paintTop(p, s);
    }
}

void DipstickPages::paintLitres(QPainter &p, const Strip &s, std::vector<QRectF> &numbers) const
{
    p.setFont(face(25, true));
    for (const core::DipstickMark &mark : m_marks) {
        const auto reading = static_cast<double>(mark.reading * 1000);
        if (reading < s.from || reading > s.to) {
            continue;
        }
        // Numbered by the multiple of the step, whichever the first mark above zero.
        const auto n = static_cast<std::int64_t>(std::llround(mark.litres / m_step));
        const bool numbered = n % m_numberEvery == 0;
        const bool middle = m_middleEvery > 0 && n % m_middleEvery == 0;
        const double length = numbered ? 9 : middle ? 6 : 4;
        const double y = s.y(reading);
        p.drawLine(line(s.left, y, s.left + length, y));
        if (numbered) {
            numbers.push_back(label(p, s.left + length + 1, y, litresText(mark.litres),
                                    Qt::AlignLeft, s.top() + kClearOfEdge,
                                    kStripZero - kClearOfEdge));
        }
    }
}

void DipstickPages::paintCentimetres(QPainter &p, const Strip &s,
                                     std::vector<QRectF> &numbers) const
{
    p.setFont(face(22));
    for (int mm = static_cast<int>(std::ceil(s.from)); mm <= s.to; ++mm) {
        const double y = s.y(mm);
        const double length = mm % 10 == 0 ? 6 : mm % 5 == 0 ? 4 : 2;
        p.drawLine(line(s.right() - length, y, s.right(), y));
        if (mm % 10 == 0) {
            numbers.push_back(label(p, s.right() - length - 1, y, QString::number(mm / 10),
                                    Qt::AlignRight, s.top() + kClearOfEdge,
                                    kStripZero - kClearOfEdge));
        }
    }
}

// Where one strip meets the next: a dashed line across the lower strip 1 cm below its top, where
// the next one's bottom edge is laid, both marked with the same pair of numbers right of the
// strip, where the notes' ▲ and ▼ point.
// The dashes leave the marks' ticks and the numbers alone, so that a mark on the join still shows.
void DipstickPages::paintJoins(QPainter &p, const Strip &s,
                               const std::vector<QRectF> &numbers) const
{
    p.setFont(face(22));
    const double ticksEnd = s.left + 9.5;
    const double centimetresStart = s.right() - 6.5;
    if (s.index + 1 < stripCount()) {
        const double y = s.y(s.to - kOverlap);
        QPainterPath clear;
        clear.addRect(QRectF(at(s.left - 5, y - 5), at(s.right() + 5, y + 5)));
        for (const QRectF &number : numbers) {
            QPainterPath box;
            box.addRect(QRectF(at(number.left() - 1, number.top() - 0.6),
                               at(number.right() + 1, number.bottom() + 0.6)));
            clear = clear.subtracted(box);
        }
        p.save();
        p.setClipPath(clear);
        p.setPen(QPen(Qt::black, 0.15 * kUnit, Qt::DashLine, Qt::FlatCap));
        p.drawLine(line(ticksEnd, y, centimetresStart, y));
        p.setPen(QPen(Qt::black, 0.15 * kUnit, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(line(s.right(), y, s.right() + 2, y));
        p.restore();
        label(p, s.right() + 3, y, QStringLiteral("▲ %1-%2").arg(s.index + 1).arg(s.index + 2),
              Qt::AlignLeft);
    }
    if (s.index > 0) {
        const double y = kStripZero;
        p.drawLine(line(s.right(), y, s.right() + 2, y));
        label(p, s.right() + 3, y, QStringLiteral("▼ %1-%2").arg(s.index).arg(s.index + 1),
              Qt::AlignLeft);
    }
}

QString DipstickPages::figure(long double litres) const
{
    // As the table writes litres, or to three figures where that is less: a tiny tank's litres
    // are not nought.
    const long double size = std::fabs(litres);
    if (size > 0 && size < 0.005L) {
        const int decimals = std::min(15, static_cast<int>(std::ceil(-std::log10(size))) + 2);
        return Regional::written(litres, decimals, m_separator);
    }
    return Regional::written(QString::fromStdString(m_rows.litresText(litres)), m_separator);
}

// What the stick reads at its top, and the capacity where the tank holds more than that, over
// the last strip.
void DipstickPages::paintTop(QPainter &p, const Strip &s) const
{
    const long double top = m_rows.litresAt(m_rows.topHundredths);
    const long double capacity = m_rows.fullLitres;
    p.setFont(face(25, true));
    const double y = s.top() - 2.5;
    label(p, s.left, y, QCoreApplication::translate("DipstickPages", "%1 litros").arg(figure(top)),
          Qt::AlignLeft);
    if (figure(top) != figure(capacity)) {
        p.setFont(face(22));
        label(p, s.left, y - 3.5,
              QCoreApplication::translate("DipstickPages", "capacidad %1 litros")
                  .arg(figure(capacity)),
              Qt::AlignLeft);
    }
}
