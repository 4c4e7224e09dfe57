// SPDX-License-Identifier: GPL-3.0-or-later
#include "services.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

#if defined(Q_OS_WIN)
#include <windows.h>
#elif defined(Q_OS_MACOS)
#include <mach/mach.h>
#include <sys/sysctl.h>
#else
#include <QFile>
#include <sys/sysinfo.h>
#endif

namespace Services {

namespace {
constexpr int kStarted = 33;
constexpr int kFailed = 0;

[[maybe_unused]] std::uint32_t loadPercent(std::uint64_t total, std::uint64_t available)
{
    if (total == 0 || available > total) {
        return 0;
    }
    return static_cast<std::uint32_t>(((total - available) * 100 + total / 2) / total);
}
} // namespace

MemoryStatus systemMemoryStatus()
{
    MemoryStatus s;
#if defined(Q_OS_WIN)
    MEMORYSTATUSEX m{};
    m.dwLength = sizeof m;
    if (GlobalMemoryStatusEx(&m)) {
        s.totalPhys = m.ullTotalPhys;
        s.memoryLoad = m.dwMemoryLoad;
    }
#elif defined(Q_OS_MACOS)
    std::uint64_t total = 0;
    size_t size = sizeof total;
    if (sysctlbyname("hw.memsize", &total, &size, nullptr, 0) == 0) {
        s.totalPhys = total;
    }
    vm_statistics64_data_t vm{};
    mach_msg_type_number_t count = HOST_VM_INFO64_COUNT;
    if (host_statistics64(mach_host_self(), HOST_VM_INFO64, reinterpret_cast<host_info64_t>(&vm),
                          &count) == KERN_SUCCESS) {
        const std::uint64_t free = std::uint64_t(vm.free_count + vm.inactive_count) * vm_page_size;
        s.memoryLoad = loadPercent(total, free);
    }
#else
    struct sysinfo info
    {
    };
    if (sysinfo(&info) == 0) {
        s.totalPhys = std::uint64_t(info.totalram) * info.mem_unit;
        std::uint64_t available = std::uint64_t(info.freeram + info.bufferram) * info.mem_unit;
        // MemAvailable also counts the page cache that can be given back at once.
        QFile meminfo(QStringLiteral("/proc/meminfo"));
        if (meminfo.open(QIODevice::ReadOnly)) {
            for (const QByteArray &line : meminfo.readAll().split('\n')) {
                if (line.startsWith("MemAvailable:")) {
                    available = line.mid(13).trimmed().split(' ').value(0).toULongLong() * 1024;
                }
            }
        }
        s.memoryLoad = loadPercent(s.totalPhys, available);
    }
#endif
    return s;
}

Launcher systemLauncher()
{
    Launcher l;
    l.openDocument = [](const QString &document) {
        return QDesktopServices::openUrl(QUrl(document)) ? kStarted : kFailed;
    };
    l.startProgram = [](const QString &program, const QString &argument) {
        return QProcess::startDetached(program, {argument}) ? kStarted : kFailed;
    };
    return l;
}

QString firstBrowser()
{
#if defined(Q_OS_WIN)
    return QStringLiteral("netscape.exe");
#else
    return QStringLiteral("x-www-browser");
#endif
}

QString secondBrowser()
{
#if defined(Q_OS_WIN)
    return QStringLiteral("iexplore.exe");
#else
    return QStringLiteral("firefox");
#endif
}

} // namespace Services
