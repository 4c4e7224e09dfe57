// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "measurements.h"
#include "tanktable.h"

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

class QPainter;

// The curve of litres against the dipstick's reading, with its axes, grid and the half-full and
// last points labelled: the same on a printed page and in a window.
class StrappingChart
{
public:
    // Numbers are written with `separator`; labels in `text` and `small`, lines and letters in
    // `ink`, on `paper`.
    StrappingChart(core::RowSource source, QString separator, QFont text, QFont small,
                   QColor ink = Qt::black, QColor paper = Qt::white);

    // A reading marked on the curve, in hundredths of a centimetre, drawn in its own colour.
    struct Marked
    {
        std::int64_t hundredths;
        QColor colour;
    };

    // Readings taken in the tank, drawn as rings over the curve: a calibration's.
    void setMeasured(std::vector<core::Measurement> measured) { m_measured = std::move(measured); }

    // Paints the chart in `area`, in the painter's units: points on a page, pixels on a screen;
    // with a marked reading, its point, its lines to the axes and its row's height and litres.
    void paint(QPainter &p, const QRectF &area, std::optional<Marked> marked = {}) const;

    // Where a reading (in hundredths of a centimetre) and its litres stand in a chart painted in
    // `area`.
    QPointF pointAt(const QRectF &area, std::int64_t hundredths, long double litres) const;

    // The plot's own rectangle inside `area`, between the axes' labels.
    QRectF plotIn(const QRectF &area) const;

private:
    struct Frame;
    Frame frameIn(const QRectF &area) const;
    void paintAxes(QPainter &p, const Frame &f) const;
    void paintCurve(QPainter &p, const Frame &f) const;
    void paintMarks(QPainter &p, const Frame &f, const std::optional<Marked> &marked) const;
    void paintMeasured(QPainter &p, const Frame &f) const;
    void paintMarked(QPainter &p, const Frame &f, const Marked &marked, const QRectF &label) const;
    QString markedLabel(std::int64_t hundredths) const;
    void paintLabel(QPainter &p, const QRectF &place, const QString &label) const;
    QString number(const std::string &fullStop) const;

    core::RowSource m_source;
    QString m_separator;
    QFont m_text, m_small;
    QColor m_ink, m_paper;
    std::vector<core::Measurement> m_measured;
};
