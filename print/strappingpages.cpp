// SPDX-License-Identifier: GPL-3.0-or-later
#include "strappingpages.h"

#include "fonts.h"
#include "numbertext.h"
#include "regional.h"
#include "strappingchart.h"
#include "volume.h"

#include <QBuffer>
#include <QCoreApplication>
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

QString columnHeader(int column)
{
    const char *const headers[3] = {QT_TRANSLATE_NOOP("StrappingPages", "Altura (cm)"),
                                    QT_TRANSLATE_NOOP("StrappingPages", "Litros"), "%"};
    return QCoreApplication::translate("StrappingPages", headers[column]);
}

// A face at a size in points (the painter's units), laid out with its design metrics: hinting
// fitted to a screen's pixels would space the letters of a scaled-up page unevenly.
QFont face(Face f, int points, bool bold = false)
{
    QFont font = Fonts::font(f, points, bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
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
    : StrappingPages(*capsuleSheet(lengthM, diameterCm, stepCm, decimalSeparator), decimalSeparator)
{
}

StrappingPages::StrappingPages(StrappingSheet sheet, QString decimalSeparator)
    : m_sheet(std::move(sheet)), m_separator(std::move(decimalSeparator))
{
}

QString StrappingPages::number(const std::string &fullStop) const
{
    return Regional::written(fullStop, m_separator);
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

bool StrappingPages::paint(QPagedPaintDevice *device, const core::Progress &progress) const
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
        if (progress && !progress(t + 2, l.pages)) {
            p.end();
            return false;
        }
    }
    return p.end();
}

QByteArray StrappingPages::pdf(const QPageLayout &layout, const core::Progress &progress) const
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageLayout(layout);
        writer.setTitle(QCoreApplication::translate("StrappingPages", "Tabla de aforo"));
        writer.setCreator(QStringLiteral("Nivel depósito"));
        if (!paint(&writer, progress)) {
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
               QCoreApplication::translate("StrappingPages", "Tabla de aforo"));
    double y = 48;
    p.setFont(l.text);
    for (const QString &line : m_sheet.figures) {
        p.drawText(QRectF(0, y, width, l.lineHeight), Qt::AlignLeft | Qt::AlignVCenter, line);
        y += l.lineHeight;
    }
    y += l.lineHeight;
    const double height = std::min(width * 0.8, l.page.height() - y - kFooterHeight - 12);
    const core::RowSource source{m_sheet.topHundredths, m_sheet.capacityLitres, m_sheet.litresAt,
                                 m_sheet.litresText};
    StrappingChart chart(source, m_separator, l.text, l.small);
    chart.setMeasured(m_sheet.measured);
    chart.paint(p, QRectF(0, y, width, height));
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
    p.drawText(
        QRectF(0, l.page.height() - 14, l.page.width(), 14), Qt::AlignCenter,
        QCoreApplication::translate("StrappingPages", "Página %1 de %2").arg(page).arg(l.pages));
}
