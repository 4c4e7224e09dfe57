// SPDX-License-Identifier: GPL-3.0-or-later
#include "deposito.h"
#include "identity.h"
#include "reabout.h"
#include "regional.h"
#include "session.h"
#include "timage.h"
#include "tlabel.h"

#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>

namespace {
Services::MemoryStatus fixedStatus(std::uint64_t bytes, std::uint32_t load)
{
    return {bytes, load};
}

// The default locale is set first, so that the reload finds the new one.
void useLocale(const QLocale &locale)
{
    QLocale::setDefault(locale);
    Regional::reload();
}
} // namespace

// Tests the About box with its surroundings replaced: the static hooks of TAboutBox for the memory
// status, the message and the launcher take lambdas that return fixed values or record what was
// asked. The global AboutBox points to the box that exists, and is null again once that box is
// destroyed, so each test has to let go of its box before the next one starts.
class tst_AboutBox : public QObject
{
    Q_OBJECT
private slots:
    // Runs before every test and every data row, so the recorded calls and messages start empty.
    // The launcher is not reset here: a test that clicks the link must set each launcher function
    // its click can reach.
    void init()
    {
        // 268435456 bytes are 262144 KB, the figure expected by the tests that set no status of
        // their own.
        TAboutBox::ReadMemoryStatus = [] { return fixedStatus(268435456, 37); };
        m_calls.clear();
        m_messages.clear();
        TAboutBox::ShowMessage = [this](const QString &text) { m_messages << text; };
    }
    // Keeps one row's separators from reaching the next test. The tests without a locale of their
    // own expect "262,144 KB" under the C locale set here.
    void cleanup() { useLocale(QLocale::c()); }
    void windowSettings();
    void memoryFigures_data();
    void memoryFigures();
    void figuresAreThoseOfCreation();
    void browserAttempts_data();
    void browserAttempts();
    void everyClickTriesAgain();
    void clickOnTheLinkStartsTheSequence();
    void opensOnceAboutOneSecondAfterStart();
    void sessionMakesTheBoxWhenFirstAskedFor();
    void closingOnlyHides_data();
    void closingOnlyHides();

private:
    QStringList m_calls;
    QStringList m_messages;
};

void tst_AboutBox::windowSettings()
{
    TAboutBox box;
    // Construction alone registers the box in the global pointer.
    QCOMPARE(AboutBox, &box);
    QCOMPARE(box.windowTitle(), "Información");
    QCOMPARE(box.size(), QSize(390, 258));
    QCOMPARE(box.OKButton->text(), "OK");
    QVERIFY(box.OKButton->isDefault());
    QCOMPARE(box.OKButton->geometry(), QRect(157, 216, 108, 33));
    QCOMPARE(box.ProgramIcon->geometry(), QRect(16, 12, 64, 64));
    QCOMPARE(box.Label3->Caption(), "Memoria física disponible:");
    QCOMPARE(box.Label4->Caption(), "Memoria usada:");
    QCOMPARE(box.PhysMem->pos(), QPoint(259, 153));
    QCOMPARE(box.FreeRes->pos(), QPoint(260, 175));
    QCOMPARE(box.Label1->width(), 209);
    QVERIFY(box.Label1->height() > QFontMetrics(box.Label1->font()).height()); // two lines
    QCOMPARE(box.Label1->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    QCOMPARE(box.Label5->geometry(), QRect(96, 96, 243, 41));
    QCOMPARE(box.Label5->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QVERIFY(box.Label6->font().underline());
    QCOMPARE(box.Label6->cursor().shape(), Qt::WhatsThisCursor);
    QVERIFY(box.Label6->Caption().contains(Identity::webHost));
    QVERIFY(!box.isVisible());
    // With this attribute set, closing the box could end the application when no other such window
    // is visible.
    QVERIFY(!box.testAttribute(Qt::WA_QuitOnClose));
}

// The size is bytes / 1024 rounded to the nearest KB and grouped as the locale does it; the load
// is shown as it is given.
void tst_AboutBox::memoryFigures_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<qulonglong>("bytes");
    QTest::addColumn<uint>("load");
    QTest::addColumn<QString>("physMem");
    QTest::addColumn<QString>("freeRes");
    const QLocale stop(QLocale::German, QLocale::Germany);
    const QLocale comma(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("256 MiB, full stop") << stop << 268435456ULL << 37U << "262.144 KB"
                                        << "37 %";
    QTest::newRow("256 MiB, comma") << comma << 268435456ULL << 0U << "262,144 KB"
                                    << "0 %";
    // 262144 * 1024 + 512 bytes are exactly 262144.5 KB, which goes up to 262145. The next row has
    // one byte less and stays at 262144.
    QTest::newRow("half a kilobyte over rounds up") << comma << 268435968ULL << 100U << "262,145 KB"
                                                    << "100 %";
    QTest::newRow("just under half rounds down") << comma << 268435967ULL << 5U << "262,144 KB"
                                                 << "5 %";
    // 4294967295 / 1024 is just under 4194304 and rounds up to it.
    QTest::newRow("largest 32-bit count") << comma << 4294967295ULL << 5U << "4,194,304 KB"
                                          << "5 %";
    // This is six times 4 GiB, so a count cut to 32 bits would come out as 0 KB.
    QTest::newRow("24 GiB, counted in 64 bits") << comma << 25769803776ULL << 5U << "25,165,824 KB"
                                                << "5 %";
}

void tst_AboutBox::memoryFigures()
{
    QFETCH(QLocale, locale);
    QFETCH(qulonglong, bytes);
    QFETCH(uint, load);
    QFETCH(QString, physMem);
    QFETCH(QString, freeRes);
    useLocale(locale);
    // Replaces the status set by init, and must do so before the box is built, because the
    // constructor reads it.
    TAboutBox::ReadMemoryStatus = [=] { return fixedStatus(bytes, load); };
    TAboutBox box;
    QCOMPARE(box.PhysMem->Caption(), physMem);
    QCOMPARE(box.FreeRes->Caption(), freeRes);
    QCOMPARE(box.PhysMem->x(), 259); // grows to the right
    // The label is exactly as large as its text, so a longer figure moves only its right edge.
    QCOMPARE(box.PhysMem->size(), box.PhysMem->textSize());
}

void tst_AboutBox::figuresAreThoseOfCreation()
{
    TAboutBox box;
    // Changed only after the box is built. If showing it read the status again, the labels would
    // give 1,048,576 KB and 99 %.
    TAboutBox::ReadMemoryStatus = [] { return fixedStatus(1024ULL * 1024 * 1024, 99); };
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QCOMPARE(box.PhysMem->Caption(), "262,144 KB");
    QCOMPARE(box.FreeRes->Caption(), "37 %");
}

void tst_AboutBox::browserAttempts_data()
{
    QTest::addColumn<QList<int>>("results"); // of the three attempts, in order
    QTest::addColumn<int>("attempts");
    QTest::addColumn<bool>("message");
    // A result above 32 means started and ends the sequence; 32 or less leads to the next attempt.
    // With 31, 33, 0 the second attempt succeeds and the 0 is never used. The message comes only
    // after all three have failed.
    QTest::newRow("the desktop opens the address") << QList<int>{33, 33, 33} << 1 << false;
    QTest::newRow("only the second browser starts") << QList<int>{0, 2, 42} << 3 << false;
    QTest::newRow("the first browser starts") << QList<int>{31, 33, 0} << 2 << false;
    QTest::newRow("32 is a failure every time") << QList<int>{32, 32, 32} << 3 << true;
    QTest::newRow("nothing starts") << QList<int>{0, 0, 0} << 3 << true;
}

void tst_AboutBox::browserAttempts()
{
    QFETCH(QList<int>, results);
    QFETCH(int, attempts);
    QFETCH(bool, message);
    TAboutBox box;
    TAboutBox::Launcher.openDocument = [&](const QString &document) {
        m_calls << "open " + document;
        return results[0];
    };
    TAboutBox::Launcher.startProgram = [&](const QString &program, const QString &argument) {
        m_calls << program + " " + argument;
        // The call is recorded first, so the size less one is the index of this attempt: the first
        // browser is the second call and takes results[1].
        return results[m_calls.size() - 1];
    };
    box.Label6Click(box.Label6);
    QCOMPARE(m_calls.size(), attempts);
    const QStringList all = {"open " + Identity::webAddress,
                             Services::firstBrowser() + " " + Identity::webAddress,
                             Services::secondBrowser() + " " + Identity::webAddress};
    // The calls must be the first entries of the full sequence, in order and with none after a
    // success.
    QCOMPARE(m_calls, all.mid(0, attempts));
    QCOMPARE(m_messages,
             message ? QStringList{"Lo siento, no se encontró tu navegador"} : QStringList{});
}

void tst_AboutBox::everyClickTriesAgain()
{
    TAboutBox box;
    // The comma operator records the call and then returns 0, a failure, so each click goes
    // through all three attempts.
    TAboutBox::Launcher.openDocument = [&](const QString &) { return m_calls << "open", 0; };
    TAboutBox::Launcher.startProgram = [&](const QString &, const QString &) {
        return m_calls << "start", 0;
    };
    box.Label6Click(box.Label6);
    box.Label6Click(box.Label6);
    // Two clicks of three attempts each, with one message a click: an earlier failure is not
    // remembered.
    QCOMPARE(m_calls.size(), 6);
    QCOMPARE(m_messages.size(), 2);
}

void tst_AboutBox::clickOnTheLinkStartsTheSequence()
{
    TAboutBox box;
    // 33 counts as started, so the sequence ends here and no startProgram is needed. The real
    // mouse click below also checks that the label is connected, which calling Label6Click
    // directly does not.
    TAboutBox::Launcher.openDocument = [&](const QString &d) { return m_calls << d, 33; };
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QTest::mouseClick(box.Label6, Qt::LeftButton);
    QCOMPARE(m_calls, QStringList{Identity::webAddress});
}

// Nothing of the box delays the main window: it is made when the timer first asks for it, with
// the figures of that moment, and goes with the window.
void tst_AboutBox::sessionMakesTheBoxWhenFirstAskedFor()
{
    // Holds only if the boxes of earlier tests are gone and have cleared the pointer.
    QVERIFY(AboutBox == nullptr);
    {
        Session session;
        session.show();
        QVERIFY(QTest::qWaitForWindowExposed(&session.form()));
        QVERIFY(AboutBox == nullptr);
        QTRY_VERIFY_WITH_TIMEOUT(AboutBox != nullptr, 5000);
        QVERIFY(AboutBox->isVisible());
        QCOMPARE(AboutBox->PhysMem->Caption(), "262,144 KB");
        // Kept to tell showing the same box again from building a second one.
        const TAboutBox *made = AboutBox;
        AboutBox->close();
        session.form().Button1Click(nullptr);
        QCOMPARE(AboutBox, made); // shown again, not made again
        QVERIFY(AboutBox->isVisible());
    }
    // The session's scope has ended and has taken the box with it.
    QVERIFY(AboutBox == nullptr);
}

void tst_AboutBox::opensOnceAboutOneSecondAfterStart()
{
    QElapsedTimer clock;
    // Started before the form is built, so the time measured includes the construction and cannot
    // fall short of the timer's own wait. The limit of 900 leaves room for a timer that fires
    // slightly early; a slow machine only lengthens the time.
    clock.start();
    TForm1 form;
    // There is no Session here, so the test makes the box itself before the timer fires.
    TAboutBox box;
    form.show();
    QVERIFY(!box.isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(box.isVisible(), 5000);
    const qint64 elapsed = clock.elapsed();
    QVERIFY2(elapsed >= 900, qPrintable(QString::number(elapsed)));
    QVERIFY(!form.Timer1->isActive()); // it never ticks again
    // Focus can arrive a little after the box becomes visible, so it is polled for.
    QTRY_COMPARE(QApplication::focusWidget(), box.OKButton);
    const QPoint centre = box.screen()->availableGeometry().center();
    // Centres are whole pixels, so halving an odd difference in size can put them one apart.
    QVERIFY(qAbs(box.frameGeometry().center().x() - centre.x()) <= 1);
    QVERIFY(qAbs(box.frameGeometry().center().y() - centre.y()) <= 1);
    QTest::mouseClick(box.OKButton, Qt::LeftButton);
    QVERIFY(!box.isVisible());
    QTest::qWait(1300); // more than another interval: the box does not come back
    QVERIFY(!box.isVisible());
}

void tst_AboutBox::closingOnlyHides_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("OK") << "ok";
    QTest::newRow("Esc") << "esc";
    QTest::newRow("Enter") << "enter";
    QTest::newRow("close box") << "close";
}

void tst_AboutBox::closingOnlyHides()
{
    QFETCH(QString, how);
    // QPointer turns null when its object is deleted, so the check after closing tells a hidden
    // box from a destroyed one.
    QPointer<TAboutBox> box = new TAboutBox;
    box->show();
    QVERIFY(QTest::qWaitForWindowActive(box));
    if (how == "ok") {
        QTest::mouseClick(box->OKButton, Qt::LeftButton);
    } else if (how == "esc") {
        QTest::keyClick(box, Qt::Key_Escape);
    } else if (how == "enter") {
        QTest::keyClick(box->OKButton, Qt::Key_Return);
    } else {
        // Any name other than the three above ends here, so a new data row needs its own branch.
        box->close();
    }
    QVERIFY(box);
    QVERIFY(!box->isVisible());
    delete box;
}

QTEST_MAIN(tst_AboutBox)
#include "tst_reabout.moc"
