#include "context/fontcontext.h"

#include "context/statefiles.h"
#include "fontmodel/readnametable.h"
#include "fontmodel/tfontcorrespondencecol.h"
#include "fontmodel/familytraits.h"
#include "fontmodel/sampletextlimit.h"
#include "fontmodel/tfontselectedcol.h"
#include "platform/familynamecache.h"
#include "platform/fontfolders.h"
#include "platform/fonttable.h"
#include "platform/messageboxes.h"
#include "platform/shell.h"
#include "platform/userfontfolder.h"

#include <QThread>

#include <algorithm>

FontContext::FontContext(const FormEnvironment &environment, QObject *parent)
    : QObject(parent), m_env(environment), m_programFolder(environment.programFolder),
      m_fontsFolder(userFontFolder() + QLatin1Char('/')),
      m_settings(::Settings::defaults(environment.programFolder)),
      m_programSettingsFile(ProgramSettings::defaultPath()),
      m_fontTable(std::make_unique<FontTable>(&ReadFamilyName)),
      m_selectedFonts(std::make_unique<TFontSelectedCol>()),
      m_fontIndex(std::make_unique<TFontCorrespondenceCol>())
{
    m_fontTable->keepFamilyNamesIn(userFamilyNameCacheFile());
    // The families first, while Qt may still be reading the fonts into its own database on
    // another core: nothing needs the list before a widget needs that database.
    m_lastFontCount = m_fontTable->count();
    // The search of every folder reports from its own thread; the index is filled on this one.
    connect(this, &FontContext::backgroundIndexFound, this, &FontContext::takeBackgroundIndex,
            Qt::QueuedConnection);
    connect(this, &FontContext::familyTraitsCollected, this, &FontContext::takeFamilyTraits,
            Qt::QueuedConnection);
}

FontContext::~FontContext()
{
    // The search reads files only; it must not outlive the context it reports to.
    if (m_indexScan) {
        m_indexScan->wait();
        delete m_indexScan;
    }
    if (m_traitsCollection) {
        m_traitsCollection->wait();
        delete m_traitsCollection;
    }
}

void FontContext::reportError(const QString &text) const
{
    if (m_env.messages)
        m_env.messages->showError(text);
}

void FontContext::reportInformation(const QString &text) const
{
    if (m_env.messages)
        m_env.messages->showInformation(text);
}

bool FontContext::execute(const QString &verb, const QString &target) const
{
    return m_env.shell && m_env.shell->execute(verb, target);
}

void FontContext::setFontSize(quint16 size)
{
    m_settings.FontSize = size;
    emit fontSizeChanged();
}

void FontContext::toggleStyle(quint8 bit)
{
    m_settings.FontStyle ^= bit;
    emit styleChanged();
}

bool FontContext::saveProgramSettings()
{
    if (const QString error =
            StateFiles::saveProgramSettings(m_programSettingsFile, m_programSettings);
        !error.isEmpty()) {
        reportError(error);
        return false;
    }
    return true;
}

bool FontContext::loadSettings()
{
    if (const QString error =
            StateFiles::loadProgramSettings(m_programSettingsFile, m_programSettings);
        !error.isEmpty())
        reportError(error);
    // A file that cannot be read leaves the defaults.
    if (const QString error =
            StateFiles::loadSettings(stateFile(StateFiles::SettingsFile), m_settings);
        !error.isEmpty()) {
        reportError(error);
        return false;
    }
    return true;
}

bool FontContext::loadSampleTexts()
{
    QStringList lines;
    if (const QString error =
            StateFiles::readSampleTexts(stateFile(StateFiles::SampleTextFile), lines);
        !error.isEmpty()) {
        reportError(error);
        return false;
    }
    // The first line always, even empty; of the others only those with a text.
    QStringList entries{lines.value(0)};
    for (int i = 1; i < 5; ++i)
        if (!lines.value(i).isEmpty())
            entries << lines[i];
    m_sampleTexts = entries;
    emit sampleTextsLoaded();
    setTestText(entries.first());
    return true;
}

bool FontContext::loadSelectedList()
{
    // A list that cannot be read is not written back at the close, so the file keeps what it
    // holds.
    QStringList selected;
    const QString error =
        StateFiles::loadSelectedList(stateFile(StateFiles::SelectedFile), selected);
    m_selectedListLoaded = error.isEmpty();
    if (!m_selectedListLoaded)
        reportError(error);
    for (const QString &family : std::as_const(selected))
        m_selectedFonts->Add()->setFontFamily(family);
    emit selectedFontsChanged();
    return m_selectedListLoaded;
}

bool FontContext::saveState()
{
    if (const QString error =
            StateFiles::saveSettings(stateFile(StateFiles::SettingsFile), m_settings);
        !error.isEmpty()) {
        reportError(error);
        return false;
    }
    if (m_selectedListLoaded) {
        if (const QString error = StateFiles::saveSelectedList(stateFile(StateFiles::SelectedFile),
                                                               m_selectedFonts->families());
            !error.isEmpty()) {
            reportError(error);
            return false;
        }
    }
    return !m_programSettings.isModified() || saveProgramSettings();
}

void FontContext::setTestText(const QString &text)
{
    m_testText = limitSampleText(text, TestTextLimit);
    emit sampleTextChanged();
}

void FontContext::collectFamilyTraitsInTheBackground()
{
    if (m_traitsCollection) {
        m_traitsWanted = true;
        return;
    }
    // The snapshot keeps the faces' fontconfig data alive while the thread reads it, whatever
    // the table does meanwhile.
    m_traitsCollection = QThread::create([this, snapshot = m_fontTable->faceSnapshot()] {
        emit familyTraitsCollected(FamilyTraits::collect(snapshot));
    });
    m_traitsCollection->start();
}

void FontContext::takeFamilyTraits(std::shared_ptr<const FamilyTraits> traits)
{
    m_traitsCollection->wait();
    delete m_traitsCollection;
    m_traitsCollection = nullptr;
    if (m_closed)
        return;
    m_familyTraits = std::move(traits);
    emit familyTraitsChanged();
    if (m_traitsWanted) {
        m_traitsWanted = false;
        collectFamilyTraitsInTheBackground();
    }
}

void FontContext::setInstalledFilterRows(std::optional<QList<int>> rows)
{
    m_installedRows = std::move(rows);
    m_installedFamilies.clear();
    if (!m_installedRows)
        return;
    const QStringList &all = m_fontTable->families();
    m_installedFamilies.reserve(m_installedRows->size());
    for (const int index : std::as_const(*m_installedRows))
        m_installedFamilies.append(all.value(index));
}

int FontContext::installedRowCount() const
{
    return m_installedRows ? int(m_installedRows->size()) : m_fontTable->count();
}

int FontContext::installedFamilyIndex(int row) const
{
    if (row < 0 || row >= installedRowCount())
        return -1;
    return m_installedRows ? m_installedRows->at(row) : row;
}

int FontContext::installedRowOf(int index) const
{
    if (!m_installedRows)
        return index >= 0 && index < m_fontTable->count() ? index : -1;
    const auto found = std::lower_bound(m_installedRows->cbegin(), m_installedRows->cend(), index);
    return found != m_installedRows->cend() && *found == index
               ? int(found - m_installedRows->cbegin())
               : -1;
}

const QStringList &FontContext::installedFamilies() const
{
    return m_installedRows ? m_installedFamilies : m_fontTable->families();
}

namespace {
const QString OwnScriptKey = QStringLiteral("samples/ownScript");
} // namespace

bool FontContext::showsOwnScript() const
{
    return m_programSettings.boolValue(OwnScriptKey, true);
}

void FontContext::setShowsOwnScript(bool show)
{
    m_programSettings.setBoolValue(OwnScriptKey, show);
}

QString FontContext::sampleFor(const QString &family) const
{
    if (!showsOwnScript())
        return m_testText;
    return m_fontTable->sampleFor(family, m_settings.FontStyle, m_testText).text;
}

void FontContext::RefreshExecute()
{
    if (m_closed)
        return;
    // Font folders changed by other programs count as a font change of the system.
    m_fontTable->pollSystemChanges();
    const int count = m_fontTable->count();
    if (count == m_lastFontCount)
        return;
    m_lastFontCount = count;
    emit fontsChanged();
    // The filters' traits follow the new list, once they were wanted at all.
    if (m_familyTraits || m_traitsCollection)
        collectFamilyTraitsInTheBackground();
}

void FontContext::close()
{
    m_closed = true;
}

std::optional<QString> FontContext::selectedCaption(int row) const
{
    if (row < 0 || row >= m_selectedFonts->Count())
        return std::nullopt;
    return m_selectedFonts->Items(row)->FontFamily();
}

bool FontContext::IsInSelectedList() const
{
    return m_selectedFonts->contains(m_currentFontName);
}

void FontContext::addSelectedFamily(const QString &family)
{
    m_selectedFonts->Add()->setFontFamily(family);
    emit selectedFontsChanged();
}

void FontContext::removeSelectedFamily(int index)
{
    m_selectedFonts->Delete(index);
    emit selectedFontsChanged();
}

void FontContext::setCurrentFontName(const QString &family)
{
    m_currentFontName = family;
    emit currentFamilyChanged();
}

void FontContext::setCurrentListIsAll(bool all)
{
    m_currentListIsAll = all;
    emit currentListChanged();
}

void FontContext::clampCurrentFontIndex()
{
    const int count = m_fontTable->count();
    if (m_currentFontIndex >= count)
        m_currentFontIndex = count - 1;
    if (m_currentFontIndex < 0)
        m_currentFontIndex = 0;
}

bool FontContext::stepCurrentFont(int step)
{
    // The list views keep their rows: the row follows the index when the user returns to the
    // list's page.
    if (m_currentListIsAll) {
        clampCurrentFontIndex();
        // Through the rows the installed list shows, filtered or not.
        const int row = installedRowOf(m_currentFontIndex);
        const int next = row < 0 ? -1 : installedFamilyIndex(row + step);
        if (next < 0)
            return false;
        m_currentFontIndex = next;
        setCurrentFontName(m_fontTable->family(next));
        return true;
    }
    const int next = m_currentSelectedIndex + step;
    if (next < 0 || next >= m_selectedFonts->Count())
        return false;
    m_currentSelectedIndex = next;
    setCurrentFontName(selectedCaption(next).value_or(QString()));
    return true;
}

QStringList FontContext::currentListFamilies() const
{
    return m_currentListIsAll ? installedFamilies() : m_selectedFonts->families();
}

void FontContext::ScanFontFolder()
{
    scanFontFolders(fontIndexFolders(m_fontsFolder), *m_fontIndex);
    m_fontIndexComplete = true;
}

void FontContext::startFontIndex()
{
    // The system's folders can hold thousands of files; the list need not wait for them, nor
    // the window for their search. The user's folder is indexed at once, as every index is.
    scanFontFolders({m_fontsFolder}, *m_fontIndex);
    m_fontIndexComplete = false;
}

void FontContext::indexEveryFolderInTheBackground()
{
    if (m_fontIndexComplete || m_indexScan)
        return;
    // The search reads files only; the index itself is filled on this object's thread, when
    // the result arrives.
    m_indexScan = QThread::create([this, folders = fontIndexFolders(m_fontsFolder)] {
        emit backgroundIndexFound(findFontFiles(folders));
    });
    m_indexScan->start();
}

void FontContext::takeBackgroundIndex(std::vector<FoundFontFile> files)
{
    // A full search made meanwhile (the Info page, an install) saw the folders later.
    if (m_fontIndexComplete)
        return;
    fillFontIndex(files, *m_fontIndex);
    m_fontIndexComplete = true;
}

void FontContext::completeFontIndex()
{
    // The background search may still be reading; rather than wait for it, search now. Its
    // result is dropped when it arrives.
    if (!m_fontIndexComplete)
        ScanFontFolder();
}

void FontContext::saveFamilyNameCache()
{
    // Only the next start's speed depends on it: no message box.
    if (const QString error = m_fontTable->saveFamilyNames(); !error.isEmpty())
        qWarning("Cannot keep the family names for the next start: %s", qPrintable(error));
}
