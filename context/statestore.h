#pragma once

#include "context/programsettings.h"
#include "context/settings.h"

#include <QString>
#include <QStringList>

#include <functional>

// The program's state on disk: the settings record (QLV.cfg), the sample texts (TestText.txt)
// and the selected list (Selected.cfg) in the program's folder, and the program's own settings
// file (quillory.conf), which it holds. Each load and save reports its own error and returns
// false when it failed; what a failed load was to fill is left as it was.
class StateStore
{
public:
    using Report = std::function<void(const QString &error)>;

    StateStore(const QString &programFolder, const QString &programSettingsFile, Report report);

    // A state file (QLV.cfg, TestText.txt...) in the program's folder.
    QString stateFile(const char *name) const { return m_programFolder + QLatin1String(name); }

    // Each feature keeps its keys there. Loaded with the settings and saved with the state; a
    // feature may save at once.
    ProgramSettings &programSettings() { return m_programSettings; }
    const ProgramSettings &programSettings() const { return m_programSettings; }
    const QString &programSettingsFile() const { return m_programSettingsFile; }
    // A settings file that could not be read (too large, not a file, unreadable) is never written
    // in this run: the save does nothing and succeeds, as its load has reported it.
    [[nodiscard]] bool saveProgramSettings();

    // The program's settings file, then the record over `settings`.
    [[nodiscard]] bool loadSettings(::Settings &settings);
    // The first five lines of the sample-text file.
    [[nodiscard]] bool loadSampleTexts(QStringList &lines) const;
    // A list that cannot be read is not written back by saveState(), so the file keeps what it
    // holds.
    [[nodiscard]] bool loadSelectedList(QStringList &families);
    // The record, the selected list and, when they changed, the program's settings; it stops at
    // the first file that cannot be written. The error is returned, not reported: the caller
    // asks what to do next.
    [[nodiscard]] QString saveState(const ::Settings &settings, const QStringList &selected);

private:
    [[nodiscard]] bool reported(const QString &error) const;

    QString m_programFolder;
    QString m_programSettingsFile;
    Report m_report;
    ProgramSettings m_programSettings;
    bool m_selectedListLoaded = false;
    bool m_programSettingsLeftAlone = false;
};
