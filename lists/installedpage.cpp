#include "lists/installedpage.h"

#include "context/fontcontext.h"
#include "lists/fontlistview.h"
#include "lists/htmlexport.h"
#include "lists/installedfilter.h"
#include "lists/quicksearch.h"
#include "pageframe/statusbar.h"
#include "pageframe/toolbands.h"
#include "pageframe/toolicons.h"
#include "platform/fonttable.h"

#include <QAction>
#include <QMenu>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>

InstalledPage::InstalledPage(FontContext &context, ToolBands &bands,
                             InstallCommands &installCommands, QObject *parent)
    : FontListPage(context, QStringLiteral("TabSheetAll"), bands.addToolBand(1), installCommands,
                   parent)
{
    TabSheetAll = m_sheet;
    ToolBar1 = m_toolBar;
    // The size keys work on every page: the lists and the map take the size.
    m_incSizeAction = ToolBands::newAction(this, QStringLiteral("IncSize"), tr("Increase size of fonts"));
    m_incSizeAction->setShortcuts(
        {QKeySequence(QKeySequence::ZoomIn), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    m_incSizeAction->setIcon(themeIcon(QStringLiteral("zoom-in")));
    m_decSizeAction = ToolBands::newAction(this, QStringLiteral("DecSize"), tr("Decrease size of fonts"),
                                   QString(), QKeySequence(QKeySequence::ZoomOut));
    m_decSizeAction->setIcon(themeIcon(QStringLiteral("zoom-out")));
    m_htmlTableAction = ToolBands::newAction(this, QStringLiteral("HTMLTable"), tr("Open HTML fonts list."),
                                     QString(), QKeySequence(Qt::CTRL | Qt::Key_E));
    for (QAction *action : {m_incSizeAction, m_decSizeAction, m_htmlTableAction})
        bands.addWindowAction(action);
    connect(m_incSizeAction, &QAction::triggered, this, &InstalledPage::ToolButtonIncSize1Click);
    connect(m_decSizeAction, &QAction::triggered, this, &InstalledPage::ToolButtonDecSize1Click);
    bands.addActionButton(ToolBar1, m_incSizeAction, QStringLiteral("ToolButtonIncSize1"));
    bands.addActionButton(ToolBar1, m_decSizeAction, QStringLiteral("ToolButtonDecSize1"));
    bands.addStyleButtons(ToolBar1, QStringLiteral("1"));
    bands.addGetTextButton(ToolBar1, QStringLiteral("1"));
    ComboBox1 = bands.addSampleBox(ToolBar1, QStringLiteral("ComboBox1"));
    bands.addOptionsButton(ToolBar1, QStringLiteral("1"));
    m_htmlExport = new HtmlExport(m_context, this);
    m_htmlExport->addHtmlTableButton(ToolBar1, QStringLiteral("ToolButtonHTMLTable1"));
    connect(m_htmlTableAction, &QAction::triggered, m_htmlExport, &HtmlExport::ToolButtonHTMLTable1Click);
    // The menu's Open item is what the key does: it shows the key.
    QAction *open = m_htmlExport->generateOpenItem();
    open->setShortcut(m_htmlTableAction->shortcut());
    open->setShortcutContext(Qt::WidgetShortcut);
    m_installedFilter = new InstalledFilter(m_context, bands, ToolBar1, this);

    PopupMenuAll = ToolBands::newMenu(m_sheet, QStringLiteral("PopupMenuAll"));
    PopupMenuAll->setTitle(tr("Font"));
    connect(ToolBands::addMenuItem(PopupMenuAll, QStringLiteral("ZoomAll"), tr("Zoom")),
            &QAction::triggered, this, &InstalledPage::ZoomAllClick);
    connect(ToolBands::addMenuItem(PopupMenuAll, QStringLiteral("CharMapAll"), tr("Char Map")),
            &QAction::triggered, this, &InstalledPage::CharMapAllClick);
    connect(ToolBands::addMenuItem(PopupMenuAll, QStringLiteral("CharactersAll"), tr("Characters")),
            &QAction::triggered, this, &InstalledPage::CharactersAllClick);
    connect(ToolBands::addMenuItem(PopupMenuAll, QStringLiteral("InfoAll"), tr("Info")),
            &QAction::triggered, this, &InstalledPage::InfoAllClick);
    PopupMenuAll->addSeparator()->setObjectName(QStringLiteral("N2"));
    AddtoselectedAll = ToolBands::addMenuItem(PopupMenuAll, QStringLiteral("AddtoselectedAll"),
                                              tr("Add to Selected"), QKeySequence(Qt::Key_Insert));
    connect(AddtoselectedAll, &QAction::triggered, this, &InstalledPage::AddtoselectedAllClick);
    PopupMenuAll->addSeparator()->setObjectName(QStringLiteral("N3"));
    QAction *uninstall = ToolBands::addMenuItem(PopupMenuAll, QStringLiteral("UninstallAll"),
                                                tr("Uninstall"), QKeySequence(Qt::Key_Delete));
    PopupMenuAll->addSeparator()->setObjectName(QStringLiteral("N4"));
    PopupMenuAll->addMenu(m_installedFilter->filterMenu());
    connect(PopupMenuAll, &QMenu::aboutToShow, this, &InstalledPage::PopupMenuAllPopup);

    buildList(
        QStringLiteral("ListView1"), QStringLiteral("StatusBarAll"),
        [this](int row) -> std::optional<QString> {
            // A filtered list shows some of the families; its rows lead to their indexes.
            const int index = m_context.lists().installedFamilyIndex(row);
            if (index < 0 || index >= m_context.fontTable().count())
                return std::nullopt;
            return m_context.fontTable().family(index);
        },
        PopupMenuAll, tr("Installed fonts"));
    ListView1 = m_list;
    ListView1Data = m_model;
    StatusBarAll = m_status;

    // The menu key works while the list has the focus, as the menu item would after the menu's
    // own check.
    addListKey(QKeySequence(Qt::Key_Insert), [this] {
        PopupMenuAllPopup();
        if (AddtoselectedAll->isEnabled())
            AddtoselectedAllClick();
    });
    connectUninstall(uninstall);

    m_quickSearch = new QuickSearch(m_context, ListView1, TabSheetAll);
    GroupBoxSearchAll = m_quickSearch->GroupBoxSearchAll;
    Edit1 = m_quickSearch->Edit1;
    SearchDialog = ToolBands::newAction(this, QStringLiteral("SearchDialog"), tr("SearchDialog"),
                                        QString(), QKeySequence(Qt::CTRL | Qt::Key_F));
    bands.addWindowAction(SearchDialog);
    connect(SearchDialog, &QAction::triggered, this, &InstalledPage::SearchDialogExecute);
    WinVisible = ToolBands::newAction(this, QStringLiteral("WinVisible"), tr("WinVisible"));
    connect(WinVisible, &QAction::triggered, this, &InstalledPage::WinVisibleExecute);

    connect(m_installedFilter, &InstalledFilter::rowsChanged, this, &InstalledPage::showFilteredRows);
    connect(&m_context, &FontContext::fontsChanged, this, &InstalledPage::showFamilies);
    showFamilies();
}

void InstalledPage::setProgressForm(TProgressForm *form)
{
    m_htmlExport->setProgressForm(form);
}

int InstalledPage::familyCount() const
{
    return m_context.lists().installedRowCount();
}

bool InstalledPage::listKeyPress(QChar key)
{
    // Esc first drops the filter; with none on, it does what it always does.
    if (key == QChar(27) && m_installedFilter->isOn()) {
        m_installedFilter->ClearFilterClick();
        return true;
    }
    return m_quickSearch->ListView1KeyPress(key);
}

void InstalledPage::chosen()
{
    m_context.lists().setCurrentListIsAll(true);
    m_context.lists().clampCurrentFontIndex();
    int row = m_context.lists().installedRowOf(m_context.lists().currentFontIndex());
    if (row < 0 && m_context.lists().installedRowCount() > 0) {
        // The family is not among the rows the filter keeps (or is "Default", which a filtered
        // list never shows): the first row shown takes its place.
        row = 0;
        m_context.lists().setCurrentFontIndex(m_context.lists().installedFamilyIndex(0));
    }
    m_context.setCurrentFontName(
        m_context.fontTable().family(m_context.lists().currentFontIndex()));
    selectRow(ListView1, row);
}

void InstalledPage::showFamilies()
{
    if (m_installedFilter->isOn()) {
        // The filter's rows are indexes into the list as it was.
        m_installedFilter->apply();
        return;
    }
    ListView1Data->setRowCount(m_context.fontTable().count());
    showQuantity();
    StatusBarAll->setPanelText(2, QLatin1Char(' ') + m_context.currentFontName());
}

void InstalledPage::showFilteredRows()
{
    ListView1Data->resetRows(m_context.lists().installedRowCount());
    showQuantity();
    // While another list is the current one, its family stays current; the row is chosen when
    // the page is.
    if (!m_context.currentListIsAll())
        return;
    int row = int(m_context.lists().installedFamilies().indexOf(m_context.currentFontName()));
    if (row < 0)
        row = 0;
    selectRow(ListView1, row);
    const QModelIndexList selected = ListView1->selectionModel()->selectedRows();
    if (!selected.isEmpty())
        ListView1->scrollTo(selected.first(), QAbstractItemView::PositionAtCenter);
}

void InstalledPage::showQuantity()
{
    const int total = m_context.fontTable().count();
    StatusBarAll->setPanelText(
        0, m_context.lists().isInstalledListFiltered()
               ? tr("Quantity %1 of %2")
                     .arg(QString::number(m_context.lists().installedRowCount()),
                          QString::number(total))
               : tr("Quantity ") + QString::number(total));
}

void InstalledPage::ListView1SelectItem(int row)
{
    m_context.lists().setCurrentFontIndex(m_context.lists().installedFamilyIndex(row));
    SelectFont();
}

void InstalledPage::SelectFont()
{
    m_context.setCurrentFontName(
        m_context.fontTable().family(m_context.lists().currentFontIndex()));
    StatusBarAll->setPanelText(2, QLatin1Char(' ') + m_context.currentFontName());
}

void InstalledPage::FontReSize(qint8 step)
{
    const quint16 size = quint16(m_context.settings().FontSize + step);
    m_context.setFontSize(size < 10 ? 10 : size);
}

void InstalledPage::AddtoselectedAllClick()
{
    if (!m_context.currentListIsAll() || m_context.lists().IsInSelectedList())
        return;
    m_context.lists().addSelectedFamily(m_context.currentFontName());
}

void InstalledPage::PopupMenuAllPopup()
{
    AddtoselectedAll->setEnabled(!m_context.lists().IsInSelectedList());
    // The main menu titles the filter menu after the band's button and whether a filter is on;
    // here it is the menu's own name.
    m_installedFilter->filterMenu()->setTitle(m_installedFilter->filterButton()->text());
}

void InstalledPage::WinVisibleExecute()
{
    // The sample cells read the alignment from the settings when they draw.
    ListView1->viewport()->update();
    // The current row is marked again; a row that is selected already stays so without a new
    // selection event, and a row beyond the list selects nothing.
    const int row = m_context.lists().installedRowOf(m_context.lists().currentFontIndex());
    if (!ListView1->selectionModel()->isRowSelected(row))
        selectRow(ListView1, row);
}

void InstalledPage::SearchDialogExecute()
{
    if (isActive())
        m_quickSearch->SearchDialogExecute();
}
