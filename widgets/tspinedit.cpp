// SPDX-License-Identifier: GPL-3.0-or-later
#include "tspinedit.h"

#include "regional.h"
#include "wholenumber.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScopedValueRollback>
#include <QStyleOption>
#include <QTimer>

#include <algorithm>
#include <limits>

std::function<void()> TSpinEdit::Beep = [] { QApplication::beep(); };

namespace {
constexpr int kButtonWidth = 15;
// How far the style draws its frame inside the frame's width: a shadow, the focus's rounded
// corners.
constexpr int kFrameOverhang = 2;
constexpr int kFirstRepeatMs = 400;
constexpr int kRepeatMs = 100;
} // namespace

// The two arrow buttons, drawn and pressed as one widget over the edit box's right edge.
class TSpinEdit::Buttons : public QWidget
{
public:
    explicit Buttons(TSpinEdit *owner) : QWidget(owner), m_owner(owner)
    {
        setCursor(Qt::ArrowCursor);
        setMouseTracking(true);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        const int half = height() / 2;
        paintHalf(p, QRect(0, 0, width(), half), Button::Up, QStyle::PE_IndicatorArrowUp);
        paintHalf(p, QRect(0, half, width(), height() - half), Button::Down,
                  QStyle::PE_IndicatorArrowDown);
    }
    void mousePressEvent(QMouseEvent *e) override
    {
        if (e->button() != Qt::LeftButton) {
            e->ignore();
            return;
        }
        m_owner->m_mouse = mapTo(m_owner, e->position().toPoint());
        m_owner->pressButton(m_owner->buttonAt(m_owner->m_mouse));
    }
    void mouseMoveEvent(QMouseEvent *e) override
    {
        m_owner->m_mouse = mapTo(m_owner, e->position().toPoint());
        update();
    }
    void mouseReleaseEvent(QMouseEvent *e) override
    {
        if (e->button() != Qt::LeftButton) {
            e->ignore();
            return;
        }
        m_owner->releaseButton(mapTo(m_owner, e->position().toPoint()));
    }

private:
    // The half shown pressed: the one held, while the mouse is over it.
    Button pressedHalf() const
    {
        const Button held = m_owner->m_pressed;
        return held != Button::None && m_owner->buttonAt(m_owner->m_mouse) == held ? held
                                                                                   : Button::None;
    }

    void paintHalf(QPainter &p, const QRect &r, Button which, QStyle::PrimitiveElement arrow)
    {
        QStyleOptionButton opt;
        opt.initFrom(this);
        opt.rect = r;
        const bool down = pressedHalf() == which;
        opt.state |= down ? QStyle::State_Sunken : QStyle::State_Raised;
        style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &opt, &p, this);
        QStyleOption a;
        a.initFrom(this);
        a.rect = r.adjusted(3, 1, -3, -1).translated(down ? 1 : 0, down ? 1 : 0);
        style()->drawPrimitive(arrow, &a, &p, this);
    }

    TSpinEdit *m_owner;
};

TSpinEdit::TSpinEdit(QWidget *parent) : QWidget(parent)
{
    m_edit = new QLineEdit(this);
    // The frame is drawn here, around the edit box, so that a new text repaints only the text.
    m_edit->setFrame(false);
    // Its panel fills all of it with the base colour: nothing beneath is repainted with it.
    m_edit->setAttribute(Qt::WA_OpaquePaintEvent);
    // The spin edit itself holds the focus and passes the keys on, as Qt's spin box does: a screen
    // reader then meets one spin button with its value, not an edit box inside a layout.
    m_edit->setFocusProxy(this);
    m_buttons = new Buttons(this);
    m_repeat = new QTimer(this);
    m_repeat->setSingleShot(false);
    connect(m_repeat, &QTimer::timeout, this, &TSpinEdit::repeatTick);
    connect(m_edit, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_selectedOnFocus = false;
        if (QAccessible::isActive()) {
            tellTextChange(text);
            QAccessibleValueChangeEvent changed(this, Value());
            QAccessible::updateAccessibility(&changed);
        }
        m_toldText = text;
        if (OnChange) {
            OnChange(this);
        }
    });
    // The edit box's caret and selection are told as the spin edit's own, which holds the focus.
    connect(m_edit, &QLineEdit::cursorPositionChanged, this, [this](int, int now) {
        if (QAccessible::isActive() && !m_selectingOnFocus) {
            QAccessibleTextCursorEvent moved(this, now);
            QAccessible::updateAccessibility(&moved);
        }
    });
    connect(m_edit, &QLineEdit::selectionChanged, this, [this] {
        // A selection typed over is gone with its text, which is told as replaced.
        const bool typedOver = !m_edit->hasSelectedText() && m_edit->text() != m_selectedIn;
        m_selectedIn = m_edit->text();
        m_selectedOnFocus = m_selectingOnFocus;
        if (QAccessible::isActive() && !m_selectingOnFocus && !typedOver) {
            const int start = m_edit->hasSelectedText() ? m_edit->selectionStart() : -1;
            const int end = m_edit->hasSelectedText() ? m_edit->selectionEnd() : -1;
            QAccessibleTextSelectionEvent selected(this, start, end);
            QAccessible::updateAccessibility(&selected);
        }
    });
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    m_edit->setText(QStringLiteral("0"));
    resize(121, 26);
}

bool TSpinEdit::selectedOnFocus() const
{
    return m_selectedOnFocus && m_edit->hasSelectedText();
}

QString TSpinEdit::text() const
{
    return m_edit->text();
}

int TSpinEdit::Value() const
{
    return core::parseWholeNumber(m_edit->text().toStdString()).value_or(m_minValue);
}

int TSpinEdit::checkValue(int value) const
{
    if (m_minValue == m_maxValue) {
        return value;
    }
    if (value < m_minValue) {
        return m_minValue;
    }
    if (value > m_maxValue) {
        return m_maxValue;
    }
    return value;
}

void TSpinEdit::setValue(int value)
{
    const QString t = QString::number(checkValue(value));
    if (t != m_edit->text()) {
        m_edit->setText(t);
    }
}

// Steps saturate at the ends of the 32-bit range instead of wrapping around.
void TSpinEdit::stepUp()
{
    const long long v = static_cast<long long>(Value()) + m_increment;
    setValue(static_cast<int>(std::min<long long>(v, std::numeric_limits<int>::max())));
}

void TSpinEdit::stepDown()
{
    const long long v = static_cast<long long>(Value()) - m_increment;
    setValue(static_cast<int>(std::max<long long>(v, std::numeric_limits<int>::min())));
}

QRect TSpinEdit::upButtonRect() const
{
    const QRect r = m_buttons->geometry();
    return {r.x(), r.y(), r.width(), r.height() / 2};
}

QRect TSpinEdit::downButtonRect() const
{
    const QRect r = m_buttons->geometry();
    return {r.x(), r.y() + r.height() / 2, r.width(), r.height() - r.height() / 2};
}

TSpinEdit::Button TSpinEdit::buttonAt(QPoint pos) const
{
    if (upButtonRect().contains(pos)) {
        return Button::Up;
    }
    if (downButtonRect().contains(pos)) {
        return Button::Down;
    }
    return Button::None;
}

void TSpinEdit::step(Button b)
{
    if (b == Button::Up) {
        stepUp();
    } else if (b == Button::Down) {
        stepDown();
    }
}

void TSpinEdit::pressButton(Button b)
{
    if (b == Button::None) {
        return;
    }
    m_edit->setFocus(Qt::MouseFocusReason);
    m_pressed = b;
    m_repeat->start(kFirstRepeatMs);
    m_buttons->update();
}

void TSpinEdit::repeatTick()
{
    m_repeat->setInterval(kRepeatMs);
    if (buttonAt(m_mouse) == m_pressed) {
        step(m_pressed);
    }
}

void TSpinEdit::releaseButton(QPoint pos)
{
    const Button pressed = m_pressed;
    m_pressed = Button::None;
    m_repeat->stop();
    m_buttons->update();
    if (pressed != Button::None && buttonAt(pos) == pressed) {
        step(pressed);
    }
}

bool TSpinEdit::acceptsKey(const QKeyEvent *key) const
{
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        return false;
    }
    // Shortcuts (copy, paste, cut, select all) are control keys.
    if (key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) {
        return true;
    }
    const QString t = key->text();
    if (t.isEmpty() || t.at(0).category() == QChar::Other_Control) {
        return true;
    }
    return std::all_of(t.begin(), t.end(), [](QChar c) {
        return (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' ||
               Regional::decimalSeparator().contains(c);
    });
}

bool TSpinEdit::forward(QEvent *event)
{
    return static_cast<QObject *>(m_edit)->event(event);
}

bool TSpinEdit::event(QEvent *event)
{
    // The edit box takes the shortcuts it handles (copy, paste, undo) before the window's.
    if (event->type() == QEvent::ShortcutOverride && forward(event)) {
        return true;
    }
    return QWidget::event(event);
}

void TSpinEdit::keyPressEvent(QKeyEvent *key)
{
    if (key->key() == Qt::Key_Up) {
        stepUp();
    } else if (key->key() == Qt::Key_Down) {
        stepDown();
    } else if (!acceptsKey(key)) {
        if (Beep) {
            Beep();
        }
    } else {
        forward(key);
        return;
    }
    key->accept();
}

void TSpinEdit::keyReleaseEvent(QKeyEvent *key)
{
    forward(key);
}

void TSpinEdit::inputMethodEvent(QInputMethodEvent *event)
{
    forward(event);
}

QVariant TSpinEdit::inputMethodQuery(Qt::InputMethodQuery query) const
{
    // The edit box measures its rectangles from its own corner.
    const QVariant answer = m_edit->inputMethodQuery(query);
    if (answer.typeId() == QMetaType::QRect) {
        return answer.toRect().translated(m_edit->pos());
    }
    if (answer.typeId() == QMetaType::QRectF) {
        return answer.toRectF().translated(m_edit->pos());
    }
    return answer;
}

// What a new text changed of the old: the part between their common start and common end.
void TSpinEdit::tellTextChange(const QString &text)
{
    const QString &old = m_toldText;
    qsizetype start = 0;
    while (start < old.size() && start < text.size() && old.at(start) == text.at(start)) {
        ++start;
    }
    qsizetype end = 0;
    while (end < old.size() - start && end < text.size() - start &&
           old.at(old.size() - 1 - end) == text.at(text.size() - 1 - end)) {
        ++end;
    }
    QAccessibleTextUpdateEvent updated(this, int(start), old.mid(start, old.size() - start - end),
                                       text.mid(start, text.size() - start - end));
    QAccessible::updateAccessibility(&updated);
}

void TSpinEdit::contextMenuEvent(QContextMenuEvent *event)
{
    // The Menu key reaches the spin edit, which holds the focus: the edit box has the menu.
    QContextMenuEvent inside(event->reason(), m_edit->mapFrom(this, event->pos()),
                             event->globalPos(), event->modifiers());
    forward(&inside);
}

void TSpinEdit::focusInEvent(QFocusEvent *event)
{
    // A reader says the field and its value on focus; the whole text selected for typing over is
    // no news to it.
    const QScopedValueRollback quiet(m_selectingOnFocus, true);
    forward(event);
    m_edit->selectAll();
    update(); // the frame shows the focus
}

void TSpinEdit::focusOutEvent(QFocusEvent *event)
{
    forward(event);
    update();
    // Only a number is brought into range; any other text stays as typed.
    if (core::parseWholeNumber(m_edit->text().toStdString())) {
        const int v = Value();
        if (checkValue(v) != v) {
            setValue(v);
        }
    }
}

QStyleOptionFrame TSpinEdit::frameOption() const
{
    // What a framed edit box of this size would give its style.
    QStyleOptionFrame opt;
    opt.initFrom(m_edit);
    opt.rect = rect();
    opt.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, m_edit);
    opt.midLineWidth = 0;
    opt.state |= QStyle::State_Sunken;
    if (m_edit->isReadOnly()) {
        opt.state |= QStyle::State_ReadOnly;
    }
    opt.features = QStyleOptionFrame::None;
    return opt;
}

void TSpinEdit::paintEvent(QPaintEvent *event)
{
    // Inside the frame the edit box paints everything itself: a new text repaints no frame.
    if (m_edit->geometry().contains(event->region().boundingRect())) {
        return;
    }
    QPainter p(this);
    const QStyleOptionFrame opt = frameOption();
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &opt, &p, m_edit);
}

void TSpinEdit::changeEvent(QEvent *event)
{
    // The frame's look follows the window's activation as the edit box's does.
    if (event->type() == QEvent::ActivationChange) {
        update();
    }
    QWidget::changeEvent(event);
}

void TSpinEdit::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The frame's drawing reaches further in than its width (a shadow, the focus's rounded
    // corners): the edit box starts beyond it, and stops where the buttons start, so that a new
    // text repaints no button. Its text margins put the text where a framed box has it, ending a
    // button's width before the frame.
    const int fw = frameOption().lineWidth;
    const int in = fw + kFrameOverhang;
    const int buttonsLeft = width() - kButtonWidth - 2;
    m_edit->setGeometry(QRect(QPoint(in, in), QPoint(buttonsLeft - 1, height() - 1 - in)));
    m_edit->setTextMargins(-kFrameOverhang, -kFrameOverhang, in - 2 - kFrameOverhang,
                           -kFrameOverhang);
    m_buttons->setGeometry(buttonsLeft, 2, kButtonWidth, height() - 4);
}
