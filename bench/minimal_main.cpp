// The floor the toolkit sets: an empty Qt Widgets window of the main window's size, which prints
// "painted" after its first paint and closes at once, exactly as startup_main.cpp does.
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {
class Window : public QWidget
{
protected:
    bool event(QEvent *e) override
    {
        const bool result = QWidget::event(e);
        if (e->type() == QEvent::UpdateRequest && !m_done) {
            m_done = true;
            QTimer::singleShot(0, this, [this] {
                std::puts("painted");
                std::fflush(stdout);
                close();
            });
        }
        return result;
    }

private:
    bool m_done = false;
};
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Window w;
    w.resize(655, 515);
    w.show();
    return QApplication::exec();
}
