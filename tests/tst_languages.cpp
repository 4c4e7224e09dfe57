// SPDX-License-Identifier: GPL-3.0-or-later
#include "captionroom.h"
#include "deposito.h"
#include "geometrywords.h"
#include "languages.h"
#include "pictures.h"
#include "reabout.h"
#include "tablaaforo.h"
#include "tablefiles.h"
#include "ttabbednotebook.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>

#include <algorithm>

class tst_Languages : public QObject
{
    Q_OBJECT
public:
    static void initMain() { qputenv("XDG_CONFIG_HOME", QTemporaryDir().path().toLocal8Bit()); }

private slots:
    void chosen_data();
    void chosen();
    void cLocaleIgnoresTheLanguageList_data();
    void cLocaleIgnoresTheLanguageList();
    void captionsKeepTheirRoom_data();
    void captionsKeepTheirRoom();
    void diagramWords();
    void csvColumnsAreTheSameInEveryLanguage_data();
    void csvColumnsAreTheSameInEveryLanguage();
    void reasonsShowWhole_data();
    void reasonsShowWhole();
    void toolkitTextsTranslated_data();
    void toolkitTextsTranslated();
    void cleanup();
};

namespace {
// Puts the language's catalogues in place of whatever was installed before.
void speak(const QString &language)
{
    for (QTranslator *t : qApp->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
    QCOMPARE(Languages::install({language}), language);
}

QStringList simulationOverruns()
{
    TForm1 w;
    w.show();
    if (!QTest::qWaitForWindowExposed(&w)) {
        return {QStringLiteral("the window did not show")};
    }
    return CaptionRoom::overruns(&w, {w.TabbedNotebook1->page(0), w.TabbedNotebook1->page(1)});
}

QStringList aboutOverruns()
{
    TAboutBox box;
    box.show();
    if (!QTest::qWaitForWindowExposed(&box)) {
        return {QStringLiteral("the box did not show")};
    }
    return CaptionRoom::overruns(&box);
}

// A text of the list, where a line break is written \n and a backslash \\.
QByteArray unescaped(const QByteArray &field)
{
    QByteArray out;
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 1 < field.size()) {
            out += field[++i] == 'n' ? '\n' : field[i];
        } else {
            out += field[i];
        }
    }
    return out;
}

QStringList notIn(const QStringList &findings, const QStringList &spanish)
{
    QStringList out;
    for (const QString &f : findings) {
        if (!spanish.contains(f)) {
            out << f;
        }
    }
    return out;
}
} // namespace

void tst_Languages::cleanup()
{
    speak(QStringLiteral("es"));
}

void tst_Languages::chosen_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("language");
    QTest::newRow("Catalan") << QStringList{"ca-ES"} << "ca";
    QTest::newRow("Valencian") << QStringList{"ca-ES-valencia", "ca-ES"} << "ca";
    QTest::newRow("Galician") << QStringList{"gl-ES"} << "gl";
    QTest::newRow("Basque") << QStringList{"eu-ES"} << "eu";
    QTest::newRow("Portuguese") << QStringList{"pt-PT"} << "pt";
    QTest::newRow("Brazilian") << QStringList{"pt-BR"} << "pt";
    QTest::newRow("English") << QStringList{"en-GB"} << "en";
    QTest::newRow("Spanish") << QStringList{"es-ES"} << "es";
    QTest::newRow("Mexican Spanish") << QStringList{"es-MX", "en-US"} << "es";
    QTest::newRow("C") << QStringList{"C"} << "es";
    QTest::newRow("POSIX") << QStringList{"POSIX"} << "es";
    QTest::newRow("nothing") << QStringList{} << "es";
    QTest::newRow("Spanish before Catalan") << QStringList{"es-ES", "ca-ES"} << "es";
    QTest::newRow("German, then Basque") << QStringList{"de-DE", "eu-ES"} << "eu";
    QTest::newRow("German alone") << QStringList{"de-DE"} << "es";
    QTest::newRow("French, then C") << QStringList{"fr-FR", "C"} << "es";
    QTest::newRow("unknown, then Portuguese") << QStringList{"xx-XX", "pt-PT"} << "pt";
    // As the toolkit lists them for LANGUAGE=xx:en.
    QTest::newRow("unknown, then English") << QStringList{"xx", "C", "en", "en-US"} << "en";
}

void tst_Languages::chosen()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, language);
    QCOMPARE(Languages::chosen(uiLanguages), language);
}

void tst_Languages::cLocaleIgnoresTheLanguageList_data()
{
    QTest::addColumn<QByteArray>("all");
    QTest::addColumn<QByteArray>("messages");
    QTest::addColumn<QByteArray>("lang");
    QTest::addColumn<bool>("cLocale");
    QTest::newRow("LC_ALL=C") << QByteArray("C") << QByteArray() << QByteArray("eu_ES.UTF-8")
                              << true;
    QTest::newRow("LC_MESSAGES=POSIX")
        << QByteArray() << QByteArray("POSIX") << QByteArray("eu_ES.UTF-8") << true;
    QTest::newRow("LANG=C.UTF-8") << QByteArray() << QByteArray() << QByteArray("C.UTF-8") << true;
    QTest::newRow("nothing set") << QByteArray() << QByteArray() << QByteArray() << true;
    QTest::newRow("LC_ALL over LANG=C")
        << QByteArray("eu_ES.UTF-8") << QByteArray() << QByteArray("C") << false;
    QTest::newRow("LC_MESSAGES over LANG=C")
        << QByteArray() << QByteArray("ca_ES.UTF-8") << QByteArray("C") << false;
}

// As the C library's messages: under the C locale the program keeps its own words, whatever
// LANGUAGE lists; a script that sets LC_ALL=C reads the same output on every machine.
void tst_Languages::cLocaleIgnoresTheLanguageList()
{
    QFETCH(QByteArray, all);
    QFETCH(QByteArray, messages);
    QFETCH(QByteArray, lang);
    QFETCH(bool, cLocale);
    const QByteArray saved[] = {qgetenv("LC_ALL"), qgetenv("LC_MESSAGES"), qgetenv("LANG"),
                                qgetenv("LANGUAGE")};
    const char *const names[] = {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"};
    const QByteArray wanted[] = {all, messages, lang, "eu"};
    for (int i = 0; i < 4; ++i) {
        wanted[i].isEmpty() ? qunsetenv(names[i]) : qputenv(names[i], wanted[i]);
    }
    const bool read = Languages::isCLocale(Languages::messagesLocale());
    const QStringList languages = Languages::userLanguages();
    for (int i = 0; i < 4; ++i) {
        saved[i].isEmpty() ? qunsetenv(names[i]) : qputenv(names[i], saved[i]);
    }
    QCOMPARE(read, cLocale);
    if (cLocale) {
        QCOMPARE(Languages::chosen(languages), QStringLiteral("es"));
    }
}

void tst_Languages::captionsKeepTheirRoom_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : Languages::shipped()) {
        QTest::newRow(qPrintable(language)) << language;
    }
}

// The simulation and the About box keep their fixed places in every language: a translated
// caption may not run into a neighbour, out of its page or past its memo, unless the Spanish one
// already does (a heading's shadow lies under the heading by design).
void tst_Languages::captionsKeepTheirRoom()
{
    QFETCH(QString, language);
    speak(QStringLiteral("es"));
    const QStringList spanishSimulation = simulationOverruns();
    const QStringList spanishAbout = aboutOverruns();
    speak(language);
    {
        TForm1 w;
        QVERIFY2(w.Salir->text() != QLatin1String("&Salir"), "the catalogue was not loaded");
    }
    QCOMPARE(notIn(simulationOverruns(), spanishSimulation), QStringList());
    QCOMPARE(notIn(aboutOverruns(), spanishAbout), QStringList());
    for (const GeometryWords::Word &word : GeometryWords::words()) {
        QVERIFY2(QFontMetrics(word.font).horizontalAdvance(word.shown()) <= word.room,
                 qPrintable(word.shown()));
    }
}

// In Spanish the diagram is the picture as rendered; in another language its words change and
// nothing else does.
void tst_Languages::diagramWords()
{
    const QImage picture = Pictures::opaque(QStringLiteral("geometry"));
    QCOMPARE(GeometryWords::translated(picture), picture);
    speak(QStringLiteral("ca"));
    const QImage catalan = GeometryWords::translated(picture);
    QVERIFY(catalan != picture);
    // The circles and the formulas of the left column are untouched.
    QCOMPARE(catalan.copy(0, 25, 400, 150), picture.copy(0, 25, 400, 150));
    QCOMPARE(catalan.copy(0, 180, 200, 90), picture.copy(0, 180, 200, 90));
}

void tst_Languages::csvColumnsAreTheSameInEveryLanguage_data()
{
    captionsKeepTheirRoom_data();
}

// A CSV is read by programs: its column names and its numbers do not change with the language.
void tst_Languages::csvColumnsAreTheSameInEveryLanguage()
{
    QFETCH(QString, language);
    std::vector<core::Problem> problems;
    const auto tank = core::check({.length = core::Typed{1, 1},
                                   .diameter = core::Typed{100, 100},
                                   .step = core::Typed{50, 50}},
                                  problems);
    QVERIFY(tank);
    speak(QStringLiteral("es"));
    const QByteArray spanish = TableFiles::csv(*tank);
    speak(language);
    QCOMPARE(TableFiles::csv(*tank), spanish);
    QVERIFY(spanish.startsWith("altura_cm,litros,porcentaje\r\n"));
}

void tst_Languages::reasonsShowWhole_data()
{
    captionsKeepTheirRoom_data();
    QTest::newRow("es") << QStringLiteral("es");
}

// The table window's reasons beside its fields wrap onto as many lines as they need.
void tst_Languages::reasonsShowWhole()
{
    QFETCH(QString, language);
    speak(language);
    TablaAforo w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    FormReading::Texts t = w.texts();
    t.step = QStringLiteral("0.01");
    // Typed a key at a time: the reason grows from nothing to its whole length.
    for (const char *diameter : {"5", "50", "500", "5000"}) {
        t.diameter = QString::fromLatin1(diameter);
        w.setTexts(t);
        QTest::qWait(20);
    }
    int shown = 0;
    for (QLabel *reason : w.findChildren<QLabel *>(QStringLiteral("motivo"))) {
        if (reason->isVisible()) {
            ++shown;
            QTRY_VERIFY2(reason->height() >= reason->heightForWidth(reason->width()),
                         qPrintable(reason->text()));
        }
    }
    QVERIFY(shown >= 1);
}

void tst_Languages::toolkitTextsTranslated_data()
{
    QTest::addColumn<QString>("language");
    const QStringList languages = Languages::shipped() << QStringLiteral("es");
    for (const QString &language : languages) {
        if (language != QLatin1String("en")) {
            QTest::newRow(qPrintable(language)) << language;
        }
    }
}

// The texts the toolkit asks for in our windows (its file dialog, print preview and print dialog,
// message boxes, context menus and shortcuts, as a recording translator caught them) each have a
// translation in the language: from Debian's catalogue where it has one, else from ours.
void tst_Languages::toolkitTextsTranslated()
{
    QFETCH(QString, language);
    QFile list(QFINDTESTDATA("../translations/qt-texts-shown.txt"));
    QVERIFY(list.open(QIODevice::ReadOnly | QIODevice::Text));
    speak(language);
    const QList<QTranslator *> installed = qApp->findChildren<QTranslator *>();
    QStringList missing;
    int texts = 0;
    while (!list.atEnd()) {
        QByteArray line = list.readLine();
        if (line.endsWith('\n')) {
            line.chop(1);
        }
        if (line.isEmpty() || line.startsWith('#')) {
            continue;
        }
        QList<QByteArray> fields = line.split('\t');
        for (QByteArray &field : fields) {
            field = unescaped(field);
        }
        const QByteArray context = fields.value(0), source = fields.value(1),
                         disambiguation = fields.value(2);
        ++texts;
        const bool found = std::any_of(installed.begin(), installed.end(), [&](QTranslator *t) {
            return !t->translate(context.constData(), source.constData(),
                                 disambiguation.isEmpty() ? nullptr : disambiguation.constData())
                        .isEmpty();
        });
        if (!found) {
            missing << QString::fromUtf8(context + " / " + source);
        }
    }
    QVERIFY(texts > 100);
    QCOMPARE(missing, QStringList());
}

QTEST_MAIN(tst_Languages)
#include "tst_languages.moc"
