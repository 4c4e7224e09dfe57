// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QProgressDialog>

#include <cstdint>

// Work of many steps done on the window's own thread that keeps the window answering: after half
// a second a dialog shows how far it has come, and its Cancelar button, or Esc, stops it.
class LongWork
{
public:
    LongWork(QWidget *parent, const QString &what);
    ~LongWork();
    LongWork(const LongWork &) = delete;
    LongWork &operator=(const LongWork &) = delete;

    // Whether to go on once `done` steps of `of` are done; now and then the window answers its
    // events.
    bool goOn(std::int64_t done, std::int64_t of);
    // Whether the user still wants the work once it is done: a cancel given while its last step
    // held the window (a spreadsheet's compression) counts too.
    bool stillWanted();

private:
    QProgressDialog m_dialog;
    QElapsedTimer m_sinceEvents;
};
