// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dipstick.h"
#include "tanktable.h"

#include <QByteArray>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <vector>

class QPagedPaintDevice;
class QPainter;

// A tank's dipstick scale printed at true size on A4, in strips side by side, as many as a page
// takes: litre marks along the left edge, centimetres along the right, each strip overlapping the
// next by 1 cm with matching marks where they are cut and joined. Every page has a 10 cm bar to
// check that it was printed at 100 %; the first one describes the tank and says how to join.
class DipstickPages
{
public:
    // Where things stand on the page, in millimetres from its top left corner.
    static constexpr double kMarginLeft = 6;
    static constexpr double kColumnWidth = 48; // a strip and the room right of it for the joins
    static constexpr double kStripWidth = 36;
    static constexpr int kStripsPerPage = 4;
    static constexpr double kStripZero = 285; // the lowest reading of each strip
    static constexpr double kOverlap = 10;
    // The check bar and the notes, right of the title and the tank's description.
    static constexpr double kNotesLeft = 104;
    static constexpr double kNotesWidth = 98;
    static constexpr double kCheckBarTop = 10;
    static constexpr double kCheckBarLength = 100;

    // The marks are the step's, as core::dipstickMarks gives them; the stick reads as far and
    // writes its litres as `rows`, the tank's table, does.
    DipstickPages(const core::Tank &tank, const core::RowSource &rows, long double stepLitres,
                  std::vector<core::DipstickMark> marks, QString separator);

    int stripCount() const;
    int pageCount() const;
    // The readings, in millimetres, that each strip holds.
    double stripLength() const { return m_stripLength; }

    // Paints the pages `first` to `last` (counted from 1; 0 for the last one) on a device set to
    // A4 with its origin at the paper's corner; false when it could not be painted on or finished.
    bool paint(QPagedPaintDevice *device, int first = 1, int last = 0) const;
    // The PDF file's bytes, made whole in memory; empty when it could not be painted.
    QByteArray pdf() const;

private:
    struct Strip;
    Strip strip(int index) const;
    void paintPage(QPainter &p, int page) const;
    double paintHeading(QPainter &p, int page) const;
    void paintStrip(QPainter &p, const Strip &s) const;
    void paintLitres(QPainter &p, const Strip &s, std::vector<QRectF> &numbers) const;
    void paintCentimetres(QPainter &p, const Strip &s, std::vector<QRectF> &numbers) const;
    void paintJoins(QPainter &p, const Strip &s, const std::vector<QRectF> &numbers) const;
    void paintTop(QPainter &p, const Strip &s) const;
    double paintNotes(QPainter &p, double top) const;
    QStringList notes() const;
    QString litresText(long double litres) const;
    QString figure(long double litres) const;

    core::Tank m_tank;
    core::RowSource m_rows;
    long double m_step;
    QString m_separator;
    std::vector<core::DipstickMark> m_marks;
    double m_rangeMm;
    double m_stripLength = 0;
    // Every how many marks a long one with its number, and a middle one.
    int m_numberEvery;
    int m_middleEvery;
};
