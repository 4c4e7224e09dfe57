// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "services.h"

#include <QDialog>

class QPushButton;
class TBevel;
class TImage;
class TLabel;

// The information window "Información": the collection's title, the author with a link to the
// web site, and this machine's memory figures as they were when the box was created. It opens by
// itself, modeless, one second after start; closing it only hides it.
class TAboutBox : public QDialog
{
    Q_OBJECT
public:
    explicit TAboutBox(QWidget *parent = nullptr);
    ~TAboutBox() override;

    // Controls, in the order of the box's layout.
    QPushButton *OKButton = nullptr;
    TImage *ProgramIcon = nullptr;
    TLabel *Label1 = nullptr;
    TBevel *Bevel1 = nullptr;
    TLabel *Label2 = nullptr;
    TLabel *Label3 = nullptr;
    TLabel *PhysMem = nullptr;
    TLabel *Label4 = nullptr;
    TLabel *FreeRes = nullptr;
    TLabel *Label5 = nullptr;
    TLabel *Label6 = nullptr;

    void FormCreate(QObject *Sender);
    void OKButtonClick(QObject *Sender);
    void Label6Click(QObject *Sender);

    // The services behind the memory figures, the link and the message; tests replace them.
    static std::function<Services::MemoryStatus()> ReadMemoryStatus;
    static Services::Launcher Launcher;
    static std::function<void(const QString &text)> ShowMessage;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createControls();
};

// The one About box, made when it is first shown.
extern TAboutBox *AboutBox;
