// The font folder index.
#include "app/mainwindow.h"

#include "app/afterfirstpaint.h"
#include "fontfiles/fontfolderscanner.h"
#include "platform/fontfolders.h"
#include "platform/fonttable.h"

#include <QTableView>

void TForm1::ScanFontFolder()
{
    scanFontFolders(fontIndexFolders(FontsFolder), *FontIndex);
    m_fontIndexComplete = true;
}

void TForm1::startFontIndex()
{
    // The system's folders can hold thousands of files; the list need not wait for them. The
    // user's folder is indexed at once, as every index is.
    scanFontFolders({FontsFolder}, *FontIndex);
    m_fontIndexComplete = false;
    new AfterFirstPaint(ListView1->viewport(), [this] { completeFontIndex(); });
}

void TForm1::completeFontIndex()
{
    if (!m_fontIndexComplete)
        ScanFontFolder();
    saveFamilyNameCache();
}

void TForm1::saveFamilyNameCache()
{
    // Only the next start's speed depends on it: no message box.
    if (const QString error = m_fontTable->saveFamilyNames(); !error.isEmpty())
        qWarning("Cannot keep the family names for the next start: %s", qPrintable(error));
}
