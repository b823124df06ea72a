/*
 * Builds the main window and keeps its tabs, tool bands, menus and settings in step. Pages are
 * made in tab order and held in m_pages, whose index is also the tab index in PageControl1. A tab
 * change arrives at pageShown(), which takes leave of the old page, swaps the bands and starts the
 * new page. The pages share one FontContext, which has to outlive them, and the flags that hide
 * tabs live either in its settings or in the page itself. A timer calls the refresh once
 * construction is done.
 */
#include "app/mainwindow.h"

#include "app/mainmenu.h"
#include "characters/characterspage.h"
#include "context/fontcontext.h"
#include "fontfiles/browserpage.h"
#include "fontfiles/infopage.h"
#include "lists/installedpage.h"
#include "lists/selectedpage.h"
#include "pageframe/accessiblenames.h"
#include "pageframe/installcommands.h"
#include "pageframe/pagecontrol.h"
#include "pageframe/toolbands.h"
#include "pageframe/toolicons.h"
#include "quilloryversion.h"
#include "views/charmappage.h"
#include "views/zoompage.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QHBoxLayout>
#include <QMenu>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

TForm1::TForm1(const FormEnvironment &environment, QWidget *parent)
    : QMainWindow(parent), m_env(environment),
      m_context(std::make_unique<FontContext>(environment)),
      m_installCommands(std::make_unique<InstallCommands>(*m_context))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Quillory " QUILLORY_VERSION));
    resize(821, 644);
    setMinimumSize(640, 480);

    // The actions and window-wide menus must exist first: the bands, the page table and the main
    // menu below are all handed some of them.
    buildActions();
    CoolBar1 = new QWidget(this);
    CoolBar1->setObjectName(QStringLiteral("CoolBar1"));
    auto *bands = new QVBoxLayout(CoolBar1);
    bands->setContentsMargins(0, 0, 0, 0);
    bands->setSpacing(0);
    m_bands =
        new ToolBands(*m_context, this, CoolBar1, Help, PopupMenuMain, OptionsDialog, ActionList1);
    for (QAction *action : {Help, OptionsDialog, m_quitAction})
        m_bands->addWindowAction(action);
    PageControl1 = new PageControl(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));

    // The page table, in tab order.
    auto *installed = new InstalledPage(*m_context, *m_bands, *m_installCommands);
    addPage(installed);
    // This page is handed the first page's band instead of making one, so the installed page has
    // to be built before it.
    addPage(new SelectedPage(*m_context, installed->toolBar(), *m_installCommands));
    addPage(new ZoomPage(*m_context, *m_bands));
    addPage(new CharMapPage(*m_context, *m_bands));
    addPage(new CharactersPage(*m_context, *m_bands));
    addPage(new InfoPage(*m_context, *m_bands));
    addPage(new BrowserPage(*m_context, *m_bands, *m_installCommands));
    // Connected once the table is full, so that adding pages does not run pageShown() while
    // m_pages is still incomplete.
    connect(PageControl1, &PageControl::pageShown, this, &TForm1::pageShown);

    // The main menu ends every band and opens with F10.
    m_mainMenu = new MainMenu([this] { return activePage(); }, PopupMenuPages, PopupMenuMain,
                             {OptionsDialog, m_quitAction}, this);
    m_showMainMenuAction = ToolBands::newAction(ActionList1, QStringLiteral("ShowMainMenu"),
                                        tr("Main menu"), QString(), QKeySequence(Qt::Key_F10));
    m_bands->addWindowAction(m_showMainMenuAction);
    connect(m_showMainMenuAction, &QAction::triggered, m_mainMenu, &MainMenu::popUpFromTheKeyboard);

    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The bands, and the main menu's button at their end.
    auto *bandRow = new QHBoxLayout;
    bandRow->setContentsMargins(0, 0, 4, 0);
    bandRow->addWidget(CoolBar1, 1);
    bandRow->addWidget(m_mainMenu->newButton(central), 0, Qt::AlignTop);
    layout->addLayout(bandRow);
    layout->addWidget(PageControl1, 1);
    setCentralWidget(central);
    // Called when the bands, pages and central widget are in place, since it can only order
    // controls that are already in the window's focus chain.
    orderTabAsTheWindowReads();

    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(1000);
    connect(Timer2, &QTimer::timeout, this, &TForm1::RefreshExecute);

    connectHandlers();
    nameControlsForScreenReaders(this);
    FormCreate();
    // The start state is complete: from here on the refresh runs once a second.
    Timer2->start();
}

// Left to QObject's destructor, the children would be deleted only after the members, and so after
// m_context was gone. Deleting them here, in the body, keeps the context alive while they go.
TForm1::~TForm1()
{
    // The pages, their widgets and the dialogs read the context while they go: they go first.
    qDeleteAll(findChildren<QWidget *>(Qt::FindDirectChildrenOnly));
    qDeleteAll(m_pages);
}

void TForm1::buildActions()
{
    ActionList1 = new QObject(this);
    ActionList1->setObjectName(QStringLiteral("ActionList1"));
    Help = ToolBands::newAction(ActionList1, QStringLiteral("Help"), tr("Help"), tr("Help"),
                                QKeySequence(Qt::Key_F1));
    About = ToolBands::newAction(ActionList1, QStringLiteral("About"), tr("About"));
    Refresh = ToolBands::newAction(ActionList1, QStringLiteral("Refresh"), tr("Refresh"));
    OptionsDialog =
        ToolBands::newAction(ActionList1, QStringLiteral("OptionsDialog"), tr("Options"),
                             tr("Options"), QKeySequence(Qt::CTRL | Qt::Key_Comma));
    m_quitAction = ToolBands::newAction(ActionList1, QStringLiteral("Quit"), tr("Quit"), tr("Quit"),
                                QKeySequence(Qt::CTRL | Qt::Key_Q));
    m_quitAction->setIcon(themeIcon(QStringLiteral("application-exit")));
    Help->setIcon(themeIcon(QStringLiteral("help-contents")));
    OptionsDialog->setIcon(themeIcon(QStringLiteral("preferences-system")));
    About->setIcon(themeIcon(QStringLiteral("help-about")));

    // The window-wide menus; each page builds its own.
    PopupMenuPages = ToolBands::newMenu(this, QStringLiteral("PopupMenuPages"));
    PopupMenuMain = ToolBands::newMenu(this, QStringLiteral("PopupMenuMain"));
    PopupMenuMain->addAction(Help);
    Sendemail1 =
        ToolBands::addMenuItem(PopupMenuMain, QStringLiteral("Sendemail1"), tr("Send E-mail"));
    Sendemail1->setIcon(themeIcon(QStringLiteral("mail-send")));
    Visithomepage1 = ToolBands::addMenuItem(PopupMenuMain, QStringLiteral("Visithomepage1"),
                                            tr("Visit QLV Web Site"));
    Visithomepage1->setIcon(themeIcon(QStringLiteral("go-home")));
    PopupMenuMain->addAction(About);
    PopupMenuTray = ToolBands::newMenu(this, QStringLiteral("PopupMenuTray"));
    // The same action object as in the help menu, so one connection and one state serve both
    // places.
    PopupMenuTray->addAction(About);
    PopupMenuTray->addSeparator()->setObjectName(QStringLiteral("N1"));
    Exit1 = PopupMenuTray->addAction(tr("Exit"));
    Exit1->setObjectName(QStringLiteral("Exit1"));
}

void TForm1::orderTabAsTheWindowReads()
{
    // The pages make their bands' controls after the tab strip: Tab would reach the tabs before
    // the band above them. The bands' controls come first, then the tabs, then the pages'.
    QWidget *tabs = PageControl1->tabBar();
    QList<QWidget *> bands;
    QList<QWidget *> pages;
    // The focus chain is a ring, so the walk ends when it is back at the tabs. Dialogs and other
    // windows are left out, as are controls that take no focus or pass it to a proxy. Each group
    // keeps the order it was found in: tabs, P1, B1, P2, B2 becomes B1, B2, tabs, P1, P2.
    for (QWidget *w = tabs->nextInFocusChain(); w != tabs; w = w->nextInFocusChain())
        if (w->window() == this && w->focusPolicy() != Qt::NoFocus && !w->focusProxy())
            (CoolBar1->isAncestorOf(w) ? bands : pages) << w;
    QWidget *previous = nullptr;
    // setTabOrder() places the second control right after the first, so linking neighbours from
    // front to back builds up the whole sequence.
    for (QWidget *w : bands + QList<QWidget *>{tabs} + pages) {
        if (previous)
            setTabOrder(previous, w);
        previous = w;
    }
}

// Tab and list entry are added together, and must be: openPage(), pageShown() and the indexOf()
// calls all take a position in m_pages for a tab index. A page added to one alone would shift all
// that follow it.
void TForm1::addPage(Page *page)
{
    page->setParent(this);
    PageControl1->addPage(page->sheet(), page->caption());
    m_pages << page;
    if (page->isHideable()) {
        QAction *item =
            ToolBands::addMenuItem(PopupMenuPages, page->menuItemName(), page->menuItemCaption());
        item->setCheckable(true);
        // `triggered` comes from the user's choice and not from setChecked(), so code that sets
        // the tick to match a flag does not toggle the page again.
        connect(item, &QAction::triggered, this, [this, page] { togglePageFlag(page); });
        m_pageMenuItems.insert(page, item);
    }
    connect(page, &Page::openRequested, this, &TForm1::openPage);
    connect(page, &Page::showRequested, this, [this, page] {
        // The tabs are matched to the flags first, so that a page whose flag has just changed has
        // its tab in the right state before it is made active.
        applyTabVisibility();
        PageControl1->setActivePage(int(m_pages.indexOf(page)));
    });
}

// opened() is called even when the page was already on show, where no tab change would tell it of
// the request. The index must be a valid one.
void TForm1::openPage(int page)
{
    PageControl1->setActivePage(page);
    m_pages.at(page)->opened();
}

Page *TForm1::activePage() const
{
    return m_pages.at(PageControl1->activePageIndex());
}

void TForm1::pageShown(int index)
{
    Page *shown = m_pages.at(index);
    // The old page is marked inactive and told so before the new one starts. A page shown again
    // while active is skipped here, so it gets shown() without a hidden() before it.
    for (Page *page : std::as_const(m_pages))
        if (page->isActive() && page != shown) {
            page->setActive(false);
            page->hidden();
        }
    // Bands are compared, not pages: going between two pages with a common band leaves that band
    // visible instead of hiding and showing it.
    for (Page *page : std::as_const(m_pages))
        if (page->toolBar() != shown->toolBar())
            page->toolBar()->hide();
    shown->toolBar()->show();
    // Marked active before shown() runs, so the page already counts as the active one while it
    // brings itself up to date.
    shown->setActive(true);
    shown->shown();
}

// Turns the page's flag over, stores it where the page keeps it, and shows or hides the tab to
// match. A stored 1 reads as shown, so 0 is written and the tab goes; the next call writes 1
// again.
void TForm1::togglePageFlag(Page *page)
{
    const bool shown = !isTabFlagSet(page);
    if (const auto flag = page->flag())
        m_context->settingsStore().set(flag, quint8(shown));
    else
        page->setOwnFlag(shown);
    PageControl1->setTabVisible(int(m_pages.indexOf(page)), shown);
}

bool TForm1::isTabFlagSet(const Page *page) const
{
    // flag() gives a pointer to a member of the settings, or null for a page that keeps its own
    // flag. An own flag that was never set counts as shown, so the first toggle of such a page
    // hides it.
    if (const auto flag = page->flag())
        return m_context->settings().*flag != 0;
    return page->ownFlag().value_or(true);
}

// Reads the flags afresh, so it is to be called after they change by any way other than
// togglePageFlag(). Tabs that cannot be hidden are not touched.
void TForm1::applyTabVisibility()
{
    for (int page = 0; page < m_pages.size(); ++page)
        if (m_pages[page]->isHideable())
            PageControl1->setTabVisible(page, isTabFlagSet(m_pages[page]));
}

void TForm1::applySettings()
{
    m_context->applySettings();
    applyTabVisibility();
    // The active page is asked for last, after the tabs have changed, so the one restyled is the
    // one on show by then.
    activePage()->restyle();
}

void TForm1::openInBrowser(const QString &argument)
{
    // Without a folder from the caller, the argument goes with this process's current one, as for
    // the path main() passes on at the start.
    openInBrowser(argument, QDir::currentPath());
}

void TForm1::openInBrowser(const QString &argument, const QString &currentFolder)
{
    page<BrowserPage>().openInBrowser(argument, currentFolder);
}

void TForm1::reportError(const QString &text) const
{
    m_context->reportError(text);
}

void TForm1::closeEvent(QCloseEvent *event)
{
    // Once the context is closed, a further close event is accepted without running FormClose()
    // again. Before that, FormClose() decides, and false keeps the window open.
    if (m_context->isClosed() || FormClose())
        event->accept();
    else
        event->ignore();
}
