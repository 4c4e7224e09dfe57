// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// While one lives, a window system that cannot be reached (a stale DISPLAY, a dead Wayland socket,
// an unknown QT_QPA_PLATFORM) ends the program with one line in the user's language and exit status
// 1, where the toolkit would abort with its own English advice. The toolkit's other messages
// meanwhile are held.
class PlatformCheck
{
public:
    PlatformCheck();
    ~PlatformCheck();
    PlatformCheck(const PlatformCheck &) = delete;
    PlatformCheck &operator=(const PlatformCheck &) = delete;

    // Once the application is made: gives on the held messages if it has a screen to show
    // windows on; if not, writes that line in their place and ends the program with
    // status 1.
    void requireScreen();
};

// Writes to the standard error the line that says there is no display to open the window on.
void sayNoDisplay();
