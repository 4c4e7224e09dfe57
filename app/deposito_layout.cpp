// The main window's layout: every control in the order in which it is created, with its place,
// size, text, font and settings. Within one parent a control created later lies over one created
// earlier. Events are connected only after all values are in place, so no change handler runs
// while the window is built.
#include "deposito.h"

#include "drggaug.h"
#include "fonts.h"
#include "frames.h"
#include "identity.h"
#include "pictures.h"
#include "tbevel.h"
#include "tgauge.h"
#include "timage.h"
#include "tlabel.h"
#include "tspinedit.h"
#include "ttabbednotebook.h"

#include <QApplication>
#include <QBitmap>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

using Fonts::Face;

namespace {

const QColor white(255, 255, 255);
const QColor red(255, 0, 0);
const QColor blue(0, 0, 255);
const QColor navy(0, 0, 128);
const QColor teal(0, 128, 128);
const QColor aqua(0, 255, 255);
const QColor purple(128, 0, 128);
const QColor silver(192, 192, 192);

TLabel *label(QWidget *parent, int left, int top, const QString &caption, const QFont &font,
              const QColor &colour)
{
    return TLabel::create(parent, {left, top}, caption, font, colour);
}

// A label in the window's font and text colour.
TLabel *label(QWidget *parent, int left, int top, const QString &caption)
{
    auto *l = new TLabel(parent);
    l->move(left, top);
    l->setCaption(caption);
    return l;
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

TImage *image(QWidget *parent, int left, int top, QSize size, const QImage &picture, bool autoSize)
{
    auto *i = new TImage(parent);
    i->setGeometry(QRect(QPoint(left, top), size));
    i->setPicture(picture, autoSize);
    return i;
}

// A picture of the second page: decoded when that page is first shown, not at start. The control
// has its size from the layout (the picture's own size where the control is sized to it).
TImage *lazyImage(QWidget *parent, QRect geometry, const QString &picture)
{
    auto *i = new TImage(parent);
    i->setGeometry(geometry);
    i->setPictureSource([picture] { return Pictures::load(picture); });
    return i;
}

// A borderless white memo that wraps its lines and has no scroll bars; Tab leaves it.
QPlainTextEdit *memo(QWidget *parent, QRect geometry, const QStringList &lines)
{
    auto *m = new QPlainTextEdit(parent);
    // The text before the font: a font given to an empty memo lays out its empty line at once,
    // loading the face at start; given to a memo with text, it only marks the lines for layout
    // when the page is first shown.
    m->setPlainText(lines.join(QLatin1Char('\n')));
    m->setGeometry(geometry);
    m->setFrameShape(QFrame::NoFrame);
    m->setFont(Fonts::font(Face::TimesNewRoman, 12, true));
    QPalette p = m->palette();
    p.setColor(QPalette::Base, white);
    p.setColor(QPalette::Text, QColor(0, 0, 0));
    m->setPalette(p);
    m->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m->setTabChangesFocus(true);
    m->document()->setDocumentMargin(2);
    return m;
}

// The glyph's light grey is its transparent colour.
QIcon glyph(const QImage &picture)
{
    QPixmap pixmap = QPixmap::fromImage(picture);
    pixmap.setMask(QBitmap::fromImage(picture.createMaskFromColor(qRgb(204, 204, 204))));
    return {pixmap};
}

} // namespace

void TForm1::createControls()
{
    Fonts::load();
    const QFont window = Fonts::font(Face::System, 14);
    const QFont heading = Fonts::font(Face::TimesNewRoman, 19, true);
    const QFont simulation = Fonts::font(Face::ArialBlack, 15);
    const QFont address = Fonts::font(Face::System, 15, true);
    const QFont tabs = Fonts::font(Face::MsSansSerif, 13);
    const QFont readOut = Fonts::font(Face::TimesNewRoman, 16);
    const QFont caption = Fonts::font(Face::TimesNewRoman, 13, true);
    const QFont large = Fonts::font(Face::TimesNewRoman, 35);
    // The first page's faces and pictures are loaded before its controls are made: the first
    // change a control announces to assistive technology waits for the session bus, which Session
    // is connecting meanwhile on a second thread. The edit boxes lay out their empty text in the
    // application's font when they are made.
    Fonts::prepare({window, heading, simulation, address, tabs, readOut, caption, large,
                    TGauge::textFont(window), QApplication::font()});
    const QImage scale = Pictures::load(QStringLiteral("scale"));
    const QImage tank = Pictures::decode(QStringLiteral("tank-strip"));
    const QIcon salir = glyph(Pictures::load(QStringLiteral("glyph-salir")));

    setWindowTitle(QStringLiteral("Form1"));
    QWidget *form = client();
    form->setFont(window);

    Label5 = label(form, 30, 7, QStringLiteral("Tecnología de la Información"), heading, white);
    Label6 = label(form, 393, 4, QStringLiteral("Simulación "), simulation, white);
    Label10 = label(form, 395, 6, QStringLiteral("Simulación "), simulation, blue);
    Label11 = label(form, 29, 6, QStringLiteral("Tecnología de la Información"), heading, teal);
    Label12 = label(form, 30, 27, QStringLiteral("Diseño y control"), heading, white);
    Label13 = label(form, 29, 26, QStringLiteral("Diseño y control"), heading, teal);
    Label16 = label(form, 392, 32, Identity::webHost, address, purple);

    TabbedNotebook1 = new TTabbedNotebook(form);
    TabbedNotebook1->setGeometry(3, 60, 638, 445);
    TabbedNotebook1->setTabFont(tabs);
    QWidget *page1 = TabbedNotebook1->addPage(QStringLiteral("Nivel depósito"));
    QWidget *page2 = TabbedNotebook1->addPage(QStringLiteral("Información"));

    // Page 1 "Nivel depósito".
    LONGITUD = label(page1, 499, 13, QStringLiteral("LONGITUD"), readOut, red);
    DIAMETRO = label(page1, 499, 38, QStringLiteral("DIAMETRO"), readOut, red);
    Label1 = label(page1, 415, 167, QStringLiteral("Diámetro interior (en cm)"));
    Label2 = label(page1, 409, 100, QStringLiteral("Longitud  depósito (en m.)"));
    ALTURA = label(page1, 499, 64, QStringLiteral("ALTURA"), readOut, red);
    Label3 = label(page1, 415, 230, QStringLiteral("Altura del agua (en cm)"));
    vol = label(page1, 112, 346, QStringLiteral("0"), large, blue);
    Gauge1 = new TGauge(page1);
    Gauge1->setGeometry(26, 32, 26, 305);
    Gauge1->setMinValue(0);
    Gauge1->setMaxValue(7);
    Gauge1->setProgress(0);
    Gauge1->setForeColor(aqua);
    Gauge1->setBackColor(teal);
    Gauge1->setShowText(true);
    Image2 = image(page1, 6, 24, QSize(17, 312), scale, true);
    Label7 = label(page1, 443, 64, QStringLiteral("Altura:"), caption, navy);
    Label8 = label(page1, 427, 38, QStringLiteral("Diámetro:"), caption, navy);
    Label9 = label(page1, 427, 13, QStringLiteral("Longitud:"), caption, navy);
    Label14 = label(page1, 108, 18, QStringLiteral("volumen depósito"), large, silver);
    Bevel1 = new TBevel(TBevel::bsBox, page1);
    Bevel1->setGeometry(400, 96, 209, 249);
    Label15 = label(page1, 106, 16, QStringLiteral("volumen depósito"), large, red);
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
    PlayFrame1->setImagenBMP(&tank);
    PlayFrame1->setNFrames(7);

    // Page 2 "Información".
    Image3 = lazyImage(page2, QRect(0, 0, 400, 270), QStringLiteral("geometry"));
    Image4 = lazyImage(page2, QRect(400, 0, 225, 225), QStringLiteral("cap"));
    Memo1 =
        memo(page2, QRect(0, 259, 401, 142),
             {QStringLiteral("Una cuba cilíndrica está colocada horizontalmente."),
              QStringLiteral("Una vara de nivel permite la medida de la altura del "),
              QStringLiteral("líquido. Los datos fijos son los siguientes:"),
              QStringLiteral("D = diámetro interior de la cuba,"),
              QStringLiteral("L = longitud de la cuba,"), QStringLiteral("H = altura del líquido,"),
              QStringLiteral("S = superficie mojada."),
              QStringLiteral("Las unidades para la longitud y el diámetro es el metro."),
              QStringLiteral("El volumen se calcula en litros.")});
    Memo2 =
        memo(page2, QRect(400, 227, 225, 174),
             {QStringLiteral("Con esta ecuación se calcula"),
              QStringLiteral("el casquete esférico correspondiente"),
              QStringLiteral("a la parte llena de las dos semiesferas"),
              QStringLiteral("adosadas al cilindro."), QString(),
              QStringLiteral("El volumen del depósito corresponde"),
              QStringLiteral("a la suma del cilindro y el casquete"), QStringLiteral("esférico.")});

    Salir = new QPushButton(QStringLiteral("&Salir"), form);
    Salir->setGeometry(456, 440, 137, 41);
    Salir->setIcon(salir);
    Salir->setIconSize(QSize(20, 19));
    Button1 = new QPushButton(QStringLiteral("Button1"), form);
    Button1->setGeometry(568, 8, 65, 33);
    Button1->setVisible(false);
    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);

    // The layout's names, for assistive technology and for finding a control by name.
    const std::pair<QObject *, const char *> names[] = {
        {TabbedNotebook1, "TabbedNotebook1"},
        {LONGITUD, "LONGITUD"},
        {DIAMETRO, "DIAMETRO"},
        {Label1, "Label1"},
        {Label2, "Label2"},
        {ALTURA, "ALTURA"},
        {Label3, "Label3"},
        {vol, "vol"},
        {Gauge1, "Gauge1"},
        {Image2, "Image2"},
        {SpinEdit1, "SpinEdit1"},
        {SpinEdit2, "SpinEdit2"},
        {SpinEdit3, "SpinEdit3"},
        {DragGauge1, "DragGauge1"},
        {Image3, "Image3"},
        {Label5, "Label5"},
        {Label6, "Label6"},
        {Salir, "Salir"},
        {Memo1, "Memo1"},
        {Label7, "Label7"},
        {Label8, "Label8"},
        {Label9, "Label9"},
        {PlayFrame1, "PlayFrame1"},
        {Label10, "Label10"},
        {Label11, "Label11"},
        {Label12, "Label12"},
        {Label13, "Label13"},
        {Label14, "Label14"},
        {Bevel1, "Bevel1"},
        {Image4, "Image4"},
        {Memo2, "Memo2"},
        {Label15, "Label15"},
        {Label16, "Label16"},
        {Timer1, "Timer1"},
        {Button1, "Button1"},
    };
    for (const auto &[object, name] : names) {
        object->setObjectName(QLatin1String(name));
    }

    // What a screen reader says of each control: the spin edits after their captions. A read-out's
    // name is the text it shows; its description names the quantity.
    for (const auto &[figure, quantity] : {std::pair{LONGITUD, "Longitud"},
                                           {DIAMETRO, "Diámetro"},
                                           {ALTURA, "Altura"},
                                           {vol, "Volumen"}}) {
        figure->setAccessibleDescription(QString::fromUtf8(quantity));
        // Read-outs lie inside the pane's frame, on its one colour.
        figure->setBackdrop([notebook = TabbedNotebook1] { return notebook->paneFace(); });
    }
    const std::pair<QWidget *, QString> spoken[] = {
        {Gauge1, QStringLiteral("Nivel del depósito")},
        {Image2, QStringLiteral("Escala de 0 a 100")},
        {SpinEdit1, QStringLiteral("Longitud depósito (en m.)")},
        {SpinEdit2, QStringLiteral("Diámetro interior (en cm)")},
        {SpinEdit3, QStringLiteral("Altura del agua (en cm)")},
        {DragGauge1, QStringLiteral("Altura del líquido")},
        {PlayFrame1, QStringLiteral("Imagen del depósito")},
        {Image3, QStringLiteral("Diagrama: sección del depósito y fórmulas")},
        {Image4, QStringLiteral("Diagrama: casquete esférico y fórmula")},
        {Memo1, QStringLiteral("Explicación del depósito")},
        {Memo2, QStringLiteral("Explicación del casquete esférico")},
        {TabbedNotebook1, QStringLiteral("Páginas")},
    };
    for (const auto &[widget, name] : spoken) {
        widget->setAccessibleName(name);
    }
    for (TSpinEdit *spin : {SpinEdit1, SpinEdit2, SpinEdit3}) {
        spin->editor()->setAccessibleName(spin->accessibleName());
    }

    // Tab order: the notebook's tabs, the current page's controls, then "Salir".
    setTabOrder(TabbedNotebook1, SpinEdit1);
    setTabOrder(SpinEdit1, SpinEdit2);
    setTabOrder(SpinEdit2, SpinEdit3);
    setTabOrder(SpinEdit3, Memo1);
    setTabOrder(Memo1, Memo2);
    setTabOrder(Memo2, Salir);
    setTabOrder(Salir, Button1);
}

void TForm1::connectEvents()
{
    SpinEdit1->OnChange = [this](QObject *s) { SpinEdit1Change(s); };
    SpinEdit2->OnChange = [this](QObject *s) { SpinEdit2Change(s); };
    SpinEdit3->OnChange = [this](QObject *s) { SpinEdit3Change(s); };
    DragGauge1->OnChange = [this](QObject *s, int v) { DragGauge1Change(s, v); };
    connect(Salir, &QPushButton::clicked, this, [this] { SalirClick(Salir); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(Button1); });
    // The timer starts counting when its handler is connected.
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(Timer1); });
    Timer1->start();
}
