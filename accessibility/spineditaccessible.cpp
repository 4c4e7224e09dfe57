// SPDX-License-Identifier: GPL-3.0-or-later
#include "spineditaccessible.h"

#include "tspinedit.h"

#include <QLineEdit>

#include <algorithm>
#include <limits>

namespace {
// Equal limits mean no limit at all.
bool unlimited(const TSpinEdit *spin)
{
    return spin->MinValue() == spin->MaxValue();
}
} // namespace

SpinEditAccessible::SpinEditAccessible(TSpinEdit *spin)
    : ValueAccessible(
          spin, QAccessible::SpinBox,
          {[spin] { return spin->Value(); },
           [spin] { return unlimited(spin) ? std::numeric_limits<int>::min() : spin->MinValue(); },
           [spin] { return unlimited(spin) ? std::numeric_limits<int>::max() : spin->MaxValue(); },
           [spin] { return spin->text(); }, [spin](int v) { spin->setValue(v); },
           [spin] { return spin->Increment(); }})
{
}

TSpinEdit *SpinEditAccessible::spin() const
{
    return static_cast<TSpinEdit *>(widget());
}

QLineEdit *SpinEditAccessible::edit() const
{
    return spin()->editor();
}

void *SpinEditAccessible::interface_cast(QAccessible::InterfaceType t)
{
    if (t == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface *>(this);
    }
    if (t == QAccessible::EditableTextInterface) {
        return static_cast<QAccessibleEditableTextInterface *>(this);
    }
    return ValueAccessible::interface_cast(t);
}

QStringList SpinEditAccessible::actionNames() const
{
    return QStringList{increaseAction(), decreaseAction()} + QAccessibleWidget::actionNames();
}

QString SpinEditAccessible::localizedActionName(const QString &name) const
{
    if (name == increaseAction()) {
        return QStringLiteral("Aumentar");
    }
    if (name == decreaseAction()) {
        return QStringLiteral("Disminuir");
    }
    return QAccessibleWidget::localizedActionName(name);
}

void SpinEditAccessible::doAction(const QString &name)
{
    if (name == increaseAction()) {
        spin()->stepUp();
    } else if (name == decreaseAction()) {
        spin()->stepDown();
    } else {
        QAccessibleWidget::doAction(name);
    }
}

void SpinEditAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    if (selectionIndex == 0 && selectionCount() == 1) {
        *startOffset = edit()->selectionStart();
        *endOffset = edit()->selectionEnd();
    }
}

int SpinEditAccessible::selectionCount() const
{
    return edit()->hasSelectedText() && !spin()->selectedOnFocus() ? 1 : 0;
}

void SpinEditAccessible::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void SpinEditAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0) {
        edit()->deselect();
    }
}

void SpinEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0) {
        const int start = std::clamp(startOffset, 0, characterCount());
        edit()->setSelection(start, std::clamp(endOffset, start, characterCount()) - start);
    }
}

int SpinEditAccessible::cursorPosition() const
{
    return edit()->cursorPosition();
}

void SpinEditAccessible::setCursorPosition(int position)
{
    edit()->setCursorPosition(position);
}

QString SpinEditAccessible::text(int startOffset, int endOffset) const
{
    const QString all = edit()->text();
    const int start = std::clamp(startOffset, 0, int(all.size()));
    const int end = endOffset < 0 ? int(all.size()) : std::clamp(endOffset, start, int(all.size()));
    return all.mid(start, end - start);
}

int SpinEditAccessible::characterCount() const
{
    return int(edit()->text().size());
}

// Where the character is drawn, on the screen: measured from the caret, one letter wide.
QRect SpinEditAccessible::characterRect(int offset) const
{
    if (offset < 0 || offset >= characterCount()) {
        return {};
    }
    const QLineEdit *e = edit();
    const QFontMetrics metrics = e->fontMetrics();
    const QRect caret = e->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const int x = caret.x() - metrics.horizontalAdvance(e->text().left(e->cursorPosition())) +
                  metrics.horizontalAdvance(e->text().left(offset));
    return {e->mapToGlobal(QPoint(x, caret.y())),
            QSize(metrics.horizontalAdvance(e->text().at(offset)), caret.height())};
}

int SpinEditAccessible::offsetAtPoint(const QPoint &point) const
{
    const QPoint inside = edit()->mapFromGlobal(point);
    return edit()->rect().contains(inside) ? edit()->cursorPositionAt(inside) : -1;
}

void SpinEditAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    setSelection(0, startIndex, endIndex);
}

void SpinEditAccessible::replaceText(int startOffset, int endOffset, const QString &text)
{
    if (edit()->isReadOnly()) {
        return;
    }
    QString all = edit()->text();
    const int start = std::clamp(startOffset, 0, int(all.size()));
    const int end = std::clamp(endOffset, start, int(all.size()));
    edit()->setText(all.replace(start, end - start, text));
}
