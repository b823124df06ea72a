// The font folder index.
#include "app/mainwindow.h"

#include "app/afterfirstpaint.h"
#include "fontfiles/fontfolderscanner.h"
#include "platform/fontfolders.h"
#include "platform/fonttable.h"

#include <future>

void TForm1::ScanFontFolder()
{
    scanFontFolders(fontIndexFolders(FontsFolder), *FontIndex);
    m_fontIndexComplete = true;
}

void TForm1::startFontIndex()
{
    // The system's folders can hold thousands of files; the list need not wait for them, nor
    // the window for their scan. The user's folder is indexed at once, as every index is.
    scanFontFolders({FontsFolder}, *FontIndex);
    m_fontIndexComplete = false;
    // After the window's first paint, whichever page it shows ("Open With" starts on the
    // Browser, and the installed list is then not drawn at all).
    new AfterFirstPaint(this, [this] {
        saveFamilyNameCache();
        indexEveryFolderInTheBackground();
    });
}

void TForm1::indexEveryFolderInTheBackground()
{
    if (m_fontIndexComplete || m_indexScan.valid())
        return;
    // The scan reads files only; the index itself is filled here, on the window's thread.
    m_indexScan = std::async(std::launch::async, [this, folders = fontIndexFolders(FontsFolder)] {
        std::vector<FoundFontFile> files = findFontFiles(folders);
        QMetaObject::invokeMethod(this, &TForm1::takeBackgroundIndex, Qt::QueuedConnection);
        return files;
    });
}

void TForm1::takeBackgroundIndex()
{
    if (!m_indexScan.valid())
        return;
    const std::vector<FoundFontFile> files = m_indexScan.get();
    // A full scan made meanwhile (the Info page, an install) saw the folders later.
    if (m_fontIndexComplete)
        return;
    fillFontIndex(files, *FontIndex);
    m_fontIndexComplete = true;
}

void TForm1::completeFontIndex()
{
    takeBackgroundIndex();
    if (!m_fontIndexComplete)
        ScanFontFolder();
}

void TForm1::saveFamilyNameCache()
{
    // Only the next start's speed depends on it: no message box.
    if (const QString error = m_fontTable->saveFamilyNames(); !error.isEmpty())
        qWarning("Cannot keep the family names for the next start: %s", qPrintable(error));
}
