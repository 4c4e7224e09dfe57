// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility.h"
#include "tspinedit.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QClipboard>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>
#include <QtTest>

// A window with the spin edit under test and a second edit box to take the focus away.
struct Fixture
{
    // Both boxes are created as children of this window, which deletes them with itself, so it
    // must stay declared ahead of the two pointers: members are initialised in the order of
    // declaration, and a child needs a parent that is already built.
    QWidget window;
    TSpinEdit *spin = new TSpinEdit(&window);
    QLineEdit *other = new QLineEdit(&window);
    int changes = 0;

    Fixture()
    {
        spin->setGeometry(10, 10, 60, 26);
        other->setGeometry(10, 50, 60, 26);
        // Written before OnChange is attached, so this first write is not counted and a test
        // starts with changes at 0.
        spin->setValue(0);
        spin->OnChange = [this](QObject *sender) {
            // On a mismatch QCOMPARE leaves this lambda at once, so a call with a wrong sender is
            // reported and not counted.
            QCOMPARE(sender, spin);
            ++changes;
        };
        window.resize(100, 100);
        window.show();
        // The result is stored because a QVERIFY here would leave just the constructor, and the
        // test body would still run.
        active = QTest::qWaitForWindowActive(&window);
        spin->setFocus();
        // With the initial 0 selected, the first typed key replaces it instead of being added
        // after it.
        spin->editor()->selectAll();
    }
    bool active = false; // checked by each test before it goes on
    // The keys go to the spin edit itself and not to the editor inside it, so the tests cover how
    // it handles them or hands them on.
    void type(const QString &text) { QTest::keyClicks(spin, text); }
    // Mouse input through the window, as the platform delivers it.
    void press(QPoint p) { QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, at(p)); }
    void release(QPoint p)
    {
        QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, at(p));
    }
    void click(QPoint p)
    {
        press(p);
        release(p);
    }
    // Button rectangles are in the spin edit's coordinates while mouse events go to the window, so
    // points are shifted here, by (10, 10) in this layout.
    QPoint at(QPoint p) const { return spin->mapTo(&window, p); }
    QPoint up() const { return spin->upButtonRect().center(); }
    QPoint down() const { return spin->downButtonRect().center(); }
    // Moves the focus to the other box; whether the spin edit lost it.
    bool leave()
    {
        other->setFocus();
        // Waits for the focus change instead of assuming it is immediate; a timeout gives false,
        // which callers turn into a failure with QVERIFY.
        return QTest::qWaitFor([this] { return !spin->editor()->hasFocus(); });
    }
};

class tst_TSpinEdit : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and each data row, so a beep count covers one
    // row.
    void init() { m_beeps = 0; }
    void initTestCase()
    {
        Accessibility::install();
        // The hook is static and shared by the spin edits, so it is set once for the whole run; it
        // counts refusals in place of a sound.
        TSpinEdit::Beep = [this] { ++m_beeps; };
    }
    void noLimitWhenMinEqualsMax();
    void focusLossLimitsATypedValue();
    void writingTheShownTextFiresNothing();
    void maxValueIsOnlyStored();
    void refusedKeysBeep_data();
    void refusedKeysBeep();
    void acceptedKeys();
    void pastedTextIsNotFiltered_data();
    void pastedTextIsNotFiltered();
    void emptiedBoxReadsMinValueAndStaysEmpty();
    void arrowKeysStep();
    void buttonStepsOnRelease();
    void buttonReleasedElsewhereDoesNotStep();
    void heldButtonRepeats();
    void focusSelectsTheWholeText();
    void stepsSaturateAtTheEndsOfTheRange();
    void looksLikeAFramedEditBox_data();
    void looksLikeAFramedEditBox();
    void accessibleSpinButton_data();
    void accessibleSpinButton();
    void menuKeyOpensTheEditMenu();

private:
    int m_beeps = 0;
};

// The limits stay as constructed. Five keys give five changes, since the first 9 replaces the
// selected 0 in a single edit, and losing the focus must neither alter the text nor fire again.
void tst_TSpinEdit::noLimitWhenMinEqualsMax()
{
    Fixture f;
    QVERIFY(f.active);
    f.type("99999");
    QCOMPARE(f.spin->Value(), 99999);
    QCOMPARE(f.changes, 5);
    QVERIFY(f.leave());
    QCOMPARE(f.spin->text(), "99999");
    QCOMPARE(f.changes, 5);
    // The smallest int is written as a difference because 2147483648 does not fit an int, so its
    // negation would not be an int literal.
    f.spin->setValue(-2147483647 - 1);
    QCOMPARE(f.spin->text(), "-2147483648");
}

// Limits apply when the focus goes, not while typing. The texts 2, 20 and 200 make three changes,
// and the write of 150 on leaving makes the fourth.
void tst_TSpinEdit::focusLossLimitsATypedValue()
{
    Fixture f;
    QVERIFY(f.active);
    f.spin->setMaxValue(150);
    f.type("200");
    QCOMPARE(f.changes, 3);
    QCOMPARE(f.spin->Value(), 200); // reading never limits
    QVERIFY(f.leave());
    QCOMPARE(f.spin->text(), "150");
    QCOMPARE(f.changes, 4);
}

void tst_TSpinEdit::writingTheShownTextFiresNothing()
{
    Fixture f;
    QVERIFY(f.active);
    f.spin->setMaxValue(150);
    f.spin->setValue(150);
    QCOMPARE(f.changes, 1);
    // The up button at the upper limit writes 150 again.
    f.click(f.up());
    QCOMPARE(f.spin->text(), "150");
    QCOMPARE(f.changes, 1);
    // setValue() limits what it is given: 500 becomes 150, which is already shown, so the count
    // stays at 1.
    f.spin->setValue(500);
    QCOMPARE(f.changes, 1);
}

// Lowering the maximum leaves a larger value on show and fires nothing; the new limit matters at
// the next write or loss of focus.
void tst_TSpinEdit::maxValueIsOnlyStored()
{
    Fixture f;
    QVERIFY(f.active);
    f.spin->setValue(300);
    f.changes = 0;
    f.spin->setMaxValue(150);
    QCOMPARE(f.spin->text(), "300");
    QCOMPARE(f.changes, 0);
    f.spin->setMaxValue(0); // 0..0 removes the limit again
    f.spin->setValue(1000);
    QCOMPARE(f.spin->Value(), 1000);
}

void tst_TSpinEdit::refusedKeysBeep_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::newRow("letter") << int(Qt::Key_A) << "a";
    QTest::newRow("blank") << int(Qt::Key_Space) << " ";
    QTest::newRow("Enter") << int(Qt::Key_Return) << "\r";
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << "\r";
    QTest::newRow("dollar sign") << int(Qt::Key_Dollar) << "$";
}

void tst_TSpinEdit::refusedKeysBeep()
{
    QFETCH(int, key);
    QFETCH(QString, text);
    Fixture f;
    QVERIFY(f.active);
    f.spin->setValue(12);
    // Moves the cursor behind the 12 and drops any selection, so a key let through by mistake
    // would show up as added text.
    f.spin->editor()->end(false);
    f.changes = 0;
    // The event is built by hand so that the row fixes both the key code and the character it
    // carries.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(f.spin, &press);
    QCOMPARE(f.spin->text(), "12");
    QCOMPARE(f.changes, 0);
    QCOMPARE(m_beeps, 1);
}

void tst_TSpinEdit::acceptedKeys()
{
    Fixture f;
    QVERIFY(f.active);
    // Signs and the full stop are accepted wherever they stand: keys are judged singly, and
    // whether the whole is a number is decided when Value() reads it.
    f.type("-1+2.");
    QCOMPARE(f.spin->text(), "-1+2.");
    QCOMPARE(m_beeps, 0);
    QCOMPARE(f.spin->Value(), 0); // not a number: reads MinValue
    // Backspace must pass the key filter as an editing key, without a beep.
    QTest::keyClick(f.spin, Qt::Key_Backspace);
    QCOMPARE(f.spin->text(), "-1+2");
    QCOMPARE(m_beeps, 0);
}

void tst_TSpinEdit::pastedTextIsNotFiltered_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<int>("value");
    // Hexadecimal 1F is 1 * 16 + 15 = 31, with either prefix. Typing the dollar sign is refused,
    // yet pasting it is not.
    QTest::newRow("dollar hexadecimal") << "$1F" << 31;
    QTest::newRow("0x hexadecimal") << "0x1F" << 31;
    QTest::newRow("letters") << "abc" << 0;
}

void tst_TSpinEdit::pastedTextIsNotFiltered()
{
    QFETCH(QString, pasted);
    QFETCH(int, value);
    Fixture f;
    QVERIFY(f.active);
    // The clipboard is shared by the whole process, so the text is set anew for each row rather
    // than taken from an earlier one.
    QGuiApplication::clipboard()->setText(pasted);
    f.spin->editor()->selectAll();
    QTest::keyClick(f.spin, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(f.spin->text(), pasted);
    QCOMPARE(f.spin->Value(), value);
    QCOMPARE(m_beeps, 0);
}

void tst_TSpinEdit::emptiedBoxReadsMinValueAndStaysEmpty()
{
    Fixture f;
    QVERIFY(f.active);
    // A range of 0 to 150 puts limiting in force, so the loss of focus below really tests that an
    // empty box is left alone and not filled with 0.
    f.spin->setMaxValue(150);
    f.spin->setValue(42);
    f.changes = 0;
    f.spin->editor()->selectAll();
    QTest::keyClick(f.spin, Qt::Key_Delete);
    QCOMPARE(f.changes, 1);
    QCOMPARE(f.spin->Value(), 0);
    QVERIFY(f.leave());
    QCOMPARE(f.spin->text(), "");
    QCOMPARE(f.changes, 1);
}

void tst_TSpinEdit::arrowKeysStep()
{
    Fixture f;
    QVERIFY(f.active);
    f.spin->setValue(5);
    QTest::keyClick(f.spin, Qt::Key_Up);
    QTest::keyClick(f.spin, Qt::Key_Up);
    QCOMPARE(f.spin->Value(), 7);
    QTest::keyClick(f.spin, Qt::Key_Down);
    QCOMPARE(f.spin->Value(), 6);
    QCOMPARE(m_beeps, 0);
}

void tst_TSpinEdit::buttonStepsOnRelease()
{
    Fixture f;
    QVERIFY(f.active);
    f.spin->setValue(5);
    // The focus is moved away first so that the check after the press proves that pressing a
    // button brings it back.
    QVERIFY(f.leave());
    f.press(f.up());
    QCOMPARE(f.spin->Value(), 5); // nothing yet: the step comes with the release
    QVERIFY(f.spin->editor()->hasFocus());
    f.release(f.up());
    QCOMPARE(f.spin->Value(), 6);
    f.click(f.down());
    f.click(f.down());
    QCOMPARE(f.spin->Value(), 4);
}

// The button pressed and the button under the release must be the same. A value still at 5 rules
// out both a step up to 6 and a step down to 4.
void tst_TSpinEdit::buttonReleasedElsewhereDoesNotStep()
{
    Fixture f;
    QVERIFY(f.active);
    f.spin->setValue(5);
    f.press(f.up());
    QTest::mouseMove(f.window.windowHandle(), f.at(f.down()));
    f.release(f.down());
    QCOMPARE(f.spin->Value(), 5);
}

void tst_TSpinEdit::heldButtonRepeats()
{
    Fixture f;
    QVERIFY(f.active);
    f.spin->setValue(0);
    f.press(f.up());
    // No release has been sent yet, so these steps can come from the repeat alone. The generous
    // limit allows for slow machines; the wait ends as soon as 3 is reached.
    QTRY_VERIFY_WITH_TIMEOUT(f.spin->Value() >= 3, 5000);
    f.release(f.up());
    // Read after the release, so that a step made by the release itself is not taken for a repeat
    // that went on.
    const int released = f.spin->Value();
    QTest::qWait(300); // the repeat must have stopped with the release
    QCOMPARE(f.spin->Value(), released);
}

void tst_TSpinEdit::focusSelectsTheWholeText()
{
    Fixture f;
    QVERIFY(f.active);
    f.spin->setValue(1234);
    QVERIFY(f.leave());
    // Clears what was selected before, so the selection found below must come from gaining the
    // focus.
    f.spin->editor()->deselect();
    f.spin->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(f.spin->editor()->hasFocus());
    QCOMPARE(f.spin->editor()->selectedText(), "1234");
}

// At either end of the int range a further step must leave the value as it is: adding 1 to
// 2147483647 would overflow a signed int.
void tst_TSpinEdit::stepsSaturateAtTheEndsOfTheRange()
{
    Fixture f;
    QVERIFY(f.active);
    f.spin->setValue(2147483647);
    f.spin->stepUp();
    QCOMPARE(f.spin->Value(), 2147483647);
    f.spin->setValue(-2147483647 - 1);
    f.spin->stepDown();
    QCOMPARE(f.spin->Value(), -2147483647 - 1);
}

void tst_TSpinEdit::looksLikeAFramedEditBox_data()
{
    QTest::addColumn<bool>("focused");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("idle") << false << true;
    QTest::newRow("focused, text selected") << true << true;
    QTest::newRow("disabled") << false << false;
}

// The box draws its frame itself and the edit box inside has none: together they must show
// exactly what one framed edit box shows, beneath the arrow buttons (hidden here) too.
void tst_TSpinEdit::looksLikeAFramedEditBox()
{
    QFETCH(bool, focused);
    QFETCH(bool, enabled);
    // A blinking cursor could be visible in one picture and hidden in the other, as the two are
    // grabbed at different moments.
    QApplication::setCursorFlashTime(0); // a steady text cursor
    QWidget window;
    auto *spin = new TSpinEdit(&window);
    spin->setGeometry(10, 10, 48, 26);
    spin->setValue(123);
    auto *framed = new QLineEdit(&window);
    framed->setGeometry(10, 50, 48, 26);
    // Keeps 15 pixels at the right free of text, so that the plain box lays out its text as the
    // spin edit does beside its buttons.
    framed->setTextMargins(0, 0, 15, 0);
    framed->setText(QStringLiteral("123"));
    spin->setEnabled(enabled);
    framed->setEnabled(enabled);
    auto *elsewhere = new QLineEdit(&window); // holds the focus when neither box should
    elsewhere->setGeometry(10, 90, 48, 26);
    elsewhere->setFocus();
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    // Without the arrow buttons: what lies beneath them must be the framed box's too.
    for (QWidget *child : spin->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child != spin->editor()) {
            child->hide();
        }
    }
    const auto look = [&](QWidget *w) { return w->grab().toImage(); };
    if (focused) {
        spin->editor()->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(spin->editor()->hasFocus());
    }
    // Grabbed before the focus moves on: one box at a time can hold it, so each picture is taken
    // while its own box does.
    const QImage composed = look(spin);
    if (focused) {
        framed->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(framed->hasFocus());
        QVERIFY(framed->hasSelectedText());
    }
    QCOMPARE(composed, look(framed));
}

void tst_TSpinEdit::accessibleSpinButton_data()
{
    QTest::addColumn<int>("minValue");
    QTest::addColumn<int>("maxValue");
    QTest::addColumn<int>("lowest");
    QTest::addColumn<int>("highest");
    // Equal limits mean no limit, and a screen reader must then be told the full int range rather
    // than 0 to 0.
    QTest::newRow("equal limits: none") << 0 << 0 << INT_MIN << INT_MAX;
    QTest::newRow("limited") << 0 << 150 << 0 << 150;
}

// A screen reader meets a spin button with its value, its text and the two steps as actions, and
// no unnamed arrow buttons.
void tst_TSpinEdit::accessibleSpinButton()
{
    QFETCH(int, minValue);
    QFETCH(int, maxValue);
    QFETCH(int, lowest);
    QFETCH(int, highest);
    Fixture w;
    QVERIFY(w.active);
    w.spin->setMinValue(minValue);
    w.spin->setMaxValue(maxValue);
    w.spin->setValue(42);
    // Qt keeps ownership of the interface, so the test does not delete it.
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w.spin);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::SpinBox);
    // One object with the focus and the text, as Qt's spin box: no edit box inside it.
    QCOMPARE(iface->childCount(), 0);
    QVERIFY(iface->state().focused);
    QAccessibleTextInterface *text = iface->textInterface();
    QVERIFY(text);
    QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("42"));
    // One run of attributes over the whole text: a reader that cuts each run short reads "4".
    int start = -1;
    int end = -1;
    text->attributes(1, &start, &end);
    QCOMPARE(start, 0);
    QCOMPARE(end, 2);
    iface->editableTextInterface()->replaceText(0, 2, QStringLiteral("17"));
    QCOMPARE(w.spin->Value(), 17);
    // Puts 42 back, which the value checks below rely on.
    iface->editableTextInterface()->replaceText(0, 2, QStringLiteral("42"));
    QAccessibleValueInterface *value = iface->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->currentValue().toInt(), 42);
    QCOMPARE(value->minimumValue().toInt(), lowest);
    QCOMPARE(value->maximumValue().toInt(), highest);
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("42"));

    QAccessibleActionInterface *actions = iface->actionInterface();
    QVERIFY(actions);
    const QString increase = QAccessibleActionInterface::increaseAction();
    const QString decrease = QAccessibleActionInterface::decreaseAction();
    QCOMPARE(actions->localizedActionName(increase), QStringLiteral("Aumentar"));
    QCOMPARE(actions->localizedActionName(decrease), QStringLiteral("Disminuir"));
    w.changes = 0;
    // From 42 the actions lead to 43, 44 and back to 43: three changes of text, hence three calls
    // of OnChange.
    actions->doAction(increase);
    actions->doAction(increase);
    actions->doAction(decrease);
    QCOMPARE(w.spin->text(), QStringLiteral("43"));
    QCOMPARE(w.changes, 3);
    value->setCurrentValue(7);
    QCOMPARE(w.spin->text(), QStringLiteral("7"));
    w.spin->setIncrement(5);
    QCOMPARE(value->minimumStepSize().toInt(), 5);
}

void tst_TSpinEdit::menuKeyOpensTheEditMenu()
{
    Fixture f;
    QVERIFY(f.active);
    QTRY_VERIFY(f.spin->hasFocus());
    // What the platform sends the focus widget for the Menu key.
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(5, 5),
                              f.spin->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(f.spin, &menuKey);
    // The menu is awaited as the application's active popup, then closed so that it does not stay
    // open beyond this test.
    QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
    QApplication::activePopupWidget()->close();
}

QTEST_MAIN(tst_TSpinEdit)
#include "tst_tspinedit.moc"
