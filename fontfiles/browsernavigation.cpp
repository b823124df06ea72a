// The Browser's keys for moving between folders: up, back, forward, a typed location, reload.
#include "fontfiles/browserpage.h"

#include "context/fontcontext.h"
#include "fontfiles/browserlistmodel.h"
#include "fontfiles/browsertarget.h"
#include "pageframe/toolbands.h"
#include "pageframe/toolicons.h"

#include <QAction>
#include <QBoxLayout>
#include <QCompleter>
#include <QDir>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMenu>
#include <QShortcut>
#include <QTreeView>

// Builds the source model for the list, for the constructor and again for each ReloadExecute().
// The page is its parent, so a model that is replaced lives until the page goes unless it is
// deleted, as ReloadExecute() does. The connection is made here so that a replacement model has it
// too.
QFileSystemModel *BrowserPage::newEntriesModel()
{
    auto *entries = new QFileSystemModel(this);
    entries->setObjectName(QStringLiteral("ShellListView1Entries"));
    // QDir::System lets in FIFOs, sockets and devices as well; the filter of BrowserListModel then
    // decides which of all these entries the list shows.
    entries->setFilter(QDir::AllEntries | QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Hidden |
                       QDir::System);
    entries->setReadOnly(false); // renaming in place
    // A file given to the program is chosen as soon as the list has read its folder.
    connect(entries, &QFileSystemModel::directoryLoaded, this,
            &BrowserPage::chooseBrowserFileWhenListed);
    return entries;
}

// The constructor calls this after it has made the sheet and both views, which are used here. The
// tree's handler is connected by then and takes a null m_goBackAction to mean that there are no
// actions to update yet.
void BrowserPage::buildNavigation()
{
    const auto add = [this](const QString &name, const QString &caption, const QString &icon,
                            const QList<QKeySequence> &keys, void (BrowserPage::*handler)()) {
        QAction *action = ToolBands::newAction(this, name, caption);
        action->setShortcuts(keys);
        action->setIcon(themeIcon(icon));
        // The keys work anywhere on the page while it is shown (the sheet is hidden otherwise).
        action->setShortcutContext(Qt::WindowShortcut);
        TabSheetInstaller->addAction(action);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    m_goUpAction = add(QStringLiteral("GoUp"), tr("Parent Folder"), QStringLiteral("go-up"),
               {QKeySequence(Qt::ALT | Qt::Key_Up)}, &BrowserPage::GoUpExecute);
    // Backspace goes up from the tree and the list only: in a text box it deletes.
    for (QWidget *view :
         {static_cast<QWidget *>(ShellTreeView1), static_cast<QWidget *>(ShellListView1)}) {
        auto *backspace = new QShortcut(QKeySequence(Qt::Key_Backspace), view);
        backspace->setContext(Qt::WidgetShortcut);
        connect(backspace, &QShortcut::activated, this, &BrowserPage::GoUpExecute);
    }
    m_goBackAction = add(QStringLiteral("GoBack"), tr("Back"), QStringLiteral("go-previous"),
                 {QKeySequence(Qt::ALT | Qt::Key_Left)}, &BrowserPage::GoBackExecute);
    m_goForwardAction = add(QStringLiteral("GoForward"), tr("Forward"), QStringLiteral("go-next"),
                    {QKeySequence(Qt::ALT | Qt::Key_Right)}, &BrowserPage::GoForwardExecute);
    m_openLocationAction = add(QStringLiteral("OpenLocation"), tr("Location..."),
                       QStringLiteral("document-open-folder"), {QKeySequence(Qt::CTRL | Qt::Key_L)},
                       &BrowserPage::OpenLocationExecute);
    m_reloadAction = add(QStringLiteral("Reload"), tr("Reload"), QStringLiteral("view-refresh"),
                 {QKeySequence(QKeySequence::Refresh)}, &BrowserPage::ReloadExecute);

    m_goMenu = ToolBands::newMenu(TabSheetInstaller, QStringLiteral("PopupMenuGo"));
    m_goMenu->setTitle(tr("Go"));
    m_goMenu->addActions({m_goUpAction, m_goBackAction, m_goForwardAction, m_openLocationAction, m_reloadAction});
    updateGoActions();

    m_locationEdit = new QLineEdit;
    m_locationEdit->setObjectName(QStringLiteral("LocationEdit"));
    m_locationEdit->setAccessibleName(tr("Location"));
    m_locationEdit->setPlaceholderText(tr("Type a folder or a font file"));
    m_locationEdit->hide();
    // The constructor has already put the splitter at position 0, so the field lands above it. The
    // layout also gives the field its parent.
    static_cast<QBoxLayout *>(TabSheetInstaller->layout())->insertWidget(0, m_locationEdit);
    connect(m_locationEdit, &QLineEdit::returnPressed, this, &BrowserPage::LocationEditReturn);
}

// The tree's current index is the one record of the folder, and the list's root follows it. With
// no current index the path is empty.
QString BrowserPage::shownFolder() const
{
    const auto *folders = static_cast<QFileSystemModel *>(ShellTreeView1->model());
    return folders->filePath(ShellTreeView1->currentIndex());
}

void BrowserPage::updateGoActions()
{
    m_goBackAction->setEnabled(m_history.canGoBack());
    m_goForwardAction->setEnabled(m_history.canGoForward());
}

// The tree's handler records each folder it changes to with m_history.visit(). The flag holds that
// back while Back or Forward moves along the history, so a step is not entered as a new visit. An
// empty folder changes nothing.
void BrowserPage::goThroughHistory(const QString &folder)
{
    if (folder.isEmpty())
        return;
    m_goingThroughHistory = true;
    openInBrowser(folder, QString());
    m_goingThroughHistory = false;
    // The tree's handler does not run when its current folder stays the same, so the actions are
    // updated here too.
    updateGoActions();
}

void BrowserPage::GoUpExecute()
{
    const QString parent = parentFolder(shownFolder());
    if (!parent.isEmpty())
        openInBrowser(parent, QString());
}

void BrowserPage::GoBackExecute()
{
    goThroughHistory(m_history.back());
}

void BrowserPage::GoForwardExecute()
{
    goThroughHistory(m_history.forward());
}

void BrowserPage::OpenLocationExecute()
{
    // The completer doubles as the mark of first use: later calls find it and keep its model.
    if (!m_locationEdit->completer()) {
        // The completion reads folders only when the field is first used.
        auto *paths = new QFileSystemModel(m_locationEdit);
        paths->setFilter(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        paths->setRootPath(QDir::rootPath());
        auto *completer = new QCompleter(paths, m_locationEdit);
        completer->setCompletionMode(QCompleter::PopupCompletion);
        m_locationEdit->setCompleter(completer);
    }
    m_locationEdit->setText(shownFolder());
    m_locationEdit->show();
    m_locationEdit->setFocus(Qt::ShortcutFocusReason);
    m_locationEdit->selectAll();
}

void BrowserPage::LocationEditReturn()
{
    QString typed = m_locationEdit->text().trimmed();
    if (typed.isEmpty())
        return;
    // With the home folder "/home/user", "~/fonts" becomes "/home/user/fonts" and "~" alone
    // becomes "/home/user". Another name after the tilde, as in "~fonts", stays as typed and
    // counts as relative to the shown folder.
    if (typed == u'~' || typed.startsWith(QLatin1String("~/")))
        typed = QDir::homePath() + typed.mid(1);
    // A path that cannot be opened is reported, and the field stays for a correction.
    const QString folder = shownFolder();
    // A relative path starts from the shown folder: "../b" typed in "/a/c" gives "/a/b". The same
    // folder goes to openInBrowser() below, so both resolve the text alike.
    if (const BrowserTarget target = resolveBrowserTarget(typed, folder); !target.error.isEmpty()) {
        m_context.reportError(target.error);
        m_locationEdit->setFocus(Qt::OtherFocusReason);
        return;
    }
    closeLocation();
    openInBrowser(typed, folder);
}

void BrowserPage::closeLocation()
{
    m_locationEdit->hide();
    ShellListView1->setFocus(Qt::OtherFocusReason);
}

// True tells the caller that the key was used up here; false leaves Escape to it.
bool BrowserPage::escapePressed(QWidget *focus)
{
    if (focus != m_locationEdit || !m_locationEdit->isVisible())
        return false;
    closeLocation();
    return true;
}

// A new file model reads the folder afresh, while the tree and the history stay as they are.
void BrowserPage::ReloadExecute()
{
    auto *items = static_cast<BrowserListModel *>(ShellListView1->model());
    QFileSystemModel *old = items->files();
    const QString folder = shownFolder();
    QFileSystemModel *entries = newEntriesModel();
    entries->setRootPath(folder);
    items->setFiles(entries);
    // Indexes belong to the model they came from, so the root has to be looked up again after the
    // exchange.
    ShellListView1->setRootIndex(items->folderIndex(folder));
    // The old model may go only once the list has let go of it in setFiles().
    old->deleteLater();
    // The tree's folder has not changed, so its handler does not run and the preview is renewed
    // from here.
    ShellListView1Click();
}
