// The Zoom page and the character map.
#include "app/mainwindow.h"

#include "lists/pagecontrol.h"

void TForm1::TabSheetScalShow()
{
    showOnlyToolBar(3);
}

void TForm1::TabSheetCharMapShow()
{
    showOnlyToolBar(1);
}

void TForm1::CharMapAllClick()
{
    PageControl1->setActivePage(PageCharMap);
}
