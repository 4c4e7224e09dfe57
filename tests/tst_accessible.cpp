// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility.h"
#include "announcer.h"
#include "deposito.h"
#include "drggaug.h"
#include "tbevel.h"
#include "tlabel.h"
#include "tspinedit.h"
#include "ttabbednotebook.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QtTest>

namespace {
QStringList childNames(QAccessibleInterface *iface)
{
    QStringList names;
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface *child = iface->child(i);
        names << child->text(QAccessible::Name);
        if (iface->indexOfChild(child) != i) {
            names << QStringLiteral("(index %1 of %2)").arg(iface->indexOfChild(child)).arg(i);
        }
    }
    return names;
}

QAccessibleInterface *tab(TTabbedNotebook *notebook, int index)
{
    return QAccessible::queryAccessibleInterface(notebook->tabBar())->child(index);
}
} // namespace

// The main window as assistive technology reads it, on Qt's offscreen platform.
class tst_Accessible : public QObject
{
    Q_OBJECT
private slots:
    void windowHoldsOnlyTheControlsAUserMeets();
    void tabsTellThePageShown();
    void keysTurnThePagesAndTheFocusFollows_data();
    void keysTurnThePagesAndTheFocusFollows();
    void memoIsOneText();
    void editBoxIsOneTextButAPasswordIsNot();
    void textUnitsAroundEveryOffset_data();
    void textUnitsAroundEveryOffset();
    void volumeIsSpokenOnceAfterABurst();
    void pageTurnedFromOutsideIsSpoken_data();
    void pageTurnedFromOutsideIsSpoken();
};

namespace {
// Counts the times a widget starts to show: each one a notification a screen reader speaks.
class ShowCounter : public QObject
{
public:
    explicit ShowCounter(QWidget *watched) { watched->installEventFilter(this); }
    int shown = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        shown += event->type() == QEvent::Show ? 1 : 0;
        return false;
    }
};
} // namespace

// No viewport between the frame and its controls; the hidden Button1 and the bevel are left out.
void tst_Accessible::windowHoldsOnlyTheControlsAUserMeets()
{
    TForm1 w;
    QAccessibleInterface *frame = QAccessible::queryAccessibleInterface(&w);
    QCOMPARE(frame->role(), QAccessible::Window);
    const QStringList top = childNames(frame);
    QCOMPARE(top.size(), 9);
    QCOMPARE(top.at(7), QStringLiteral("Páginas"));
    QCOMPARE(top.at(8), QStringLiteral("Salir"));
    QAccessibleInterface *notebook = frame->child(7);
    QCOMPARE(childNames(notebook), (QStringList{"Pestañas", "Nivel depósito", "Información"}));
    QCOMPARE(childNames(notebook->child(0)), (QStringList{"Nivel depósito", "Información"}));
    QAccessibleInterface *page = notebook->child(1);
    QCOMPARE(page->childCount(), 19); // its twenty controls but the bevel
    for (int i = 0; i < page->childCount(); ++i) {
        QVERIFY(!qobject_cast<TBevel *>(page->child(i)->object()));
        QCOMPARE(page->child(i)->parent()->object(), page->object());
    }
    QVERIFY(!top.contains(QStringLiteral("Button1")));
}

void tst_Accessible::tabsTellThePageShown()
{
    TForm1 w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    TTabbedNotebook *notebook = w.TabbedNotebook1;
    QVERIFY(tab(notebook, 0)->state().selected);
    QVERIFY(!tab(notebook, 1)->state().selected);
    w.SpinEdit1->setFocus();
    QTRY_VERIFY(!tab(notebook, 0)->state().focused);
    notebook->tabBar()->setFocus();
    QTRY_VERIFY(tab(notebook, 0)->state().focused);
    tab(notebook, 1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(notebook->PageIndex(), 1);
    QVERIFY(tab(notebook, 1)->state().selected);
    QVERIFY(tab(notebook, 1)->state().focused);
    QVERIFY(!tab(notebook, 0)->state().selected);
    QVERIFY(!tab(notebook, 0)->state().focused);
    QCOMPARE(tab(notebook, 1)->rect().size(), notebook->tabBar()->tabRect(1).size());
}

void tst_Accessible::keysTurnThePagesAndTheFocusFollows_data()
{
    QTest::addColumn<QKeyCombination>("key");
    QTest::addColumn<QString>("focusedFrom");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("focusedAfter");
    const QKeyCombination next = Qt::CTRL | Qt::Key_Tab;
    const QKeyCombination previous = Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab;
    const QKeyCombination pageDown = Qt::CTRL | Qt::Key_PageDown;
    const QKeyCombination pageUp = Qt::CTRL | Qt::Key_PageUp;
    QTest::newRow("Ctrl+Tab from a spin edit") << next << "SpinEdit2" << 1 << "Memo1";
    QTest::newRow("Ctrl+PgDn from a spin edit") << pageDown << "SpinEdit3" << 1 << "Memo1";
    QTest::newRow("Ctrl+Shift+Tab wraps around") << previous << "SpinEdit1" << 1 << "Memo1";
    QTest::newRow("Ctrl+PgUp wraps around") << pageUp << "SpinEdit1" << 1 << "Memo1";
    QTest::newRow("Ctrl+Tab from Salir keeps its focus") << next << "Salir" << 1 << "Salir";
    QTest::newRow("Ctrl+Tab from the tabs keeps theirs") << next << "tabs" << 1 << "tabs";
}

void tst_Accessible::keysTurnThePagesAndTheFocusFollows()
{
    QFETCH(QKeyCombination, key);
    QFETCH(QString, focusedFrom);
    QFETCH(int, page);
    QFETCH(QString, focusedAfter);
    TForm1 w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    const auto control = [&w](const QString &name) -> QWidget * {
        if (name == QLatin1String("tabs")) {
            return w.TabbedNotebook1->tabBar();
        }
        auto *found = w.findChild<QWidget *>(name);
        return found->focusProxy() != nullptr ? found->focusProxy() : found;
    };
    control(focusedFrom)->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), control(focusedFrom));
    QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
    QCOMPARE(w.TabbedNotebook1->PageIndex(), page);
    QTRY_COMPARE(QApplication::focusWidget(), control(focusedAfter));
    // Back to the first page, onto the control that had the focus there.
    if (focusedAfter == QLatin1String("Memo1")) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(w.TabbedNotebook1->PageIndex(), 0);
        QTRY_COMPARE(QApplication::focusWidget(), control(focusedFrom));
    }
}

void tst_Accessible::memoIsOneText()
{
    Accessibility::install();
    QPlainTextEdit memo;
    memo.setPlainText(QStringLiteral("Una cuba\ncilíndrica"));
    memo.resize(200, 80);
    memo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&memo));
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&memo);
    QCOMPARE(iface->role(), QAccessible::EditableText);
    QCOMPARE(iface->childCount(), 0);
    QVERIFY(iface->state().multiLine);
    QAccessibleTextInterface *text = iface->textInterface();
    QVERIFY(text);
    QCOMPARE(text->characterCount(), 19);
    QCOMPARE(text->text(4, 8), QStringLiteral("cuba"));
    QCOMPARE(text->text(9, -1), QStringLiteral("cilíndrica"));
    text->setSelection(0, 4, 8);
    int start = 0;
    int end = 0;
    text->selection(0, &start, &end);
    QCOMPARE(QPoint(start, end), QPoint(4, 8));
    QCOMPARE(text->selectionCount(), 1);
    text->removeSelection(0);
    QCOMPARE(text->selectionCount(), 0);
    const QRect c = text->characterRect(9);
    QVERIFY(!c.isEmpty());
    QCOMPARE(text->offsetAtPoint(c.center()), 9);
    QCOMPARE(text->characterRect(19), QRect());
    // One run over the whole text: a reader that cuts each run one short reads "cilíndric".
    text->attributes(12, &start, &end);
    QCOMPARE(QPoint(start, end), QPoint(0, 19));
    iface->editableTextInterface()->replaceText(4, 8, QStringLiteral("vasija"));
    QCOMPARE(memo.toPlainText(), QStringLiteral("Una vasija\ncilíndrica"));
    iface->editableTextInterface()->deleteText(0, 4);
    iface->editableTextInterface()->insertText(100, QStringLiteral("."));
    QCOMPARE(memo.toPlainText(), QStringLiteral("vasija\ncilíndrica."));
}

// A plain edit box's text is one run, so a reader reads "100" whole; a password box tells nothing.
void tst_Accessible::editBoxIsOneTextButAPasswordIsNot()
{
    Accessibility::install();
    QWidget form;
    auto *caption = new QLabel(QStringLiteral("&Diámetro (cm):"), &form);
    auto *edit = new QLineEdit(QStringLiteral("100"), &form);
    caption->setBuddy(edit);
    auto *secret = new QLineEdit(QStringLiteral("clave"), &form);
    secret->setEchoMode(QLineEdit::Password);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(edit);
    QVERIFY(iface && iface->textInterface() && iface->editableTextInterface());
    QCOMPARE(iface->role(), QAccessible::EditableText);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Diámetro (cm):"));
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("100"));
    QVERIFY(iface->state().editable);
    int start = -1;
    int end = -1;
    iface->textInterface()->attributes(1, &start, &end);
    QCOMPARE(QPoint(start, end), QPoint(0, 3));
    iface->editableTextInterface()->replaceText(1, 3, QStringLiteral("20"));
    QCOMPARE(edit->text(), QStringLiteral("120"));
    QAccessibleInterface *hidden = QAccessible::queryAccessibleInterface(secret);
    QVERIFY(hidden);
    QVERIFY(hidden->text(QAccessible::Value) != QStringLiteral("clave"));
    if (QAccessibleTextInterface *text = hidden->textInterface()) {
        QVERIFY(text->text(0, -1) != QStringLiteral("clave"));
    }
}

void tst_Accessible::textUnitsAroundEveryOffset_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("lastWord");
    QTest::newRow("edit box, one figure") << "edit"
                                          << "2"
                                          << "2";
    QTest::newRow("edit box, two words") << "edit"
                                         << "1,5 metros"
                                         << "metros";
    QTest::newRow("edit box, empty") << "edit"
                                     << ""
                                     << "";
    QTest::newRow("spin edit") << "spin"
                               << "150"
                               << "150";
    QTest::newRow("memo, two lines") << "memo"
                                     << "Una cuba\ncilíndrica."
                                     << ".";
}

// A reader asks for the character, word, sentence or line at, before and after any offset, the
// end of the text included (where Qt's own search never returned): each answer is a piece of the
// text, in order.
void tst_Accessible::textUnitsAroundEveryOffset()
{
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(QString, lastWord);
    Accessibility::install();
    QLineEdit edit(text);
    TSpinEdit spin;
    spin.editor()->setText(text);
    QPlainTextEdit memo(text);
    QWidget *control = kind == "edit"   ? static_cast<QWidget *>(&edit)
                       : kind == "spin" ? static_cast<QWidget *>(&spin)
                                        : static_cast<QWidget *>(&memo);
    QAccessibleTextInterface *t = QAccessible::queryAccessibleInterface(control)->textInterface();
    QVERIFY(t);
    const int length = int(text.size());
    QCOMPARE(t->characterCount(), length);
    const QAccessible::TextBoundaryType types[] = {
        QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::SentenceBoundary,
        QAccessible::LineBoundary, QAccessible::NoBoundary};
    for (const auto type : types) {
        for (int offset = 0; offset <= length; ++offset) {
            const QString where = QString("type %1, offset %2").arg(type).arg(offset);
            int s = -1, e = -1, bs = -1, be = -1, as = -1, ae = -1;
            const QString at = t->textAtOffset(offset, type, &s, &e);
            QVERIFY2(0 <= s && s <= e && e <= length && at == text.mid(s, e - s),
                     qPrintable(where));
            const QString before = t->textBeforeOffset(offset, type, &bs, &be);
            QVERIFY2(be <= s && before == text.mid(bs, be - bs), qPrintable(where));
            const QString after = t->textAfterOffset(offset, type, &as, &ae);
            QVERIFY2(as >= e && ae <= length && after == text.mid(as, ae - as), qPrintable(where));
        }
    }
    int s = -1, e = -1;
    QCOMPARE(t->textAtOffset(length, QAccessible::WordBoundary, &s, &e), lastWord);
    if (kind == "memo") {
        QCOMPARE(t->textAtOffset(10, QAccessible::LineBoundary, &s, &e), QString("cilíndrica."));
        QCOMPARE(t->textBeforeOffset(10, QAccessible::LineBoundary, &s, &e), QString("Una cuba\n"));
    }
}

// Three quick steps are spoken once, after they settle, as the window shows the volume; the
// fields that set it keep it in their description for where-am-I.
void tst_Accessible::volumeIsSpokenOnceAfterABurst()
{
    TForm1 w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    auto *spoken = w.findChild<Announcer *>();
    QVERIFY(spoken);
    ShowCounter count(spoken);
    for (int i = 0; i < 3; ++i) {
        w.SpinEdit1->stepUp();
        QCOMPARE(count.shown, 0);
        QVERIFY(spoken->waiting());
    }
    QTRY_COMPARE(count.shown, 1);
    QVERIFY(!spoken->waiting()); // nothing left to say
    const QString shown = w.vol->Caption();
    QVERIFY(shown.endsWith(QStringLiteral(" Litros")));
    const QString expected = QStringLiteral("Volumen: %1 litros").arg(shown.chopped(7));
    QCOMPARE(spoken->text(), expected);
    QAccessibleInterface *note = QAccessible::queryAccessibleInterface(spoken);
    QCOMPARE(note->role(), QAccessible::Notification);
    QCOMPARE(note->text(QAccessible::Name), expected);
    for (QWidget *field :
         std::initializer_list<QWidget *>{w.SpinEdit1, w.SpinEdit3, w.DragGauge1}) {
        QCOMPARE(QAccessible::queryAccessibleInterface(field)->text(QAccessible::Description),
                 expected);
    }
    // A field that takes the focus says the volume itself: the notification waiting is dropped.
    w.SpinEdit1->stepUp();
    QVERIFY(spoken->waiting());
    w.SpinEdit2->setFocus();
    QVERIFY(!spoken->waiting());
    QCOMPARE(count.shown, 1);
}

void tst_Accessible::pageTurnedFromOutsideIsSpoken_data()
{
    QTest::addColumn<bool>("fromSalir");
    QTest::newRow("from Salir: said") << true;
    QTest::newRow("from the tabs: the focus tells it") << false;
}

void tst_Accessible::pageTurnedFromOutsideIsSpoken()
{
    QFETCH(bool, fromSalir);
    TForm1 w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    auto *spoken = w.findChild<Announcer *>();
    ShowCounter count(spoken);
    QWidget *focus = fromSalir ? static_cast<QWidget *>(w.Salir) : w.TabbedNotebook1->tabBar();
    focus->setFocus();
    QTRY_VERIFY(focus->hasFocus());
    QTest::keyClick(focus, Qt::Key_Tab, Qt::ControlModifier);
    QTRY_COMPARE(w.TabbedNotebook1->PageIndex(), 1);
    // The page is said once the events of the turn (the focus moving along) have been handled.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCOMPARE(count.shown, fromSalir ? 1 : 0);
    QCOMPARE(spoken->text(), fromSalir ? QStringLiteral("Página Información") : QString());
}

QTEST_MAIN(tst_Accessible)
#include "tst_accessible.moc"
