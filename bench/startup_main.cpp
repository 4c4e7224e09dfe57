// The program's own start-up (the same windows from the same library as the real program), which
// prints "painted" when the main window's first paint is complete and then closes the window at
// once. bench/startup.py times it against minimal_main.cpp.
#include "deposito.h"
#include "fonts.h"
#include "session.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>

namespace {
class FirstPaint : public QObject
{
public:
    explicit FirstPaint(QWidget *window) : m_window(window) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::UpdateRequest && !m_done) {
            m_done = true;
            // The update request paints the whole window; report once it has returned.
            QTimer::singleShot(0, m_window, [w = m_window] {
                std::puts("painted");
                std::fflush(stdout);
                w->close();
            });
        }
        return false;
    }

private:
    QWidget *m_window;
    bool m_done = false;
};
} // namespace

int main(int argc, char *argv[])
{
    Fonts::preload();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("nivel-deposito"));
    QApplication::setApplicationDisplayName(QStringLiteral("Nivel depósito"));
    Session session;
    FirstPaint probe(&session.form());
    session.form().installEventFilter(&probe);
    session.show();
    return QApplication::exec();
}
