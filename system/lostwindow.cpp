// SPDX-License-Identifier: GPL-3.0-or-later
#include "lostwindow.h"

#include <QCoreApplication>
#include <QTimer>

#include <xcb/xcb.h>

LostWindow::LostWindow(QWindow *window, std::function<void()> lost)
    : m_window(window), m_lost(std::move(lost))
{
    QCoreApplication::instance()->installNativeEventFilter(this);
}

LostWindow::~LostWindow()
{
    QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool LostWindow::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t" || !m_window || m_window->handle() == nullptr) {
        return false;
    }
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    if ((event->response_type & 0x7f) != XCB_DESTROY_NOTIFY) {
        return false;
    }
    const auto *destroyed = static_cast<const xcb_destroy_notify_event_t *>(message);
    if (destroyed->window != m_window->winId()) {
        return false;
    }
    // Outside the window system's event handling, which must see the event through first.
    QTimer::singleShot(0, m_window, m_lost);
    return false;
}
