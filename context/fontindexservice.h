#pragma once

#include "fontmodel/fontfolderscanner.h"
#include "platform/backgroundjob.h"

#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class FamilyTraits;
class FontTable;
class TFontCorrespondenceCol;

// What is read from the font files beyond the list of families: the font folder index, whose
// folders other than the user's are searched in the background, and the traits the installed
// list's filters need, collected in the background. Both jobs end with their owner: the
// destructor cancels them before it waits, and the work looks at the flag before each file or
// family.
class FontIndexService : public QObject
{
    Q_OBJECT
public:
    // `everyFolder` lists the folders of a full index, the user's font folder first.
    FontIndexService(const QString &userFolder, std::function<QStringList()> everyFolder,
                     FontTable &table, QObject *parent = nullptr);
    ~FontIndexService() override;

    TFontCorrespondenceCol &fontIndex() const { return *m_fontIndex; }
    // Rebuilds the index from every font folder now; a background search under way is dropped.
    void ScanFontFolder();
    // At start-up: indexes the user's font folder now; the others follow in the background.
    void startFontIndex();
    void indexEveryFolderInTheBackground();
    // Completes the index at once when the background search has not delivered yet.
    void completeFontIndex();
    bool isFontIndexComplete() const { return m_fontIndexComplete; }
    // Writes the family names read from font files for the next start, when they changed.
    void saveFamilyNameCache();

    // None until the first collection has delivered (familyTraitsChanged()). A collection asked
    // for while one runs follows it. Each collection is followed by a second pass that reads the
    // families' details from their files; its traits replace these (familyDetailsChanged()),
    // with the same filters' traits.
    const std::shared_ptr<const FamilyTraits> &familyTraits() const { return m_familyTraits; }
    void collectFamilyTraitsInTheBackground();
    // The installed families changed: their traits follow, once they were wanted at all.
    void fontsChanged();

    // Nothing more is delivered: the jobs are cancelled.
    void close();
    // Waits for the jobs' threads to end (tests; the destructor does it itself).
    void join();
    // Called on a job's thread before each file, folder or family it looks at: tests hold the
    // work there to watch it.
    void setProbe(std::function<void(const JobControl &)> probe) { m_probe = std::move(probe); }

signals:
    // New traits of the installed families are in familyTraits().
    void familyTraitsChanged();
    // familyTraits() now holds the families' details as well (FamilyTraits::details()).
    void familyDetailsChanged();

private:
    void readFamilyDetailsInTheBackground();

    QString m_userFolder;
    std::function<QStringList()> m_everyFolder;
    FontTable &m_table;
    std::unique_ptr<TFontCorrespondenceCol> m_fontIndex;
    bool m_fontIndexComplete = false;
    std::shared_ptr<const FamilyTraits> m_familyTraits;
    bool m_traitsWanted = false; // asked for again while a collection runs
    bool m_closed = false;
    std::function<void(const JobControl &)> m_probe;
    // Last, so that they end first: their results go to the members above.
    BackgroundJob<std::vector<FoundFontFile>> m_indexScan{this};
    BackgroundJob<std::shared_ptr<const FamilyTraits>> m_traitsCollection{this};
    BackgroundJob<std::shared_ptr<const FamilyTraits>> m_detailsReading{this};
};
