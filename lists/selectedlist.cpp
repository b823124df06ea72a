// The selected-fonts list.
#include "app/mainwindow.h"

#include "app/statusbar.h"
#include "lists/tfontselectedcol.h"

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
