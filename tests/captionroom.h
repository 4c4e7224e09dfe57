// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tlabel.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QSet>
#include <QStringList>
#include <QTabBar>
#include <QTabWidget>
#include <QTextLayout>
#include <QWidget>

#include <climits>

// Where a window's texts run past the room their fixed places give them. Each finding is one line
// naming the control and what it runs into, so that a window can be compared with the same window
// in Spanish, whose own overlaps (a caption's shadow under it) are the design.
namespace CaptionRoom {

namespace detail {

inline QString nameOf(const QWidget *w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                     : w->objectName();
}

// The named controls placed directly on a page or a form.
inline QList<QWidget *> placed(QWidget *parent)
{
    QList<QWidget *> out;
    for (QWidget *w : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (!w->objectName().isEmpty() && !w->isHidden()) {
            out << w;
        }
    }
    return out;
}

// Lines the text engine breaks the text into at the width, and their height.
inline QPair<int, qreal> laidOut(const QString &text, const QFont &font, qreal width)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    int lines = 0;
    qreal height = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        ++lines;
        height += line.height();
    }
    layout.endLayout();
    return {lines, height};
}

inline void labels(QWidget *parent, QStringList &findings)
{
    const QList<QWidget *> controls = placed(parent);
    for (QWidget *w : controls) {
        auto *label = qobject_cast<TLabel *>(w);
        if (label == nullptr) {
            continue;
        }
        const QRect text(label->pos(), label->AutoSize() ? label->textSize() : label->size());
        if (!label->AutoSize() || label->wordWrap()) {
            const QRect needed =
                QFontMetrics(label->font())
                    .boundingRect(QRect(0, 0, label->width(), INT_MAX),
                                  Qt::TextWordWrap | label->alignment(), label->text());
            if (needed.height() > label->height()) {
                findings << QStringLiteral("%1 needs %2 px of height, has %3")
                                .arg(nameOf(label))
                                .arg(needed.height())
                                .arg(label->height());
            }
        }
        if (!parent->rect().contains(text)) {
            findings << QStringLiteral("%1 runs out of %2").arg(nameOf(label), nameOf(parent));
        }
        for (QWidget *other : controls) {
            // A caption inside a box is in its room; one across the box's edge is not.
            if (other->inherits("TBevel") && other->geometry().contains(text)) {
                continue;
            }
            if (other != label && text.intersects(other->geometry())) {
                findings << QStringLiteral("%1 runs into %2").arg(nameOf(label), nameOf(other));
            }
        }
    }
}

inline void buttons(QWidget *parent, QStringList &findings)
{
    for (QWidget *w : placed(parent)) {
        auto *button = qobject_cast<QAbstractButton *>(w);
        if (button == nullptr) {
            continue;
        }
        QString text = button->text();
        text.remove(QLatin1Char('&'));
        const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        // The style's frame and padding: 4 pixels a side.
        if (QFontMetrics(button->font()).horizontalAdvance(text) + icon + 8 > button->width()) {
            findings << QStringLiteral("%1's text is wider than the button").arg(nameOf(button));
        }
    }
}

inline void memos(QWidget *parent, QStringList &findings)
{
    for (QWidget *w : placed(parent)) {
        auto *memo = qobject_cast<QPlainTextEdit *>(w);
        if (memo == nullptr) {
            continue;
        }
        const qreal margin = memo->document()->documentMargin();
        // The text cursor's pixel at the end of the longest line.
        const qreal width = memo->viewport()->width() - 2 * margin - 1;
        qreal height = 2 * margin;
        for (const QString &line : memo->toPlainText().split(QLatin1Char('\n'))) {
            const auto [lines, high] = laidOut(line, memo->font(), width);
            if (lines > 1) {
                findings << QStringLiteral("%1 wraps the line «%2»").arg(nameOf(memo), line);
            }
            height += high;
        }
        if (height > memo->viewport()->height()) {
            findings << QStringLiteral("%1 needs %2 px of height, has %3")
                            .arg(nameOf(memo))
                            .arg(height)
                            .arg(memo->viewport()->height());
        }
    }
}

inline void tabs(QWidget *top, QStringList &findings)
{
    for (QTabBar *bar : top->findChildren<QTabBar *>()) {
        if (bar->sizeHint().width() > bar->parentWidget()->width()) {
            findings << QStringLiteral("the tabs of %1 are wider than it")
                            .arg(nameOf(bar->parentWidget()));
        }
    }
}

} // namespace detail

// What runs past its room in a window with fixed places: on the window itself and on each of the
// given pages.
inline QStringList overruns(QWidget *window, const QList<QWidget *> &pages = {})
{
    QStringList findings;
    for (QWidget *container : QList<QWidget *>{window} + pages) {
        detail::labels(container, findings);
        detail::buttons(container, findings);
        detail::memos(container, findings);
    }
    detail::tabs(window, findings);
    findings.removeDuplicates();
    findings.sort();
    return findings;
}

} // namespace CaptionRoom
