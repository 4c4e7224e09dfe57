// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "strapping.h"

#include <QString>

#include <cstdint>
#include <vector>

class QPagedPaintDevice;
class QRectF;
class QPainter;

// The printable strapping table of a tank: a first page with the tank's figures and the curve of
// litres against height, then the table in as many columns and pages as it needs. One painter
// path for a PDF file, a printer and the print preview.
class StrappingPages
{
public:
    // A tank of a length and a diameter above zero, the table in steps of `stepCm`; numbers are
    // written with `decimalSeparator`.
    StrappingPages(std::int32_t lengthM, std::int32_t diameterCm, std::int32_t stepCm,
                   QString decimalSeparator);

    // Paints every page on the device, which must be set to its page size already.
    void paint(QPagedPaintDevice *device) const;

private:
    struct Layout;
    Layout layOut(QPagedPaintDevice *device) const;
    void paintFirstPage(QPainter &p, const Layout &l) const;
    void paintCurve(QPainter &p, const Layout &l, const QRectF &area) const;
    void paintTablePage(QPainter &p, const Layout &l, int tablePage) const;
    void paintFooter(QPainter &p, const Layout &l, int page) const;
    QString number(const std::string &fullStop) const;

    std::int32_t m_lengthM;
    std::int32_t m_diameterCm;
    std::int32_t m_stepCm;
    QString m_separator;
    std::vector<core::StrappingRow> m_rows;
};
