// The Zoom page and the character map.
#include "app/mainwindow.h"

void TForm1::TabSheetScalShow()
{
    showOnlyToolBar(3);
}

void TForm1::TabSheetCharMapShow()
{
    showOnlyToolBar(1);
}
