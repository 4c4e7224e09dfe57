// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Prints "painted" once a window's first complete paint has returned, and closes the window at
// once: the mark by which bench/startup.py times every start-up program.
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <functional>
#include <utility>

class FirstPaint : public QObject
{
public:
    // `before` runs after the paint, just before the mark is printed.
    explicit FirstPaint(QWidget *window, std::function<void()> before = {})
        : m_window(window), m_before(std::move(before))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::UpdateRequest && !m_done) {
            m_done = true;
            // The update request paints the whole window; report once it has returned.
            QTimer::singleShot(0, m_window, [this] {
                if (m_before) {
                    m_before();
                }
                std::puts("painted");
                std::fflush(stdout);
                m_window->close();
            });
        }
        return false;
    }

private:
    QWidget *m_window;
    std::function<void()> m_before;
    bool m_done = false;
};
