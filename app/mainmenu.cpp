/*
 * Gathers the active page's commands into one popup menu. Each opening, by button or by key, emits
 * aboutToShow, which runs fill(): it empties the menu, asks the callback for the active page, and
 * adds that page's band, its menus and the window-wide entries. Commands and submenus are shared
 * with their owners, while a plain button gets an action made for this one filling.
 */
#include "app/mainmenu.h"

#include "pageframe/page.h"
#include "pageframe/toolicons.h"

#include <QToolBar>
#include <QToolButton>

MainMenu::MainMenu(std::function<Page *()> activePage, QMenu *pages, QMenu *help,
                   QList<QAction *> windowCommands, QWidget *parent)
    : QMenu(parent), m_activePage(std::move(activePage)), m_pages(pages), m_help(help),
      m_windowCommands(std::move(windowCommands))
{
    setObjectName(QStringLiteral("MainMenu"));
    setTitle(tr("Main menu"));
    m_pages->setTitle(tr("Pages"));
    m_help->setTitle(tr("Help"));
    connect(this, &QMenu::aboutToShow, this, &MainMenu::fill);
}

QToolButton *MainMenu::newButton(QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QStringLiteral("ToolButtonMainMenu"));
    button->setToolTip(tr("Main menu (F10)"));
    button->setAccessibleName(tr("Main menu"));
    button->setIcon(themeIcon(QStringLiteral("open-menu")));
    button->setIconSize(QSize(28, 28));
    button->setFixedSize(40, 38);
    button->setAutoRaise(true);
    // A click leaves the keyboard focus in the page's control, and the window's Tab order passes
    // the button by.
    button->setFocusPolicy(Qt::NoFocus);
    button->setPopupMode(QToolButton::InstantPopup);
    button->setMenu(this);
    m_buttons << button;
    return button;
}

void MainMenu::popUpFromTheKeyboard()
{
    const QToolBar *band = m_activePage()->toolBar();
    QWidget *anchor = nullptr;
    for (const QPointer<QToolButton> &button : std::as_const(m_buttons))
        if (button && button->isVisible())
            anchor = button;
    // With a button 40 wide and a size hint of 240, x is 40 - 240 = -200, so the menu opens
    // leftwards from the button. With no button visible it opens under the band's left end.
    const QPoint at =
        anchor ? anchor->mapToGlobal(QPoint(anchor->width() - sizeHint().width(), anchor->height()))
               : band->mapToGlobal(QPoint(0, band->height()));
    // popup() emits aboutToShow before it returns, so fill() has run and actions() below holds the
    // new entries.
    popup(at);
    // The keyboard goes straight to the first item.
    if (QAction *first = actions().value(0))
        setActiveAction(first);
}

void MainMenu::fill()
{
    clear();
    Page *page = m_activePage();
    addBandCommands(page->toolBar());
    const QList<QMenu *> pageMenus = page->menus();
    if (!pageMenus.isEmpty()) {
        addSeparator();
        for (QMenu *menu : pageMenus)
            addMenu(menu);
    }
    addSeparator();
    addMenu(m_pages);
    addMenu(m_help);
    addSeparator();
    addActions(m_windowCommands);
}

void MainMenu::addBandCommands(const QToolBar *band)
{
    // The band's buttons in their order on the band: a button with a menu brings its menu, any
    // other its command, with the command's key when it has one (or the key the button names in
    // its "menuKey" property).
    for (QAction *item : band->actions()) {
        auto *button = qobject_cast<QToolButton *>(band->widgetForAction(item));
        // Left out are separators and other widgets, hidden items, a button that opens this very
        // menu, and the help menu, which fill() adds itself.
        if (!button || !item->isVisible() || button->menu() == this || button->menu() == m_help)
            continue;
        if (QMenu *menu = button->menu()) {
            menu->setTitle(button->toolTip().section(u'\n', 0, 0));
            menu->setIcon(button->icon());
            addMenu(menu);
            continue;
        }
        if (QAction *command = button->defaultAction()) {
            if (!m_windowCommands.contains(command))
                addAction(command);
            continue;
        }
        if (auto *command = button->property("command").value<QAction *>()) {
            addAction(command);
            continue;
        }
        // A plain button is represented by an action that copies its state now and clicks it when
        // triggered. The copy need not follow later changes, since the next opening makes a new
        // one.
        QAction *click = addAction(button->icon(), button->toolTip().section(u'\n', 0, 0));
        click->setEnabled(button->isEnabled());
        if (button->isCheckable()) {
            click->setCheckable(true);
            click->setChecked(button->isChecked());
        }
        // The key that does what the button does where the page's control has the focus.
        if (const auto key = button->property("menuKey").value<QKeySequence>(); !key.isEmpty()) {
            click->setShortcut(key);
            // The default context would make the key work in the whole window; this one lets the
            // menu show it without taking it from the page's control.
            click->setShortcutContext(Qt::WidgetShortcut);
        }
        connect(click, &QAction::triggered, button, &QToolButton::click);
    }
}
