// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <functional>

class QLineEdit;
class QStyleOptionFrame;
class QTimer;

// A one-line edit box for whole numbers with an up button over a down button inside its right
// edge. The text is the truth: Value parses it on every read, and OnChange fires after every change
// of the text, whatever its cause, and never for a write that leaves the text as it was.
class TSpinEdit : public QWidget
{
    Q_OBJECT
public:
    using TNotifyEvent = std::function<void(QObject *Sender)>;

    explicit TSpinEdit(QWidget *parent = nullptr);

    // The text as a whole number; MinValue when the text is not one. Never limited.
    int Value() const;
    // Limits the value (unless MinValue equals MaxValue) and writes it as decimal text.
    void setValue(int value);

    int MinValue() const { return m_minValue; }
    void setMinValue(int v) { m_minValue = v; }
    int MaxValue() const { return m_maxValue; }
    void setMaxValue(int v) { m_maxValue = v; }
    int Increment() const { return m_increment; }
    void setIncrement(int v) { m_increment = v; }

    QString text() const;
    QLineEdit *editor() const { return m_edit; }
    // Whether the selection is the whole text selected as the focus came, for typing over: no
    // news to a screen reader, which says the field and its value instead.
    bool selectedOnFocus() const;
    QRect upButtonRect() const;
    QRect downButtonRect() const;

    // The limit test: unchanged when MinValue equals MaxValue, else brought into the range.
    int checkValue(int value) const;

    void stepUp();
    void stepDown();

    TNotifyEvent OnChange;

    // The system's standard beep for a refused key; tests may replace it.
    static std::function<void()> Beep;

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *key) override;
    void keyReleaseEvent(QKeyEvent *key) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    enum class Button { None, Up, Down };
    class Buttons;
    friend class Buttons;

    Button buttonAt(QPoint pos) const;
    void step(Button b);
    void pressButton(Button b);
    void releaseButton(QPoint pos);
    void repeatTick();
    bool acceptsKey(const QKeyEvent *key) const;
    // Hands an event to the edit box, which holds the text but not the focus.
    bool forward(QEvent *event);
    // Tells assistive technology what a new text inserted and removed, as the spin edit's own.
    void tellTextChange(const QString &text);
    QStyleOptionFrame frameOption() const;

    QLineEdit *m_edit = nullptr;
    Buttons *m_buttons = nullptr;
    QTimer *m_repeat = nullptr;
    Button m_pressed = Button::None;
    QPoint m_mouse;
    int m_minValue = 0;
    int m_maxValue = 0;
    int m_increment = 1;
    QString m_toldText;
    QString m_selectedIn; // the text when the selection last changed
    bool m_selectedOnFocus = false;
    bool m_selectingOnFocus = false;
};
