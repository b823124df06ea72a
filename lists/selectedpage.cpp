/*
 * Shows the chosen families as a list with a menu and a status bar, and sets the context's current
 * family from the current row. The entries and the current index live in the context's lists; the
 * page's model is given a row count and a function that looks up captions. Choosing a row stores
 * its index there, and SelectFontSel then turns that index into the current family. Deselecting
 * and the loss of an installed family both end in removeSelectedEntry, which works on the stored
 * index, so the index must be right before it is called.
 */
#include "lists/selectedpage.h"

#include "context/fontcontext.h"
#include "fontmodel/tfontselectedcol.h"
#include "lists/fontlistview.h"
#include "pageframe/statusbar.h"
#include "pageframe/toolbands.h"
#include "platform/fonttable.h"

#include <QAction>
#include <QMenu>
#include <QTableView>

// The menu is made first because buildList takes it. The page's own pointers to the list, model
// and status bar are null until they are set after buildList, and showCount needs them.
SelectedPage::SelectedPage(FontContext &context, QToolBar *toolBar,
                           InstallCommands &installCommands, QObject *parent)
    : FontListPage(context, QStringLiteral("TabSheetSel"), toolBar, installCommands, parent)
{
    PopupMenuSel = ToolBands::newMenu(m_sheet, QStringLiteral("PopupMenuSel"));
    PopupMenuSel->setTitle(tr("Font"));
    QAction *zoom = ToolBands::addMenuItem(PopupMenuSel, QStringLiteral("ZoomSel"), tr("Zoom"));
    connect(zoom, &QAction::triggered, this, &SelectedPage::ZoomSelClick);
    QAction *charMap =
        ToolBands::addMenuItem(PopupMenuSel, QStringLiteral("CharMapSel"), tr("Char Map"));
    connect(charMap, &QAction::triggered, this, &SelectedPage::CharMapAllClick);
    QAction *characters =
        ToolBands::addMenuItem(PopupMenuSel, QStringLiteral("CharactersSel"), tr("Characters"));
    connect(characters, &QAction::triggered, this, &SelectedPage::CharactersAllClick);
    QAction *info = ToolBands::addMenuItem(PopupMenuSel, QStringLiteral("InfoSel"), tr("Info"));
    connect(info, &QAction::triggered, this, &SelectedPage::InfoAllClick);
    PopupMenuSel->addSeparator()->setObjectName(QStringLiteral("MenuItem4"));
    Deselect = ToolBands::addMenuItem(PopupMenuSel, QStringLiteral("Deselect"), tr("Deselect"),
                                      QKeySequence(Qt::Key_Insert));
    connect(Deselect, &QAction::triggered, this, &SelectedPage::DeselectClick);
    PopupMenuSel->addSeparator()->setObjectName(QStringLiteral("N4"));
    QAction *uninstall = ToolBands::addMenuItem(PopupMenuSel, QStringLiteral("UninstallSel"),
                                                tr("Uninstall"), QKeySequence(Qt::Key_Delete));
    m_selectedEntryCommands = {zoom, charMap, characters, info, Deselect, uninstall};
    connect(PopupMenuSel, &QMenu::aboutToShow, this, &SelectedPage::PopupMenuSelPopup);

    buildList(
        QStringLiteral("ListViewSel1"), QStringLiteral("StatusBarSel"),
        [this](int row) { return m_context.lists().selectedCaption(row); }, PopupMenuSel,
        tr("Selected fonts"));
    TabSheetSel = m_sheet;
    ListViewSel1 = m_list;
    ListViewSel1Data = m_model;
    StatusBarSel = m_status;

    // The menu key works while the list has the focus, as the menu item would after the menu's
    // own check.
    addListKey(QKeySequence(Qt::Key_Insert), [this] {
        // The enabled state is otherwise renewed only when the menu opens, so without this call
        // the key would go by the state left from the last opening.
        PopupMenuSelPopup();
        if (Deselect->isEnabled())
            DeselectClick();
    });
    connectUninstall(uninstall);

    // The model gets its row count from the collection here; DeselectClick and the menu check read
    // that count, not the collection's.
    connect(&m_context, &FontContext::selectedFontsChanged, this, [this] {
        ListViewSel1Data->setRowCount(m_context.lists().selectedFonts().Count());
        showCount();
    });
    connect(&m_context, &FontContext::fontsChanged, this, &SelectedPage::dropMissingFamily);
    showCount();
}

int SelectedPage::familyCount() const
{
    return m_context.lists().selectedFonts().Count();
}

bool SelectedPage::listKeyPress(QChar key)
{
    // The selected list finds nothing by typing: its own type-ahead would change the family.
    return key.isPrint();
}

void SelectedPage::chosen()
{
    // DeselectClick removes nothing while the installed list counts as the current one, so this
    // has to be cleared when the page is chosen.
    m_context.lists().setCurrentListIsAll(false);
    if (ListViewSel1Data->rowCount() > 0) {
        m_context.setCurrentFontName(m_context.lists()
                                         .selectedCaption(m_context.lists().currentSelectedIndex())
                                         .value_or(QString()));
        selectRow(ListViewSel1, m_context.lists().currentSelectedIndex());
    } else {
        showNoSelectedFonts();
    }
}

void SelectedPage::ListViewSel1SelectItem(int row)
{
    // Stored first, because SelectFontSel finds the family through the stored index and not
    // through the view.
    m_context.lists().setCurrentSelectedIndex(row);
    SelectFontSel();
}

void SelectedPage::SelectFontSel()
{
    // An index without a caption gives an empty family name, which also leaves the status panel
    // blank.
    m_context.setCurrentFontName(m_context.lists()
                                     .selectedCaption(m_context.lists().currentSelectedIndex())
                                     .value_or(QString()));
    StatusBarSel->setPanelText(2, QLatin1Char(' ') + m_context.currentFontName());
}

void SelectedPage::showCount()
{
    StatusBarSel->setPanelText(0, tr("Selected ") +
                                      QString::number(m_context.lists().selectedFonts().Count()));
}

void SelectedPage::removeSelectedEntry()
{
    TFontSelectedCol &selected = m_context.lists().selectedFonts();
    // Needs at least one entry: with none, the upper bound would be -1, below the lower bound 0.
    m_context.lists().setCurrentSelectedIndex(
        qBound(0, m_context.lists().currentSelectedIndex(), selected.Count() - 1));
    m_context.lists().removeSelectedFamily(m_context.lists().currentSelectedIndex());
    if (selected.Count() > 0) {
        // The row at the same place stays selected and shows the next family; when the last
        // row went, the one before it is selected.
        if (m_context.lists().currentSelectedIndex() == selected.Count()) {
            // For example, index 2 with two entries left becomes 1.
            m_context.lists().setCurrentSelectedIndex(selected.Count() - 1);
            selectRow(ListViewSel1, m_context.lists().currentSelectedIndex());
        }
        // Only the status text is renewed here; the context's current family is left to
        // SelectFontSel, which DeselectClick calls afterwards.
        StatusBarSel->setPanelText(
            2, QLatin1Char(' ') +
                   selected.Items(m_context.lists().currentSelectedIndex())->FontFamily());
    }
    ListViewSel1Data->refreshAll();
}

void SelectedPage::showNoSelectedFonts()
{
    StatusBarSel->setPanelText(0, tr("Selected ") + QString::number(0));
    StatusBarSel->setPanelText(2, tr(" No selected fonts"));
}

void SelectedPage::DeselectClick()
{
    if (ListViewSel1Data->rowCount() > 0 && !m_context.currentListIsAll())
        removeSelectedEntry();
    // Runs even when nothing was removed. It comes before the check for an empty list because both
    // write panel 2, and the text for no fonts has to win.
    SelectFontSel();
    if (ListViewSel1Data->rowCount() == 0)
        showNoSelectedFonts();
}

void SelectedPage::PopupMenuSelPopup()
{
    const bool any = ListViewSel1Data->rowCount() > 0;
    for (QAction *command : std::as_const(m_selectedEntryCommands))
        command->setEnabled(any);
}

// Handles the first missing family only. With A, B and C listed and both B and C gone, this call
// removes B, and C waits for the next fontsChanged.
void SelectedPage::dropMissingFamily()
{
    if (ListViewSel1Data->rowCount() == 0)
        return;
    const QStringList &installed = m_context.fontTable().families();
    const TFontSelectedCol &selected = m_context.lists().selectedFonts();
    for (int row = 0; row < selected.Count(); ++row) {
        if (installed.contains(selected.Items(row)->FontFamily()))
            continue;
        // removeSelectedEntry has no row argument, so the missing family is made the current one
        // first.
        m_context.lists().setCurrentSelectedIndex(row);
        selectRow(ListViewSel1, row);
        removeSelectedEntry();
        // The removal shifts the later entries up, so the loop does not go on with its old row
        // number.
        break;
    }
    // The reference is to the live collection, so this count already reflects the removal.
    if (selected.Count() == 0)
        showNoSelectedFonts();
}
