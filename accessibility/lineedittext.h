// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "plaintextaccessible.h"

class QLineEdit;

// The text interfaces of an edit box, read and edited there: its selection, caret, characters and
// their places on the screen.
class LineEditText : public PlainTextAccessible
{
public:
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;

    void replaceText(int startOffset, int endOffset, const QString &text) override;

protected:
    virtual QLineEdit *textBox() const = 0;
    // Whether the selection there is one a reader should not be told of.
    virtual bool selectionHidden() const { return false; }
};
