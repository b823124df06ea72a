#pragma once

#include "context/programsettings.h"
#include "context/settings.h"

#include <QString>
#include <QStringList>

// The program's three state files. Every function returns an empty string on success and
// otherwise the error text to report, with the system's own words. Writes go through a
// temporary file and a rename, so a failed write leaves the old file as it was.
namespace StateFiles {

inline constexpr char SettingsFile[] = "QLV.cfg";
inline constexpr char SampleTextFile[] = "TestText.txt";
inline constexpr char SelectedFile[] = "Selected.cfg";

// The five sample texts of a new "TestText.txt".
QStringList defaultSampleTexts();

// Reads the first 536 bytes of the settings file over `settings`. A missing file is created
// empty and `settings` is left alone, as it is for an empty file. A file too short to hold a
// record leaves `settings` alone and is an error.
QString loadSettings(const QString &path, Settings &settings);
QString saveSettings(const QString &path, const Settings &settings);

// Creates the sample-text file with the five default lines when it does not exist.
QString createSampleTextsIfMissing(const QString &path);
// The first five lines of the sample-text file; lines that are not there read as empty.
QString readSampleTexts(const QString &path, QStringList &lines);
// Writes exactly five lines: the first five of `lines`, missing ones empty.
QString writeSampleTexts(const QString &path, const QStringList &lines);

// One family per line, empty lines included. A missing file is created empty.
QString loadSelectedList(const QString &path, QStringList &families);
QString saveSelectedList(const QString &path, const QStringList &families);

// The program's own settings file, read whole: one larger than ProgramSettingsLimit is not read
// and is an error that names it. A missing file leaves `settings` empty and is no error; the
// save creates the file's folder when it is missing.
inline constexpr qint64 ProgramSettingsLimit = 1 << 20; // far more than the program writes
QString loadProgramSettings(const QString &path, ProgramSettings &settings);
QString saveProgramSettings(const QString &path, ProgramSettings &settings);

// Lines of a text file: CR LF, LF or a lone CR (as older Macintosh editors write) ends a line; a
// last line without an ending still counts, and an ending at the very end starts no further line.
QStringList splitLines(const QByteArray &content);

} // namespace StateFiles
