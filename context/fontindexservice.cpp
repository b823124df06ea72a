#include "context/fontindexservice.h"

#include <tuple>

#include "fontmodel/familytraits.h"
#include "fontmodel/tfontcorrespondencecol.h"
#include "platform/fonttable.h"

FontIndexService::FontIndexService(const QString &userFolder,
                                   std::function<QStringList()> everyFolder, FontTable &table,
                                   QObject *parent)
    : QObject(parent), m_userFolder(userFolder), m_everyFolder(std::move(everyFolder)),
      m_table(table), m_fontIndex(std::make_unique<TFontCorrespondenceCol>())
{
}

// The jobs' destructors cancel, then wait: a search ends at its next file.
FontIndexService::~FontIndexService() = default;

namespace {
// What the work asks before each file or family, on its own thread.
std::function<bool()> cancelCheck(const JobControl &control,
                                  const std::function<void(const JobControl &)> &probe)
{
    return [&control, &probe] {
        if (probe)
            probe(control);
        return control.isCancelled();
    };
}
} // namespace

void FontIndexService::ScanFontFolder()
{
    // A search of the background that arrives later saw the folders earlier.
    m_indexScan.cancel();
    scanFontFolders(m_everyFolder(), *m_fontIndex);
    m_fontIndexComplete = true;
}

void FontIndexService::startFontIndex()
{
    // The system's folders can hold thousands of files; the list need not wait for them, nor
    // the window for their search. The user's folder is indexed at once, as every index is.
    scanFontFolders({m_userFolder}, *m_fontIndex);
    m_fontIndexComplete = false;
}

void FontIndexService::indexEveryFolderInTheBackground()
{
    if (m_closed || m_fontIndexComplete || m_indexScan.isRunning())
        return;
    // The search reads files only; the index itself is filled on this object's thread, when
    // the result arrives. (Not running, as checked above: the start cannot be refused.)
    std::ignore = m_indexScan.start(
        [folders = m_everyFolder(), probe = m_probe](const JobControl &control) {
            return findFontFiles(folders, cancelCheck(control, probe));
        },
        [this](std::vector<FoundFontFile> files) {
            if (m_fontIndexComplete)
                return;
            fillFontIndex(files, *m_fontIndex);
            m_fontIndexComplete = true;
        });
}

void FontIndexService::completeFontIndex()
{
    // The background search may still be reading; rather than wait for it, search now.
    if (!m_fontIndexComplete)
        ScanFontFolder();
}

void FontIndexService::saveFamilyNameCache()
{
    // Only the next start's speed depends on it: no message box.
    if (const QString error = m_table.saveFamilyNames(); !error.isEmpty())
        qWarning("Cannot keep the family names for the next start: %s", qPrintable(error));
}

void FontIndexService::collectFamilyTraitsInTheBackground()
{
    if (m_closed)
        return;
    if (m_traitsCollection.isRunning()) {
        m_traitsWanted = true;
        return;
    }
    // The details would belong to traits these replace.
    m_detailsReading.cancel();
    // The snapshot keeps the faces' fontconfig data alive while the thread reads it, whatever
    // the table does meanwhile. (Not running, as checked above: the start cannot be refused.)
    std::ignore = m_traitsCollection.start(
        [snapshot = m_table.faceSnapshot(), probe = m_probe](const JobControl &control) {
            return FamilyTraits::collect(snapshot, cancelCheck(control, probe));
        },
        [this](std::shared_ptr<const FamilyTraits> traits) {
            m_familyTraits = std::move(traits);
            emit familyTraitsChanged();
            if (m_traitsWanted) {
                m_traitsWanted = false;
                collectFamilyTraitsInTheBackground();
            } else if (m_familyTraits) {
                readFamilyDetailsInTheBackground();
            }
        });
}

void FontIndexService::readFamilyDetailsInTheBackground()
{
    // Started only after a collection delivered, which cancelled any reading before it.
    std::ignore = m_detailsReading.start(
        [traits = m_familyTraits, probe = m_probe](const JobControl &control) {
            return FamilyTraits::withDetails(traits, cancelCheck(control, probe));
        },
        [this](std::shared_ptr<const FamilyTraits> traits) {
            if (!traits)
                return;
            m_familyTraits = std::move(traits);
            emit familyDetailsChanged();
        });
}

void FontIndexService::fontsChanged()
{
    if (m_familyTraits || m_traitsCollection.isRunning())
        collectFamilyTraitsInTheBackground();
}

void FontIndexService::close()
{
    m_closed = true;
    m_indexScan.cancel();
    m_traitsCollection.cancel();
    m_detailsReading.cancel();
}

void FontIndexService::join()
{
    m_indexScan.join();
    m_traitsCollection.join();
    m_detailsReading.join();
}
