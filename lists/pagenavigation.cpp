// Moving between the pages, the page menu and Esc.
#include "app/mainwindow.h"

#include "app/statusbar.h"
#include "app/toolicons.h"
#include "lists/fontlistmodel.h"
#include "lists/pagecontrol.h"
#include "platform/fonttable.h"

#include <QAction>
#include <QMenu>
#include <QTableView>

void TForm1::clampCurrentFontIndex()
{
    // The installed list may have shrunk since the row was chosen.
    const int count = m_fontTable->count();
    if (CurrentFontIndex >= count)
        CurrentFontIndex = count - 1;
    if (CurrentFontIndex < 0)
        CurrentFontIndex = 0;
}

void TForm1::PageControl1Change(int index)
{
    UnloadPreviewFont();
    switch (index) {
    case PageAll:
        CurrentListIsAll = true;
        clampCurrentFontIndex();
        CurrentFontName = m_fontTable->family(CurrentFontIndex);
        selectRow(ListView1, CurrentFontIndex);
        break;
    case PageSel:
        CurrentListIsAll = false;
        if (ListViewSel1Data->rowCount() > 0) {
            CurrentFontName = selectedCaption(CurrentSelectedIndex).value_or(QString());
            selectRow(ListViewSel1, CurrentSelectedIndex);
        } else {
            showNoSelectedFonts();
        }
        break;
    case PageCharMap:
        CharMapAllClick();
        break;
    case PageInfo:
        InfoAllClick();
        break;
    default:
        break;
    }
    const QString list =
        CurrentListIsAll ? QStringLiteral(" List: All") : QStringLiteral(" List: Selected");
    StatusBarScal->setPanelText(0, list);
    StatusBarCharMap->setPanelText(0, list);
}

void TForm1::FormKeyDown(int key)
{
    if (key != Qt::Key_Escape)
        return;
    PageControl1->setActivePage(PageAll);
    CurrentListIsAll = true;
    clampCurrentFontIndex();
    CurrentFontName = m_fontTable->family(CurrentFontIndex);
    selectRow(ListView1, CurrentFontIndex);
}

void TForm1::ZoomAllClick()
{
    PageControl1->setActivePage(PageScal);
}

void TForm1::ZoomSelClick()
{
    PageControl1->setActivePage(PageScal);
}

quint8 &TForm1::pageFlag(int page)
{
    switch (page) {
    case PageSel:
        return Settings.ShowSelectedTab;
    case PageScal:
        return Settings.ShowZoomTab;
    case PageCharMap:
        return Settings.ShowCharMapTab;
    case PageInfo:
        return Settings.ShowInfoTab;
    default:
        return Settings.ShowBrowserTab;
    }
}

void TForm1::PopupMenuPagesPopup()
{
    const QList<QAction *> items = PopupMenuPages->actions();
    for (int i = 0; i < 5; ++i) {
        const bool shown = pageFlag(i + 1) != 0;
        items[i]->setChecked(shown);
        items[i]->setIcon(pageStateIcon(shown));
    }
}

void TForm1::togglePageFlag(int page)
{
    quint8 &flag = pageFlag(page);
    flag ^= 1;
    PageControl1->setTabVisible(page, flag != 0);
}

void TForm1::Selectedlist1Click()
{
    togglePageFlag(PageSel);
}

void TForm1::Zoom1Click()
{
    togglePageFlag(PageScal);
}

void TForm1::CharMap1Click()
{
    togglePageFlag(PageCharMap);
}

void TForm1::Info1Click()
{
    togglePageFlag(PageInfo);
}

void TForm1::Browser1Click()
{
    togglePageFlag(PageInstaller);
}
