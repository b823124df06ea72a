/*
 * Builds the main window and moves the user between its pages. The constructor makes the actions,
 * menus, tool bands and pages in that order, since each step uses what the one before made, and
 * then connects the shared FontContext to them. A page's index is the same in m_pages and in
 * PageControl1, and navigation, tab visibility and tool bar switching rest on that. Changes to the
 * settings record reach the lists and pages through applySettings() or the context's signals.
 * Closing the window passes through FormClose(), which can refuse it.
 */
#include "app/mainwindow.h"
#include "widgets/accessiblenames.h"

#include "app/fontcontext.h"
#include "app/toolbands.h"
#include "app/toolicons.h"
#include "fontfiles/infopage.h"
#include "lists/fontlistmodel.h"
#include "lists/tfontselectedcol.h"
#include "platform/fonttable.h"
#include "quilloryversion.h"
#include "views/charmappage.h"
#include "views/zoompage.h"
#include "widgets/pagecontrol.h"
#include "widgets/statusbar.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

// The context gets no QObject parent, because the unique_ptr alone owns it. It is made before any
// widget, as the bands and pages take a reference to it.
TForm1::TForm1(const FormEnvironment &environment, QWidget *parent)
    : QMainWindow(parent), m_env(environment), m_context(std::make_unique<FontContext>(environment))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Quillory " QUILLORY_VERSION));
    resize(821, 644);
    setMinimumSize(640, 480);

    buildActions();
    buildMenus();

    CoolBar1 = new QWidget(this);
    CoolBar1->setObjectName(QStringLiteral("CoolBar1"));
    auto *bands = new QVBoxLayout(CoolBar1);
    bands->setContentsMargins(0, 0, 0, 0);
    bands->setSpacing(0);
    m_bands =
        new ToolBands(*m_context, this, CoolBar1, Help, PopupMenuMain, OptionsDialog, ActionList1);
    m_bands->addWindowAction(Help);
    m_bands->addWindowAction(SearchDialog);
    PageControl1 = new PageControl(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));

    // The order of these calls sets the page indexes. openPage() is given Page ids such as
    // PageInfo and uses them as indexes, so a page added or moved here needs the same change in
    // that enum.
    buildInstalledPage();
    buildSelectedPage();
    addPage(new ZoomPage(*m_context, *m_bands));
    addPage(new CharMapPage(*m_context, *m_bands));
    addPage(new InfoPage(*m_context, *m_bands));
    buildBrowserPage();
    // Connected only now because pageShown() looks its index up in m_pages, and addPage() puts the
    // sheet into the page control before it extends that list.
    connect(PageControl1, &PageControl::pageShown, this, &TForm1::pageShown);

    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(CoolBar1);
    // The stretch of 1 gives all spare height to the pages; the tool bands keep their own.
    layout->addWidget(PageControl1, 1);
    setCentralWidget(central);

    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(1000);
    connect(Timer2, &QTimer::timeout, this, &TForm1::RefreshExecute);
    connect(m_context.get(), &FontContext::fontsChanged, this, &TForm1::fontsChanged);
    // Only the page on show is restyled.
    connect(m_context.get(), &FontContext::styleChanged, this, [this] { activePage()->restyle(); });
    // Both lists are repainted whichever page is active; of the pages, only the active one is
    // told.
    connect(m_context.get(), &FontContext::sampleTextChanged, this, [this] {
        repaintLists();
        activePage()->sampleTextChanged();
    });

    // The handlers are connected before FormCreate(), so that changes it makes already reach them.
    connectHandlers();
    nameControlsForScreenReaders(this);
    FormCreate();
    // The start state is complete: from here on the refresh runs once a second.
    Timer2->start();
}

TForm1::~TForm1()
{
    // The widgets and menus read the context while they go: they go first.
    const QList<QWidget *> widgets = findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    // Members are destroyed after this body but before QObject deletes the children, so without
    // this the widgets would outlive m_context. Only direct children are listed: each deletes its
    // own, and a recursive list would delete those twice.
    qDeleteAll(widgets);
}

void TForm1::buildActions()
{
    // A plain QObject can own the actions, but their shortcuts work only once an action is added
    // to a widget or menu.
    ActionList1 = new QObject(this);
    ActionList1->setObjectName(QStringLiteral("ActionList1"));
    const auto newAction = &ToolBands::newAction;
    Help = newAction(ActionList1, QStringLiteral("Help"), QStringLiteral("Help"),
                     QStringLiteral("Help"), QKeySequence(Qt::Key_F1));
    About = newAction(ActionList1, QStringLiteral("About"), QStringLiteral("About"), {}, {});
    Refresh = newAction(ActionList1, QStringLiteral("Refresh"), QStringLiteral("Refresh"), {}, {});
    SearchDialog =
        newAction(ActionList1, QStringLiteral("SearchDialog"), QStringLiteral("SearchDialog"),
                  QString(), QKeySequence(Qt::CTRL | Qt::Key_F));
    Uninstall = newAction(ActionList1, QStringLiteral("Uninstall"), QStringLiteral("Uninstall"),
                          QString(), QKeySequence(Qt::Key_Delete));
    WinVisible =
        newAction(ActionList1, QStringLiteral("WinVisible"), QStringLiteral("WinVisible"), {}, {});
    OptionsDialog = newAction(ActionList1, QStringLiteral("OptionsDialog"),
                              QStringLiteral("Options"), QStringLiteral("Options"), {});
    Help->setIcon(themeIcon(QStringLiteral("help-contents")));
    OptionsDialog->setIcon(themeIcon(QStringLiteral("preferences-system")));
    // The same slot serves Timer2, so a refresh by hand and a timed one take the same path.
    connect(Refresh, &QAction::triggered, this, &TForm1::RefreshExecute);
}

void TForm1::buildMenus()
{
    // The window-wide menus; each page builds its own.
    PopupMenuPages = ToolBands::newMenu(this, QStringLiteral("PopupMenuPages"));
    // The item names below are lookup keys for connectHelpHandlers(); change them in both places.
    PopupMenuMain = ToolBands::newMenu(this, QStringLiteral("PopupMenuMain"));
    PopupMenuMain->addAction(Help);
    ToolBands::addMenuItem(PopupMenuMain, QStringLiteral("Sendemail1"),
                           QStringLiteral("Send E-mail"));
    ToolBands::addMenuItem(PopupMenuMain, QStringLiteral("Visithomepage1"),
                           QStringLiteral("Visit QLV Web Site"));
    PopupMenuMain->addAction(About);
}

// Takes ownership of the page and enters it in the page table. A page whose flag() is null gets no
// entry in PopupMenuPages, and its tab is never switched by the settings. PopupMenuPages must
// therefore exist before the first page is added.
void TForm1::addPage(Page *page)
{
    page->setParent(this);
    PageControl1->addPage(page->sheet(), page->caption());
    m_pages << page;
    if (page->flag()) {
        QAction *item =
            ToolBands::addMenuItem(PopupMenuPages, page->menuItemName(), page->menuItemCaption());
        item->setCheckable(true);
        connect(item, &QAction::triggered, this, [this, page] { togglePageFlag(page); });
    }
    connect(page, &Page::openRequested, this, &TForm1::openPage);
    // The tabs are brought in line with the settings first, so that a page whose flag was just set
    // has its tab before it is activated. Unlike openPage(), this does not call opened().
    connect(page, &Page::showRequested, this, [this, page] {
        applyTabVisibility();
        PageControl1->setActivePage(int(m_pages.indexOf(page)));
    });
}

void TForm1::InfoAllClick()
{
    openPage(PageInfo);
}

// opened() follows the switch and runs even when the page was already the active one. The index
// must lie within m_pages.
void TForm1::openPage(int page)
{
    PageControl1->setActivePage(page);
    m_pages.at(page)->opened();
}

Page *TForm1::activePage() const
{
    return m_pages.at(PageControl1->activePageIndex());
}

// The page being left is marked inactive before hidden() runs, and the new one active before
// shown() runs, so both see their new state. If the shown page was active already, it gets shown()
// again without hidden().
void TForm1::pageShown(int index)
{
    Page *shown = m_pages.at(index);
    for (Page *page : std::as_const(m_pages))
        if (page->isActive() && page != shown) {
            page->setActive(false);
            page->hidden();
        }
    // Pages may share a tool bar, so bars are compared rather than pages: one that the new page
    // also uses stays visible.
    for (Page *page : std::as_const(m_pages))
        if (page->toolBar() && page->toolBar() != shown->toolBar())
            page->toolBar()->hide();
    if (shown->toolBar())
        shown->toolBar()->show();
    shown->setActive(true);
    shown->shown();
}

void TForm1::focusPage(int page)
{
    // A page without a main control leaves the focus where it is.
    if (QWidget *control = m_pages.at(page)->mainControl())
        control->setFocus(Qt::OtherFocusReason);
}

void TForm1::togglePageFlag(Page *page)
{
    // flag() is a pointer to a member of the settings record, so the reference changes the record
    // itself, which saveState() later writes. The XOR turns 1 into 0 and 0 into 1; a value of 2
    // would become 3 and keep the tab visible.
    quint8 &flag = m_context->settings().*(page->flag());
    flag ^= 1;
    PageControl1->setTabVisible(int(m_pages.indexOf(page)), flag != 0);
}

void TForm1::applyTabVisibility()
{
    for (int page = 0; page < m_pages.size(); ++page)
        if (const auto flag = m_pages[page]->flag())
            PageControl1->setTabVisible(page, m_context->settings().*flag != 0);
}

void TForm1::repaintActiveView()
{
    activePage()->repaint();
}

// Call this after several fields of the record have changed. The active page is asked for last,
// after the tabs were shown or hidden, so the restyle goes to the page that is active by then.
void TForm1::applySettings()
{
    applyListFontSize();
    const QString size =
        QStringLiteral("Size ") + FontContext::MakeItAString(m_context->settings().FontSize);
    StatusBarAll->setPanelText(1, size);
    StatusBarSel->setPanelText(1, size);
    m_context->applySettings();
    applyTextAlignment();
    repaintLists();
    applyTabVisibility();
    activePage()->restyle();
}

void TForm1::selectRow(QTableView *list, int row)
{
    // With 5 rows, 0 to 4 pass; an empty list or a row of -1 leaves the selection alone.
    if (row < 0 || row >= list->model()->rowCount())
        return;
    const QModelIndex index = list->model()->index(row, 0);
    list->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                       QItemSelectionModel::Rows);
}

void TForm1::applyListFontSize()
{
    for (QTableView *list : {ListView1, ListViewSel1}) {
        QFont font = list->font();
        // QFont accepts only sizes above zero, so a FontSize of 0 is drawn as 1.
        font.setPointSize(qMax(1, int(m_context->settings().FontSize)));
        list->setFont(font);
        // Rows take their height from the list's own font, so the sample grows with it.
        list->verticalHeader()->setDefaultSectionSize(QFontMetrics(font).height() + 6);
        list->viewport()->update();
    }
}

void TForm1::applyTextAlignment()
{
    // The sample cells read the alignment from the settings when they draw.
    ListView1->viewport()->update();
    ListViewSel1->viewport()->update();
}

void TForm1::reportError(const QString &text) const
{
    // Without message boxes in the environment the context drops the text.
    m_context->reportError(text);
}

void TForm1::reportInformation(const QString &text) const
{
    m_context->reportInformation(text);
}

void TForm1::closeEvent(QCloseEvent *event)
{
    // Once the context is closed, a further close event is accepted without running FormClose()
    // again. If FormClose() returns false, the event is ignored and the window stays open.
    if (m_context->isClosed() || FormClose())
        event->accept();
    else
        event->ignore();
}

void TForm1::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Show events also come when a hidden window returns. The flag is set before the call, so a
    // show event raised during AfterConstruction() cannot start it a second time.
    if (!m_afterConstructionDone) {
        m_afterConstructionDone = true;
        AfterConstruction();
    }
}
