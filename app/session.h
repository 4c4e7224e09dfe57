// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

class LostWindow;
class TablaAforo;
class TForm1;

// The program from start to end: the application's icon and its main window, the simulation
// (which makes its About box when that is first asked for) or the strapping table's window.
class Session
{
public:
    enum class Window { Simulation, Table };
    explicit Session(Window window = Window::Simulation);
    ~Session();

    TForm1 &form() { return *m_form; }
    TablaAforo *table() { return m_table.get(); }
    void show();

private:
    std::unique_ptr<TForm1> m_form;
    std::unique_ptr<TablaAforo> m_table;
#if ND_HAVE_XCB
    std::unique_ptr<LostWindow> m_lostForm;
#endif
};
