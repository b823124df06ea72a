/*
 * Works out what an install or an uninstall would do and returns it as a plan; no file is moved
 * and no registry value written here. planInstall filters the selected items, asking its callbacks
 * for a font's full name and whether it is installed already. isInstalledFont answers such a
 * question from the registry, the font table and installedCopy. Both plans build value names with
 * registryValueName, so the same full name leads to the same value.
 */
#include "fontfiles/installplan.h"

#include "fontfiles/fontfilecopy.h"
#include "platform/fontsregistry.h"
#include "platform/fonttable.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace {
// "/a/fonts" and "/a/fonts/" both give "/a/fonts/", so folders compare as strings and a file name
// can be appended directly.
QString folderKey(const QString &folder)
{
    return QDir::cleanPath(folder) + QLatin1Char('/');
}
} // namespace

bool isFontFile(const QString &path)
{
    return path.endsWith(QLatin1String(".ttf"), Qt::CaseInsensitive);
}

QString registryValueName(const QString &fullName)
{
    return fullName + QStringLiteral(" (True Type)");
}

QString plainFontFileName(const QString &path)
{
    // "/a/b.ttf" gives "b.ttf"; a path ending in a slash gives an empty name, refused below.
    const QString name = path.section(QLatin1Char('/'), -1);
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return {};
    return name;
}

QString installedCopy(const QString &path, const QString &fullName,
                      const QList<SystemFontFile> &installed)
{
    // A matching full name wins without any file being opened; an empty one goes straight to
    // comparing contents.
    if (!fullName.isEmpty()) {
        for (const SystemFontFile &file : installed)
            if (file.fullNames.contains(fullName))
                return file.file;
    }
    const QFileInfo info(path);
    if (!info.isFile())
        return {};
    // Only a file of the same size can hold the same bytes; most are never opened.
    for (const SystemFontFile &file : installed)
        if (QFileInfo(file.file).size() == info.size() && sameFileContent(path, file.file))
            return file.file;
    return {};
}

bool isInstalledFont(const QString &path, const QString &fullName, const FontsRegistry &key,
                     const FontTable &table, const QString &fontsFolder)
{
    // The fonts folder is listed and contents compared only when both the registry and the table
    // say no.
    return key.contains(registryValueName(fullName)) || table.isSystemFontFile(path) ||
           !installedCopy(path, fullName, table.systemFontFilesIn(fontsFolder)).isEmpty();
}

QList<InstallStep>
planInstall(const QList<BrowserItem> &items,
            const std::function<QString(const QString &)> &fullName,
            const std::function<bool(const QString &, const QString &)> &installed)
{
    QList<InstallStep> steps;
    QSet<QString> planned;
    for (int i = 0; i < items.size(); ++i) {
        const BrowserItem &item = items.at(i);
        if (!item.selected || !isFontFile(item.path))
            continue;
        const QString fileName = plainFontFileName(item.path);
        if (fileName.isEmpty())
            continue;
        const QString name = fullName(item.path);
        const QString valueName = registryValueName(name);
        // Two selected files with one full name would share a registry value, so the first in list
        // order wins.
        if (planned.contains(valueName) || installed(item.path, name))
            continue;
        planned.insert(valueName);
        // `i` counts skipped items too, so it remains a position in `items`.
        steps.append({i, item.path, fileName, valueName});
    }
    return steps;
}

UninstallPlan planUninstall(const QString &family, const QList<IndexedFontFile> &index,
                            const QString &fontsFolder, const QString &uninstallFolder)
{
    UninstallPlan plan;
    const QString fonts = folderKey(fontsFolder);
    const QString target = folderKey(uninstallFolder);
    for (const IndexedFontFile &file : index) {
        if (file.family != family)
            continue;
        const QString folder = folderKey(file.folder);
        if (folder != fonts) {
            // Files elsewhere stay where they are; each such folder is reported once.
            if (!plan.otherFolders.contains(folder))
                plan.otherFolders.append(folder);
            continue;
        }
        // Only a plain name inside the user's own folder is ever moved.
        if (plainFontFileName(file.fileName) != file.fileName)
            continue;
        plan.moves.append(
            {fonts + file.fileName, target + file.fileName, registryValueName(file.fullName)});
    }
    return plan;
}
