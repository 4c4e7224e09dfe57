// SPDX-License-Identifier: GPL-3.0-or-later
#include "heads.h"
#include "tank.h"

#include <QTest>

#include <cmath>
#include <set>
#include <string>

using core::DepthRule;
using core::Heads;

// The one table of the heads: every shape once, words a command line and a settings file can
// hold, and depth rules the engine agrees with.
class tst_Heads : public QObject
{
    Q_OBJECT
private slots:
    void everyShapeOnceWithItsOwnWords();
    void wordsNameTheirHeads_data();
    void wordsNameTheirHeads();
    void depthRulesAgreeWithTheEngine();
};

void tst_Heads::everyShapeOnceWithItsOwnWords()
{
    // Sets drop duplicates, so comparing their sizes at the end shows whether a shape, word or
    // label occurs twice.
    std::set<int> kinds;
    std::set<std::string> words, labels, shortLabels;
    for (const core::HeadsKind &kind : core::allHeads()) {
        kinds.insert(int(kind.heads));
        words.insert(std::string(kind.word));
        labels.insert(kind.label);
        shortLabels.insert(kind.shortLabel);
        // Compares addresses: headsKind must return the table's own entry, not a copy or a
        // neighbour.
        QCOMPARE(&core::headsKind(kind.heads), &kind);
        for (const char c : kind.word) {
            QVERIFY2(c >= 'a' && c <= 'z', kind.label);
        }
        // A phrase names its depth exactly where the user or the shape gives one.
        const bool saysDepth = std::string(kind.phrase).find("%1") != std::string::npos;
        QCOMPARE(saysDepth, kind.heads != Heads::Hemispherical && kind.heads != Heads::Flat);
    }
    QCOMPARE(kinds.size(), std::size_t{8});
    // The eight different values must begin with Hemispherical and end with Asme, so a shape added
    // outside that range fails here.
    QCOMPARE(*kinds.begin(), int(Heads::Hemispherical));
    QCOMPARE(*kinds.rbegin(), int(Heads::Asme));
    // A shape listed twice under two words would make this set larger than kinds; a word used for
    // two shapes would make it smaller.
    QCOMPARE(words.size(), kinds.size());
    QCOMPARE(labels.size(), kinds.size());
    QCOMPARE(shortLabels.size(), kinds.size());
}

void tst_Heads::wordsNameTheirHeads_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("heads"); // -1 for none
    QTest::newRow("the default") << "semiesferico" << int(Heads::Hemispherical);
    QTest::newRow("Klöpper without its umlaut") << "klopper" << int(Heads::Klopper);
    QTest::newRow("ASME") << "asme" << int(Heads::Asme);
    QTest::newRow("a label is no word") << "Klöpper (DIN 28011)" << -1;
    QTest::newRow("capitals are the caller's to fold") << "Plano" << -1;
    QTest::newRow("empty") << "" << -1;
}

void tst_Heads::wordsNameTheirHeads()
{
    QFETCH(QString, word);
    QFETCH(int, heads);
    const auto named = core::headsNamed(word.toStdString());
    QCOMPARE(named ? int(*named) : -1, heads);
    // The list follows the order of the table, so moving an entry there changes this text.
    QCOMPARE(core::headsWords(", "),
             std::string("semiesferico, plano, eliptico, conico, casquete, klopper, korbbogen, "
                         "asme"));
}

void tst_Heads::depthRulesAgreeWithTheEngine()
{
    // The table gives depths as fractions of the diameter. The tanks here have diameter 2, so a
    // mostDepth of 0.5 would allow a depth of 1.
    for (const core::HeadsKind &kind : core::allHeads()) {
        const core::Tank own{.length = 1, .diameter = 2, .heads = kind.heads};
        // 0.3 must lie within the limit of every shape that takes a depth, that is, mostDepth must
        // be at least 0.15.
        const core::Tank given{.length = 1, .diameter = 2, .heads = kind.heads, .depth = 0.3L};
        const core::Tank deepest{
            .length = 1, .diameter = 2, .heads = kind.heads, .depth = 2 * kind.mostDepth};
        const core::Tank deeper{
            .length = 1, .diameter = 2, .heads = kind.heads, .depth = 2 * kind.mostDepth + 1e-9L};
        QCOMPARE(core::depthFits(own), kind.depth != DepthRule::Required);
        QCOMPARE(core::depthFits(given), kind.depth != DepthRule::Implied);
        // A limit that is not finite has no value just above it to try, and an implied depth may
        // not be given at all.
        if (kind.depth != DepthRule::Implied && std::isfinite(double(kind.mostDepth))) {
            // The limit itself is allowed; 1e-9 more is not.
            QCOMPARE(core::depthFits(deepest), true);
            QCOMPARE(core::depthFits(deeper), false);
        }
        // An optional depth left out is the usual one; an implied one is the shape's.
        if (kind.depth == DepthRule::Optional) {
            QCOMPARE(double(core::headDepth(own)), double(kind.usualDepth * 2));
        }
        // NaN is how headDepth answers when a required depth is missing, so callers must check
        // with depthFits or isnan before calculating.
        QCOMPARE(std::isnan(double(core::headDepth(own))), kind.depth == DepthRule::Required);
    }
}

QTEST_MAIN(tst_Heads)
#include "tst_heads.moc"
