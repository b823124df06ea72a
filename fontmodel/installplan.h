#pragma once

#include "platform/fonttable.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class FontsRegistry;

// The font files offered for installing, by their extension in any case: ".ttf", ".otf", ".ttc",
// ".otc", ".woff" and ".woff2". What each file is, its first bytes decide.
bool isFontFile(const QString &path);

// The Fonts key's value name for the font in the file at `path`: its full name and
// " (True Type)", or " (OpenType)" when the file's first bytes say its outlines are not
// TrueType's (PostScript outlines, a web font). A file that cannot be read, and an empty path,
// count as TrueType.
QString registryValueName(const QString &fullName, const QString &path = QString());

// The name under which the file at `path` goes into the font folder: the last part of the path,
// taken as a plain name. Empty when that is no usable name ("", ".", "..").
QString plainFontFileName(const QString &path);

// The file among `installed` (what fontconfig has from the user's font folder) that holds the
// font at `path` already: one with the font's full name, or one with the very same bytes. Empty
// when there is none.
QString installedCopy(const QString &path, const QString &fullName,
                      const QList<SystemFontFile> &installed);

// The installed test: the font's value is in the Fonts key, fontconfig lists the file itself
// among the installed fonts (a file of a font folder, whoever put it there), or fontconfig has the
// font from the user's font folder `fontsFolder` under another file name.
bool isInstalledFont(const QString &path, const QString &fullName, const FontsRegistry &key,
                     const FontTable &table, const QString &fontsFolder);

// What the installed test reads of fontconfig for a number of files, taken at once on the
// thread that owns the font table, so that the test itself can run on another.
struct ListedFontFiles
{
    QList<SystemFontFile> nearby;    // the files fontconfig lists from the tested files' folders
    QList<SystemFontFile> userFiles; // the files fontconfig lists from the user's font folder
};
struct BrowserItem;
// For the chosen font files of `items`: their folders' files, and for a symbolic link its
// target's folder's too. Only links are resolved: a list of a hundred thousand files costs no
// call to the system for each.
ListedFontFiles listedFontFiles(const FontTable &table, const QList<BrowserItem> &items,
                                const QString &fontsFolder);

// The installed test of isInstalledFont() above, over what a ListedFontFiles took of fontconfig,
// its lists indexed once: a test costs the same however many files fontconfig lists, so that an
// install of a large folder is not the product of the two counts. Made on the install's job (it
// reads the sizes of the user's font files).
class InstalledFontFiles
{
public:
    explicit InstalledFontFiles(const ListedFontFiles &listed);
    bool contains(const QString &path, const QString &fullName, const FontsRegistry &key) const;

private:
    QSet<QString> m_nearby;               // the files of the tested files' folders
    QHash<QString, QString> m_byFullName; // a full name of a user font file: that file
    QMultiHash<qint64, QString> m_bySize; // the user font files by their size
};

// What installing reads of a font file's naming table.
struct FontFileNames
{
    QString family;
    QString fullName;
    bool anyName = false; // the reader found any of the names it looks for
};

// The names the Browser page reads of a font file, as installing judges them.
FontFileNames readFontFileNames(const QString &path);

// Why the file at `path`, whose names are `names`, is no font to install: the system's reason
// when it cannot be opened, or that the naming-table reader finds nothing in it, or that it has
// no family name. Empty for a usable font.
[[nodiscard]] QString unusableFontReason(const QString &path, const FontFileNames &names);

// One entry of the browser's list, as installing sees it.
struct BrowserItem
{
    QString path;
    bool selected = false;
    bool link = false; // a symbolic link, which fontconfig may list under its target's path
};

struct InstallStep
{
    int item = 0;      // position in the list
    QString source;    // the chosen file
    QString fileName;  // its plain name inside the font folder
    QString valueName; // the Fonts key's value to write after the copy
};

// A chosen font file that is not installed, and why.
struct SkippedFile
{
    int item = 0;
    QString path;
    QString reason;
};

struct InstallPlan
{
    QList<InstallStep> steps;
    QList<SkippedFile> skipped;
};

// Why a web font (.woff, .woff2) is not installed, though it is shown.
QString webFontReason();

// What an install does, one item of the list after another, so that the install can act on each
// file as soon as it is planned and stop between two: the selected font files, except those the
// installed test finds installed (`installed` gets the path and the full name) and those whose
// value an earlier step of the same install writes. A file that is no usable font, or a web
// font, is skipped with its reason. `readNames` reads a file's names.
class InstallPlanner
{
public:
    using ReadNames = std::function<FontFileNames(const QString &)>;
    using Installed = std::function<bool(const QString &path, const QString &fullName)>;
    InstallPlanner(ReadNames readNames, Installed installed);

    // What becomes of the item at place `i` of the list: a step, a skipped file, or neither (not
    // chosen, no font file, installed, or its value written by an earlier step).
    struct Decision
    {
        std::optional<InstallStep> step;
        std::optional<SkippedFile> skipped;
    };
    Decision plan(int i, const BrowserItem &item);

private:
    ReadNames m_readNames;
    Installed m_installed;
    QSet<QString> m_planned; // the value names of the steps so far
};

// The whole plan of a list at once, in list order, as InstallPlanner makes it.
InstallPlan planInstall(const QList<BrowserItem> &items, const InstallPlanner::ReadNames &readNames,
                        const InstallPlanner::Installed &installed);

// One file of the font folder index, as uninstalling sees it.
struct IndexedFontFile
{
    QString fileName;
    QString folder; // with a trailing "/"
    QString family;
    QString fullName;
};

struct UninstallMove
{
    QString source;    // the file in the user's font folder
    QString target;    // its place in the uninstall folder
    QString valueName; // the Fonts key's value to delete
};

struct UninstallPlan
{
    // The family's files inside the user's font folder, in index order: the only files moved.
    QList<UninstallMove> moves;
    // Folders outside it that hold files of the family (installed for all users), each once.
    QStringList otherFolders;

    bool familyHasFiles() const { return !moves.isEmpty() || !otherFolders.isEmpty(); }
};

// What uninstalling `family` does: its files are the index entries whose family is exactly
// `family` (case matters); a collection with several faces of the family is moved once. Both
// folders are given with a trailing "/".
UninstallPlan planUninstall(const QString &family, const QList<IndexedFontFile> &index,
                            const QString &fontsFolder, const QString &uninstallFolder);
