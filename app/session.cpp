// SPDX-License-Identifier: GPL-3.0-or-later
#include "session.h"

#include "deposito.h"
#include "lostwindow.h"
#include "pictures.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

Session::Session()
{
    // From the decoded picture: an icon given a file name probes every image format plug-in.
    QApplication::setWindowIcon(
        QIcon(QPixmap::fromImage(Pictures::asStored(QStringLiteral("icon")))));
    m_form = std::make_unique<TForm1>();
    // A main window destroyed from outside ends the program as "Salir" does.
    m_lostForm =
        std::make_unique<LostWindow>(m_form.get(), [this] { m_form->SalirClick(nullptr); });
}

Session::~Session() = default;

void Session::show()
{
    m_form->show();
}
