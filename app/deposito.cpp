/*
 * Keeps the tank's length, diameter and liquid height in globals and works out the volume afresh
 * when one of the three spin edits changes. A change handler writes its read-out, stores its
 * figure in metres, then passes the globals to CalculaVolumen, which shows the litres on the form
 * Form1 points at. The constructor creates the controls before connecting their events, and
 * FormCreate comes last because it reads SpinEdit2.
 */
#include "deposito.h"

#include "numbertext.h"
#include "regional.h"
#include "tlabel.h"
#include "tspinedit.h"
#include "volume.h"

std::int32_t LongitudM = 1;
double DiametroM = 1.0;
std::int32_t DiametroCm = 100;
double AlturaM = 1.0;
TForm1 *Form1 = nullptr;

namespace {
QString metres(std::int32_t cm)
{
    return QString::fromStdString(core::metreText(cm, Regional::decimalSeparator().toStdString()));
}

// cm / 100 formed in extended precision, then stored as a double.
double centimetresToMetres(std::int32_t cm)
{
    return static_cast<double>(static_cast<long double>(cm) / 100);
}
} // namespace

double CalculaVolumen(std::int32_t L, double D, double H)
{
    const core::VolumeTerms t = core::tankVolume(L, D, H);
    const std::string number = core::volumeText(t.V, Regional::decimalSeparator().toStdString());
    // Without a form the volume is still worked out and returned.
    if (Form1 != nullptr) {
        Form1->vol->setCaption(QString::fromStdString(number) + QStringLiteral(" Litros"));
    }
    return static_cast<double>(t.V);
}

TForm1::TForm1(QWidget *parent) : TForm(QSize(655, 515), parent)
{
    Form1 = this;
    createControls();
    connectEvents();
    FormCreate(this);
}

TForm1::~TForm1()
{
    // If a later form has taken the pointer over, it keeps it.
    if (Form1 == this) {
        Form1 = nullptr;
    }
}

void TForm1::FormCreate(QObject *)
{
    LongitudM = 1;
    DiametroM = 1.0;
    AlturaM = 1.0;
    DiametroCm = SpinEdit2->Value();
}

void TForm1::SpinEdit1Change(QObject *)
{
    LONGITUD->setCaption(QString::fromStdString(core::wholeText(SpinEdit1->Value())));
    LongitudM = SpinEdit1->Value();
    CalculaVolumen(LongitudM, DiametroM, AlturaM);
}

void TForm1::SpinEdit2Change(QObject *)
{
    DIAMETRO->setCaption(metres(SpinEdit2->Value()));
    DiametroM = centimetresToMetres(SpinEdit2->Value());
    CalculaVolumen(LongitudM, DiametroM, AlturaM);
    DiametroCm = SpinEdit2->Value();
    // Both count centimetres: a diameter of 150 limits the height to 150.
    SpinEdit3->setMaxValue(SpinEdit2->Value());
}

void TForm1::SpinEdit3Change(QObject *)
{
    ALTURA->setCaption(metres(SpinEdit3->Value()));
    AlturaM = centimetresToMetres(SpinEdit3->Value());
    CalculaVolumen(LongitudM, DiametroM, AlturaM);
}

void TForm1::SalirClick(QObject *)
{
    close();
}
