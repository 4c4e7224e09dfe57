// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>

#include <utility>

// The text interfaces of a control whose text has one font and one colour throughout: a single
// run of no attributes covers the whole text (an empty run makes a reader stop one character short
// of each line), every edit is a replacement, and the characters, words, sentences and lines around
// an offset are found here (Qt's own search spun for ever when asked for the word at a text's
// end).
class PlainTextAccessible : public QAccessibleTextInterface, public QAccessibleEditableTextInterface
{
public:
    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }
    void deleteText(int startOffset, int endOffset) override
    {
        replaceText(startOffset, endOffset, QString());
    }
    void insertText(int offset, const QString &text) override { replaceText(offset, offset, text); }

    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int *startOffset,
                         int *endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int *startOffset,
                             int *endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int *startOffset,
                            int *endOffset) const override;

    // Where the unit of text around `offset` begins and ends; at the end of the text, the last
    // one.
    static std::pair<int, int> unitAround(const QString &text, int offset,
                                          QAccessible::TextBoundaryType type);
};
