// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tform.h"

#include <cstdint>
#include <memory>

class QPlainTextEdit;
class QPushButton;
class QTimer;
class Announcer;
class TablaAforo;
class TAboutBox;
class TBevel;
class TDragGauge;
class TImage;
class TGauge;
class TLabel;
class TPlayFrame;
class TSpinEdit;
class TTabbedNotebook;

// The main window: the tank's dimensions in three spin edits, their read-outs and the volume.
class TForm1 : public TForm
{
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // Controls; deposito_layout.cpp makes them in the layout's order.
    TTabbedNotebook *TabbedNotebook1 = nullptr;
    TLabel *LONGITUD = nullptr;
    TLabel *DIAMETRO = nullptr;
    TLabel *Label1 = nullptr;
    TLabel *Label2 = nullptr;
    TLabel *ALTURA = nullptr;
    TLabel *Label3 = nullptr;
    TLabel *vol = nullptr;
    TGauge *Gauge1 = nullptr;
    TImage *Image2 = nullptr;
    TSpinEdit *SpinEdit1 = nullptr;
    TSpinEdit *SpinEdit2 = nullptr;
    TSpinEdit *SpinEdit3 = nullptr;
    TDragGauge *DragGauge1 = nullptr;
    TImage *Image3 = nullptr;
    TLabel *Label5 = nullptr;
    TLabel *Label6 = nullptr;
    QPushButton *Salir = nullptr;
    QPlainTextEdit *Memo1 = nullptr;
    TLabel *Label7 = nullptr;
    TLabel *Label8 = nullptr;
    TLabel *Label9 = nullptr;
    TPlayFrame *PlayFrame1 = nullptr;
    TLabel *Label10 = nullptr;
    TLabel *Label11 = nullptr;
    TLabel *Label12 = nullptr;
    TLabel *Label13 = nullptr;
    TLabel *Label14 = nullptr;
    TBevel *Bevel1 = nullptr;
    TImage *Image4 = nullptr;
    QPlainTextEdit *Memo2 = nullptr;
    TLabel *Label15 = nullptr;
    TLabel *Label16 = nullptr;
    QTimer *Timer1 = nullptr;
    QPushButton *Button1 = nullptr;

    // Handlers.
    void FormCreate(QObject *Sender);
    void SpinEdit1Change(QObject *Sender);
    void SpinEdit2Change(QObject *Sender);
    void SpinEdit3Change(QObject *Sender);
    void DragGauge1Change(QObject *Sender, int Value);
    void SalirClick(QObject *Sender);
    void Button1Click(QObject *Sender);
    void Timer1Timer(QObject *Sender);

    // Tells a screen reader the new volume once the changes have settled, and keeps it in the
    // description of each control that sets it.
    void announceVolume(long double litres);
    // Ctrl+P: the "Tabla de aforo" window, on the tank the spin edits hold.
    void openTable();
    TablaAforo *table() const { return m_table; }

private:
    void createControls();
    void createHeadings(QWidget *form);
    void createLevelPage(QWidget *page);
    void nameLevelPage();
    // A page turned while the focus stays outside the notebook is said aloud.
    void announcePage();
    void createInformationPage(QWidget *page);
    void connectEvents();
    // The level bar and the tank picture from the gauge's percentage.
    void showLevel();
    // A height typed into SpinEdit3 stands: the gauge moves to the matching percentage.
    void followTypedHeight();

    // The About box, made when it is first asked for, unless one exists already.
    std::unique_ptr<TAboutBox> m_aboutBox;
    Announcer *m_spoken = nullptr;
    TablaAforo *m_table = nullptr;
    bool m_inGaugeChange = false;
    bool m_followingTypedHeight = false;
};

// The tank state, shared by the window's handlers.
extern std::int32_t LongitudM;  // m
extern double DiametroM;        // m
extern std::int32_t DiametroCm; // cm
extern double AlturaM;          // m

// The one main window.
extern TForm1 *Form1;

// Computes the liquid in the tank, shows it in Form1's volume label and returns it in litres.
double CalculaVolumen(std::int32_t L, double D, double H);
