#include "fontfiles/browserpage.h"

#include "context/fontcontext.h"
#include "fontfiles/browserlistmodel.h"
#include "fontfiles/keyreleasefilter.h"
#include "fontfiles/previewedit.h"
#include "pageframe/installcommands.h"
#include "pageframe/statusbar.h"
#include "pageframe/toolbands.h"

#include <QAction>
#include <QBoxLayout>
#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLayout>
#include <QMenu>
#include <QShortcut>
#include <QSplitter>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>

BrowserPage::BrowserPage(FontContext &context, ToolBands &bands, InstallCommands &installCommands,
                         QObject *parent)
    : Page(parent), m_context(context), m_installCommands(installCommands)
{
    ToolBar5 = bands.addToolBand(5);
    bands.addStyleButtons(ToolBar5, QStringLiteral("5"));
    bands.addGetTextButton(ToolBar5, QStringLiteral("5"));
    ComboBox5 = bands.addSampleBox(ToolBar5, QStringLiteral("ComboBox5"));
    bands.addOptionsButton(ToolBar5, QStringLiteral("5"));
    QToolButton *installButton =
        bands.addButton(ToolBar5, QStringLiteral("ToolButtonInstall"), tr("Install font"),
                        QStringLiteral("system-software-install"));
    connect(installButton, &QToolButton::clicked, this, &BrowserPage::ToolButtonInstallClick);

    TabSheetInstaller = newSheet(QStringLiteral("TabSheetInstaller"));
    PopupMenuEmpty = ToolBands::newMenu(TabSheetInstaller, QStringLiteral("PopupMenuEmpty"));
    PopupMenuInstall = ToolBands::newMenu(TabSheetInstaller, QStringLiteral("PopupMenuInstall"));
    PopupMenuInstall->setTitle(tr("File"));
    m_installItem = ToolBands::addMenuItem(PopupMenuInstall, QStringLiteral("Install"),
                                           tr("Install"), QKeySequence(Qt::Key_Insert));
    connect(m_installItem, &QAction::triggered, this, &BrowserPage::InstallClick);
    QAction *selectAll =
        ToolBands::addMenuItem(PopupMenuInstall, QStringLiteral("SelectAll"),
                               tr("Select All Fonts"), QKeySequence(Qt::CTRL | Qt::Key_A));
    connect(selectAll, &QAction::triggered, this, &BrowserPage::SelectAllClick);
    QAction *N5 = PopupMenuInstall->addSeparator();
    N5->setObjectName(QStringLiteral("N5"));
    N5->setVisible(false);
    ToolBands::addMenuItem(PopupMenuInstall, QStringLiteral("Openuninstalledfontsfolder1"),
                           tr("Open Uninstalled Fonts Folder"))
        ->setVisible(false);
    connect(PopupMenuInstall, &QMenu::aboutToShow, this, &BrowserPage::PopupMenuInstallPopup);

    RichEdit2 = new PreviewEdit;
    RichEdit2->setAccessibleName(tr("Font preview"));
    RichEdit2->setObjectName(QStringLiteral("RichEdit2"));
    RichEdit2->setReadOnly(true);
    RichEdit2->setLineWrapMode(QTextEdit::NoWrap);
    // The samples run from their size labels on the left in every language; a mirrored view
    // would open scrolled to their far ends.
    RichEdit2->setLayoutDirection(Qt::LeftToRight);
    StatusBarInstaller =
        new StatusBar(QStringLiteral("StatusBarInstaller"), {{200, Qt::AlignLeft}});
    TabSheetInstaller->layout()->addWidget(StatusBarInstaller);

    auto *folders = new QFileSystemModel(this);
    folders->setObjectName(QStringLiteral("ShellTreeView1Folders"));
    folders->setFilter(QDir::AllDirs | QDir::Drives | QDir::NoDotAndDotDot | QDir::Hidden);
    folders->setOption(QFileSystemModel::DontWatchForChanges);
    folders->setRootPath(QStringLiteral("/"));

    ShellTreeView1 = new QTreeView;
    ShellTreeView1->setAccessibleName(tr("Folders"));
    ShellTreeView1->setObjectName(QStringLiteral("ShellTreeView1"));
    ShellTreeView1->setModel(folders);
    for (int column = 1; column < folders->columnCount(); ++column)
        ShellTreeView1->hideColumn(column);
    ShellTreeView1->setHeaderHidden(true);
    ShellTreeView1->setRootIsDecorated(false);
    ShellTreeView1->setContextMenuPolicy(Qt::CustomContextMenu);
    ShellTreeView1->setMinimumWidth(80);

    QFileSystemModel *entries = newEntriesModel();
    auto *items = new BrowserListModel(entries, &BrowserPage::ShellListView1AddFolder, this);

    ShellListView1 = new QTreeView;
    ShellListView1->setAccessibleName(tr("Folders and font files"));
    ShellListView1->setObjectName(QStringLiteral("ShellListView1"));
    ShellListView1->setModel(items);
    ShellListView1->setRootIsDecorated(false);
    ShellListView1->setItemsExpandable(false);
    ShellListView1->setUniformRowHeights(true);
    ShellListView1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ShellListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ShellListView1->setEditTriggers(QAbstractItemView::EditKeyPressed);
    ShellListView1->setContextMenuPolicy(Qt::CustomContextMenu);
    ShellListView1->header()->resizeSection(0, 260);
    // The header asks its selection model about every row of each column at each paint (to
    // draw a selected column): in a folder of a hundred thousand files selected, a quarter of a
    // second. This list never selects a column, so its header gets a selection of its own,
    // always empty.
    ShellListView1->header()->setSelectionModel(new QItemSelectionModel(items, ShellListView1));
    // The selection stays visible when the list loses the focus.
    QPalette listPalette = ShellListView1->palette();
    for (const auto role : {QPalette::Highlight, QPalette::HighlightedText})
        listPalette.setColor(QPalette::Inactive, role, listPalette.color(QPalette::Active, role));
    ShellListView1->setPalette(listPalette);

    RichEdit2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEdit2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEdit2->setContextMenuPolicy(Qt::PreventContextMenu);
    QFont previewFont = RichEdit2->font();
    previewFont.setPixelSize(13);
    RichEdit2->setFont(previewFont);

    auto *Splitter2 = new QSplitter(Qt::Vertical);
    Splitter2->setObjectName(QStringLiteral("Splitter2"));
    Splitter2->addWidget(ShellListView1);
    Splitter2->addWidget(RichEdit2);
    Splitter2->setStretchFactor(1, 1);
    Splitter2->setSizes({307, 400});
    auto *Splitter1 = new QSplitter(Qt::Horizontal);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    Splitter1->addWidget(ShellTreeView1);
    Splitter1->addWidget(Splitter2);
    Splitter1->setStretchFactor(1, 1);
    Splitter1->setSizes({225, 600});
    static_cast<QBoxLayout *>(TabSheetInstaller->layout())->insertWidget(0, Splitter1, 1);

    // The list shows the tree's folder; a folder opened in the list becomes the tree's.
    connect(ShellTreeView1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this, folders, items](const QModelIndex &current) {
                const QString folder = folders->filePath(current);
                items->files()->setRootPath(folder);
                ShellListView1->setRootIndex(items->folderIndex(folder));
                // The entry chosen in the folder shown before is not shown now: Return or F2
                // would still act on it.
                ShellListView1->selectionModel()->clear();
                ShellTreeView1Change();
                if (!m_goingThroughHistory)
                    m_history.visit(folder);
                if (m_goBackAction)
                    updateGoActions();
            });
    connect(ShellListView1, &QAbstractItemView::activated, this,
            [this, folders, items](const QModelIndex &index) {
                if (!items->isFolder(index))
                    return;
                const QModelIndex folder = folders->index(items->path(index));
                ShellTreeView1->setCurrentIndex(folder);
                ShellTreeView1->scrollTo(folder);
            });
    connect(ShellTreeView1, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        // A right click chooses the folder; the tree has no menu of its own.
        const QModelIndex folder = ShellTreeView1->indexAt(pos);
        if (folder.isValid())
            ShellTreeView1->setCurrentIndex(folder);
    });

    connect(ShellListView1, &QAbstractItemView::clicked, this, &BrowserPage::ShellListView1Click);
    // A file given to the program is chosen as soon as the list has read its folder.
    connect(items, &QAbstractItemModel::rowsInserted, this,
            &BrowserPage::chooseBrowserFileWhenListed);
    new KeyReleaseFilter(ShellListView1, [this] { ShellListView1KeyUp(); });
    connect(ShellListView1, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        PopupMenuInstall->popup(ShellListView1->viewport()->mapToGlobal(pos));
    });

    // The menu's keys work while the list has the focus, after the menu's own check.
    auto *insertKey = new QShortcut(QKeySequence(Qt::Key_Insert), ShellListView1);
    insertKey->setContext(Qt::WidgetShortcut);
    connect(insertKey, &QShortcut::activated, this, [this] {
        PopupMenuInstallPopup();
        if (m_installItem->isEnabled())
            InstallClick();
    });
    auto *selectAllKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_A), ShellListView1);
    selectAllKey->setContext(Qt::WidgetShortcut);
    connect(selectAllKey, &QShortcut::activated, this, &BrowserPage::SelectAllClick);

    buildNavigation();

    Uninstall = ToolBands::newAction(this, QStringLiteral("Uninstall"), tr("Uninstall"), QString(),
                                     QKeySequence(Qt::Key_Delete));
    connect(Uninstall, &QAction::triggered, this, &BrowserPage::UninstallExecute);
    // Whichever page installed or uninstalled, the preview tells the file's state of now.
    connect(&m_installCommands, &InstallCommands::fontFilesChanged, this, [this] {
        UnloadPreviewFont();
        ShellListView1Click();
    });
}

QWidget *BrowserPage::mainControl() const
{
    return ShellListView1;
}
