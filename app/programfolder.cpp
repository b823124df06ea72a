/*
 * Chooses where state files go: the executable's folder if the write test passes, else a folder
 * under the user's data folder. The test is a parameter, so the choice does not itself ask the
 * system.
 */
#include "app/programfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <unistd.h>

namespace {

QString withSlash(QString path)
{
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

} // namespace

QString chooseProgramFolder(const QString &executableFolder, const QString &dataHome,
                            const std::function<bool(const QString &)> &canWrite)
{
    if (canWrite(executableFolder))
        return withSlash(executableFolder);
    const QString folder = withSlash(dataHome) + QStringLiteral("quillory/");
    QDir().mkpath(folder);
    return folder;
}

QString programFolderOfThisProcess()
{
    return chooseProgramFolder(
        QCoreApplication::applicationDirPath(),
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation),
        [](const QString &folder) {
            // Creating a file in a folder takes search permission as well as write permission.
            return ::access(QFile::encodeName(folder).constData(), W_OK | X_OK) == 0;
        });
}
