#include "context/programfolder.h"

#include "context/settings.h"
#include "context/statefiles.h"
#include "platform/checkedsave.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <unistd.h>

namespace {

const char UninstallFolderName[] = "Uninstalled Fonts";

QString withSlash(QString path)
{
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

bool isBinFolder(const QString &folder)
{
    return QFileInfo(QDir::cleanPath(folder)).fileName() == u"bin";
}

bool isWritableFolder(const QString &folder)
{
    return ::access(QFile::encodeName(folder).constData(), W_OK | X_OK) == 0;
}

// A link counts as present even when it leads nowhere: it is never replaced either.
bool isPresent(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

[[nodiscard]] QString cannotMove(const QString &name, const QString &folder, const QString &reason)
{
    return QCoreApplication::translate("ProgramFolder", "Cannot move \"%1\" to \"%2\": %3")
        .arg(name, folder, reason);
}

// The moved settings still name the uninstall folder beside the old executable when that was
// their default; they follow the folder to its new place. The error text when the file cannot
// be read or written again; a record too damaged to read is left for the start to report.
[[nodiscard]] QString followMovedUninstallFolder(const QString &oldFolder, const QString &newFolder)
{
    const QString path = newFolder + QLatin1String(StateFiles::SettingsFile);
    if (!QFileInfo(path).isFile())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QCoreApplication::translate("ProgramFolder", "Cannot read \"%1\": %2")
            .arg(path, file.errorString());
    ::Settings settings;
    if (!::Settings::fromRecord(file.read(::Settings::RecordSize), settings))
        return {};
    file.close();
    const QString oldDefault = oldFolder + QLatin1String(UninstallFolderName) + QLatin1Char('/');
    if (settings.uninstallFolder() != oldDefault || isPresent(oldDefault))
        return {};
    settings.setUninstallFolder(newFolder + QLatin1String(UninstallFolderName) + QLatin1Char('/'));
    return StateFiles::saveSettings(path, settings);
}

} // namespace

ProgramFolder chooseProgramFolder(const QString &executableFolder, const QString &dataHome,
                                  const std::function<bool(const QString &)> &canWrite)
{
    // An installed program's folder is shared with other programs' executables and may be
    // on the search path: the state goes to the user's data folder.
    if (!isBinFolder(executableFolder) && canWrite(executableFolder))
        return {withSlash(executableFolder), {}};
    const QString folder = withSlash(dataHome) + QStringLiteral("quillory/");
    if (const QString error = createFolders(folder); !error.isEmpty())
        return {folder,
                QCoreApplication::translate("ProgramFolder", "Cannot create the folder \"%1\": %2")
                    .arg(folder, error)};
    return {folder, {}};
}

ProgramFolder programFolderOfThisProcess()
{
    return chooseProgramFolder(
        QCoreApplication::applicationDirPath(),
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation), &isWritableFolder);
}

QStringList moveEarlierStateFiles(const QString &executableFolder, const QString &programFolder)
{
    const QString from = withSlash(QDir::cleanPath(executableFolder));
    const QString to = withSlash(programFolder);
    // An earlier version wrote beside the executable only when it could.
    if (!isBinFolder(executableFolder) || from == withSlash(QDir::cleanPath(to)) ||
        !isWritableFolder(from))
        return {};
    QStringList errors;
    bool settingsMoved = false;
    for (const char *name :
         {StateFiles::SettingsFile, StateFiles::SelectedFile, StateFiles::SampleTextFile,
          "TableOfFonts.html", UninstallFolderName}) {
        const QString source = from + QLatin1String(name);
        const QString target = to + QLatin1String(name);
        if (!isPresent(source) || isPresent(target))
            continue;
        // QFile::rename never replaces an existing target, and copies a file across file
        // systems; a folder moves only within one.
        QFile file(source);
        if (!file.rename(target)) {
            errors << cannotMove(QLatin1String(name), to, file.errorString());
            continue;
        }
        if (QLatin1String(name) == QLatin1String(StateFiles::SettingsFile))
            settingsMoved = true;
    }
    if (settingsMoved) {
        if (const QString error = followMovedUninstallFolder(from, to); !error.isEmpty())
            errors << error;
    }
    return errors;
}

QStringList moveEarlierStateFilesOfThisProcess(const QString &programFolder)
{
    return moveEarlierStateFiles(QCoreApplication::applicationDirPath(), programFolder);
}
