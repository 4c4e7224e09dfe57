// SPDX-License-Identifier: GPL-3.0-or-later
#include "strappingchart.h"

#include "chartscale.h"
#include "dipstick.h"
#include "regional.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {
const QColor kGrid(205, 205, 205);
const QColor kCurve(0, 90, 170);
const QColor kMark(200, 30, 30);

QString chartNumber(double v, int decimals, const QString &separator)
{
    return Regional::written(QString::number(v, 'f', decimals), separator);
}

QString volumeAxisTitle(int power)
{
    switch (power) {
    case 6:
        return QCoreApplication::translate("StrappingChart", "Volumen (millones de litros)");
    case 9:
        return QCoreApplication::translate("StrappingChart",
                                           "Volumen (miles de millones de litros)");
    case 12:
        return QCoreApplication::translate("StrappingChart", "Volumen (billones de litros)");
    default:
        return QCoreApplication::translate("StrappingChart", "Volumen (litros)");
    }
}
} // namespace

// Where the plot stands in the area, the axes' steps and ends, and the unit of the volume axis.
struct StrappingChart::Frame
{
    QRectF area;
    QRectF plot;
    double xStep = 1, xMax = 1;
    double yStep = 1, yMax = 1; // in units of 10^yPower litres
    int yPower = 0;
    QPointF at(double cm, double litres) const
    {
        return {plot.left() + plot.width() * cm / xMax,
                plot.bottom() - plot.height() * litres / std::pow(10.0, yPower) / yMax};
    }
};

StrappingChart::StrappingChart(core::RowSource source, QString separator, QFont text, QFont small,
                               QColor ink, QColor paper)
    : m_source(std::move(source)), m_separator(std::move(separator)), m_text(std::move(text)),
      m_small(std::move(small)), m_ink(ink), m_paper(paper)
{
}

QString StrappingChart::number(const std::string &fullStop) const
{
    return Regional::written(fullStop, m_separator);
}

StrappingChart::Frame StrappingChart::frameIn(const QRectF &area) const
{
    Frame c;
    c.area = area;
    const auto full = double(m_source.fullLitres);
    const double top = double(m_source.topHundredths) / 100;
    c.xStep = ChartScale::niceStep(top, 10);
    c.xMax = ChartScale::ceilToStep(top, c.xStep);
    c.yPower = ChartScale::unitPower(full);
    const double scaled = full / std::pow(10.0, c.yPower);
    c.yStep = ChartScale::niceStep(scaled, 8);
    c.yMax = ChartScale::ceilToStep(scaled, c.yStep);
    // A tank whose reading ends under a hundredth, or that holds nothing, keeps axes of one unit:
    // no point of it is divided by zero.
    if (!(c.xMax > 0)) {
        c.xStep = c.xMax = 1;
    }
    if (!(c.yMax > 0)) {
        c.yStep = c.yMax = 1;
    }
    // The volume labels stand between the axis title and the plot, as wide as the widest; the
    // last height label is centred on the plot's right edge.
    const QFontMetricsF metrics(m_small);
    const double yLabels = metrics.horizontalAdvance(
        chartNumber(c.yMax, ChartScale::decimalsFor(c.yStep), m_separator));
    const double xLabel = metrics.horizontalAdvance(
        chartNumber(c.xMax, ChartScale::decimalsFor(c.xStep), m_separator));
    c.plot = area.adjusted(std::max(64.0, 24 + yLabels), 20, -std::max(12.0, xLabel / 2 + 2), -40);
    // A narrow or low chart, a projector's, labels fewer steps: no two labels run together.
    for (int i = 0; i < 30 && (c.xMax / c.xStep) * (xLabel + metrics.height()) > c.plot.width();
         ++i) {
        c.xStep = double(core::nextRoundStep(c.xStep));
        c.xMax = ChartScale::ceilToStep(top, c.xStep);
    }
    for (int i = 0; i < 30 && (c.yMax / c.yStep) * metrics.height() * 1.5 > c.plot.height(); ++i) {
        c.yStep = double(core::nextRoundStep(c.yStep));
        c.yMax = ChartScale::ceilToStep(scaled, c.yStep);
    }
    return c;
}

QRectF StrappingChart::plotIn(const QRectF &area) const
{
    return frameIn(area).plot;
}

QPointF StrappingChart::pointAt(const QRectF &area, std::int64_t hundredths,
                                long double litres) const
{
    return frameIn(area).at(double(hundredths) / 100, double(litres));
}

void StrappingChart::paint(QPainter &p, const QRectF &area, std::optional<Marked> marked) const
{
    const Frame f = frameIn(area);
    paintAxes(p, f);
    paintCurve(p, f);
    paintMeasured(p, f);
    paintMarks(p, f, marked);
}

void StrappingChart::paintMeasured(QPainter &p, const Frame &f) const
{
    if (m_measured.empty()) {
        return;
    }
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kMark, 1));
    p.setBrush(Qt::NoBrush);
    const double radius = std::clamp(f.plot.width() / 160, 1.5, 3.0);
    for (const core::Measurement &m : m_measured) {
        p.drawEllipse(f.at(double(m.heightCm), double(m.litres)), radius, radius);
    }
    p.restore();
}

void StrappingChart::paintAxes(QPainter &p, const Frame &c) const
{
    const double litresPerUnit = std::pow(10.0, c.yPower);
    p.setFont(m_small);
    const int xDecimals = ChartScale::decimalsFor(c.xStep);
    for (double x = 0; x <= c.xMax * (1 + 1e-9); x += c.xStep) {
        p.setPen(QPen(kGrid, 0.5));
        p.drawLine(c.at(x, 0), c.at(x, c.yMax * litresPerUnit));
        p.setPen(m_ink);
        p.drawText(QRectF(c.at(x, 0).x() - 40, c.plot.bottom() + 4, 80, 14), Qt::AlignCenter,
                   chartNumber(x, xDecimals, m_separator));
    }
    const int yDecimals = ChartScale::decimalsFor(c.yStep);
    for (double v = 0; v <= c.yMax * (1 + 1e-9); v += c.yStep) {
        const double y = c.at(0, v * litresPerUnit).y();
        p.setPen(QPen(kGrid, 0.5));
        p.drawLine(QPointF(c.plot.left(), y), QPointF(c.plot.right(), y));
        p.setPen(m_ink);
        p.drawText(QRectF(c.plot.left() - 200, y - 7, 196, 14), Qt::AlignRight | Qt::AlignVCenter,
                   chartNumber(v, yDecimals, m_separator));
    }
    p.setPen(QPen(m_ink, 0.8));
    p.drawLine(c.plot.bottomLeft(), c.plot.bottomRight());
    p.drawLine(c.plot.bottomLeft(), c.plot.topLeft());

    p.setFont(m_text);
    p.drawText(QRectF(c.area.left(), c.plot.bottom() + 20, c.area.width(), 16), Qt::AlignCenter,
               QCoreApplication::translate("StrappingChart", "Altura del líquido (cm)"));
    p.save();
    p.translate(c.area.left() + 8, c.plot.center().y());
    p.rotate(-90);
    p.drawText(QRectF(-c.area.height() / 2, -8, c.area.height(), 16), Qt::AlignCenter,
               volumeAxisTitle(c.yPower));
    p.restore();
}

// The curve, from the volume routine at evenly spaced heights.
void StrappingChart::paintCurve(QPainter &p, const Frame &c) const
{
    const std::int64_t top = m_source.topHundredths;
    const int samples = int(std::clamp<std::int64_t>(top, 1, 400));
    QPainterPath curve;
    for (int i = 0; i <= samples; ++i) {
        const std::int64_t hundredths = top * i / samples;
        const QPointF point = c.at(double(hundredths) / 100, double(m_source.litresAt(hundredths)));
        if (i == 0) {
            curve.moveTo(point);
        } else {
            curve.lineTo(point);
        }
    }
    p.setPen(QPen(kCurve, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawPath(curve);
}

namespace {
// A label's place beside its point, inside the plot: above and to the left, where a rising curve
// leaves room, or (below = true) under it and to the right; to the right where the plot's left
// edge comes first, and wholly above the plot's top edge where it would straddle it.
QRectF labelBeside(const QPointF &point, double width, const QRectF &plot, bool below)
{
    double left = below ? point.x() + 6 : point.x() - 6 - width;
    if (left < plot.left() + 4) {
        left = point.x() + 6;
    }
    left = std::min(left, plot.right() - width);
    double top = below ? point.y() + 6 : point.y() - 18;
    if (top < plot.top() && top + 14 > plot.top()) {
        top = plot.top() - 15;
    }
    return {left, top, width, 14};
}
} // namespace

// The marked reading as the table writes its row: its height and litres.
QString StrappingChart::markedLabel(std::int64_t hundredths) const
{
    const core::TankRow row = core::rowAt(m_source, hundredths, m_source.litresAt(hundredths));
    //: Beside the reading marked in the table, on its curve: %1 its height, %2 its litres.
    return QCoreApplication::translate("StrappingChart", "%1 cm: %2 litros")
        .arg(number(row.height), number(row.litres));
}

// The half-full and last points, each labelled inside the plot, out of the way of the marked
// reading's label.
void StrappingChart::paintMarks(QPainter &p, const Frame &c,
                                const std::optional<Marked> &marked) const
{
    const std::int64_t top = m_source.topHundredths;
    const std::int64_t halfHundredths = top / 2;
    const long double half = m_source.litresAt(halfHundredths);
    const long double most = m_source.litresAt(top);
    const core::TankRow last = core::rowAt(m_source, top, most);
    // A tilted tank may still hold air where the dipstick's reading ends: full only when its
    // litres are the capacity's, to the cent, and a hundred per cent of it (a tiny tank's cents
    // are nought at any height).
    const QString lastLabel =
        last.litres == m_source.litresText(m_source.fullLitres) && last.percent == "100.00"
            ? QCoreApplication::translate("StrappingChart", "Lleno: %1 litros")
            : QCoreApplication::translate("StrappingChart", "Lectura máxima: %1 litros");
    const struct
    {
        QPointF point;
        QString label;
    } marks[] = {
        {c.at(double(halfHundredths) / 100, double(half)),
         QCoreApplication::translate("StrappingChart", "Media altura (%1 cm): %2 litros")
             .arg(number(core::hundredthsText(halfHundredths)), number(m_source.litresText(half)))},
        {c.at(double(top) / 100, double(most)), lastLabel.arg(number(last.litres))},
    };
    p.setFont(m_small);
    const QFontMetricsF metrics(m_small);
    QRectF taken;
    if (marked) {
        const QPointF point =
            c.at(double(marked->hundredths) / 100, double(m_source.litresAt(marked->hundredths)));
        const QString label = markedLabel(marked->hundredths);
        taken = labelBeside(point, metrics.horizontalAdvance(label) + 2, c.plot, false);
        paintMarked(p, c, *marked, taken);
    }
    for (const auto &mark : marks) {
        // A table of one row has its half and its top at the same point: the top says it.
        if (&mark == &marks[0] && halfHundredths == top) {
            continue;
        }
        p.setPen(Qt::NoPen);
        p.setBrush(kMark);
        p.drawEllipse(mark.point, 3.2, 3.2);
        p.setPen(kMark);
        const double width = metrics.horizontalAdvance(mark.label) + 2;
        QRectF place = labelBeside(mark.point, width, c.plot, false);
        if (place.intersects(taken)) {
            place = labelBeside(mark.point, width, c.plot, true);
        }
        paintLabel(p, place, mark.label);
    }
}

// Dashed lines from the marked point to both axes, so its height and litres read off them, a
// ring round it and its row's figures in `label`.
void StrappingChart::paintMarked(QPainter &p, const Frame &c, const Marked &marked,
                                 const QRectF &label) const
{
    const QPointF point =
        c.at(double(marked.hundredths) / 100, double(m_source.litresAt(marked.hundredths)));
    p.save();
    p.setPen(QPen(marked.colour, 1.2, Qt::DashLine));
    p.drawLine(point, QPointF(point.x(), c.plot.bottom()));
    p.drawLine(point, QPointF(c.plot.left(), point.y()));
    p.setPen(QPen(marked.colour, 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(point, 5, 5);
    paintLabel(p, label, markedLabel(marked.hundredths));
    p.restore();
}

// A label on a patch of paper: the curve and the grid pass under its letters, never through them.
void StrappingChart::paintLabel(QPainter &p, const QRectF &place, const QString &label) const
{
    constexpr int flags = Qt::AlignRight | Qt::AlignBottom;
    const QRectF letters = QFontMetricsF(p.font()).boundingRect(place, flags, label);
    p.fillRect(letters.adjusted(-1, 0, 1, 0), m_paper);
    p.drawText(place, flags, label);
}
