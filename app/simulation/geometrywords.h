// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QString>

#include <array>

// The words drawn into the geometry diagram: its title and the two formulas that name the tank's
// length and the litres. The picture carries them in Spanish; in another language they are
// painted over in the same face, size and colour.
namespace GeometryWords {

struct Word
{
    const char *spanish;
    QFont font;
    QPoint baseline; // where the picture's text stands: its centre or its start on the baseline
    bool centred;    // about baseline.x(), or starting at it
    int room;        // the widest the word may be without touching a drawing or the edge
    QString shown() const;
};

std::array<Word, 3> words();

// The picture with the words in the program's language: the very picture when they are Spanish.
QImage translated(QImage picture);

} // namespace GeometryWords
