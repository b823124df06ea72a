// The selected-fonts list.
#include "app/mainwindow.h"

#include "app/statusbar.h"
#include "lists/fontlistmodel.h"
#include "lists/tfontselectedcol.h"

#include <QAction>
#include <QMenu>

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
    showOnlyToolBar(0);
}

bool TForm1::IsInSelectedList() const
{
    for (int i = 0; i < SelectedFonts->Count(); ++i)
        if (SelectedFonts->Items(i)->FontFamily() == CurrentFontName)
            return true;
    return false;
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
    PopupMenuAll->actions().at(4)->setEnabled(!IsInSelectedList());
}

void TForm1::PopupMenuSelPopup()
{
    const bool any = ListViewSel1Data->rowCount() > 0;
    const QList<QAction *> items = PopupMenuSel->actions();
    for (int i : {0, 1, 2, 4, 6})
        items.at(i)->setEnabled(any);
}
