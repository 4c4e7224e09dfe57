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
    m_pane = QImage();
    m_tabs->setFont(font);
    resizeEvent(nullptr);
}

void TTabbedNotebook::showPage(int index)
{
    for (int i = 0; i < m_pages.size(); ++i) {
        m_pages[i]->setVisible(i == index);
    }
}

QRect TTabbedNotebook::paneRect() const
{
    const int top = m_tabs->geometry().bottom() - 1;
    return {0, top, width(), height() - top};
}

QStyleOptionTabWidgetFrame TTabbedNotebook::paneOption(const QRect &rect) const
{
    QStyleOptionTabWidgetFrame opt;
    opt.initFrom(this);
    opt.rect = rect;
    opt.tabBarSize = m_tabs->size();
    opt.tabBarRect = m_tabs->geometry();
    opt.shape = QTabBar::RoundedNorth;
    return opt;
}

namespace {
// The pane's frame lies within this many pixels of its edges; inside them it is one colour.
constexpr int kRim = 8;
} // namespace

const QImage &TTabbedNotebook::smallPane() const
{
    if (m_pane.isNull() || m_paneKey != palette().cacheKey()) {
        m_pane = QImage(2 * kRim + 1, 2 * kRim + 1, QImage::Format_ARGB32_Premultiplied);
        m_pane.fill(Qt::transparent);
        QPainter small(&m_pane);
        const QStyleOptionTabWidgetFrame opt = paneOption(m_pane.rect());
        style()->drawPrimitive(QStyle::PE_FrameTabWidget, &opt, &small, this);
        m_paneKey = palette().cacheKey();
    }
    return m_pane;
}

QColor TTabbedNotebook::paneFace() const
{
    return QColor::fromRgba(smallPane().pixel(kRim, kRim));
}

void TTabbedNotebook::paintEvent(QPaintEvent *event)
{
    // The paint is clipped to the dirty region already.
    QPainter p(this);
    const QRect pane = paneRect();
    if (devicePixelRatio() != 1 || pane.width() <= 2 * kRim || pane.height() <= 2 * kRim) {
        const QStyleOptionTabWidgetFrame opt = paneOption(pane);
        style()->drawPrimitive(QStyle::PE_FrameTabWidget, &opt, &p, this);
        return;
    }
    // The pane lies under every label of the pages, which are repainted at each move of a drag.
    // Its edges are the same all along, so the style draws it once at a small size and the
    // pieces are copied and repeated: a fill of one colour is all a repaint inside costs.
    const QImage &small = smallPane();
    const int l = pane.left(), t = pane.top(), r = pane.right() - kRim + 1,
              b = pane.bottom() - kRim + 1;
    const int w = pane.width() - 2 * kRim, h = pane.height() - 2 * kRim;
    const QRegion &dirty = event->region();
    const QRect inside(l + kRim, t + kRim, w, h);
    // One fill for each dirty rectangle: a rectangle inside the clip is filled at once, where a
    // fill of the whole inside would go through the clip row by row.
    const QColor face = paneFace();
    for (const QRect &d : dirty) {
        const QRect part = d & inside;
        if (!part.isEmpty()) {
            p.fillRect(part, face);
        }
    }
    // Corners copied, then edges repeating their middle row or column; only those repainted.
    // (The edges are tiled rather than stretched: the painter hands a stretched picture to worker
    // threads and waits for them.)
    const std::pair<QRect, QRect> corners[] = {
        {QRect(l, t, kRim, kRim), QRect(0, 0, kRim, kRim)},
        {QRect(r, t, kRim, kRim), QRect(kRim + 1, 0, kRim, kRim)},
        {QRect(l, b, kRim, kRim), QRect(0, kRim + 1, kRim, kRim)},
        {QRect(r, b, kRim, kRim), QRect(kRim + 1, kRim + 1, kRim, kRim)},
    };
    for (const auto &[target, source] : corners) {
        if (dirty.intersects(target)) {
            p.drawImage(target.topLeft(), small, source);
        }
    }
    const std::pair<QRect, QRect> edges[] = {
        {QRect(l + kRim, t, w, kRim), QRect(kRim, 0, 1, kRim)},
        {QRect(l + kRim, b, w, kRim), QRect(kRim, kRim + 1, 1, kRim)},
        {QRect(l, t + kRim, kRim, h), QRect(0, kRim, kRim, 1)},
        {QRect(r, t + kRim, kRim, h), QRect(kRim + 1, kRim, kRim, 1)},
    };
    for (const auto &[target, source] : edges) {
        if (dirty.intersects(target)) {
            p.setBrushOrigin(target.topLeft());
            p.fillRect(target, QBrush(small.copy(source)));
        }
    }
}

void TTabbedNotebook::resizeEvent(QResizeEvent *)
{
    m_pane = QImage();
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
