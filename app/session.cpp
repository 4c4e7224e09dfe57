// SPDX-License-Identifier: GPL-3.0-or-later
#include "session.h"

#include "deposito.h"
#if ND_HAVE_XCB
#include "lostwindow.h"
#endif
#include "pictures.h"
#include "tablaaforo.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

Session::Session(Window window)
{
    // From the decoded picture: an icon given a file name probes every image format plug-in.
    QApplication::setWindowIcon(
        QIcon(QPixmap::fromImage(Pictures::asStored(QStringLiteral("icon")))));
    if (window == Window::Table) {
        m_table = std::make_unique<TablaAforo>();
        m_table->restoreSettings();
        return;
    }
    m_form = std::make_unique<TForm1>();
}

Session::~Session() = default;

void Session::show()
{
    if (m_table) {
        m_table->show();
        return;
    }
    m_form->show();
#if ND_HAVE_XCB
    // A main window destroyed from outside ends the program as "Salir" does.
    m_lostForm = std::make_unique<LostWindow>(m_form->windowHandle(),
                                              [this] { m_form->SalirClick(nullptr); });
#endif
}
