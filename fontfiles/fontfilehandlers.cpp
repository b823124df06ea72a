// Font files: the folder index, the Info page and the browser's page.
#include "app/mainwindow.h"

#include "fontfiles/fontfolderscanner.h"
#include "lists/pagecontrol.h"

void TForm1::ScanFontFolder()
{
    scanFontFolder(FontsFolder, *FontIndex);
}

void TForm1::TabSheetInfoShow()
{
    showOnlyToolBar(2);
}
