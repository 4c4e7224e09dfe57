#include "session.h"

#include "deposito.h"
#include "pictures.h"
#include "reabout.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QPixmap>

Session::Session()
{
    // From the decoded picture: an icon given a file name probes every image format plug-in.
    QApplication::setWindowIcon(
        QIcon(QPixmap::fromImage(Pictures::decode(QStringLiteral("icon")))));
    m_form = std::make_unique<TForm1>();
    // Should the window not be painted before the box is due (it may open minimised), the box is
    // built when it is first asked for.
    m_form->NeedAboutBox = [this] { createAboutBox(); };
}

// The About box goes first (members are destroyed in reverse order), then the main window.
Session::~Session() = default;

void Session::show()
{
    // The client area covers the whole window and paints its background, so it is painted first.
    m_form->client()->installEventFilter(this);
    m_form->show();
}

bool Session::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_form->client() && event->type() == QEvent::Paint) {
        watched->removeEventFilter(this);
        // Queued: it runs once this paint has reached the screen.
        QMetaObject::invokeMethod(this, &Session::createAboutBox, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

void Session::createAboutBox()
{
    if (AboutBox == nullptr) {
        m_about = std::make_unique<TAboutBox>();
    }
}
