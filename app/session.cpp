#include "session.h"

#include "deposito.h"
#include "pictures.h"
#include "reabout.h"

#include <QApplication>
#include <QDBusConnection>
#include <QEvent>
#include <QIcon>
#include <QPixmap>

Session::Session()
{
    // On a Linux desktop the toolkit's bridge to assistive technology connects to the session bus
    // at the first change a control announces, and the window waits for it; without a bus in the
    // environment one is started first, which takes longer than building the window. Connected on
    // a second thread, the wait overlaps the loading of the window's faces and pictures.
    // Not under AddressSanitizer or ThreadSanitizer: their allocators are not safe across fork(),
    // libdbus starts a bus by forking, and a child forked while the window is being built can hang
    // in the allocator before it runs the bus's launcher.
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"))) {
        m_bus = std::async(std::launch::async, [] { QDBusConnection::sessionBus(); });
    }
#endif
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
