#pragma once

#include <QObject>

#include <future>
#include <memory>

class TAboutBox;
class TForm1;

// The program's two windows from start to end, and their icon. The main window is shown at once;
// the About box, which stays hidden for the first second, is built right after the main window's
// first paint, so that its faces and picture do not delay the first sight of the simulation.
class Session : public QObject
{
public:
    Session();
    ~Session() override;

    TForm1 &form() { return *m_form; }
    void show();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createAboutBox();

    std::future<void> m_bus;
    std::unique_ptr<TForm1> m_form;
    std::unique_ptr<TAboutBox> m_about;
};
