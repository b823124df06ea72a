/*
 * Works out which chosen font files to install and which files of a family to move away, and
 * returns that as plans without carrying them out. InstallPlanner takes one item at a time through
 * its checks, and the first check that decides ends the matter; planInstall() runs it over a whole
 * list. The installed test exists twice: isInstalledFont() asks the font table directly, while
 * InstalledFontFiles answers from lists that listedFontFiles() must have gathered before. Both
 * plans name registry values through registryValueName(), so what an uninstall deletes matches
 * what an install wrote.
 */
#include "fontmodel/installplan.h"

#include "fontmodel/fontfilecopy.h"
#include "fontmodel/fontfileformat.h"
#include "fontmodel/fontfilenames.h"
#include "platform/fontsregistry.h"
#include "platform/fonttable.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <set>

namespace {
// Gives a folder one spelling, so that folders can be compared as strings: "/home/u/fonts",
// "/home/u/fonts/" and "/home/u//fonts" all become "/home/u/fonts/". Symbolic links are not
// resolved.
QString folderKey(const QString &folder)
{
    return QDir::cleanPath(folder) + QLatin1Char('/');
}
} // namespace

bool isFontFile(const QString &path)
{
    return isOfferedFontFileName(path);
}

QString registryValueName(const QString &fullName, const QString &path)
{
    // The suffix comes from the file's contents, so the same full name can give two different
    // values, and the file has to be at `path` when this is called.
    if (!path.isEmpty() && !hasTrueTypeOutlines(path))
        return fullName + QStringLiteral(" (OpenType)");
    return fullName + QStringLiteral(" (True Type)");
}

QString plainFontFileName(const QString &path)
{
    // "/a/b.ttf" gives "b.ttf", and a path ending in "/" gives an empty name. Refusing "." and
    // ".." keeps a name joined to a folder from meaning the folder itself or its parent.
    const QString name = path.section(QLatin1Char('/'), -1);
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return {};
    return name;
}

QString installedCopy(const QString &path, const QString &fullName,
                      const QList<SystemFontFile> &installed)
{
    // An empty full name identifies nothing, so such a font is left to the comparison of contents.
    // The name test comes first because it opens no file.
    if (!fullName.isEmpty()) {
        for (const SystemFontFile &file : installed)
            if (file.fullNames.contains(fullName))
                return file.file;
    }
    // Only a regular file, or a link to one, goes on to be compared; a missing file counts as
    // having no copy.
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
    // The operators stop at the first hit, so the comparison of file contents, the dearest test,
    // runs last.
    return key.contains(registryValueName(fullName, path)) || table.isSystemFontFile(path) ||
           !installedCopy(path, fullName, table.systemFontFilesIn(fontsFolder)).isEmpty();
}

ListedFontFiles listedFontFiles(const FontTable &table, const QList<BrowserItem> &items,
                                const QString &fontsFolder)
{
    // A file fontconfig lists under its own path or under the path its link leads to: the
    // folders of both, each read once. fontconfig's listing of a folder takes in the path its
    // own links lead to.
    QStringList folders;
    const auto addFolderOf = [&folders](const QString &file) {
        const qsizetype slash = file.lastIndexOf(QLatin1Char('/'));
        // A file directly under the root has its slash at 0, where left(0) would give an empty
        // folder name; it gets "/" instead.
        const QString folder = slash <= 0 ? QStringLiteral("/") : file.left(slash);
        if (!folders.contains(folder))
            folders.append(folder);
    };
    for (const BrowserItem &item : items) {
        if (!item.selected || !isFontFile(item.path))
            continue;
        addFolderOf(QFileInfo(item.path).absoluteFilePath());
        // A link whose target is gone has an empty canonical path and adds only its own folder.
        if (item.link)
            if (const QString target = QFileInfo(item.path).canonicalFilePath(); !target.isEmpty())
                addFolderOf(target);
    }
    ListedFontFiles listed;
    for (const QString &folder : std::as_const(folders))
        listed.nearby += table.systemFontFilesIn(folder);
    listed.userFiles = table.systemFontFilesIn(fontsFolder);
    return listed;
}

InstalledFontFiles::InstalledFontFiles(const ListedFontFiles &listed)
{
    for (const SystemFontFile &file : listed.nearby)
        m_nearby.insert(file.file);
    // The first file with a full name answers for it, as installedCopy() finds it.
    for (const SystemFontFile &file : listed.userFiles) {
        for (const QString &fullName : file.fullNames)
            if (!fullName.isEmpty() && !m_byFullName.contains(fullName))
                m_byFullName.insert(fullName, file.file);
        // A listed file that is gone, or is no regular file, is not indexed by size and so is
        // never compared byte for byte.
        if (const QFileInfo info(file.file); info.isFile())
            m_bySize.insert(info.size(), file.file);
    }
}

bool InstalledFontFiles::contains(const QString &path, const QString &fullName,
                                  const FontsRegistry &key) const
{
    // The tests run from lookups to reading: registry value, listed path, resolved path, full
    // name, and contents last. They accept what isInstalledFont() accepts, so a change to one
    // belongs in the other.
    if (key.contains(registryValueName(fullName, path)))
        return true;
    if (m_nearby.contains(path))
        return true;
    // Resolving the path asks the file system, which is pointless when there is no listed file to
    // find.
    if (!m_nearby.isEmpty()) {
        const QString canonical = QFileInfo(path).canonicalFilePath();
        if (!canonical.isEmpty() && m_nearby.contains(canonical))
            return true;
    }
    if (!fullName.isEmpty() && m_byFullName.contains(fullName))
        return true;
    // A QMultiHash keeps the entries of one key together, so the loop below starts at the first
    // user file of this size and ends at the first entry of another size.
    const QFileInfo info(path);
    if (!info.isFile())
        return false;
    // Only a file of the same size can hold the same bytes; most are never opened.
    for (auto it = m_bySize.constFind(info.size());
         it != m_bySize.cend() && it.key() == info.size(); ++it)
        if (sameFileContent(path, *it))
            return true;
    return false;
}

FontFileNames readFontFileNames(const QString &path)
{
    // The reader is limited to the IDs and string length of the Browser, so that an install judges
    // a file by the same names the page shows.
    const NameTableStrings names =
        ReadFontNames(path, NameTable::browserIds(), NameTable::BrowserLargestString);
    // A later record with the same ID wins, as in the Browser's preview.
    QString copyright, version;
    FontFileNames read;
    for (const NameTableString &name : names) {
        switch (name.nameId) {
        case 0:
            copyright = name.text;
            break;
        case 1:
            read.family = name.text;
            break;
        case 4:
            read.fullName = name.text;
            break;
        case 5:
            version = name.text;
            break;
        }
    }
    read.anyName = !(copyright.isEmpty() && read.family.isEmpty() && read.fullName.isEmpty() &&
                     version.isEmpty());
    return read;
}

QString unusableFontReason(const QString &path, const FontFileNames &names)
{
    if (!names.anyName) {
        const QFileInfo info(path);
        // A pipe or a device is never opened: it could block.
        if (info.exists() && !info.isFile())
            return QCoreApplication::translate("InstallPlan", "Not a regular file");
        // Opened just to get the system's error text; the file closes again at the end of the
        // statement. A missing file passes the test above and gets its reason here.
        if (QFile file(path); !file.open(QIODevice::ReadOnly))
            return file.errorString();
        return QCoreApplication::translate("InstallPlan", "Not a font file that can be read");
    }
    if (names.family.isEmpty())
        return QCoreApplication::translate("InstallPlan", "The font has no family name");
    return {};
}

QString webFontReason()
{
    return QCoreApplication::translate("InstallPlan",
                                       "A web font, which desktop programs cannot use: install "
                                       "its TrueType or OpenType file instead");
}

InstallPlanner::InstallPlanner(ReadNames readNames, Installed installed)
    : m_readNames(std::move(readNames)), m_installed(std::move(installed))
{
}

InstallPlanner::Decision InstallPlanner::plan(int i, const BrowserItem &item)
{
    // An empty Decision means neither a step nor a skipped file. The selection and the name are
    // judged before anything is read, so items not chosen cost no file access.
    if (!item.selected || !isFontFile(item.path))
        return {};
    const QString fileName = plainFontFileName(item.path);
    if (fileName.isEmpty())
        return {};
    const FontFileNames names = m_readNames(item.path);
    if (const QString reason = unusableFontReason(item.path, names); !reason.isEmpty())
        return {std::nullopt, SkippedFile{i, item.path, reason}};
    // Shown like any font, but a web font in the font folder would serve no program.
    if (isWebFont(fontFileFormat(item.path)))
        return {std::nullopt, SkippedFile{i, item.path, webFontReason()}};
    const QString valueName = registryValueName(names.fullName, item.path);
    // Two files that both hold "Foo Bold" with TrueType outlines share the value "Foo Bold (True
    // Type)": the first becomes a step, the second is passed over silently. Looking in m_planned
    // first spares the second one the installed test.
    if (m_planned.contains(valueName) || m_installed(item.path, names.fullName))
        return {};
    // Recorded when the step is planned, not when it is carried out: if the copy fails later, a
    // second file with this value is still passed over.
    m_planned.insert(valueName);
    return {InstallStep{i, item.path, fileName, valueName}, std::nullopt};
}

InstallPlan planInstall(const QList<BrowserItem> &items, const InstallPlanner::ReadNames &readNames,
                        const InstallPlanner::Installed &installed)
{
    InstallPlanner planner(readNames, installed);
    InstallPlan plan;
    // `i` counts items that give no step too, so the `item` of a step or skipped file is its place
    // in the caller's list.
    for (int i = 0; i < items.size(); ++i) {
        InstallPlanner::Decision decision = planner.plan(i, items.at(i));
        if (decision.step)
            plan.steps.append(std::move(*decision.step));
        if (decision.skipped)
            plan.skipped.append(std::move(*decision.skipped));
    }
    return plan;
}

UninstallPlan planUninstall(const QString &family, const QList<IndexedFontFile> &index,
                            const QString &fontsFolder, const QString &uninstallFolder)
{
    UninstallPlan plan;
    const QString fonts = folderKey(fontsFolder);
    const QString target = folderKey(uninstallFolder);
    std::set<QString> moved;
    for (const IndexedFontFile &file : index) {
        if (file.family != family)
            continue;
        // The index entry's folder goes through folderKey() like the two given folders; the string
        // comparison below depends on it.
        const QString folder = folderKey(file.folder);
        if (folder != fonts) {
            if (!plan.otherFolders.contains(folder))
                plan.otherFolders.append(folder);
            continue;
        }
        // Only a plain name inside the user's own folder is ever moved, and a collection once
        // however many of its faces the family has.
        if (plainFontFileName(file.fileName) != file.fileName ||
            !moved.insert(file.fileName).second)
            continue;
        // The value name is worked out while the file still lies at its source. Once moved it
        // could not be read there and would count as TrueType, giving the wrong value for an
        // OpenType font.
        const QString source = fonts + file.fileName;
        plan.moves.append(
            {source, target + file.fileName, registryValueName(file.fullName, source)});
    }
    return plan;
}
