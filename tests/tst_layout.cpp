// SPDX-License-Identifier: GPL-3.0-or-later
#include "deposito.h"
#include "drggaug.h"
#include "frames.h"
#include "tgauge.h"
#include "timage.h"
#include "tlabel.h"
#include "tspinedit.h"
#include "ttabbednotebook.h"

#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>
#include <QTimer>
#include <QtTest>

// Each test builds the whole main window and reads it from outside, through its public controls or
// by object name. Tests that send keys wait until the window is active, because keyboard focus
// depends on it; those that use the mouse or only look need no more than an exposed window, or
// none.
class tst_Layout : public QObject
{
    Q_OBJECT
private slots:
    void controls_data();
    void controls();
    void creationOrderIsStacking();
    void memoTexts();
    void stateAtStart();
    void pageSwitchKeepsEveryValue();
    void arrowKeysOnTheTabsWrap();
    void readOutsFillWithThePanesColor();
    void tabOrder_data();
    void tabOrder();
    void altSClosesTheWindow();
    void scrollsWhenSmallerThanItsContent();
};

namespace {
QWidget *find(TForm1 &w, const QString &name)
{
    // Searches the whole tree under the form, so a control on either page is found by its name
    // alone. The result is null for an unknown name: controls() checks that, while the other
    // callers use it directly and need names that exist.
    return w.findChild<QWidget *>(name);
}
} // namespace

void tst_Layout::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent"); // form, page1 or page2
    QTest::addColumn<QRect>("geometry"); // width or height 0: sized by its content
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QColor>("color");

    const QString serif = "Liberation Serif", sans = "Liberation Sans", heavy = "DejaVu Sans";
    // The colour none stays invalid, which makes controls() skip the colour check for that row.
    const QColor white(255, 255, 255), red(255, 0, 0), blue(0, 0, 255), navy(0, 0, 128),
        teal(0, 128, 128), purple(128, 0, 128), silver(192, 192, 192), none;
    // The name serves twice, as the tag of the row and as the object name to look up.
    auto row = [](const char *name, const char *parent, QRect g, const QString &family, int px,
                  bool bold, QColor color) {
        QTest::newRow(name) << name << parent << g << family << px << bold << color;
    };
    row("Label5", "form", {30, 7, 0, 0}, serif, 19, true, white);
    row("Label6", "form", {393, 4, 0, 0}, heavy, 15, true, white);
    row("Label10", "form", {395, 6, 0, 0}, heavy, 15, true, blue);
    // Label11 lies one pixel left of and above Label5 with the same font: the teal copy is the
    // heading and the white one under it the shadow. Moving one of them means moving the other
    // too.
    row("Label11", "form", {29, 6, 0, 0}, serif, 19, true, teal);
    row("Label12", "form", {30, 27, 0, 0}, serif, 19, true, white);
    row("Label13", "form", {29, 26, 0, 0}, serif, 19, true, teal);
    row("Label16", "form", {392, 32, 0, 0}, sans, 15, true, purple);
    row("TabbedNotebook1", "form", {3, 60, 638, 445}, sans, 14, true, none);
    row("LONGITUD", "page1", {499, 13, 0, 0}, serif, 16, false, red);
    row("DIAMETRO", "page1", {499, 38, 0, 0}, serif, 16, false, red);
    row("Label1", "page1", {415, 167, 0, 0}, sans, 14, true, none);
    row("Label2", "page1", {409, 100, 0, 0}, sans, 14, true, none);
    row("ALTURA", "page1", {499, 64, 0, 0}, serif, 16, false, red);
    row("Label3", "page1", {415, 230, 0, 0}, sans, 14, true, none);
    row("vol", "page1", {112, 346, 0, 0}, serif, 35, false, blue);
    row("Gauge1", "page1", {26, 32, 26, 305}, sans, 14, true, none);
    row("Image2", "page1", {6, 24, 17, 312}, sans, 14, true, none);
    row("Label7", "page1", {443, 64, 0, 0}, serif, 13, true, navy);
    row("Label8", "page1", {427, 38, 0, 0}, serif, 13, true, navy);
    row("Label9", "page1", {427, 13, 0, 0}, serif, 13, true, navy);
    // Shadow of Label15, which lies two pixels up and to the left. It comes first because the
    // creation order decides which copy is on top.
    row("Label14", "page1", {108, 18, 0, 0}, serif, 35, false, silver);
    row("Bevel1", "page1", {400, 96, 209, 249}, sans, 14, true, none);
    row("Label15", "page1", {106, 16, 0, 0}, serif, 35, false, red);
    row("SpinEdit1", "page1", {453, 123, 48, 26}, sans, 14, true, none);
    row("SpinEdit2", "page1", {453, 189, 48, 26}, sans, 14, true, none);
    row("SpinEdit3", "page1", {453, 262, 49, 26}, sans, 14, true, none);
    row("DragGauge1", "page1", {64, 307, 321, 20}, sans, 14, true, none);
    // One frame of the tank strip, 320 by 240. The player sizes itself to its frame, so this size
    // follows from the picture and the frame count.
    row("PlayFrame1", "page1", {66, 62, 320, 240}, sans, 14, true, none);
    row("Image3", "page2", {0, 0, 400, 270}, sans, 14, true, none);
    row("Image4", "page2", {400, 0, 225, 225}, sans, 14, true, none);
    // The memo starts at row 259 while Image3 reaches down to row 269, so the two overlap and the
    // memo must be the upper one.
    row("Memo1", "page2", {0, 259, 401, 142}, serif, 12, true, QColor(0, 0, 0));
    row("Memo2", "page2", {400, 227, 225, 174}, serif, 12, true, QColor(0, 0, 0));
    // Salir belongs to the form although it lies within the notebook's area, so it stays in view
    // on both pages. Its position counts from the form, not from a page.
    row("Salir", "form", {456, 440, 137, 41}, sans, 14, true, none);
    row("Button1", "form", {568, 8, 65, 33}, sans, 14, true, none);
}

void tst_Layout::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(QString, family);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    QFETCH(QColor, color);

    TForm1 w;
    QWidget *c = find(w, name);
    QVERIFY2(c, qPrintable(name));
    QWidget *expectedParent = parent == "form"    ? static_cast<QWidget *>(&w)
                              : parent == "page1" ? w.TabbedNotebook1->page(0)
                                                  : w.TabbedNotebook1->page(1);
    QCOMPARE(c->parentWidget(), expectedParent);
    // Positions are relative to the parent, so this check only means something after the parent
    // has been confirmed.
    QCOMPARE(c->pos(), geometry.topLeft());
    if (geometry.width() > 0) {
        QCOMPARE(c->size(), geometry.size());
    } else {
        // A zero width in the row marks a label that takes its size from its text, so the row
        // fixes no size that depends on font metrics.
        auto *label = qobject_cast<TLabel *>(c);
        QVERIFY(label);
        QCOMPARE(label->size(), label->textSize()); // sized to its text
    }
    // QFontInfo reports the font that is really used, while font() repeats what was asked for. A
    // missing face replaced by another would show only here.
    QCOMPARE(QFontInfo(c->font()).family(), family);
    QCOMPARE(c->font().pixelSize(), pixels);
    QCOMPARE(c->font().bold(), bold);
    if (color.isValid()) {
        // A text editor draws its text with the Text role, labels with WindowText.
        const auto role = qobject_cast<QPlainTextEdit *>(c) ? QPalette::Text : QPalette::WindowText;
        QCOMPARE(c->palette().color(role), color);
    }
}

void tst_Layout::creationOrderIsStacking()
{
    TForm1 w;
    // Later controls lie over earlier ones: the upper copies of the shadowed headings, and the
    // windowed controls over the pictures and labels of their page.
    auto above = [&](const char *upper, const char *lower) {
        // Qt keeps sibling widgets in stacking order in children(), the last one on top. Both
        // names must share a parent, as the index is taken in the upper one's list of siblings.
        const QObjectList siblings = find(w, upper)->parentWidget()->children();
        return siblings.indexOf(find(w, upper)) > siblings.indexOf(find(w, lower));
    };
    QVERIFY(above("Label11", "Label5"));
    QVERIFY(above("Label13", "Label12"));
    QVERIFY(above("Label10", "Label6"));
    QVERIFY(above("Label15", "Label14"));
    QVERIFY(above("Memo1", "Image3"));
    QVERIFY(above("Memo2", "Image4"));
    QVERIFY(above("PlayFrame1", "Label15"));
    // Without this order the notebook would cover the button, which lies inside its rectangle.
    QVERIFY(above("Salir", "TabbedNotebook1"));
}

void tst_Layout::memoTexts()
{
    TForm1 w;
    const QStringList memo1 = w.Memo1->toPlainText().split('\n');
    QCOMPARE(memo1.size(), 9);
    // The space at the end belongs to the text and is compared too.
    QCOMPARE(memo1[1], "Una vara de nivel permite la medida de la altura del ");
    QCOMPARE(memo1[7], "Las unidades para la longitud y el diámetro es el metro.");
    const QStringList memo2 = w.Memo2->toPlainText().split('\n');
    QCOMPARE(memo2.size(), 8);
    // split() keeps empty parts, so the blank line counts among the 8.
    QCOMPARE(memo2[4], "");
    QCOMPARE(memo2[7], "esférico.");
    QVERIFY(!w.Memo1->isReadOnly());
    QCOMPARE(w.Memo1->frameShape(), QFrame::NoFrame);
    QCOMPARE(w.Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(w.Memo1->palette().color(QPalette::Base), QColor(Qt::white));
}

void tst_Layout::stateAtStart()
{
    TForm1 w;
    QCOMPARE(w.TabbedNotebook1->PageIndex(), 0);
    QCOMPARE(w.TabbedNotebook1->tabBar()->tabText(0), "Nivel depósito");
    QCOMPARE(w.TabbedNotebook1->tabBar()->tabText(1), "Información");
    QCOMPARE(w.Gauge1->Progress(), 0);
    QCOMPARE(w.Gauge1->PercentDone(), 0);
    QCOMPARE(w.DragGauge1->CurValue(), 10);
    QCOMPARE(w.DragGauge1->MaxValue(), 100);
    QCOMPARE(w.DragGauge1->TextStyle(), tsNone);
    QCOMPARE(int(w.PlayFrame1->FrameActual()), 1);
    QCOMPARE(int(w.PlayFrame1->NFrames()), 7);
    QCOMPARE(w.Salir->text(), "&Salir");
    QVERIFY(!w.Salir->icon().isNull());
    // The form is never shown in this test, so isVisible() would be false for every control;
    // isHidden() tells whether the button itself was hidden.
    QVERIFY(w.Button1->isHidden());
    QCOMPARE(w.Timer1->interval(), 1000);
    QVERIFY(w.Timer1->isActive());
    QCOMPARE(w.Image4->Picture().size(), QSize(220, 224));
    QCOMPARE(w.size(), QSize(655, 515));
}

void tst_Layout::pageSwitchKeepsEveryValue()
{
    TForm1 w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Both values move away from the start state, where the gauge is at 10, so a page switch that
    // reset the controls would show in the comparison.
    w.DragGauge1->setCurValue(63);
    w.SpinEdit1->setValue(4);
    const QStringList before = {w.vol->Caption(),
                                w.ALTURA->Caption(),
                                w.SpinEdit3->text(),
                                QString::number(w.Gauge1->Progress()),
                                QString::number(w.DragGauge1->CurValue()),
                                QString::number(w.PlayFrame1->FrameActual())};
    // A real click on the tab takes the same path as the user's, rather than setting the page
    // index directly.
    QTest::mouseClick(w.TabbedNotebook1->tabBar(), Qt::LeftButton, {},
                      w.TabbedNotebook1->tabBar()->tabRect(1).center());
    QCOMPARE(w.TabbedNotebook1->PageIndex(), 1);
    // A control on the page behind counts as not visible although it was never hidden itself.
    QVERIFY(!w.SpinEdit1->isVisible());
    QVERIFY(w.Memo1->isVisible());
    QTest::mouseClick(w.TabbedNotebook1->tabBar(), Qt::LeftButton, {},
                      w.TabbedNotebook1->tabBar()->tabRect(0).center());
    const QStringList after = {w.vol->Caption(),
                               w.ALTURA->Caption(),
                               w.SpinEdit3->text(),
                               QString::number(w.Gauge1->Progress()),
                               QString::number(w.DragGauge1->CurValue()),
                               QString::number(w.PlayFrame1->FrameActual())};
    QCOMPARE(after, before);
}

void tst_Layout::arrowKeysOnTheTabsWrap()
{
    TForm1 w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QTabBar *tabs = w.TabbedNotebook1->tabBar();
    tabs->setFocus();
    // With two pages each of the four presses is told apart by the page it lands on: Left goes
    // from 0 back round to 1, Down on from 1 round to 0, Up and Right the same again.
    QTest::keyClick(tabs, Qt::Key_Left);
    QCOMPARE(w.TabbedNotebook1->PageIndex(), 1);
    QTest::keyClick(tabs, Qt::Key_Down);
    QCOMPARE(w.TabbedNotebook1->PageIndex(), 0);
    QTest::keyClick(tabs, Qt::Key_Up);
    QCOMPARE(w.TabbedNotebook1->PageIndex(), 1);
    QTest::keyClick(tabs, Qt::Key_Right);
    QCOMPARE(w.TabbedNotebook1->PageIndex(), 0);
}

// The read-outs fill themselves with the pane's colour: the window must look as it does when
// they let the pane show through, whatever they show.
void tst_Layout::readOutsFillWithThePanesColor()
{
    TForm1 w;
    w.resize(655, 515);
    auto *gauge = qobject_cast<TDragGauge *>(find(w, QStringLiteral("DragGauge1")));
    auto *diameter = qobject_cast<TSpinEdit *>(find(w, QStringLiteral("SpinEdit2")));
    const QStringList readOuts{QStringLiteral("LONGITUD"), QStringLiteral("DIAMETRO"),
                               QStringLiteral("ALTURA"), QStringLiteral("vol")};
    // The first element names std::pair so that the type of the list can be deduced. The values go
    // from short to long numbers and back, as 250 at level 0 follows 9999 at level 100, so remains
    // of a longer text would show too.
    for (const auto &[centimetres, level] : {std::pair{100, 62}, {1, 3}, {9999, 100}, {250, 0}}) {
        diameter->setValue(centimetres);
        gauge->setCurValue(level);
        // Taken while the fill is on; the second picture, without it, must match pixel for pixel.
        const QImage filled = w.grab().toImage();
        for (const QString &name : readOuts) {
            find(w, name)->setAutoFillBackground(false);
        }
        QCOMPARE(w.grab().toImage(), filled);
        for (const QString &name : readOuts) {
            // The next round needs the fill on again for its first picture.
            find(w, name)->setAutoFillBackground(true);
        }
    }
}

void tst_Layout::tabOrder_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("order");
    // The names expected after each press, starting from the tab bar. The notebook comes last
    // because the focus must return to where it began.
    QTest::newRow("page 1") << 0
                            << QStringList{"SpinEdit1", "SpinEdit2", "SpinEdit3", "Salir",
                                           "TabbedNotebook1"};
    QTest::newRow("page 2") << 1 << QStringList{"Memo1", "Memo2", "Salir", "TabbedNotebook1"};
}

void tst_Layout::tabOrder()
{
    QFETCH(int, page);
    QFETCH(QStringList, order);
    TForm1 w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.TabbedNotebook1->setPageIndex(page);
    w.TabbedNotebook1->tabBar()->setFocus();
    QTRY_VERIFY(w.TabbedNotebook1->tabBar()->hasFocus());
    QStringList visited;
    // One press for each expected name: an extra stop on the way would shift the list, and the
    // last press shows that the circle closes.
    for (int i = 0; i < order.size(); ++i) {
        // The key goes to whichever widget has the focus now, so each press continues from the
        // last stop.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *f = QApplication::focusWidget();
        // The focus rests on a control's own editor or tab bar: name the control.
        while (f && f->objectName().isEmpty()) {
            f = f->parentWidget();
        }
        // An empty name stands for lost focus or for a widget with no named parent, and fails the
        // comparison below instead of crashing.
        visited << (f ? f->objectName() : QString());
    }
    QCOMPARE(visited, order);
}

void tst_Layout::altSClosesTheWindow()
{
    TForm1 w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // The focus starts in an edit field, so the shortcut has to work while the user is typing a
    // value.
    w.SpinEdit1->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
    // The window need not be closed yet when the key event returns, so the test waits for it.
    QTRY_VERIFY(!w.isVisible());
}

void tst_Layout::scrollsWhenSmallerThanItsContent()
{
    TForm1 w;
    w.resize(300, 200);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTRY_VERIFY(w.verticalScrollBar()->isVisible());
    QVERIFY(w.horizontalScrollBar()->isVisible());
    // The content keeps its full size whatever the window's size; the scroll bars move over it
    // rather than squeezing it.
    QCOMPARE(w.clientSize(), QSize(655, 515));

    // Scrolling moves the controls, and making the window large again brings them back.
    w.verticalScrollBar()->setValue(50);
    w.horizontalScrollBar()->setValue(20);
    QCOMPARE(w.Salir->pos(), QPoint(456 - 20, 440 - 50));

    // A control the keyboard reaches beyond the part shown is scrolled into it, and back.
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // The page step of each bar is the length of the view in that direction, so this rectangle is
    // the part shown, without the bars.
    const QRect shown(0, 0, w.horizontalScrollBar()->pageStep(), w.verticalScrollBar()->pageStep());
    for (QWidget *control :
         {static_cast<QWidget *>(w.Salir), static_cast<QWidget *>(w.SpinEdit1)}) {
        // Salir lies low on the form and SpinEdit1 high on its page, so the view has to scroll
        // down for the first and back up for the second. The focus reason stands for the Tab key.
        control->setFocus(Qt::TabFocusReason);
        // mapTo carries the position through page and notebook into the form's coordinates. The
        // whole control must be inside, not just a corner.
        QTRY_VERIFY(shown.contains(QRect(control->mapTo(&w, QPoint()), control->size())));
    }
    w.resize(655, 515);
    QTRY_VERIFY(!w.verticalScrollBar()->isVisible());
    QVERIFY(!w.horizontalScrollBar()->isVisible());
    // The original position shows that the scroll offset went back to zero along with the bars.
    QCOMPARE(w.Salir->pos(), QPoint(456, 440));
}

QTEST_MAIN(tst_Layout)
#include "tst_layout.moc"
