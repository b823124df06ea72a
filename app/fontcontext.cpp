#include "app/fontcontext.h"

#include "app/statefiles.h"
#include "fontfiles/readnametable.h"
#include "fontfiles/tfontcorrespondencecol.h"
#include "lists/sampletextlimit.h"
#include "lists/tfontselectedcol.h"
#include "platform/familynamecache.h"
#include "platform/fontfolders.h"
#include "platform/fonttable.h"
#include "platform/messageboxes.h"
#include "platform/shell.h"
#include "platform/userfontfolder.h"

#include <QThread>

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
}

FontContext::~FontContext()
{
    // The search reads files only; it must not outlive the context it reports to.
    if (m_indexScan) {
        m_indexScan->wait();
        delete m_indexScan;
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

void FontContext::execute(const QString &verb, const QString &target) const
{
    if (m_env.shell)
        m_env.shell->execute(verb, target);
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
        const int next = m_currentFontIndex + step;
        if (next < 0 || next >= m_fontTable->count())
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
    return m_currentListIsAll ? m_fontTable->families() : m_selectedFonts->families();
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
