#include "context/programfolder.h"

#include "context/settings.h"
#include "context/statefiles.h"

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

QString cannotMove(const QString &name, const QString &folder, const QString &reason)
{
    return QCoreApplication::translate("ProgramFolder", "Cannot move \"%1\" to \"%2\": %3")
        .arg(name, folder, reason);
}

// The moved settings still name the uninstall folder beside the old executable when that was
// their default; they follow the folder to its new place.
void followMovedUninstallFolder(const QString &oldFolder, const QString &newFolder)
{
    const QString path = newFolder + QLatin1String(StateFiles::SettingsFile);
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return;
    ::Settings settings;
    if (!::Settings::fromRecord(file.read(::Settings::RecordSize), settings))
        return;
    file.close();
    const QString oldDefault = oldFolder + QLatin1String(UninstallFolderName) + QLatin1Char('/');
    if (settings.uninstallFolder() != oldDefault || isPresent(oldDefault))
        return;
    settings.setUninstallFolder(newFolder + QLatin1String(UninstallFolderName) + QLatin1Char('/'));
    StateFiles::saveSettings(path, settings);
}

} // namespace

QString chooseProgramFolder(const QString &executableFolder, const QString &dataHome,
                            const std::function<bool(const QString &)> &canWrite)
{
    // An installed program's folder is shared with other programs' executables and may be
    // on the search path: the state goes to the user's data folder.
    if (!isBinFolder(executableFolder) && canWrite(executableFolder))
        return withSlash(executableFolder);
    const QString folder = withSlash(dataHome) + QStringLiteral("quillory/");
    QDir().mkpath(folder);
    return folder;
}

QString programFolderOfThisProcess()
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
    if (settingsMoved)
        followMovedUninstallFolder(from, to);
    return errors;
}

QStringList moveEarlierStateFilesOfThisProcess(const QString &programFolder)
{
    return moveEarlierStateFiles(QCoreApplication::applicationDirPath(), programFolder);
}
