// The main window's layout: every control in the order in which it is created, with its place,
// size, text, font and settings. Events are connected only after all values are in place, so no
// change handler runs while the window is built.
#include "deposito.h"

#include "drggaug.h"
#include "frames.h"
#include "placeholders.h"
#include "tgauge.h"
#include "tlabel.h"
#include "tspinedit.h"
#include "ttabbednotebook.h"

#include <QPushButton>

namespace {

enum class Face { System, TimesNewRoman, MsSansSerif, Arial, ArialBlack };

// A font given as the original face and a height in pixels (the characters' height without
// internal leading), mapped to the faces that this program draws with.
QFont makeFont(Face face, int pixels, bool bold = false)
{
    QFont f;
    switch (face) {
    case Face::TimesNewRoman:
        f.setFamilies({QStringLiteral("Liberation Serif"), QStringLiteral("Times New Roman")});
        break;
    case Face::ArialBlack:
        f.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Arial Black")});
        f.setWeight(QFont::Black);
        break;
    case Face::System:
        f.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
        f.setWeight(QFont::Bold);
        break;
    default:
        f.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
        break;
    }
    f.setPixelSize(pixels);
    if (bold) {
        f.setBold(true);
    }
    return f;
}

QColor rgb(int r, int g, int b)
{
    return {r, g, b};
}

TLabel *label(QWidget *parent, int left, int top, const QString &caption, const QFont &f,
              const QColor &color)
{
    auto *l = new TLabel(parent);
    l->move(left, top);
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, color);
    l->setPalette(p);
    l->setCaption(caption);
    return l;
}

TLabel *label(QWidget *parent, int left, int top, const QString &caption)
{
    return label(parent, left, top, caption, parent->font(),
                 parent->palette().color(QPalette::WindowText));
}

TSpinEdit *spinEdit(QWidget *parent, int left, int top, int width, int value)
{
    auto *s = new TSpinEdit(parent);
    s->setGeometry(left, top, width, 26);
    s->setMinValue(0);
    s->setMaxValue(0);
    s->setValue(value);
    return s;
}

} // namespace

void TForm1::createControls()
{
    setWindowTitle(QStringLiteral("Form1"));
    QWidget *form = client();
    form->setFont(makeFont(Face::System, 14));

    const QColor red = rgb(255, 0, 0);
    const QColor navy = rgb(0, 0, 128);

    TabbedNotebook1 = new TTabbedNotebook(form);
    TabbedNotebook1->setGeometry(3, 60, 638, 445);
    TabbedNotebook1->setTabFont(makeFont(Face::MsSansSerif, 13));
    QWidget *page1 = TabbedNotebook1->addPage(QStringLiteral("Nivel depósito"));
    TabbedNotebook1->addPage(QStringLiteral("Información"));

    const QFont readOut = makeFont(Face::TimesNewRoman, 16);
    LONGITUD = label(page1, 499, 13, QStringLiteral("LONGITUD"), readOut, red);
    DIAMETRO = label(page1, 499, 38, QStringLiteral("DIAMETRO"), readOut, red);
    Label1 = label(page1, 415, 167, QStringLiteral("Diámetro interior (en cm)"));
    Label2 = label(page1, 409, 100, QStringLiteral("Longitud  depósito (en m.)"));
    ALTURA = label(page1, 499, 64, QStringLiteral("ALTURA"), readOut, red);
    Label3 = label(page1, 415, 230, QStringLiteral("Altura del agua (en cm)"));
    vol = label(page1, 112, 346, QStringLiteral("0"), makeFont(Face::TimesNewRoman, 35),
                rgb(0, 0, 255));
    Gauge1 = new TGauge(page1);
    Gauge1->setGeometry(26, 32, 26, 305);
    Gauge1->setMinValue(0);
    Gauge1->setMaxValue(7);
    Gauge1->setProgress(0);
    Gauge1->setForeColor(rgb(0, 255, 255));
    Gauge1->setBackColor(rgb(0, 128, 128));
    Gauge1->setShowText(true);
    const QFont caption = makeFont(Face::TimesNewRoman, 13, true);
    Label7 = label(page1, 443, 64, QStringLiteral("Altura:"), caption, navy);
    Label8 = label(page1, 427, 38, QStringLiteral("Diámetro:"), caption, navy);
    Label9 = label(page1, 427, 13, QStringLiteral("Longitud:"), caption, navy);
    SpinEdit1 = spinEdit(page1, 453, 123, 48, 1);
    SpinEdit2 = spinEdit(page1, 453, 189, 48, 100);
    SpinEdit3 = spinEdit(page1, 453, 262, 49, 100);
    DragGauge1 = new TDragGauge(page1);
    DragGauge1->setGeometry(64, 307, 321, 20);
    DragGauge1->setCurValue(10);
    DragGauge1->setMaxValue(100);
    DragGauge1->setTextStyle(tsNone);
    PlayFrame1 = new TPlayFrame(page1);
    PlayFrame1->move(66, 62);
    const QImage tank = Placeholders::tankStrip();
    PlayFrame1->setImagenBMP(&tank);
    PlayFrame1->setNFrames(7);

    Salir = new QPushButton(QStringLiteral("&Salir"), form);
    Salir->setGeometry(456, 440, 137, 41);

    setTabOrder(TabbedNotebook1, SpinEdit1);
    setTabOrder(SpinEdit1, SpinEdit2);
    setTabOrder(SpinEdit2, SpinEdit3);
    setTabOrder(SpinEdit3, Salir);
}

void TForm1::connectEvents()
{
    SpinEdit1->OnChange = [this](QObject *s) { SpinEdit1Change(s); };
    SpinEdit2->OnChange = [this](QObject *s) { SpinEdit2Change(s); };
    SpinEdit3->OnChange = [this](QObject *s) { SpinEdit3Change(s); };
    DragGauge1->OnChange = [this](QObject *s, int v) { DragGauge1Change(s, v); };
    connect(Salir, &QPushButton::clicked, this, [this] { SalirClick(Salir); });
}
