// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "plaintextaccessible.h"

#include <QAccessibleWidget>

class QPlainTextEdit;

// A memo as assistive technology sees it: one editable, multi-line text, read and changed through
// the text interfaces. Qt's own interface would list its viewport and its never shown scroll bars
// as unnamed children.
class MemoAccessible : public QAccessibleWidget, public PlainTextAccessible
{
public:
    explicit MemoAccessible(QPlainTextEdit *memo);

    void *interface_cast(QAccessible::InterfaceType t) override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }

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

private:
    QPlainTextEdit *memo() const;
    QString plainText() const;
};
