/*
 * Turns the error texts of StateFiles into a report and a bool, and remembers how the loads went
 * so that a later save spares a file that could not be read. Loads come first: until
 * loadSelectedList() succeeds, saveState() skips the list.
 */
#include "context/statestore.h"

#include "context/statefiles.h"

// `programFolder` must end with a separator, as stateFile() only appends the name: "/a/" gives
// "/a/QLV.cfg".
StateStore::StateStore(const QString &programFolder, const QString &programSettingsFile,
                       Report report)
    : m_programFolder(programFolder), m_programSettingsFile(programSettingsFile),
      m_report(std::move(report))
{
}

bool StateStore::reported(const QString &error) const
{
    if (error.isEmpty())
        return true;
    // Without a callback the text is dropped, but the caller still gets false.
    if (m_report)
        m_report(error);
    return false;
}

bool StateStore::saveProgramSettings()
{
    return m_programSettingsLeftAlone ||
           reported(StateFiles::saveProgramSettings(m_programSettingsFile, m_programSettings));
}

bool StateStore::loadSettings(::Settings &settings)
{
    // The program's settings do not depend on the record: a failure of one leaves the other.
    m_programSettingsLeftAlone =
        !reported(StateFiles::loadProgramSettings(m_programSettingsFile, m_programSettings));
    // The result speaks for the record alone: it can be true although the program's settings
    // failed to load.
    return reported(StateFiles::loadSettings(stateFile(StateFiles::SettingsFile), settings));
}

bool StateStore::loadSampleTexts(QStringList &lines) const
{
    return reported(StateFiles::readSampleTexts(stateFile(StateFiles::SampleTextFile), lines));
}

bool StateStore::loadSelectedList(QStringList &families)
{
    m_selectedListLoaded =
        reported(StateFiles::loadSelectedList(stateFile(StateFiles::SelectedFile), families));
    return m_selectedListLoaded;
}

QString StateStore::saveState(const ::Settings &settings, const QStringList &selected)
{
    if (QString error = StateFiles::saveSettings(stateFile(StateFiles::SettingsFile), settings);
        !error.isEmpty())
        return error;
    // An earlier failure has already returned, but files written before it stay written.
    if (m_selectedListLoaded) {
        if (QString error =
                StateFiles::saveSelectedList(stateFile(StateFiles::SelectedFile), selected);
            !error.isEmpty())
            return error;
    }
    if (!m_programSettings.isModified() || m_programSettingsLeftAlone)
        return {};
    return StateFiles::saveProgramSettings(m_programSettingsFile, m_programSettings);
}
