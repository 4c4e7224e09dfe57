#pragma once

#include <QRgb>

// Writes the colour of each 8-bit index of a row, from a table holding every index used. Four at
// a time, so that the loads of the table overlap.
inline void lookUpRow(const uchar *from, QRgb *to, int width, const QRgb *colours)
{
    int x = 0;
    for (; x + 4 <= width; x += 4) {
        to[x] = colours[from[x]];
        to[x + 1] = colours[from[x + 1]];
        to[x + 2] = colours[from[x + 2]];
        to[x + 3] = colours[from[x + 3]];
    }
    for (; x < width; ++x) {
        to[x] = colours[from[x]];
    }
}

// The same for `height` rows, each `fromStride` and `toStride` bytes after the one before.
inline void lookUpRows(const uchar *from, qsizetype fromStride, uchar *to, qsizetype toStride,
                       int width, int height, const QRgb *colours)
{
    for (int y = 0; y < height; ++y, from += fromStride, to += toStride) {
        lookUpRow(from, reinterpret_cast<QRgb *>(to), width, colours);
    }
}
