#include "ttabbednotebook.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

TTabbedNotebook::TTabbedNotebook(QWidget *parent) : QWidget(parent), m_tabs(new QTabBar(this))
{
    m_tabs->setDrawBase(false);
    m_tabs->setExpanding(false);
    m_tabs->setFocusPolicy(Qt::StrongFocus);
    m_tabs->installEventFilter(this);
    connect(m_tabs, &QTabBar::currentChanged, this, &TTabbedNotebook::showPage);
    setFocusProxy(m_tabs);
}

QWidget *TTabbedNotebook::addPage(const QString &caption)
{
    auto *p = new QWidget(this);
    p->setGeometry(pageRect(size()));
    m_pages.append(p);
    m_tabs->addTab(caption);
    showPage(m_tabs->currentIndex());
    return p;
}

int TTabbedNotebook::PageIndex() const
{
    return m_tabs->currentIndex();
}

void TTabbedNotebook::setPageIndex(int index)
{
    m_tabs->setCurrentIndex(index);
}

void TTabbedNotebook::setTabFont(const QFont &font)
{
    m_pane = QPixmap();
    m_tabs->setFont(font);
    resizeEvent(nullptr);
}

void TTabbedNotebook::showPage(int index)
{
    for (int i = 0; i < m_pages.size(); ++i) {
        m_pages[i]->setVisible(i == index);
    }
}

void TTabbedNotebook::paintEvent(QPaintEvent *event)
{
    // The pane lies under every label of the pages, which are repainted at each move of a drag:
    // it is drawn by the style once and then copied.
    if (m_pane.size() != size() * devicePixelRatio() || m_paneKey != palette().cacheKey()) {
        m_pane = QPixmap(size() * devicePixelRatio());
        m_pane.setDevicePixelRatio(devicePixelRatio());
        m_pane.fill(Qt::transparent);
        QPainter p(&m_pane);
        QStyleOptionTabWidgetFrame opt;
        opt.initFrom(this);
        opt.rect = QRect(0, m_tabs->geometry().bottom() - 1, width(),
                         height() - m_tabs->geometry().bottom() + 1);
        opt.tabBarSize = m_tabs->size();
        opt.tabBarRect = m_tabs->geometry();
        opt.shape = QTabBar::RoundedNorth;
        style()->drawPrimitive(QStyle::PE_FrameTabWidget, &opt, &p, this);
        m_paneKey = palette().cacheKey();
    }
    QPainter p(this);
    p.setClipRegion(event->region());
    p.drawPixmap(0, 0, m_pane);
}

void TTabbedNotebook::resizeEvent(QResizeEvent *)
{
    m_pane = QPixmap();
    const int h = std::min(m_tabs->sizeHint().height(), 25);
    m_tabs->setGeometry(2, 0, std::min(m_tabs->sizeHint().width(), width() - 4), h);
    for (QWidget *p : std::as_const(m_pages)) {
        p->setGeometry(pageRect(size()));
    }
}

bool TTabbedNotebook::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_tabs && event->type() == QEvent::KeyPress && m_tabs->count() > 0) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        const int n = m_tabs->count();
        if (key == Qt::Key_Left || key == Qt::Key_Up) {
            m_tabs->setCurrentIndex((m_tabs->currentIndex() + n - 1) % n);
            return true;
        }
        if (key == Qt::Key_Right || key == Qt::Key_Down) {
            m_tabs->setCurrentIndex((m_tabs->currentIndex() + 1) % n);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
