#include "app/mainwindow.h"
#include "widgets/accessiblenames.h"

#include "app/fontcontext.h"
#include "app/toolicons.h"
#include "lists/fontlistmodel.h"
#include "lists/tfontselectedcol.h"
#include "platform/fonttable.h"
#include "quilloryversion.h"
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
    PageControl1 = new PageControl(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    m_pages.resize(PageInstaller + 1);

    buildInstalledPage();
    buildSelectedPage();
    buildZoomPage();
    buildCharMapPage();
    buildInfoPage();
    buildBrowserPage();
    connect(PageControl1, &PageControl::pageShown, this, [this](int index) {
        if (const auto &shown = m_pages.value(index).shown)
            shown();
    });

    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(CoolBar1);
    layout->addWidget(PageControl1, 1);
    setCentralWidget(central);

    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(1000);
    connect(Timer2, &QTimer::timeout, this, &TForm1::RefreshExecute);
    connect(m_context.get(), &FontContext::fontsChanged, this, &TForm1::fontsChanged);
    connect(m_context.get(), &FontContext::sampleTextsLoaded, this, &TForm1::fillSampleBoxes);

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
    qDeleteAll(widgets);
}

namespace {
QAction *newAction(QObject *parent, const QString &name, const QString &caption,
                   const QString &hint = QString(), const QKeySequence &shortcut = QKeySequence())
{
    auto *action = new QAction(caption, parent);
    action->setObjectName(name);
    action->setToolTip(hint.isEmpty() ? caption : hint);
    action->setStatusTip(hint);
    if (!shortcut.isEmpty())
        action->setShortcut(shortcut);
    return action;
}
} // namespace

void TForm1::buildActions()
{
    ActionList1 = new QObject(this);
    ActionList1->setObjectName(QStringLiteral("ActionList1"));
    Help = newAction(ActionList1, QStringLiteral("Help"), QStringLiteral("Help"),
                     QStringLiteral("Help"), QKeySequence(Qt::Key_F1));
    About = newAction(ActionList1, QStringLiteral("About"), QStringLiteral("About"));
    Bold = newAction(ActionList1, QStringLiteral("Bold"), QStringLiteral("Bold"),
                     QStringLiteral("Bold"), QKeySequence(Qt::CTRL | Qt::Key_B));
    Italic = newAction(ActionList1, QStringLiteral("Italic"), QStringLiteral("Italic"),
                       QStringLiteral("Italic"), QKeySequence(Qt::CTRL | Qt::Key_I));
    UnderLine = newAction(ActionList1, QStringLiteral("UnderLine"), QStringLiteral("UnderLine"),
                          QStringLiteral("Underline"), QKeySequence(Qt::CTRL | Qt::Key_U));
    StrikeOut = newAction(ActionList1, QStringLiteral("StrikeOut"), QStringLiteral("StrikeOut"),
                          QStringLiteral("Strike out"), QKeySequence(Qt::CTRL | Qt::Key_S));
    GetTestText = newAction(
        ActionList1, QStringLiteral("GetTestText"), QStringLiteral("GetTestText"),
        QStringLiteral("Get text from clipboard"), QKeySequence(Qt::SHIFT | Qt::Key_Insert));
    StyleChange =
        newAction(ActionList1, QStringLiteral("StyleChange"), QStringLiteral("StyleChange"));
    Refresh = newAction(ActionList1, QStringLiteral("Refresh"), QStringLiteral("Refresh"));
    SearchDialog =
        newAction(ActionList1, QStringLiteral("SearchDialog"), QStringLiteral("SearchDialog"),
                  QString(), QKeySequence(Qt::CTRL | Qt::Key_F));
    Uninstall = newAction(ActionList1, QStringLiteral("Uninstall"), QStringLiteral("Uninstall"),
                          QString(), QKeySequence(Qt::Key_Delete));
    WinVisible = newAction(ActionList1, QStringLiteral("WinVisible"), QStringLiteral("WinVisible"));
    OptionsDialog = newAction(ActionList1, QStringLiteral("OptionsDialog"),
                              QStringLiteral("Options"), QStringLiteral("Options"));

    Bold->setIcon(themeIcon(QStringLiteral("format-text-bold")));
    Italic->setIcon(themeIcon(QStringLiteral("format-text-italic")));
    UnderLine->setIcon(themeIcon(QStringLiteral("format-text-underline")));
    StrikeOut->setIcon(themeIcon(QStringLiteral("format-text-strikethrough")));
    GetTestText->setIcon(themeIcon(QStringLiteral("edit-paste")));
    Help->setIcon(themeIcon(QStringLiteral("help-contents")));
    OptionsDialog->setIcon(themeIcon(QStringLiteral("preferences-system")));
    for (QAction *checkable : {Bold, Italic, UnderLine, StrikeOut})
        checkable->setCheckable(false); // the buttons show the state, the actions toggle it

    // Window-wide keys: the main window sees them before the focused control.
    for (QAction *action : {Help, Bold, Italic, UnderLine, StrikeOut, GetTestText, SearchDialog}) {
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
    }
    connect(Refresh, &QAction::triggered, this, &TForm1::RefreshExecute);
}

void TForm1::buildMenus()
{
    // The window-wide menus; each page builds its own.
    PopupMenuPages = newMenu(QStringLiteral("PopupMenuPages"));
    PopupMenuMain = newMenu(QStringLiteral("PopupMenuMain"));
    PopupMenuMain->addAction(Help);
    addMenuItem(PopupMenuMain, QStringLiteral("Sendemail1"), QStringLiteral("Send E-mail"));
    addMenuItem(PopupMenuMain, QStringLiteral("Visithomepage1"),
                QStringLiteral("Visit QLV Web Site"));
    PopupMenuMain->addAction(About);
}

QWidget *TForm1::addPage(int index, const QString &name, const QString &caption)
{
    auto *page = new QWidget;
    page->setObjectName(name);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    const int added = PageControl1->addPage(page, caption);
    Q_ASSERT(added == index); // the builders run in page order
    Q_UNUSED(added);
    Q_UNUSED(index);
    return page;
}

void TForm1::registerPage(int index, PageEntry entry)
{
    m_pages[index] = std::move(entry);
}

const PageEntry &TForm1::activePage() const
{
    static const PageEntry none;
    const int index = PageControl1->activePageIndex();
    return index >= 0 && index < m_pages.size() ? m_pages[index] : none;
}

QAction *TForm1::addPageMenuItem(const QString &name, const QString &caption)
{
    QAction *item = addMenuItem(PopupMenuPages, name, caption);
    item->setCheckable(true);
    return item;
}

void TForm1::showToolBarOf(int page)
{
    QToolBar *shown = m_pages.value(page).toolBar;
    for (const PageEntry &entry : std::as_const(m_pages))
        if (entry.toolBar && entry.toolBar != shown)
            entry.toolBar->hide();
    if (shown)
        shown->show();
}

void TForm1::focusPage(int page)
{
    if (QWidget *control = m_pages.value(page).mainControl)
        control->setFocus(Qt::OtherFocusReason);
}

void TForm1::togglePageFlag(int page)
{
    quint8 &flag = m_context->settings().*(m_pages[page].flag);
    flag ^= 1;
    PageControl1->setTabVisible(page, flag != 0);
}

void TForm1::applyTabVisibility()
{
    for (int page = 0; page < m_pages.size(); ++page)
        if (m_pages[page].flag)
            PageControl1->setTabVisible(page, m_context->settings().*(m_pages[page].flag) != 0);
}

void TForm1::repaintActiveView()
{
    if (const auto &repaint = activePage().repaint)
        repaint();
}

void TForm1::applySettings()
{
    applyListFontSize();
    const QString size =
        QStringLiteral("Size ") + FontContext::MakeItAString(m_context->settings().FontSize);
    StatusBarAll->setPanelText(1, size);
    StatusBarSel->setPanelText(1, size);
    for (quint8 bit = 1; bit <= 8; bit <<= 1)
        setStyleButtons(bit, m_context->settings().FontStyle & bit);
    applyTextAlignment();
    repaintLists();
    applyTabVisibility();
    const PageEntry &active = activePage();
    if (active.restyle)
        active.restyle();
    else if (active.repaint)
        active.repaint();
}

void TForm1::selectRow(QTableView *list, int row)
{
    if (row < 0 || row >= list->model()->rowCount())
        return;
    const QModelIndex index = list->model()->index(row, 0);
    list->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                       QItemSelectionModel::Rows);
}

void TForm1::setStyleButtons(quint8 bit, bool down)
{
    for (int b = 0; b < 4; ++b)
        if (bit == (1 << b))
            for (QToolButton *button : std::as_const(m_styleButtons[b]))
                button->setChecked(down);
}

void TForm1::applyListFontSize()
{
    for (QTableView *list : {ListView1, ListViewSel1}) {
        QFont font = list->font();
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
    m_context->reportError(text);
}

void TForm1::reportInformation(const QString &text) const
{
    m_context->reportInformation(text);
}

void TForm1::closeEvent(QCloseEvent *event)
{
    if (m_context->isClosed() || FormClose())
        event->accept();
    else
        event->ignore();
}

void TForm1::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!m_afterConstructionDone) {
        m_afterConstructionDone = true;
        AfterConstruction();
    }
}
