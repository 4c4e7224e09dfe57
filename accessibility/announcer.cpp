// SPDX-License-Identifier: GPL-3.0-or-later
#include "announcer.h"

Announcer::Announcer(QWidget *parent) : QWidget(parent)
{
    // Nothing to see or to click: the line is for the ear alone.
    setGeometry(0, 0, 0, 0);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    m_settle.setSingleShot(true);
    m_settle.setInterval(kSettle);
    connect(&m_settle, &QTimer::timeout, this, [this] { speak(m_pending); });
}

void Announcer::announce(const QString &text)
{
    m_pending = text;
    m_settle.start();
}

void Announcer::announceNow(const QString &text)
{
    speak(text);
}

void Announcer::cancel()
{
    m_settle.stop();
}

void Announcer::speak(const QString &text)
{
    // A window the user has left keeps quiet: its news would talk over another program.
    if (!isActiveWindow()) {
        return;
    }
    m_text = text;
    // Shown again, the notification is spoken: Orca reads a notification as it starts to show.
    hide();
    show();
}
