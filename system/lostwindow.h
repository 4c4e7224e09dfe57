// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractNativeEventFilter>
#include <QPointer>
#include <QWindow>

#include <functional>

// Tells when the window system destroys a window's native window without asking the program to
// close it (another program destroying it, say): the window is then gone for the user although
// the program still holds it, and only the program can end what it was for.
class LostWindow : public QAbstractNativeEventFilter
{
public:
    LostWindow(QWindow *window, std::function<void()> lost);
    ~LostWindow() override;
    LostWindow(const LostWindow &) = delete;
    LostWindow &operator=(const LostWindow &) = delete;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    QPointer<QWindow> m_window;
    std::function<void()> m_lost;
};
