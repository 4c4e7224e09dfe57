#include "tlabel.h"

#include <QtTest>

// A label's caption drawn as a label made afresh with the same font and caption draws it.
class tst_TLabel : public QObject
{
    Q_OBJECT
private slots:
    void captionShownAgainIsDrawnAfresh_data();
    void captionShownAgainIsDrawnAfresh();
    void backdropDrawsWhatLiesBeneath_data();
    void backdropDrawsWhatLiesBeneath();
    void captionsShownAgainOnABackdrop();
};

namespace {
QFont serif(int pixels)
{
    QFont f(QStringLiteral("Liberation Serif"));
    f.setPixelSize(pixels);
    return f;
}

QImage picture(TLabel &label)
{
    return label.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The colour read-outs lie on, and a parent that fills itself with it.
const QColor beneath(250, 240, 200);

void fillWithBeneath(QWidget &parent, QSize size)
{
    parent.resize(size);
    QPalette pal = parent.palette();
    pal.setColor(QPalette::Window, beneath);
    parent.setPalette(pal);
    parent.setAutoFillBackground(true);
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
    const QFont last = newFont ? serif(35) : serif(16);

    TLabel label;
    label.setFont(serif(16));
    label.setCaption(caption);
    QCOMPARE(label.size(), label.textSize());
    (void)picture(label);
    for (int i = 0; i < otherCaptions; ++i) {
        label.setCaption(QString::number(i * 7.25, 'f', 2) + QStringLiteral(" Litros"));
        (void)picture(label);
    }
    label.setFont(last);
    label.setCaption(caption);

    TLabel fresh;
    fresh.setFont(last);
    fresh.setCaption(caption);
    QCOMPARE(label.size(), fresh.size());
    QCOMPARE(picture(label), picture(fresh));
}

void tst_TLabel::backdropDrawsWhatLiesBeneath_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("wrapped");
    QTest::newRow("one line") << QStringLiteral("865.77 Litros") << false;
    QTest::newRow("wrapped") << QStringLiteral("Altura del agua (en cm)") << true;
}

// A label filling itself with the colour beneath it looks as one that lets it show through, in
// a whole paint and after a new caption; one with another colour shows it.
void tst_TLabel::backdropDrawsWhatLiesBeneath()
{
    QFETCH(QString, caption);
    QFETCH(bool, wrapped);
    QWidget parent;
    fillWithBeneath(parent, {300, 120});
    auto *label =
        TLabel::create(&parent, {10, 20}, QStringLiteral("1500 Litros"), serif(35), Qt::blue);
    if (wrapped) {
        label->setAutoSize(false);
        label->setWordWrap(true);
        label->resize(120, 90);
    }
    label->setCaption(caption);
    const QImage through = parent.grab().toImage();

    label->setBackdrop([] { return beneath; });
    QVERIFY(label->testAttribute(Qt::WA_OpaquePaintEvent));
    QCOMPARE(parent.grab().toImage(), through);

    label->setBackdrop([] { return QColor(Qt::white); });
    QVERIFY(parent.grab().toImage() != through);
}

// A read-out on a backdrop keeps the pictures of captions it shows again; each showing must look
// as the caption drawn over the backdrop colour by a label without one, also after a new colour
// or font.
void tst_TLabel::captionsShownAgainOnABackdrop()
{
    const auto parentOf = [](QWidget &parent) {
        fillWithBeneath(parent, {400, 80});
        return TLabel::create(&parent, {10, 10}, QStringLiteral("0"), serif(35), Qt::blue);
    };
    QWidget keptParent, plainParent;
    TLabel *kept = parentOf(keptParent);
    TLabel *plain = parentOf(plainParent);
    kept->setBackdrop([] { return beneath; });

    const auto showAll = [&](const char *phase) {
        for (int level = 0; level <= 100; level += 4) {
            const QString caption =
                QString::number(level * 7.8539816, 'f', 2) + QStringLiteral(" Litros");
            kept->setCaption(caption);
            plain->setCaption(caption);
            QVERIFY2(keptParent.grab().toImage() == plainParent.grab().toImage(),
                     qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(phase), caption)));
        }
    };
    showAll("first showing");
    showAll("second showing");
    showAll("third showing");
    kept->setColour(Qt::darkRed);
    plain->setColour(Qt::darkRed);
    showAll("new colour");
    showAll("new colour, again");
    kept->setFont(serif(20));
    plain->setFont(serif(20));
    showAll("new font");
    showAll("new font, again");
}

QTEST_MAIN(tst_TLabel)
#include "tst_tlabel.moc"
