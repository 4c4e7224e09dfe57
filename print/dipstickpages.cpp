// SPDX-License-Identifier: GPL-3.0-or-later
#include "dipstickpages.h"

#include "fonts.h"
#include "numbertext.h"
#include "regional.h"
#include "strappingsheet.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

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

// A text whose vertical middle stands at yMm, starting at xMm or ending there.
void label(QPainter &p, double xMm, double yMm, const QString &text, Qt::Alignment side)
{
    const double width = 120 * kUnit;
    const double height = 8 * kUnit;
    const double left = side.testFlag(Qt::AlignRight) ? xMm * kUnit - width : xMm * kUnit;
    p.drawText(QRectF(left, yMm * kUnit - height / 2, width, height),
               static_cast<int>((side | Qt::AlignVCenter).toInt()), text);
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

DipstickPages::DipstickPages(const core::Tank &tank, long double stepLitres,
                             std::vector<core::DipstickMark> marks, QString separator)
    : m_tank(tank), m_step(stepLitres), m_separator(std::move(separator)),
      m_marks(std::move(marks)), m_rangeMm(static_cast<double>(core::readingRange(tank) * 1000))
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
}

int DipstickPages::stripCount() const
{
    if (m_rangeMm <= kStripLength) {
        return 1;
    }
    return 1 + static_cast<int>(std::ceil((m_rangeMm - kStripLength) / (kStripLength - kOverlap)));
}

double DipstickPages::pageY(double readingMm, double from) const
{
    return kStripZero - (readingMm - from);
}

QString DipstickPages::litresText(long double litres) const
{
    // As many decimals as the step has (2.5 l: one), up to six.
    int decimals = 0;
    while (decimals < 6) {
        const long double scaled = m_step * std::pow(10.0L, decimals);
        if (std::fabs(scaled - std::round(scaled)) < 1e-9L * scaled) {
            break;
        }
        ++decimals;
    }
    if (decimals == 6) {
        return Regional::written(QString::number(static_cast<double>(litres), 'g', 6), m_separator);
    }
    return Regional::written(litres, decimals, m_separator);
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
        QPainter p;
        if (!p.begin(&writer)) {
            return {};
        }
        p.setRenderHint(QPainter::Antialiasing);
        const double perMm = writer.resolution() / 25.4;
        p.scale(perMm / kUnit, perMm / kUnit);
        for (int strip = 0; strip < stripCount(); ++strip) {
            if (strip > 0) {
                writer.newPage();
            }
            paintStrip(p, strip);
        }
        if (!p.end()) {
            return {};
        }
    }
    return buffer.data();
}

void DipstickPages::paintStrip(QPainter &p, int strip) const
{
    const double from = strip * (kStripLength - kOverlap);
    const double to = std::min(from + kStripLength, m_rangeMm);
    p.setPen(QPen(Qt::black, 0.2 * kUnit));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(at(kStripLeft, pageY(to, from)), at(kStripLeft + kStripWidth, kStripZero)));
    p.setPen(QPen(Qt::black, 0.1 * kUnit, Qt::SolidLine, Qt::FlatCap));
    paintLitres(p, from, to);
    paintCentimetres(p, from, to);
    paintJoins(p, strip, from, to);
    paintNotes(p, strip, from, to);
    paintCheckBar(p);
}

void DipstickPages::paintLitres(QPainter &p, double from, double to) const
{
    p.setFont(face(25, true));
    for (const core::DipstickMark &mark : m_marks) {
        const auto reading = static_cast<double>(mark.reading * 1000);
        if (reading < from || reading > to) {
            continue;
        }
        // Numbered by the multiple of the step, whichever the first mark above zero.
        const auto n = static_cast<std::int64_t>(std::llround(mark.litres / m_step));
        const bool numbered = n % m_numberEvery == 0;
        const bool middle = m_middleEvery > 0 && n % m_middleEvery == 0;
        const double length = numbered ? 9 : middle ? 6 : 4;
        const double y = pageY(reading, from);
        p.drawLine(line(kStripLeft, y, kStripLeft + length, y));
        if (numbered) {
            label(p, kStripLeft + length + 1, y, litresText(mark.litres), Qt::AlignLeft);
        }
    }
}

void DipstickPages::paintCentimetres(QPainter &p, double from, double to) const
{
    p.setFont(face(22));
    const double right = kStripLeft + kStripWidth;
    for (int mm = static_cast<int>(std::ceil(from)); mm <= to; ++mm) {
        const double y = pageY(mm, from);
        const double length = mm % 10 == 0 ? 6 : mm % 5 == 0 ? 4 : 2;
        p.drawLine(line(right - length, y, right, y));
        if (mm % 10 == 0) {
            label(p, right - length - 1, y, QString::number(mm / 10), Qt::AlignRight);
        }
    }
}

// Where one strip meets the next: a dashed line across the lower strip 1 cm below its top, where
// the next one's bottom edge is laid, both marked with the same pair of numbers.
void DipstickPages::paintJoins(QPainter &p, int strip, double from, double to) const
{
    p.setFont(face(22));
    const double right = kStripLeft + kStripWidth;
    if (strip + 1 < stripCount()) {
        const double y = pageY(to - kOverlap, from);
        p.save();
        p.setPen(QPen(Qt::black, 0.15 * kUnit, Qt::DashLine));
        p.drawLine(line(kStripLeft - 4, y, right + 4, y));
        p.restore();
        label(p, right + 5, y,
              QCoreApplication::translate("DipstickPages", "▲ unión %1-%2")
                  .arg(strip + 1)
                  .arg(strip + 2),
              Qt::AlignLeft);
    }
    if (strip > 0) {
        const double y = pageY(from, from);
        p.drawLine(line(kStripLeft - 4, y, kStripLeft, y));
        p.drawLine(line(right, y, right + 4, y));
        label(
            p, right + 5, y,
            QCoreApplication::translate("DipstickPages", "▼ unión %1-%2").arg(strip).arg(strip + 1),
            Qt::AlignLeft);
    }
}

QString DipstickPages::figure(long double litres) const
{
    return Regional::written(core::centsText(litres), m_separator);
}

void DipstickPages::paintNotes(QPainter &p, int strip, double from, double to) const
{
    const double left = kNotesLeft;
    double y = 10;
    p.setFont(face(45, true));
    y = paragraph(p, left, y, kNotesWidth,
                  QCoreApplication::translate("DipstickPages", "Varilla de aforo"));
    p.setFont(face(30));
    y = paragraph(
        p, left, y, kNotesWidth,
        QCoreApplication::translate("DipstickPages", "tira %1 de %2, de %3 a %4 cm")
            .arg(strip + 1)
            .arg(stripCount())
            .arg(Regional::written(core::hundredthsText(std::llround(from * 10)), m_separator),
                 Regional::written(core::hundredthsText(std::llround(to * 10)), m_separator)));
    if (strip == 0) {
        y += 3;
        p.setFont(face(26));
        for (const QString &text : tankDescription(m_tank, m_separator)) {
            y = paragraph(p, left, y, kNotesWidth, text);
        }
        y += 3;
        // The step as the marks write it; "litro" for exactly 1, "litros" for any other step,
        // 2.5 as much as 2.
        const QString every = litresText(m_step);
        const int count = every == QLatin1String("1") ? 1 : 2;
        //: %1 is the step in litres, written as on the marks: the singular form is for a step
        //: of exactly 1, the plural for any other (2, 2.5, 0.5).
        QStringList notes{QCoreApplication::translate("DipstickPages", "Una marca cada %1 litros.",
                                                      nullptr, count)
                              .arg(every),
                          QCoreApplication::translate(
                              "DipstickPages", "El cero es el fondo del depósito en la varilla.")};
        const long double atZero = core::volumeAt(m_tank, 0) * 1000;
        if (atZero >= 0.005L) {
            notes << QCoreApplication::translate(
                         "DipstickPages",
                         "En el cero el depósito ya tiene %1 litros: está inclinado y "
                         "la varilla no llega a lo más bajo.")
                         .arg(figure(atZero));
        }
        notes << QCoreApplication::translate(
            "DipstickPages", "Recorte cada tira por su borde y pegue cada una sobre la "
                             "anterior, con su borde ▼ en la línea ▲ de la misma unión.");
        for (const QString &text : notes) {
            y = paragraph(p, left, y, kNotesWidth, text);
        }
    }
    if (strip + 1 == stripCount()) {
        paintTop(p, from, to);
    }
}

// What the stick reads at its top, and the capacity where the tank holds more than that.
void DipstickPages::paintTop(QPainter &p, double from, double to) const
{
    const long double top = core::volumeAt(m_tank, core::readingRange(m_tank)) * 1000;
    const long double capacity = core::capacity(m_tank) * 1000;
    p.setFont(face(25, true));
    const double y = pageY(to, from);
    label(p, kStripLeft + kStripWidth + 5, y,
          QCoreApplication::translate("DipstickPages", "%1 litros").arg(figure(top)),
          Qt::AlignLeft);
    if (figure(top) != figure(capacity)) {
        p.setFont(face(22));
        label(p, kStripLeft + kStripWidth + 5, y + 4,
              QCoreApplication::translate("DipstickPages", "capacidad %1").arg(figure(capacity)),
              Qt::AlignLeft);
    }
}

void DipstickPages::paintCheckBar(QPainter &p) const
{
    const double top = kCheckBarTop;
    p.setPen(QPen(Qt::black, 0.1 * kUnit, Qt::SolidLine, Qt::FlatCap));
    p.fillRect(QRectF(at(kCheckBarLeft, top), at(kCheckBarLeft + kCheckBarLength, top + 2)),
               Qt::black);
    p.setFont(face(22));
    for (int cm = 0; cm <= 10; ++cm) {
        const double x = kCheckBarLeft + cm * 10;
        p.drawLine(line(x, top + 2, x, top + 4));
    }
    paragraph(p, kCheckBarLeft, top + 5, kNotesWidth,
              QCoreApplication::translate(
                  "DipstickPages",
                  "Imprima a tamaño real (100 %, sin ajustar a la página); la barra "
                  "debe medir 10 cm"));
}
