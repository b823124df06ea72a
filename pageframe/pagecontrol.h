#pragma once

#include <QWidget>

class QStackedWidget;
class QTabBar;

// Pages at fixed indices under a tab strip whose tabs can be hidden one by one. A page's index
// never changes, whether or not its tab is shown.
class PageControl : public QWidget
{
    Q_OBJECT
public:
    explicit PageControl(QWidget *parent = nullptr);

    int addPage(QWidget *page, const QString &caption);
    QWidget *page(int index) const;
    int pageCount() const;
    int activePageIndex() const;
    QTabBar *tabBar() const { return m_tabs; }

    // Activates a page from the program: its show handler runs, the user-change signal does not.
    // A page whose tab is hidden is shown all the same.
    void setActivePage(int index);
    // Hiding the active page's tab makes the page whose tab takes its place active.
    void setTabVisible(int index, bool visible);
    bool isTabVisible(int index) const;

signals:
    // A page became the active page, however that came about.
    void pageShown(int index);
    // The user activated a page through the tab strip or the keyboard.
    void pageChangedByUser(int index);

protected:
    bool event(QEvent *event) override;

private:
    void onTabChanged(int index);
    void show(int index);

    QTabBar *m_tabs;
    QStackedWidget *m_stack;
    bool m_fromProgram = false;
};
