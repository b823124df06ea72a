/*
 * Finds the applications for a MIME type and turns a desktop entry into a command line for one
 * file. commandFor() takes the candidates of applicationsFor() in order and returns the first
 * non-empty result of commandLine(), which hands the entry's Exec value to expandExec(). The
 * candidates come from the association lists and the mimeinfo.cache files as IDs, which
 * desktopFilePath() maps to installed files. No state outlives a call: environment variables and
 * files are read again each time.
 */
#include "platform/mimeapps.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QUrl>

namespace {

using Group = QHash<QString, QString>;
using KeyFile = QHash<QString, Group>;

// The string escapes of a desktop file value: \s \n \t \r \\.
QString unescapeValue(QStringView value)
{
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        // A backslash that ends the value has nothing to escape and is kept as it is.
        if (value[i] != QLatin1Char('\\') || i + 1 == value.size()) {
            out += value[i];
            continue;
        }
        const QChar next = value[++i];
        switch (next.unicode()) {
        case 's':
            out += QLatin1Char(' ');
            break;
        case 'n':
            out += QLatin1Char('\n');
            break;
        case 't':
            out += QLatin1Char('\t');
            break;
        case 'r':
            out += QLatin1Char('\r');
            break;
        default: // "\\" and the escapes of Exec quoting, which its own parser resolves
            if (next != QLatin1Char('\\'))
                out += QLatin1Char('\\');
            out += next;
        }
    }
    return out;
}

// Groups and keys of a desktop entry or an association list; the first value of a key counts.
KeyFile readKeyFile(const QString &path)
{
    KeyFile groups;
    QFile file(path);
    // A missing file or a directory gives an empty map, so lookups by the callers yield empty
    // strings and need no error path.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return groups;
    Group *group = nullptr;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            // Inserting a group may move the others inside the hash, so the pointer is taken anew
            // at each header and the old one is not used again. A header that occurs twice
            // continues the same group.
            group = &groups[line.mid(1, line.size() - 2)];
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // Skips lines before the first header, lines without "=" (-1) and lines with an empty key
        // (0).
        if (!group || eq <= 0)
            continue;
        const QString key = line.left(eq).trimmed();
        if (!group->contains(key))
            group->insert(key, line.mid(eq + 1).trimmed());
    }
    return groups;
}

// An unset variable and an empty one both select the fallback; empty pieces, as in "/a::/b", are
// dropped.
QStringList pathList(const char *variable, const QString &fallback)
{
    QStringList dirs;
    const QString value = qEnvironmentVariable(variable);
    for (const QString &dir : (value.isEmpty() ? fallback : value).split(QLatin1Char(':')))
        if (!dir.isEmpty())
            dirs << dir;
    return dirs;
}

QString homeDir(const char *variable, const char *fallback)
{
    const QString value = qEnvironmentVariable(variable);
    return value.isEmpty() ? QDir::homePath() + QLatin1Char('/') + QLatin1String(fallback) : value;
}

QStringList dataDirs()
{
    return QStringList{homeDir("XDG_DATA_HOME", ".local/share")} +
           pathList("XDG_DATA_DIRS", QStringLiteral("/usr/local/share:/usr/share"));
}

// The association lists from the most to the least important.
QStringList associationLists()
{
    // With XDG_CURRENT_DESKTOP set to "X:GNOME", each folder gives x-mimeapps.list,
    // gnome-mimeapps.list and mimeapps.list, in that order. The folder outranks the desktop: a
    // plain mimeapps.list in the user's folder comes before a desktop's list in a later one.
    QStringList desktops;
    for (const QString &d : qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(QLatin1Char(':')))
        if (!d.isEmpty())
            desktops << d.toLower();
    auto listsIn = [&desktops](const QString &dir) {
        QStringList lists;
        for (const QString &d : desktops)
            lists << dir + QLatin1Char('/') + d + QStringLiteral("-mimeapps.list");
        lists << dir + QStringLiteral("/mimeapps.list");
        return lists;
    };
    QStringList lists;
    for (const QString &dir : QStringList{homeDir("XDG_CONFIG_HOME", ".config")} +
                                  pathList("XDG_CONFIG_DIRS", QStringLiteral("/etc/xdg")))
        lists << listsIn(dir);
    for (const QString &dir : dataDirs())
        lists << listsIn(dir + QStringLiteral("/applications"));
    return lists;
}

// Splits a list value; the usual trailing semicolon adds no empty ID.
QStringList ids(const QString &value)
{
    QStringList list;
    for (const QString &id : value.split(QLatin1Char(';')))
        if (!id.trimmed().isEmpty())
            list << id.trimmed();
    return list;
}

// The file of a desktop file ID: "vendor-app.desktop" may also live at "vendor/app.desktop".
QString desktopFilePath(const QString &id)
{
    // An ID with a slash, such as an absolute path, or with a leading dot gets an empty path,
    // which applicationsFor() treats as not installed.
    if (id.contains(QLatin1Char('/')) || id.startsWith(QLatin1Char('.')))
        return {};
    for (const QString &dir : dataDirs()) {
        // Dashes become slashes one at a time from the left: "a-b-c.desktop" is tried as such,
        // then as "a/b-c.desktop", then as "a/b/c.desktop". All spellings are tried in one folder
        // before the next folder.
        QString relative = id;
        for (;;) {
            const QString path = dir + QStringLiteral("/applications/") + relative;
            if (QFileInfo(path).isFile())
                return path;
            const qsizetype dash = relative.indexOf(QLatin1Char('-'));
            if (dash < 0)
                break;
            relative[dash] = QLatin1Char('/');
        }
    }
    return {};
}

} // namespace

QStringList MimeApps::applicationsFor(const QString &mimeType)
{
    QStringList defaults, added, removed, cached;
    for (const QString &list : associationLists()) {
        const KeyFile groups = readKeyFile(list);
        defaults << ids(groups.value(QStringLiteral("Default Applications")).value(mimeType));
        // A list's removals hide what less important lists add, not what it adds itself.
        const QStringList removedHere =
            ids(groups.value(QStringLiteral("Removed Associations")).value(mimeType));
        for (const QString &id :
             ids(groups.value(QStringLiteral("Added Associations")).value(mimeType)))
            if (!removed.contains(id))
                added << id;
        // Must follow the loop above, which may see only the removals of more important lists. If
        // the first list both adds and removes an ID, its addition stays, but the same ID added by
        // the second list is dropped.
        removed << removedHere;
    }
    for (const QString &dir : dataDirs()) {
        const KeyFile cache = readKeyFile(dir + QStringLiteral("/applications/mimeinfo.cache"));
        cached << ids(cache.value(QStringLiteral("MIME Cache")).value(mimeType));
    }
    QStringList paths;
    auto take = [&paths](const QString &id) {
        // Duplicates are recognised by path, so two spellings of an ID that lead to one file count
        // once, at the earlier and better place.
        const QString path = desktopFilePath(id);
        if (!path.isEmpty() && !paths.contains(path))
            paths << path;
    };
    for (const QString &id : defaults)
        take(id);
    for (const QString &id : added)
        take(id);
    // By now the removals of all lists are collected, so any of them hides a cached ID.
    for (const QString &id : cached)
        if (!removed.contains(id))
            take(id);
    return paths;
}

QStringList MimeApps::commandFor(const QString &mimeType, const QString &file)
{
    for (const QString &entry : applicationsFor(mimeType)) {
        const QStringList command = commandLine(entry, file);
        if (!command.isEmpty())
            return command;
    }
    return {};
}

QStringList MimeApps::commandLine(const QString &desktopFile, const QString &file)
{
    // An unreadable entry gives an empty group, hence an empty Exec and no command.
    const Group entry = readKeyFile(desktopFile).value(QStringLiteral("Desktop Entry"));
    auto flag = [&entry](const char *key) {
        return entry.value(QLatin1String(key))
                   .compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    };
    // String escapes have to go before the quoting is parsed: four backslashes inside quotes in
    // the file become two here, and expandExec() makes one of them.
    const QString exec = unescapeValue(entry.value(QStringLiteral("Exec")));
    if (exec.isEmpty() || flag("Hidden") || flag("Terminal"))
        return {};
    return expandExec(exec, file, desktopFile, unescapeValue(entry.value(QStringLiteral("Name"))),
                      unescapeValue(entry.value(QStringLiteral("Icon"))));
}

// Scans the value once, building one argument at a time. Expanded text is appended and not scanned
// again, so with "app %f" and the file "/tmp/a b" the result is "app" and "/tmp/a b", despite the
// space.
QStringList MimeApps::expandExec(const QString &exec, const QString &file, const QString &entry,
                                 const QString &name, const QString &icon)
{
    const QString url = QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded);
    QStringList arguments;
    bool fileGiven = false;
    qsizetype i = 0;
    const qsizetype n = exec.size();
    while (i < n) {
        while (i < n && exec[i] == QLatin1Char(' '))
            ++i;
        if (i >= n)
            break;
        QString argument;
        // Remembers that quotes occurred, so that "" still yields an empty argument.
        bool quoted = false;
        // The pieces of one argument; field codes count only outside quotes.
        while (i < n && exec[i] != QLatin1Char(' ')) {
            if (exec[i] == QLatin1Char('"')) {
                quoted = true;
                // A backslash in quotes makes the next character literal, even a quote. Without a
                // closing quote the text runs to the end and i finishes at n + 1, so the loops
                // must test i < n rather than i != n.
                for (++i; i < n && exec[i] != QLatin1Char('"'); ++i) {
                    if (exec[i] == QLatin1Char('\\') && i + 1 < n)
                        ++i;
                    argument += exec[i];
                }
                ++i; // the closing quote
                continue;
            }
            // A percent sign at the very end has no code and is taken literally below.
            if (exec[i] == QLatin1Char('%') && i + 1 < n) {
                const QChar code = exec[i + 1];
                i += 2;
                switch (code.unicode()) {
                case 'f':
                case 'F':
                    argument += file;
                    fileGiven = true;
                    break;
                case 'u':
                case 'U':
                    argument += url;
                    fileGiven = true;
                    break;
                case 'c':
                    argument += name;
                    break;
                case 'k':
                    argument += entry;
                    break;
                case 'i':
                    // These two go straight into the list, ahead of the argument being built. A %i
                    // on its own leaves that argument empty, and it is then dropped.
                    if (!icon.isEmpty())
                        arguments << QStringLiteral("--icon") << icon;
                    break;
                case '%':
                    argument += QLatin1Char('%');
                    break;
                default: // deprecated codes are dropped
                    break;
                }
                continue;
            }
            argument += exec[i++];
        }
        if (quoted || !argument.isEmpty())
            arguments << argument;
    }
    // An entry that takes no file still has to be given this one.
    if (!fileGiven && !arguments.isEmpty())
        arguments << file;
    return arguments;
}
