// SPDX-License-Identifier: GPL-3.0-or-later
#include "strappingpages.h"

#include "chartscale.h"
#include "fonts.h"
#include "numbertext.h"
#include "volume.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>

using Fonts::Face;

namespace {
// Lengths are in points: the painter is scaled so that one unit is 1/72 inch on every device.
constexpr double kFooterHeight = 28;
constexpr double kColumnGap = 14;
constexpr double kGroupGap = 28;
const QColor kGrid(205, 205, 205);
const QColor kCurve(0, 90, 170);
const QColor kMark(200, 30, 30);

QString columnHeader(int column)
{
    const char *const headers[3] = {"Altura (cm)", "Litros", "%"};
    return QString::fromUtf8(headers[column]);
}

// A face at a size in points (the painter's units), laid out with its design metrics: hinting
// fitted to a screen's pixels would space the letters of a scaled-up page unevenly.
QFont face(Face f, int points, bool bold = false)
{
    QFont font = Fonts::font(f, points, bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QString chartNumber(double v, int decimals, const QString &separator)
{
    return QString::number(v, 'f', decimals).replace(QLatin1Char('.'), separator);
}

QString volumeAxisTitle(int power)
{
    switch (power) {
    case 6:
        return QStringLiteral("Volumen (millones de litros)");
    case 9:
        return QStringLiteral("Volumen (miles de millones de litros)");
    case 12:
        return QStringLiteral("Volumen (billones de litros)");
    default:
        return QStringLiteral("Volumen (litros)");
    }
}
} // namespace

struct StrappingPages::Layout
{
    double scale = 1; // device pixels per point
    QSizeF page;      // the printable area, in points
    QFont title, text, bold, small;
    double lineHeight = 0;
    double widths[3] = {}; // height, litres, percentage
    double groupWidth = 0;
    double headerTop = 0; // where the column headers of a table page stand
    double tableTop = 0;  // where its first row stands
    int rowsPerColumn = 1;
    int columnsPerPage = 1;
    int tablePages = 0;
    int pages = 1;
};

// The curve's frame: where the plot stands in the area, the axes' steps and ends, and the unit
// of the volume axis.
struct StrappingPages::Chart
{
    QRectF area;
    QRectF plot;
    double xStep = 1, xMax = 1;
    double yStep = 1, yMax = 1; // in units of 10^yPower litres
    int yPower = 0;
    double full = 0; // litres
    QPointF at(double cm, double litres) const
    {
        return {plot.left() + plot.width() * cm / xMax,
                plot.bottom() - plot.height() * litres / std::pow(10.0, yPower) / yMax};
    }
};

StrappingPages::StrappingPages(std::int32_t lengthM, std::int32_t diameterCm, std::int32_t stepCm,
                               QString decimalSeparator)
    : StrappingPages(capsuleSheet(lengthM, diameterCm, stepCm, decimalSeparator), decimalSeparator)
{
}

StrappingPages::StrappingPages(StrappingSheet sheet, QString decimalSeparator)
    : m_sheet(std::move(sheet)), m_separator(std::move(decimalSeparator))
{
}

QString StrappingPages::number(const std::string &fullStop) const
{
    return QString::fromStdString(fullStop).replace(QLatin1Char('.'), m_separator);
}

StrappingPages::Layout StrappingPages::layOut(QPagedPaintDevice *device) const
{
    Layout l;
    l.scale = device->logicalDpiX() / 72.0;
    l.page = QSizeF(device->width(), device->height()) / l.scale;
    l.title = face(Face::Arial, 22, true);
    l.text = face(Face::Arial, 10);
    l.bold = face(Face::Arial, 10, true);
    l.small = face(Face::Arial, 9);
    const QFontMetricsF text(l.text), bold(l.bold);
    l.lineHeight = std::ceil(text.height() * 1.25);
    // The widest entries: the last row holds the largest height and volume.
    const core::TankRow &last = m_sheet.rows.back();
    const QString widest[3] = {number(last.height), number(last.litres), number("100.00")};
    for (int c = 0; c < 3; ++c) {
        l.widths[c] =
            std::max(bold.horizontalAdvance(columnHeader(c)), text.horizontalAdvance(widest[c]));
    }
    l.groupWidth = l.widths[0] + l.widths[1] + l.widths[2] + 2 * kColumnGap;
    l.headerTop = 2.2 * l.lineHeight;
    l.tableTop = l.headerTop + l.lineHeight;
    l.rowsPerColumn =
        std::max(1, int((l.page.height() - l.tableTop - kFooterHeight) / l.lineHeight));
    l.columnsPerPage = std::max(1, int((l.page.width() + kGroupGap) / (l.groupWidth + kGroupGap)));
    const std::int64_t perPage = std::int64_t(l.rowsPerColumn) * l.columnsPerPage;
    l.tablePages = int((std::int64_t(m_sheet.rows.size()) + perPage - 1) / perPage);
    l.pages = 1 + l.tablePages;
    return l;
}

bool StrappingPages::paint(QPagedPaintDevice *device) const
{
    const Layout l = layOut(device);
    QPainter p;
    if (!p.begin(device)) {
        return false;
    }
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(l.scale, l.scale);
    paintFirstPage(p, l);
    paintFooter(p, l, 1);
    for (int t = 0; t < l.tablePages; ++t) {
        device->newPage();
        paintTablePage(p, l, t);
        paintFooter(p, l, t + 2);
    }
    return p.end();
}

QByteArray StrappingPages::pdf(const QPageLayout &layout) const
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageLayout(layout);
        writer.setTitle(QStringLiteral("Tabla de aforo"));
        writer.setCreator(QStringLiteral("Nivel depósito"));
        if (!paint(&writer)) {
            return {};
        }
    }
    return buffer.data();
}

QPageLayout StrappingPages::a4()
{
    return {QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
            QPageLayout::Millimeter};
}

void StrappingPages::paintFirstPage(QPainter &p, const Layout &l) const
{
    const double width = l.page.width();
    p.setFont(l.title);
    p.drawText(QRectF(0, 0, width, 36), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Tabla de aforo"));
    double y = 48;
    p.setFont(l.text);
    for (const QString &line : m_sheet.figures) {
        p.drawText(QRectF(0, y, width, l.lineHeight), Qt::AlignLeft | Qt::AlignVCenter, line);
        y += l.lineHeight;
    }
    y += l.lineHeight;
    const double height = std::min(width * 0.8, l.page.height() - y - kFooterHeight - 12);
    const Chart chart = chartIn(l, QRectF(0, y, width, height));
    paintAxes(p, l, chart);
    paintCurve(p, chart);
    paintMarks(p, l, chart);
}

StrappingPages::Chart StrappingPages::chartIn(const Layout &l, const QRectF &area) const
{
    Chart c;
    c.area = area;
    c.full = double(m_sheet.capacityLitres);
    const double top = double(m_sheet.topHundredths) / 100;
    c.xStep = ChartScale::niceStep(top, 10);
    c.xMax = ChartScale::ceilToStep(top, c.xStep);
    c.yPower = ChartScale::unitPower(c.full);
    const double scaled = c.full / std::pow(10.0, c.yPower);
    c.yStep = ChartScale::niceStep(scaled, 8);
    c.yMax = ChartScale::ceilToStep(scaled, c.yStep);
    // The volume labels stand between the axis title and the plot, as wide as the widest; the
    // last height label is centred on the plot's right edge.
    const QFontMetricsF metrics(l.small);
    const double yLabels = metrics.horizontalAdvance(
        chartNumber(c.yMax, ChartScale::decimalsFor(c.yStep), m_separator));
    const double xLabel = metrics.horizontalAdvance(
        chartNumber(c.xMax, ChartScale::decimalsFor(c.xStep), m_separator));
    c.plot = area.adjusted(std::max(64.0, 24 + yLabels), 20, -std::max(12.0, xLabel / 2 + 2), -40);
    return c;
}

void StrappingPages::paintAxes(QPainter &p, const Layout &l, const Chart &c) const
{
    const double litresPerUnit = std::pow(10.0, c.yPower);
    p.setFont(l.small);
    const int xDecimals = ChartScale::decimalsFor(c.xStep);
    for (double x = 0; x <= c.xMax * (1 + 1e-9); x += c.xStep) {
        p.setPen(QPen(kGrid, 0.5));
        p.drawLine(c.at(x, 0), c.at(x, c.yMax * litresPerUnit));
        p.setPen(Qt::black);
        p.drawText(QRectF(c.at(x, 0).x() - 40, c.plot.bottom() + 4, 80, 14), Qt::AlignCenter,
                   chartNumber(x, xDecimals, m_separator));
    }
    const int yDecimals = ChartScale::decimalsFor(c.yStep);
    for (double v = 0; v <= c.yMax * (1 + 1e-9); v += c.yStep) {
        const double y = c.at(0, v * litresPerUnit).y();
        p.setPen(QPen(kGrid, 0.5));
        p.drawLine(QPointF(c.plot.left(), y), QPointF(c.plot.right(), y));
        p.setPen(Qt::black);
        p.drawText(QRectF(c.plot.left() - 200, y - 7, 196, 14), Qt::AlignRight | Qt::AlignVCenter,
                   chartNumber(v, yDecimals, m_separator));
    }
    p.setPen(QPen(Qt::black, 0.8));
    p.drawLine(c.plot.bottomLeft(), c.plot.bottomRight());
    p.drawLine(c.plot.bottomLeft(), c.plot.topLeft());

    p.setFont(l.text);
    p.drawText(QRectF(c.plot.left(), c.plot.bottom() + 20, c.plot.width(), 16), Qt::AlignCenter,
               QStringLiteral("Altura del líquido (cm)"));
    p.save();
    p.translate(c.area.left() + 8, c.plot.center().y());
    p.rotate(-90);
    p.drawText(QRectF(-c.plot.height() / 2, -8, c.plot.height(), 16), Qt::AlignCenter,
               volumeAxisTitle(c.yPower));
    p.restore();
}

// The curve, from the volume routine at evenly spaced heights.
void StrappingPages::paintCurve(QPainter &p, const Chart &c) const
{
    const int samples = int(std::clamp<std::int64_t>(m_sheet.topHundredths, 1, 400));
    QPainterPath curve;
    for (int i = 0; i <= samples; ++i) {
        const std::int64_t hundredths = m_sheet.topHundredths * i / samples;
        const QPointF point = c.at(double(hundredths) / 100, double(m_sheet.litresAt(hundredths)));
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

// The half-full and full points, each labelled inside the plot, clear of the axes' labels.
void StrappingPages::paintMarks(QPainter &p, const Layout &l, const Chart &c) const
{
    const std::int64_t halfHundredths = m_sheet.topHundredths / 2;
    const long double half = m_sheet.litresAt(halfHundredths);
    const QString halfText = number(m_sheet.litresText(half));
    const core::TankRow &last = m_sheet.rows.back();
    // A tilted tank may still hold air where the dipstick's reading ends.
    const QString lastLabel = last.percent == "100.00"
                                  ? QStringLiteral("Lleno: %1 litros")
                                  : QStringLiteral("Lectura máxima: %1 litros");
    const struct
    {
        QPointF point;
        QString label;
    } marks[] = {
        {c.at(double(halfHundredths) / 100, double(half)),
         QStringLiteral("Media altura (%1 cm): %2 litros")
             .arg(number(core::hundredthsText(halfHundredths)), halfText)},
        {c.at(double(m_sheet.topHundredths) / 100, double(m_sheet.litresAt(m_sheet.topHundredths))),
         lastLabel.arg(number(last.litres))},
    };
    p.setFont(l.small);
    const QFontMetricsF metrics(l.small);
    for (const auto &mark : marks) {
        p.setPen(Qt::NoPen);
        p.setBrush(kMark);
        p.drawEllipse(mark.point, 3.2, 3.2);
        p.setPen(kMark);
        // Above and to the left of the point, where a rising curve leaves room; to its right
        // where the plot's left edge comes first.
        const double width = metrics.horizontalAdvance(mark.label) + 2;
        double left = mark.point.x() - 6 - width;
        if (left < c.plot.left() + 4) {
            left = std::min(mark.point.x() + 6, c.plot.right() - width);
        }
        // Clear of the plot's top edge: wholly above it where it would straddle it.
        double top = mark.point.y() - 18;
        if (top < c.plot.top() && top + 14 > c.plot.top()) {
            top = c.plot.top() - 15;
        }
        p.drawText(QRectF(left, top, width, 14), Qt::AlignRight | Qt::AlignBottom, mark.label);
    }
}

void StrappingPages::paintTablePage(QPainter &p, const Layout &l, int tablePage) const
{
    p.setFont(l.bold);
    p.setPen(Qt::black);
    p.drawText(QRectF(0, 0, l.page.width(), l.lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
               m_sheet.heading);
    const std::int64_t perPage = std::int64_t(l.rowsPerColumn) * l.columnsPerPage;
    const std::int64_t first = perPage * tablePage;
    for (int column = 0; column < l.columnsPerPage; ++column) {
        const std::int64_t begin = first + std::int64_t(column) * l.rowsPerColumn;
        if (begin >= std::int64_t(m_sheet.rows.size())) {
            break;
        }
        const std::int64_t end =
            std::min<std::int64_t>(begin + l.rowsPerColumn, std::int64_t(m_sheet.rows.size()));
        double x = column * (l.groupWidth + kGroupGap);
        const double lefts[3] = {x, x + l.widths[0] + kColumnGap,
                                 x + l.widths[0] + l.widths[1] + 2 * kColumnGap};
        p.setFont(l.bold);
        for (int c = 0; c < 3; ++c) {
            p.drawText(QRectF(lefts[c], l.headerTop, l.widths[c], l.lineHeight),
                       Qt::AlignRight | Qt::AlignVCenter, columnHeader(c));
        }
        p.setPen(QPen(Qt::black, 0.6));
        p.drawLine(QPointF(x, l.tableTop), QPointF(x + l.groupWidth, l.tableTop));
        p.setFont(l.text);
        for (std::int64_t r = begin; r < end; ++r) {
            const core::TankRow &row = m_sheet.rows[std::size_t(r)];
            const double y = l.tableTop + double(r - begin) * l.lineHeight;
            const QString cells[3] = {number(row.height), number(row.litres), number(row.percent)};
            for (int c = 0; c < 3; ++c) {
                p.drawText(QRectF(lefts[c], y, l.widths[c], l.lineHeight),
                           Qt::AlignRight | Qt::AlignVCenter, cells[c]);
            }
        }
    }
}

void StrappingPages::paintFooter(QPainter &p, const Layout &l, int page) const
{
    p.setFont(l.small);
    p.setPen(Qt::black);
    p.drawText(QRectF(0, l.page.height() - 14, l.page.width(), 14), Qt::AlignCenter,
               QStringLiteral("Página %1 de %2").arg(page).arg(l.pages));
}
