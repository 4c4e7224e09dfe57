// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dipstick.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

class QPainter;

// A tank's dipstick scale printed at true size on A4, in strips as long as the page allows: litre
// marks along the left edge, centimetres along the right, each strip overlapping the next by 1 cm
// with matching marks where they are cut and joined, and on every page a 10 cm bar to check that
// it was printed at 100 %.
class DipstickPages
{
public:
    // Where things stand on the page, in millimetres from its top left corner.
    static constexpr double kStripLeft = 20;
    static constexpr double kStripWidth = 40;
    static constexpr double kStripZero = 282;   // the lowest reading of each strip
    static constexpr double kStripLength = 270; // the readings one strip holds
    static constexpr double kOverlap = 10;
    // The notes and the check bar, in a column right of the strip and its labels.
    static constexpr double kNotesLeft = 102;
    static constexpr double kNotesWidth = 100;
    static constexpr double kCheckBarLeft = 102;
    static constexpr double kCheckBarTop = 262;
    static constexpr double kCheckBarLength = 100;

    // The marks are the step's, as core::dipstickMarks gives them.
    DipstickPages(const core::Tank &tank, long double stepLitres,
                  std::vector<core::DipstickMark> marks, QString separator);

    int stripCount() const;
    // The PDF file's bytes, made whole in memory; empty when it could not be painted.
    QByteArray pdf() const;

private:
    void paintStrip(QPainter &p, int strip) const;
    void paintLitres(QPainter &p, double from, double to) const;
    void paintCentimetres(QPainter &p, double from, double to) const;
    void paintJoins(QPainter &p, int strip, double from, double to) const;
    void paintNotes(QPainter &p, int strip, double from, double to) const;
    void paintTop(QPainter &p, double from, double to) const;
    void paintCheckBar(QPainter &p) const;
    double pageY(double readingMm, double from) const;
    QString litresText(long double litres) const;
    QString figure(long double litres) const;

    core::Tank m_tank;
    long double m_step;
    QString m_separator;
    std::vector<core::DipstickMark> m_marks;
    double m_rangeMm;
    // Every how many marks a long one with its number, and a middle one.
    int m_numberEvery;
    int m_middleEvery;
};
