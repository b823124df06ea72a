// The installed-fonts list.
#include "app/mainwindow.h"

#include "app/statusbar.h"
#include "lists/fontlistmodel.h"
#include "lists/pagecontrol.h"
#include "lists/tfontselectedcol.h"
#include "platform/fonttable.h"

#include <QTableView>

void TForm1::ListView1SelectItem(int row)
{
    CurrentFontIndex = row;
    SelectFont();
}

void TForm1::SelectFont()
{
    CurrentFontName = m_fontTable->family(CurrentFontIndex);
    const QString text = QLatin1Char(' ') + CurrentFontName;
    StatusBarAll->setPanelText(2, text);
    StatusBarCharMap->setPanelText(2, text);
    StatusBarScal->setPanelText(1, text);
}

void TForm1::RefreshExecute()
{
    if (m_closed)
        return;
    // Font folders changed by other programs count as a font change of the system.
    m_fontTable->pollSystemChanges();

    const int count = m_fontTable->count();
    if (count == LastFontCount)
        return;
    ListView1Data->setRowCount(count);

    if (ListViewSel1Data->rowCount() > 0) {
        const QStringList &installed = m_fontTable->families();
        int missing = -1;
        for (int r = 0; r < SelectedFonts->Count() && missing < 0; ++r)
            if (!installed.contains(SelectedFonts->Items(r)->FontFamily()))
                missing = r;
        if (missing >= 0) {
            CurrentSelectedIndex = missing;
            selectRow(ListViewSel1, missing);
            removeSelectedEntry();
        }
        if (SelectedFonts->Count() == 0)
            showNoSelectedFonts();
    }

    LastFontCount = count;
    repaintActiveView();
    StatusBarAll->setPanelText(0, QStringLiteral("Quantity ") + MakeItAString(count));
    StatusBarAll->setPanelText(2, QLatin1Char(' ') + CurrentFontName);
    StatusBarCharMap->setPanelText(2, QLatin1Char(' ') + CurrentFontName);
}

void TForm1::repaintActiveView()
{
    switch (PageControl1->activePageIndex()) {
    case PageAll:
        ListView1Data->refreshAll();
        break;
    case PageSel:
        ListViewSel1Data->refreshAll();
        break;
    case PageCharMap:
        PaintBox1->repaintMap();
        break;
    default:
        break;
    }
}

void TForm1::TabSheetAllShow()
{
    showOnlyToolBar(0);
}
