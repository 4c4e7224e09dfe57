// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>

// The text interfaces of a control whose text has one font and one colour throughout: a single
// run of no attributes covers the whole text (an empty run makes a reader stop one character short
// of each line), and every edit is a replacement.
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
};
