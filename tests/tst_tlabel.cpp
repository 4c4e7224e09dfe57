// SPDX-License-Identifier: GPL-3.0-or-later
#include "tlabel.h"

#include <QtTest>

// A label's caption drawn as a label made afresh with the same font and caption draws it.
class tst_TLabel : public QObject
{
    Q_OBJECT
private slots:
    void captionShownAgainIsDrawnAfresh_data();
    void captionShownAgainIsDrawnAfresh();
};

namespace {
// Sized in pixels rather than points, so the text does not depend on the screen's resolution.
QFont serif(int pixels)
{
    QFont f(QStringLiteral("Liberation Serif"));
    f.setPixelSize(pixels);
    return f;
}

QImage picture(TLabel &label)
{
    // Keeps the alpha channel, so a difference in transparency also makes two pictures unequal.
    return label.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

void tst_TLabel::captionShownAgainIsDrawnAfresh_data()
{
    QTest::addColumn<int>("otherCaptions");
    QTest::addColumn<bool>("newFont");
    QTest::newRow("back after one other") << 1 << false;
    QTest::newRow("back after many others") << 300 << false;
    QTest::newRow("back in a new font") << 1 << true;
}

void tst_TLabel::captionShownAgainIsDrawnAfresh()
{
    QFETCH(int, otherCaptions);
    QFETCH(bool, newFont);
    const QString caption = QStringLiteral("865.77 Litros");
    // Without a new font this equals the first one, so only the caption changes in between.
    const QFont last = newFont ? serif(35) : serif(16);

    TLabel label;
    label.setFont(serif(16));
    label.setCaption(caption);
    // Setting the caption alone must fit the label to its text.
    QCOMPARE(label.size(), label.textSize());
    (void)picture(label);
    for (int i = 0; i < otherCaptions; ++i) {
        // Multiples of 7.25 end in .00, .25, .50 or .75, so none repeats 865.77. Each is drawn
        // too, not just set.
        label.setCaption(QString::number(i * 7.25, 'f', 2) + QStringLiteral(" Litros"));
        (void)picture(label);
    }
    label.setFont(last);
    label.setCaption(caption);

    TLabel fresh;
    fresh.setFont(last);
    fresh.setCaption(caption);
    // Sizes are compared first, so a wrong fit is reported apart from wrong drawing.
    QCOMPARE(label.size(), fresh.size());
    QCOMPARE(picture(label), picture(fresh));
}

QTEST_MAIN(tst_TLabel)
#include "tst_tlabel.moc"
