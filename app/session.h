// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

class LostWindow;
class TForm1;

// The program from start to end: the application's icon and the main window, which makes its
// About box when that is first asked for.
class Session
{
public:
    Session();
    ~Session();

    TForm1 &form() { return *m_form; }
    void show();

private:
    std::unique_ptr<TForm1> m_form;
#if ND_HAVE_XCB
    std::unique_ptr<LostWindow> m_lostForm;
#endif
};
