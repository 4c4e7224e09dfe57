// SPDX-License-Identifier: GPL-3.0-or-later
#include "captionroom.h"
#include "deposito.h"
#include "geometrywords.h"
#include "languages.h"
#include "pictures.h"
#include "reabout.h"
#include "ttabbednotebook.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>

#include <algorithm>

class tst_Languages : public QObject
{
    Q_OBJECT
private slots:
    void chosen_data();
    void chosen();
    void captionsKeepTheirRoom_data();
    void captionsKeepTheirRoom();
    void diagramWords();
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
}

void tst_Languages::chosen()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, language);
    QCOMPARE(Languages::chosen(uiLanguages), language);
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
