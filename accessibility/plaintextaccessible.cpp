// SPDX-License-Identifier: GPL-3.0-or-later
#include "plaintextaccessible.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace {
// The word or sentence around a character, from one boundary to the next.
std::pair<int, int> segmentAround(const QString &text, int at, QTextBoundaryFinder::BoundaryType t)
{
    QTextBoundaryFinder finder(t, text);
    finder.setPosition(at);
    // A character that begins a unit keeps its own position; otherwise the search steps back. In
    // "ab cd" the word at 4 runs from 3 to 5, and the space at 2 is a unit of its own, 2 to 3.
    const qsizetype before = finder.isAtBoundary() ? at : finder.toPreviousBoundary();
    finder.setPosition(at);
    const qsizetype after = finder.toNextBoundary();
    // The finder gives -1 when there is no boundary; the text's own ends stand in.
    return {int(std::max<qsizetype>(before, 0)), int(after > at ? after : text.size())};
}

// The line around a character, its line break included.
std::pair<int, int> lineAround(const QString &text, int at)
{
    // Searching from the character before keeps a line break with the line it ends: in "ab\ncd",
    // offset 2 gives 0 to 3 and offset 3 gives 3 to 5. At 0 the search is skipped, since -1 would
    // mean the last character.
    const qsizetype before = at > 0 ? text.lastIndexOf(QLatin1Char('\n'), at - 1) : -1;
    const qsizetype after = text.indexOf(QLatin1Char('\n'), at);
    return {int(before + 1), int(after < 0 ? text.size() : after + 1)};
}
} // namespace

// Returns the start and exclusive end of the unit that holds the offset; offsets out of range are
// clamped.
std::pair<int, int> PlainTextAccessible::unitAround(const QString &text, int offset,
                                                    QAccessible::TextBoundaryType type)
{
    const int length = int(text.size());
    if (length == 0 || type == QAccessible::NoBoundary) {
        return {0, length};
    }
    const int at = std::clamp(offset, 0, length);
    if (type == QAccessible::CharBoundary) {
        // Characters are settled before the step back below, so the end of the text gives an empty
        // range there, not the last character.
        return at < length ? std::pair(at, at + 1) : std::pair(length, length);
    }
    // At the end, the last unit: a reader asking there wants what it has just passed.
    const int inside = std::min(at, length - 1);
    switch (type) {
    case QAccessible::WordBoundary:
        return segmentAround(text, inside, QTextBoundaryFinder::Word);
    case QAccessible::SentenceBoundary:
        return segmentAround(text, inside, QTextBoundaryFinder::Sentence);
    // Lines and paragraphs both end at line breaks; wrapping on the screen plays no part.
    default:
        return lineAround(text, inside);
    }
}

QString PlainTextAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType type,
                                          int *startOffset, int *endOffset) const
{
    const QString all = text(0, characterCount());
    std::tie(*startOffset, *endOffset) = unitAround(all, offset, type);
    return all.mid(*startOffset, *endOffset - *startOffset);
}

QString PlainTextAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType type,
                                              int *startOffset, int *endOffset) const
{
    const QString all = text(0, characterCount());
    const int start = unitAround(all, offset, type).first;
    if (start == 0 || type == QAccessible::NoBoundary) {
        *startOffset = *endOffset = 0;
        return {};
    }
    // The character just before this unit lies in the previous one. In "100" at offset 3 the
    // character unit is empty and starts at 3, so the one before is 2 to 3, "0".
    std::tie(*startOffset, *endOffset) = unitAround(all, start - 1, type);
    return all.mid(*startOffset, *endOffset - *startOffset);
}

QString PlainTextAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType type,
                                             int *startOffset, int *endOffset) const
{
    const QString all = text(0, characterCount());
    const int end = unitAround(all, offset, type).second;
    if (end >= all.size() || type == QAccessible::NoBoundary) {
        *startOffset = *endOffset = int(all.size());
        return {};
    }
    // The end is exclusive, so it is already the first offset of the next unit: from 0 in "ab cd"
    // the word ends at 2, and the next unit is the space.
    std::tie(*startOffset, *endOffset) = unitAround(all, end, type);
    return all.mid(*startOffset, *endOffset - *startOffset);
}
