// SPDX-License-Identifier: GPL-3.0-or-later
#include "lineedittext.h"

#include <QLineEdit>

#include <algorithm>

// Answers text queries and edits straight from the line edit that textBox() returns, keeping no
// copy of text, caret or selection. Offsets count UTF-16 units from 0, ends are exclusive, and at
// most one selection exists, with index 0.
void LineEditText::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    if (selectionIndex == 0 && selectionCount() == 1) {
        *startOffset = textBox()->selectionStart();
        *endOffset = textBox()->selectionEnd();
    }
}

int LineEditText::selectionCount() const
{
    // A subclass that overrides selectionHidden() makes the selection vanish from selection() too,
    // since that asks this count.
    return textBox()->hasSelectedText() && !selectionHidden() ? 1 : 0;
}

void LineEditText::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void LineEditText::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0) {
        textBox()->deselect();
    }
}

void LineEditText::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0) {
        const int start = std::clamp(startOffset, 0, characterCount());
        // QLineEdit wants a length, not an end. In "100", offsets 1 to 9 become start 1, end 3,
        // length 2; an end before the start gives length 0.
        textBox()->setSelection(start, std::clamp(endOffset, start, characterCount()) - start);
    }
}

int LineEditText::cursorPosition() const
{
    return textBox()->cursorPosition();
}

void LineEditText::setCursorPosition(int position)
{
    textBox()->setCursorPosition(position);
}

QString LineEditText::text(int startOffset, int endOffset) const
{
    const QString all = textBox()->text();
    const int start = std::clamp(startOffset, 0, int(all.size()));
    // A negative end means the end of the text: in "100", offsets 1 and -1 give "00".
    const int end = endOffset < 0 ? int(all.size()) : std::clamp(endOffset, start, int(all.size()));
    return all.mid(start, end - start);
}

int LineEditText::characterCount() const
{
    return int(textBox()->text().size());
}

// Where the character is drawn, on the screen: measured from the caret, one letter wide.
QRect LineEditText::characterRect(int offset) const
{
    if (offset < 0 || offset >= characterCount()) {
        return {};
    }
    const QLineEdit *e = textBox();
    const QFontMetrics metrics = e->fontMetrics();
    const QRect caret = e->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    // Subtracting the width of the text before the caret finds where the text begins, even when
    // scrolled. With letters 8 wide, the caret at x 20 and position 2, the text begins at 4 and
    // offset 3 is at 28.
    const int x = caret.x() - metrics.horizontalAdvance(e->text().left(e->cursorPosition())) +
                  metrics.horizontalAdvance(e->text().left(offset));
    return {e->mapToGlobal(QPoint(x, caret.y())),
            QSize(metrics.horizontalAdvance(e->text().at(offset)), caret.height())};
}

int LineEditText::offsetAtPoint(const QPoint &point) const
{
    const QPoint inside = textBox()->mapFromGlobal(point);
    // The point comes in screen coordinates; outside the box the answer is -1.
    return textBox()->rect().contains(inside) ? textBox()->cursorPositionAt(inside) : -1;
}

void LineEditText::scrollToSubstring(int startIndex, int endIndex)
{
    setSelection(0, startIndex, endIndex);
}

void LineEditText::replaceText(int startOffset, int endOffset, const QString &text)
{
    // Read-only stops only the user's typing, and setText() would still work, so the test is
    // needed here.
    if (textBox()->isReadOnly()) {
        return;
    }
    QString all = textBox()->text();
    const int start = std::clamp(startOffset, 0, int(all.size()));
    const int end = std::clamp(endOffset, start, int(all.size()));
    // Replacing 1 to 2 of "100" with "5" gives "150"; equal offsets insert without removing
    // anything.
    textBox()->setText(all.replace(start, end - start, text));
}
