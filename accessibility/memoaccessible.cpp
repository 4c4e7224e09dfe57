// SPDX-License-Identifier: GPL-3.0-or-later
#include "memoaccessible.h"

#include <QPlainTextEdit>

#include <algorithm>

// Presents a plain text edit as a single multi-line text without children. Queries read the
// document's plain text or a text cursor, and changes go through a cursor. Offsets serve as cursor
// positions throughout, because plain text has one character per position, with a line break
// between blocks.
MemoAccessible::MemoAccessible(QPlainTextEdit *memo)
    : QAccessibleWidget(memo, QAccessible::EditableText)
{
}

QPlainTextEdit *MemoAccessible::memo() const
{
    return static_cast<QPlainTextEdit *>(widget());
}

// Builds the whole text anew on each call, so callers that need it more than once keep it in a
// local.
QString MemoAccessible::plainText() const
{
    return memo()->toPlainText();
}

void *MemoAccessible::interface_cast(QAccessible::InterfaceType t)
{
    if (t == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface *>(this);
    }
    if (t == QAccessible::EditableTextInterface) {
        return static_cast<QAccessibleEditableTextInterface *>(this);
    }
    return QAccessibleWidget::interface_cast(t);
}

QAccessible::State MemoAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.multiLine = true;
    s.editable = !memo()->isReadOnly();
    s.readOnly = memo()->isReadOnly();
    s.selectableText = true;
    return s;
}

QString MemoAccessible::text(QAccessible::Text t) const
{
    return t == QAccessible::Value ? plainText() : QAccessibleWidget::text(t);
}

void MemoAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    // textCursor() returns a copy; its selection start is the smaller offset whichever way the
    // user selected.
    const QTextCursor c = memo()->textCursor();
    const bool any = selectionIndex == 0 && c.hasSelection();
    *startOffset = any ? c.selectionStart() : 0;
    *endOffset = any ? c.selectionEnd() : 0;
}

int MemoAccessible::selectionCount() const
{
    return memo()->textCursor().hasSelection() ? 1 : 0;
}

void MemoAccessible::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void MemoAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0) {
        QTextCursor c = memo()->textCursor();
        c.clearSelection();
        // Clearing the copy changes nothing on the screen until it is set back. The caret stays
        // where it was.
        memo()->setTextCursor(c);
    }
}

void MemoAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex != 0) {
        return;
    }
    const int last = characterCount();
    QTextCursor c = memo()->textCursor();
    // The first move sets anchor and caret, the second moves only the caret. In a text of 5
    // characters, 2 to 99 puts the anchor at 2 and the caret at 5. Clamping matters because
    // QTextCursor refuses a position out of range and stays put.
    c.setPosition(std::clamp(startOffset, 0, last));
    c.setPosition(std::clamp(endOffset, 0, last), QTextCursor::KeepAnchor);
    memo()->setTextCursor(c);
}

int MemoAccessible::cursorPosition() const
{
    return memo()->textCursor().position();
}

void MemoAccessible::setCursorPosition(int position)
{
    QTextCursor c = memo()->textCursor();
    c.setPosition(std::clamp(position, 0, characterCount()));
    memo()->setTextCursor(c);
}

QString MemoAccessible::text(int startOffset, int endOffset) const
{
    const QString all = plainText();
    const int start = std::clamp(startOffset, 0, int(all.size()));
    // A negative end reads to the end of the text, and an end before the start reads nothing.
    const int end = endOffset < 0 ? int(all.size()) : std::clamp(endOffset, start, int(all.size()));
    return all.mid(start, end - start);
}

int MemoAccessible::characterCount() const
{
    return int(plainText().size());
}

QRect MemoAccessible::characterRect(int offset) const
{
    if (offset < 0 || offset >= characterCount()) {
        return {};
    }
    // A separate cursor on the document measures the place without moving the user's caret or
    // selection.
    QTextCursor c(memo()->document());
    c.setPosition(offset);
    const QRect caret = memo()->cursorRect(c);
    const int width = memo()->fontMetrics().horizontalAdvance(plainText().at(offset));
    // cursorRect() answers in viewport coordinates, so the viewport, not the memo with its frame,
    // must do the mapping.
    return {memo()->viewport()->mapToGlobal(caret.topLeft()), QSize(width, caret.height())};
}

int MemoAccessible::offsetAtPoint(const QPoint &point) const
{
    const QPoint inside = memo()->viewport()->mapFromGlobal(point);
    // Without this test a point outside would still get the nearest position.
    if (!memo()->viewport()->rect().contains(inside)) {
        return -1;
    }
    return memo()->cursorForPosition(inside).position();
}

void MemoAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    // The range becomes the selection, replacing the user's, and its end is the caret that is
    // brought into view.
    setSelection(0, startIndex, endIndex);
    memo()->ensureCursorVisible();
}

void MemoAccessible::replaceText(int startOffset, int endOffset, const QString &text)
{
    // Edits through a document cursor bypass the read-only setting, so it is checked here.
    if (memo()->isReadOnly()) {
        return;
    }
    const int last = characterCount();
    QTextCursor c(memo()->document());
    c.setPosition(std::clamp(startOffset, 0, last));
    c.setPosition(std::clamp(endOffset, 0, last), QTextCursor::KeepAnchor);
    // Inserting replaces what the cursor has selected, or just inserts when both offsets are
    // equal. The memo's undo history takes the change like any other edit.
    c.insertText(text);
}
