// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <cstdint>
#include <functional>

// The operating system's services that the About box uses, each replaceable (tests put fakes in).
namespace Services {

struct MemoryStatus
{
    std::uint64_t totalPhys = 0;  // bytes of physical memory
    std::uint32_t memoryLoad = 0; // percent of it in use, 0 to 100
};

// Reads the memory status of this machine.
MemoryStatus systemMemoryStatus();

// Results in the manner of the desktop shell: above 32 means that something was started.
struct Launcher
{
    // Opens a document (here a web address) with the desktop's default handler.
    std::function<int(const QString &document)> openDocument;
    // Starts a program by name with one argument; no shell takes part.
    std::function<int(const QString &program, const QString &argument)> startProgram;
};

Launcher systemLauncher();

// The two browser programs tried by name when the desktop cannot open the address itself.
QString firstBrowser();
QString secondBrowser();

} // namespace Services
