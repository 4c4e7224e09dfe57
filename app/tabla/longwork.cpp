// SPDX-License-Identifier: GPL-3.0-or-later
#include "longwork.h"

#include <QApplication>
#include <QCoreApplication>

#include <algorithm>

namespace {
// Steps are counted on a scale the dialog's int holds for any table.
constexpr int kScale = 1000;
} // namespace

LongWork::LongWork(QWidget *parent, const QString &what)
    : m_dialog(what, QCoreApplication::translate("LongWork", "Cancelar"), 0, kScale, parent)
{
    m_dialog.setWindowModality(Qt::WindowModal);
    m_dialog.setMinimumDuration(500);
    m_dialog.setAutoReset(false);
    m_dialog.setValue(0);
    QApplication::setOverrideCursor(Qt::BusyCursor);
    m_sinceEvents.start();
}

LongWork::~LongWork()
{
    QApplication::restoreOverrideCursor();
}

bool LongWork::stillWanted()
{
    QApplication::processEvents();
    return !m_dialog.wasCanceled();
}

bool LongWork::goOn(std::int64_t done, std::int64_t of)
{
    // Every 50 ms: often enough for the window to answer at once, seldom enough to cost nothing.
    if (m_sinceEvents.elapsed() >= 50) {
        m_dialog.setValue(int(done * kScale / std::max<std::int64_t>(of, 1)));
        QApplication::processEvents();
        m_sinceEvents.restart();
    }
    return !m_dialog.wasCanceled();
}
