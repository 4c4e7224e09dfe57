// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTimer>
#include <QWidget>

#include <chrono>

// A line that a screen reader speaks when it changes, though nothing on the screen shows it: a
// notification, shown again with each new text, which Orca speaks wherever the focus is. A burst of
// changes (a held key, a typed number) is spoken once, for its last text, after it has settled.
// Only the active window speaks.
class Announcer : public QWidget
{
    Q_OBJECT
public:
    // About the wait of a key's repeat: a reader hears a held key as one change.
    static constexpr std::chrono::milliseconds kSettle{500};

    explicit Announcer(QWidget *parent);

    // Speaks the text once no other has come for kSettle.
    void announce(const QString &text);
    // Speaks the text at once; one still waiting is spoken after it.
    void announceNow(const QString &text);
    // Drops the text still waiting, told another way already.
    void cancel();
    // The last text spoken.
    QString text() const { return m_text; }
    // Whether a text still waits for the changes to settle.
    bool waiting() const { return m_settle.isActive(); }

private:
    void speak(const QString &text);

    QTimer m_settle;
    QString m_pending;
    QString m_text;
};
