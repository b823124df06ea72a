#pragma once

#include <QMenu>
#include <QPointer>
#include <QToolButton>

#include <functional>

class Page;
class QToolBar;

// The window's main menu (F10, and the menu button that ends every band): every command of the
// active page's band and menus, then the page menu, the help menu and the window's own
// commands, each with its key. It is filled anew each time it opens, so it always shows the
// page on show and the state of its commands.
class MainMenu : public QMenu
{
    Q_OBJECT
public:
    MainMenu(std::function<Page *()> activePage, QMenu *pages, QMenu *help,
             QList<QAction *> windowCommands, QWidget *parent);

    // The button that opens the menu, at the end of the bands.
    QToolButton *newButton(QWidget *parent);
    // Opens the menu under the active band's button, as F10 does.
    void popUpFromTheKeyboard();

private:
    void fill();
    void addBandCommands(const QToolBar *band);

    std::function<Page *()> m_activePage;
    QMenu *m_pages;
    QMenu *m_help;
    QList<QAction *> m_windowCommands;
    // The buttons newButton() made, one on each band.
    QList<QPointer<QToolButton>> m_buttons;
};
