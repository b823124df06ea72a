// Font files: the folder index, the Info page and the browser's page.
#include "app/mainwindow.h"

#include "fontfiles/fontfolderscanner.h"
#include "lists/pagecontrol.h"

void TForm1::ScanFontFolder()
{
    scanFontFolder(FontsFolder, *FontIndex);
}

void TForm1::UnloadPreviewFont() {}

void TForm1::TabSheetInfoShow()
{
    showOnlyToolBar(2);
}

void TForm1::TabSheetInstallerShow()
{
    showOnlyToolBar(4);
}

void TForm1::ShellListView1Click() {}
