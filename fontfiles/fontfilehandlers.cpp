// The font folder index.
#include "app/mainwindow.h"

#include "fontfiles/fontfolderscanner.h"

void TForm1::ScanFontFolder()
{
    scanFontFolder(FontsFolder, *FontIndex);
}
