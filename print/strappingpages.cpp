// SPDX-License-Identifier: GPL-3.0-or-later
#include "strappingpages.h"

#include "chartscale.h"
#include "fonts.h"
#include "numbertext.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>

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
    QString text = std::abs(v) < 1e15 ? QString::number(v, 'f', decimals)
                                      : QString::number(v, 'g', 6).toUpper();
    return text.replace(QLatin1Char('.'), separator);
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

StrappingPages::StrappingPages(std::int32_t lengthM, std::int32_t diameterCm, std::int32_t stepCm,
                               QString decimalSeparator)
    : m_lengthM(lengthM), m_diameterCm(diameterCm), m_stepCm(stepCm),
      m_separator(std::move(decimalSeparator)),
      m_rows(core::strappingTable(lengthM, diameterCm, stepCm))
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
    const core::StrappingRow &last = m_rows.back();
    const QString widest[3] = {QString::number(last.heightCm), number(last.litres),
                               number("100.00")};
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
    l.tablePages = int((std::int64_t(m_rows.size()) + perPage - 1) / perPage);
    l.pages = 1 + l.tablePages;
    return l;
}

void StrappingPages::paint(QPagedPaintDevice *device) const
{
    const Layout l = layOut(device);
    QPainter p(device);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(l.scale, l.scale);
    paintFirstPage(p, l);
    paintFooter(p, l, 1);
    for (int t = 0; t < l.tablePages; ++t) {
        device->newPage();
        paintTablePage(p, l, t);
        paintFooter(p, l, t + 2);
    }
}

void StrappingPages::paintFirstPage(QPainter &p, const Layout &l) const
{
    const double width = l.page.width();
    p.setFont(l.title);
    p.drawText(QRectF(0, 0, width, 36), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Tabla de aforo"));
    const QString lines[] = {
        QStringLiteral("Depósito cilíndrico horizontal con extremos semiesféricos"),
        QStringLiteral("Longitud: %1 m").arg(m_lengthM),
        QStringLiteral("Diámetro: %1 cm").arg(m_diameterCm),
        QStringLiteral("Capacidad: %1 litros").arg(number(m_rows.back().litres)),
        QStringLiteral("Alturas de %1 en %1 cm").arg(m_stepCm),
    };
    double y = 48;
    p.setFont(l.text);
    for (const QString &line : lines) {
        p.drawText(QRectF(0, y, width, l.lineHeight), Qt::AlignLeft | Qt::AlignVCenter, line);
        y += l.lineHeight;
    }
    y += l.lineHeight;
    const double height = std::min(width * 0.8, l.page.height() - y - kFooterHeight - 12);
    paintCurve(p, l, QRectF(0, y, width, height));
}

void StrappingPages::paintCurve(QPainter &p, const Layout &l, const QRectF &area) const
{
    const QRectF plot = area.adjusted(64, 20, -12, -40);
    const auto full = double(core::tankLitres(m_lengthM, m_diameterCm, m_diameterCm));
    const double xStep = ChartScale::niceStep(m_diameterCm, 10);
    const double xMax = ChartScale::ceilToStep(m_diameterCm, xStep);
    const double yStep = ChartScale::niceStep(full, 8);
    const double yMax = ChartScale::ceilToStep(full, yStep);
    const auto at = [&](double cm, double litres) {
        return QPointF(plot.left() + plot.width() * cm / xMax,
                       plot.bottom() - plot.height() * litres / yMax);
    };

    // Grid and labels.
    p.setFont(l.small);
    p.setPen(QPen(kGrid, 0.5));
    const int xDecimals = ChartScale::decimalsFor(xStep);
    const int yDecimals = ChartScale::decimalsFor(yStep);
    for (double x = 0; x <= xMax * (1 + 1e-9); x += xStep) {
        p.setPen(QPen(kGrid, 0.5));
        p.drawLine(at(x, 0), at(x, yMax));
        p.setPen(Qt::black);
        p.drawText(QRectF(at(x, 0).x() - 40, plot.bottom() + 4, 80, 14), Qt::AlignCenter,
                   chartNumber(x, xDecimals, m_separator));
    }
    for (double v = 0; v <= yMax * (1 + 1e-9); v += yStep) {
        p.setPen(QPen(kGrid, 0.5));
        p.drawLine(at(0, v), at(xMax, v));
        p.setPen(Qt::black);
        p.drawText(QRectF(area.left(), at(0, v).y() - 7, 60, 14), Qt::AlignRight | Qt::AlignVCenter,
                   chartNumber(v, yDecimals, m_separator));
    }
    p.setPen(QPen(Qt::black, 0.8));
    p.drawLine(plot.bottomLeft(), plot.bottomRight());
    p.drawLine(plot.bottomLeft(), plot.topLeft());

    // Axis titles.
    p.setFont(l.text);
    p.drawText(QRectF(plot.left(), plot.bottom() + 20, plot.width(), 16), Qt::AlignCenter,
               QStringLiteral("Altura del líquido (cm)"));
    p.save();
    p.translate(area.left() + 8, plot.center().y());
    p.rotate(-90);
    p.drawText(QRectF(-plot.height() / 2, -8, plot.height(), 16), Qt::AlignCenter,
               QStringLiteral("Volumen (litros)"));
    p.restore();

    // The curve, from the volume routine at evenly spaced heights.
    const int samples = std::clamp(m_diameterCm, 1, 400);
    QPainterPath curve;
    for (int i = 0; i <= samples; ++i) {
        const std::int64_t hundredths = std::int64_t(m_diameterCm) * 100 * i / samples;
        const QPointF point =
            at(double(hundredths) / 100,
               double(core::litresAtHundredths(m_lengthM, m_diameterCm, hundredths)));
        if (i == 0) {
            curve.moveTo(point);
        } else {
            curve.lineTo(point);
        }
    }
    p.setPen(QPen(kCurve, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawPath(curve);

    // The half-full and full points.
    const std::int64_t halfHundredths = std::int64_t(m_diameterCm) * 50;
    const long double half = core::litresAtHundredths(m_lengthM, m_diameterCm, halfHundredths);
    const QString halfText = number(core::toTheCent(core::volumeText(half, ".")));
    const struct
    {
        QPointF point;
        QString label;
    } marks[] = {
        {at(double(halfHundredths) / 100, double(half)),
         QStringLiteral("Media altura: %1 litros").arg(halfText)},
        {at(m_diameterCm, full),
         QStringLiteral("Lleno: %1 litros").arg(number(m_rows.back().litres))},
    };
    p.setFont(l.small);
    for (const auto &mark : marks) {
        p.setPen(Qt::NoPen);
        p.setBrush(kMark);
        p.drawEllipse(mark.point, 3.2, 3.2);
        p.setPen(kMark);
        // Above and to the left of the point, where a rising curve leaves room.
        p.drawText(QRectF(mark.point.x() - 246, mark.point.y() - 18, 240, 14),
                   Qt::AlignRight | Qt::AlignBottom, mark.label);
    }
}

void StrappingPages::paintTablePage(QPainter &p, const Layout &l, int tablePage) const
{
    p.setFont(l.bold);
    p.setPen(Qt::black);
    p.drawText(QRectF(0, 0, l.page.width(), l.lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Tabla de aforo: longitud %1 m, diámetro %2 cm")
                   .arg(m_lengthM)
                   .arg(m_diameterCm));
    const std::int64_t perPage = std::int64_t(l.rowsPerColumn) * l.columnsPerPage;
    const std::int64_t first = perPage * tablePage;
    for (int column = 0; column < l.columnsPerPage; ++column) {
        const std::int64_t begin = first + std::int64_t(column) * l.rowsPerColumn;
        if (begin >= std::int64_t(m_rows.size())) {
            break;
        }
        const std::int64_t end =
            std::min<std::int64_t>(begin + l.rowsPerColumn, std::int64_t(m_rows.size()));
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
            const core::StrappingRow &row = m_rows[std::size_t(r)];
            const double y = l.tableTop + double(r - begin) * l.lineHeight;
            const QString cells[3] = {QString::number(row.heightCm), number(row.litres),
                                      number(row.percent)};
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
