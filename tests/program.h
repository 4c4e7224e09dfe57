// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The real program run as a user runs it: a process of its own, with no display unless one is
// given, and the locale and environment asked for.
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <utility>

struct Run
{
    int status = -1; // the exit status; -1 for a crash or a time-out
    QString out;
    QString err;
};

// `environment` adds to or, with an empty value, takes from the program's environment.
inline Run runProgram(const QString &program, const QStringList &arguments,
                      const QString &locale = QStringLiteral("C.UTF-8"),
                      const QList<std::pair<QString, QString>> &environment = {})
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LANG"), locale);
    env.insert(QStringLiteral("LC_ALL"), locale);
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    for (const auto &[name, value] : environment) {
        if (value.isEmpty()) {
            env.remove(name);
        } else {
            env.insert(name, value);
        }
    }
    p.setProcessEnvironment(env);
    p.start(program, arguments);
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        return {};
    }
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}
