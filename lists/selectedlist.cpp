// The selected-fonts list.
#include "app/mainwindow.h"

#include "app/toolbands.h"

#include "app/fontcontext.h"

#include "lists/fontlistmodel.h"
#include "lists/tfontselectedcol.h"
#include "widgets/statusbar.h"

#include "platform/fonttable.h"
#include "widgets/pagecontrol.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QLayout>
#include <QMenu>
#include <QShortcut>
#include <QTableView>

void TForm1::buildSelectedPage()
{
    PopupMenuSel = ToolBands::newMenu(this, QStringLiteral("PopupMenuSel"));
    QAction *zoom =
        ToolBands::addMenuItem(PopupMenuSel, QStringLiteral("ZoomSel"), QStringLiteral("Zoom"));
    connect(zoom, &QAction::triggered, this, &TForm1::ZoomSelClick);
    QAction *charMap = ToolBands::addMenuItem(PopupMenuSel, QStringLiteral("CharMapSel"),
                                              QStringLiteral("Char Map"));
    connect(charMap, &QAction::triggered, this, [this] { openPage(PageCharMap); });
    QAction *info =
        ToolBands::addMenuItem(PopupMenuSel, QStringLiteral("InfoSel"), QStringLiteral("Info"));
    connect(info, &QAction::triggered, this, &TForm1::InfoAllClick);
    PopupMenuSel->addSeparator()->setObjectName(QStringLiteral("MenuItem4"));
    Deselect = ToolBands::addMenuItem(PopupMenuSel, QStringLiteral("Deselect"),
                                      QStringLiteral("Deselect"), QKeySequence(Qt::Key_Insert));
    connect(Deselect, &QAction::triggered, this, &TForm1::DeselectClick);
    PopupMenuSel->addSeparator()->setObjectName(QStringLiteral("N4"));
    QAction *uninstall =
        ToolBands::addMenuItem(PopupMenuSel, QStringLiteral("UninstallSel"),
                               QStringLiteral("Uninstall"), QKeySequence(Qt::Key_Delete));
    // These commands all act on a selected entry, so PopupMenuSelPopup switches them together and
    // none can be chosen while the list is empty.
    m_selectedEntryCommands = {zoom, charMap, info, Deselect, uninstall};
    connect(PopupMenuSel, &QMenu::aboutToShow, this, &TForm1::PopupMenuSelPopup);

    TabSheetSel = Page::newSheet(QStringLiteral("TabSheetSel"));
    // The caption is passed on as an optional: a row without an entry gives nothing, and the model
    // then shows an empty cell.
    ListViewSel1Data =
        new FontListModel([this](int row) { return m_context->selectedCaption(row); },
                          [this] { return m_context->testText(); }, this);
    ListViewSel1 = createFontList(QStringLiteral("ListViewSel1"), ListViewSel1Data, PopupMenuSel);
    ListViewSel1->setAccessibleName(QStringLiteral("Selected fonts"));
    StatusBarSel =
        new StatusBar(QStringLiteral("StatusBarSel"),
                      {{80, Qt::AlignHCenter}, {50, Qt::AlignHCenter}, {150, Qt::AlignLeft}});
    TabSheetSel->layout()->addWidget(ListViewSel1);
    TabSheetSel->layout()->addWidget(StatusBarSel);
    connect(ListViewSel1->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection &selected) {
                const QModelIndexList rows = ListViewSel1->selectionModel()->selectedRows();
                // A newly selected row makes its entry the current one. A selection that is just
                // cleared leaves the current index alone.
                if (!selected.isEmpty() && rows.size() == 1)
                    ListViewSel1SelectItem(rows.first().row());
            });
    auto *insert = new QShortcut(QKeySequence(Qt::Key_Insert), ListViewSel1);
    insert->setContext(Qt::WidgetShortcut);
    connect(insert, &QShortcut::activated, this, [this] {
        // Runs the menu's check by hand, as the installed list does for its own Insert key. With
        // an empty list Deselect is disabled and the key does nothing.
        PopupMenuSelPopup();
        if (Deselect->isEnabled())
            DeselectClick();
    });

    connectUninstall(ListViewSel1, uninstall);

    auto *page = new PageEntry(this);
    page->sheetWidget = TabSheetSel;
    page->tabCaption = QStringLiteral("Selected");
    page->band = ToolBar1;
    page->control = ListViewSel1;
    // PopupMenuPagesPopup reads the setting through this pointer and finds the menu item by the
    // name given below.
    page->settingsFlag = &Settings::ShowSelectedTab;
    page->menuName = QStringLiteral("Selectedlist1");
    page->menuCaption = QStringLiteral("Selected List");
    page->onShown = [this] { TabSheetSelShow(); };
    page->onChosen = [this] { selectedPageChosen(); };
    page->onRepaint = [this] { ListViewSel1Data->refreshAll(); };
    addPage(page);
}

void TForm1::selectedPageChosen()
{
    m_context->setCurrentListIsAll(false);
    // With an empty list there is no entry to take a name from, so the current font name stays as
    // it was and the status bar says that nothing is selected.
    if (ListViewSel1Data->rowCount() > 0) {
        // The name is set here and not left to the selection handler, because selecting a row that
        // is already selected emits no signal.
        m_context->setCurrentFontName(
            m_context->selectedCaption(m_context->currentSelectedIndex()).value_or(QString()));
        selectRow(ListViewSel1, m_context->currentSelectedIndex());
    } else {
        showNoSelectedFonts();
    }
}

void TForm1::ListViewSel1SelectItem(int row)
{
    m_context->setCurrentSelectedIndex(row);
    SelectFontSel();
}

void TForm1::SelectFontSel()
{
    // An index without an entry gives an empty name, which DeselectClick relies on after the last
    // entry has gone.
    m_context->setCurrentFontName(
        m_context->selectedCaption(m_context->currentSelectedIndex()).value_or(QString()));
    const QString text = QLatin1Char(' ') + m_context->currentFontName();
    StatusBarSel->setPanelText(2, text);
}

void TForm1::TabSheetSelShow() {}

void TForm1::AddtoselectedAllClick()
{
    // A font is added just while the installed list is the current one, and a family that is
    // already in the selected list is not added twice.
    if (!m_context->currentListIsAll() || m_context->IsInSelectedList())
        return;
    m_context->selectedFonts().Add()->setFontFamily(m_context->currentFontName());
    StatusBarSel->setPanelText(0,
                               QStringLiteral("Selected ") +
                                   FontContext::MakeItAString(m_context->selectedFonts().Count()));
    // The row is announced after the entry has been added, so a view that asks for its caption at
    // once finds it.
    ListViewSel1Data->setRowCount(m_context->selectedFonts().Count());
}

// Deletes the entry at the current selected index, then chooses the entry to be current next and
// updates the status bar and the rows.
void TForm1::removeSelectedEntry()
{
    // The list must hold at least one entry here, or the upper bound would be -1 and lie below the
    // lower one. fontsChanged and DeselectClick see to that before they call.
    m_context->setCurrentSelectedIndex(
        qBound(0, m_context->currentSelectedIndex(), m_context->selectedFonts().Count() - 1));
    m_context->selectedFonts().Delete(m_context->currentSelectedIndex());
    // With A, B and C and index 2, deleting C leaves two entries; the index equals the count and
    // goes back to 1, which is B. With index 0, deleting A moves B to 0 and the index stays.
    if (m_context->selectedFonts().Count() > 0) {
        // The row at the same place stays selected and shows the next family; when the last
        // row went, the one before it is selected.
        if (m_context->currentSelectedIndex() == m_context->selectedFonts().Count()) {
            m_context->setCurrentSelectedIndex(m_context->selectedFonts().Count() - 1);
            // The row before is selected while the old last row is still in the model, so
            // setRowCount below takes away a row that is no longer selected.
            selectRow(ListViewSel1, m_context->currentSelectedIndex());
        }
        StatusBarSel->setPanelText(
            0, QStringLiteral("Selected ") +
                   FontContext::MakeItAString(m_context->selectedFonts().Count()));
        // When the index did not move, the selection did not change either and no handler ran, so
        // the panel has to be given the new family here.
        StatusBarSel->setPanelText(
            2,
            QLatin1Char(' ') +
                m_context->selectedFonts().Items(m_context->currentSelectedIndex())->FontFamily());
    }
    // The model drops its last row whichever entry was deleted. With B gone from A, B and C, row 2
    // is removed, and the refresh after it makes row 1 ask again and show C.
    ListViewSel1Data->setRowCount(m_context->selectedFonts().Count());
    ListViewSel1Data->refreshAll();
}

void TForm1::showNoSelectedFonts()
{
    StatusBarSel->setPanelText(0, QStringLiteral("Selected ") + FontContext::MakeItAString(0));
    StatusBarSel->setPanelText(2, QStringLiteral(" No selected fonts"));
}

void TForm1::DeselectClick()
{
    // The check of the row count also keeps the precondition of removeSelectedEntry.
    if (ListViewSel1Data->rowCount() > 0 && !m_context->currentListIsAll())
        removeSelectedEntry();
    // Makes the entry that is now at the index the current font. If the last entry has just gone,
    // this leaves a blank name in panel 2, so the notice for an empty list has to be written
    // afterwards.
    SelectFontSel();
    if (ListViewSel1Data->rowCount() == 0)
        showNoSelectedFonts();
}

void TForm1::PopupMenuAllPopup()
{
    // Runs when the menu opens and before the Insert key acts, so a family already selected cannot
    // be added by either way.
    AddtoselectedAll->setEnabled(!m_context->IsInSelectedList());
}

void TForm1::PopupMenuSelPopup()
{
    // The model's row count stands for the number of entries, since the methods that add or remove
    // one set it again before they return.
    const bool any = ListViewSel1Data->rowCount() > 0;
    for (QAction *command : std::as_const(m_selectedEntryCommands))
        command->setEnabled(any);
}
