// The selected-fonts list.
#include "app/mainwindow.h"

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
    PopupMenuSel = newMenu(QStringLiteral("PopupMenuSel"));
    QAction *zoom = addMenuItem(PopupMenuSel, QStringLiteral("ZoomSel"), QStringLiteral("Zoom"));
    connect(zoom, &QAction::triggered, this, &TForm1::ZoomSelClick);
    QAction *charMap =
        addMenuItem(PopupMenuSel, QStringLiteral("CharMapSel"), QStringLiteral("Char Map"));
    connect(charMap, &QAction::triggered, this, &TForm1::CharMapAllClick);
    QAction *info = addMenuItem(PopupMenuSel, QStringLiteral("InfoSel"), QStringLiteral("Info"));
    connect(info, &QAction::triggered, this, &TForm1::InfoAllClick);
    PopupMenuSel->addSeparator()->setObjectName(QStringLiteral("MenuItem4"));
    Deselect = addMenuItem(PopupMenuSel, QStringLiteral("Deselect"), QStringLiteral("Deselect"),
                           QKeySequence(Qt::Key_Insert));
    connect(Deselect, &QAction::triggered, this, &TForm1::DeselectClick);
    PopupMenuSel->addSeparator()->setObjectName(QStringLiteral("N4"));
    QAction *uninstall = addMenuItem(PopupMenuSel, QStringLiteral("UninstallSel"),
                                     QStringLiteral("Uninstall"), QKeySequence(Qt::Key_Delete));
    m_selectedEntryCommands = {zoom, charMap, info, Deselect, uninstall};
    connect(PopupMenuSel, &QMenu::aboutToShow, this, &TForm1::PopupMenuSelPopup);

    TabSheetSel = addPage(PageSel, QStringLiteral("TabSheetSel"), QStringLiteral("Selected"));
    ListViewSel1Data = new FontListModel([this](int row) { return selectedCaption(row); },
                                         [this] { return TestText; }, this);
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
                if (!selected.isEmpty() && rows.size() == 1)
                    ListViewSel1SelectItem(rows.first().row());
            });
    auto *insert = new QShortcut(QKeySequence(Qt::Key_Insert), ListViewSel1);
    insert->setContext(Qt::WidgetShortcut);
    connect(insert, &QShortcut::activated, this, [this] {
        PopupMenuSelPopup();
        if (Deselect->isEnabled())
            DeselectClick();
    });

    connectUninstall(ListViewSel1, uninstall);

    PageEntry page;
    page.toolBar = ToolBar1;
    page.mainControl = ListViewSel1;
    page.flag = &Settings::ShowSelectedTab;
    page.menuItem =
        addPageMenuItem(QStringLiteral("Selectedlist1"), QStringLiteral("Selected List"));
    connect(page.menuItem, &QAction::triggered, this, &TForm1::Selectedlist1Click);
    page.shown = [this] { TabSheetSelShow(); };
    page.chosen = [this] { selectedPageChosen(); };
    page.repaint = [this] { ListViewSel1Data->refreshAll(); };
    registerPage(PageSel, std::move(page));
}

void TForm1::selectedPageChosen()
{
    CurrentListIsAll = false;
    if (ListViewSel1Data->rowCount() > 0) {
        CurrentFontName = selectedCaption(CurrentSelectedIndex).value_or(QString());
        selectRow(ListViewSel1, CurrentSelectedIndex);
    } else {
        showNoSelectedFonts();
    }
}

void TForm1::ListViewSel1SelectItem(int row)
{
    CurrentSelectedIndex = row;
    SelectFontSel();
}

void TForm1::SelectFontSel()
{
    CurrentFontName = selectedCaption(CurrentSelectedIndex).value_or(QString());
    const QString text = QLatin1Char(' ') + CurrentFontName;
    StatusBarSel->setPanelText(2, text);
    StatusBarCharMap->setPanelText(2, text);
    StatusBarScal->setPanelText(1, text);
}

void TForm1::TabSheetSelShow()
{
    showToolBarOf(PageSel);
}

bool TForm1::IsInSelectedList() const
{
    return SelectedFonts->contains(CurrentFontName);
}

void TForm1::AddtoselectedAllClick()
{
    if (!CurrentListIsAll || IsInSelectedList())
        return;
    SelectedFonts->Add()->setFontFamily(CurrentFontName);
    StatusBarSel->setPanelText(0,
                               QStringLiteral("Selected ") + MakeItAString(SelectedFonts->Count()));
    ListViewSel1Data->setRowCount(SelectedFonts->Count());
}

void TForm1::removeSelectedEntry()
{
    CurrentSelectedIndex = qBound(0, CurrentSelectedIndex, SelectedFonts->Count() - 1);
    SelectedFonts->Delete(CurrentSelectedIndex);
    if (SelectedFonts->Count() > 0) {
        // The row at the same place stays selected and shows the next family; when the last
        // row went, the one before it is selected.
        if (CurrentSelectedIndex == SelectedFonts->Count()) {
            CurrentSelectedIndex = SelectedFonts->Count() - 1;
            selectRow(ListViewSel1, CurrentSelectedIndex);
        }
        StatusBarSel->setPanelText(0, QStringLiteral("Selected ") +
                                          MakeItAString(SelectedFonts->Count()));
        StatusBarSel->setPanelText(2, QLatin1Char(' ') +
                                          SelectedFonts->Items(CurrentSelectedIndex)->FontFamily());
    }
    ListViewSel1Data->setRowCount(SelectedFonts->Count());
    ListViewSel1Data->refreshAll();
}

void TForm1::showNoSelectedFonts()
{
    StatusBarSel->setPanelText(0, QStringLiteral("Selected ") + MakeItAString(0));
    StatusBarSel->setPanelText(2, QStringLiteral(" No selected fonts"));
}

void TForm1::DeselectClick()
{
    if (ListViewSel1Data->rowCount() > 0 && !CurrentListIsAll)
        removeSelectedEntry();
    SelectFontSel();
    if (ListViewSel1Data->rowCount() == 0)
        showNoSelectedFonts();
}

void TForm1::PopupMenuAllPopup()
{
    AddtoselectedAll->setEnabled(!IsInSelectedList());
}

void TForm1::PopupMenuSelPopup()
{
    const bool any = ListViewSel1Data->rowCount() > 0;
    for (QAction *command : std::as_const(m_selectedEntryCommands))
        command->setEnabled(any);
}
