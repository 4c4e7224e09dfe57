// SPDX-License-Identifier: GPL-3.0-or-later
#include "fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QtTest>

using Fonts::Face;

// Run twice: on this machine as it is, and with a font configuration that has no fonts at all,
// where only the faces shipped inside the program can draw.
class tst_Fonts : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void facesResolve_data();
    void facesResolve();
};

void tst_Fonts::initTestCase()
{
    Fonts::registerMissingFaces();
    Fonts::registerMissingFaces(); // a second call registers nothing more
}

void tst_Fonts::facesResolve_data()
{
    QTest::addColumn<Face>("face");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("drawnBold");
    QTest::newRow("Times New Roman") << Face::TimesNewRoman << false << "Liberation Serif" << false;
    QTest::newRow("Times New Roman bold")
        << Face::TimesNewRoman << true << "Liberation Serif" << true;
    QTest::newRow("MS Sans Serif") << Face::MsSansSerif << false << "Liberation Sans" << false;
    QTest::newRow("Arial") << Face::Arial << false << "Liberation Sans" << false;
    QTest::newRow("System is always bold") << Face::System << false << "Liberation Sans" << true;
    QTest::newRow("Arial Black") << Face::ArialBlack << false << "DejaVu Sans" << true;
}

void tst_Fonts::facesResolve()
{
    QFETCH(Face, face);
    QFETCH(bool, bold);
    QFETCH(QString, family);
    QFETCH(bool, drawnBold);
    const QFont font = Fonts::font(face, 16, bold);
    QCOMPARE(font.pixelSize(), 16);
    const QFontInfo drawn(font);
    QCOMPARE(drawn.family(), family);
    QCOMPARE(drawn.bold(), drawnBold);
    QVERIFY(QFontDatabase::styles(family).contains(drawnBold ? "Bold" : "Regular"));
}

QTEST_MAIN(tst_Fonts)
#include "tst_fonts.moc"
