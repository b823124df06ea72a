#include "pageframe/pagecontrol.h"

#include <QKeyEvent>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

PageControl::PageControl(QWidget *parent)
    : QWidget(parent), m_tabs(new QTabBar(this)), m_stack(new QStackedWidget(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_tabs->setExpanding(false);
    m_tabs->setDrawBase(true);
    layout->addWidget(m_tabs);
    layout->addWidget(m_stack, 1);
    connect(m_tabs, &QTabBar::currentChanged, this, &PageControl::onTabChanged);
    // A click on the highlighted tab while the program shows a page without a tab.
    connect(m_tabs, &QTabBar::tabBarClicked, this, [this](int index) {
        if (index >= 0 && index == m_tabs->currentIndex() && index != activePageIndex()) {
            show(index);
            emit pageChangedByUser(index);
        }
    });
}

int PageControl::addPage(QWidget *page, const QString &caption)
{
    const bool first = m_stack->count() == 0;
    m_fromProgram = true;
    m_stack->addWidget(page);
    const int index = m_tabs->addTab(caption);
    m_fromProgram = false;
    if (first)
        m_stack->setCurrentIndex(0);
    return index;
}

QWidget *PageControl::page(int index) const
{
    return m_stack->widget(index);
}

int PageControl::pageCount() const
{
    return m_stack->count();
}

int PageControl::activePageIndex() const
{
    return m_stack->currentIndex();
}

void PageControl::setActivePage(int index)
{
    if (index < 0 || index >= pageCount())
        return;
    m_fromProgram = true;
    if (m_tabs->isTabVisible(index))
        m_tabs->setCurrentIndex(index);
    m_fromProgram = false;
    if (m_stack->currentIndex() != index)
        show(index);
}

void PageControl::setTabVisible(int index, bool visible)
{
    // Qt's tab bar forgets that its layout is out of date when asked for a visibility a tab
    // already has, and would then leave a gap where a tab hidden just before was.
    if (m_tabs->isTabVisible(index) == visible)
        return;
    m_fromProgram = true;
    m_tabs->setTabVisible(index, visible);
    m_fromProgram = false;
    // The tab strip has moved to the tab that takes the hidden one's place.
    if (!visible && index == activePageIndex() && m_tabs->currentIndex() != index)
        show(m_tabs->currentIndex());
}

bool PageControl::isTabVisible(int index) const
{
    return m_tabs->isTabVisible(index);
}

void PageControl::onTabChanged(int index)
{
    if (index < 0 || index == m_stack->currentIndex())
        return;
    show(index);
    if (!m_fromProgram)
        emit pageChangedByUser(index);
}

void PageControl::show(int index)
{
    m_stack->setCurrentIndex(index);
    emit pageShown(index);
}

bool PageControl::event(QEvent *event)
{
    // Ctrl+Tab and Ctrl+Shift+Tab move to the next or previous visible page, as a tab click does.
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->modifiers() & Qt::ControlModifier &&
            (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)) {
            const int step = key->key() == Qt::Key_Backtab ? -1 : 1;
            const int n = m_tabs->count();
            for (int i = 1; i < n; ++i) {
                const int candidate = ((m_tabs->currentIndex() + step * i) % n + n) % n;
                if (m_tabs->isTabVisible(candidate)) {
                    m_tabs->setCurrentIndex(candidate);
                    break;
                }
            }
            return true;
        }
    }
    return QWidget::event(event);
}
