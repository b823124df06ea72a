#include "platform/fontfolders.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

#include <fontconfig/fontconfig.h>

namespace {

QString withSlash(const QString &folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

// Both paths end in a slash, so "/a/fonts2/" is not taken to lie inside "/a/fonts/".
bool isSameOrInside(const QString &folder, const QString &outer)
{
    return folder.startsWith(outer);
}

struct Candidate
{
    QString path;      // as listed, cleaned, with a slash
    QString canonical; // links resolved, with a slash
};

} // namespace

QStringList fontconfigFontFolders()
{
    QStringList folders;
    // Qt has loaded the configuration by the time the window asks; FcConfigGetCurrent() loads
    // it otherwise.
    FcStrList *list = FcConfigGetFontDirs(FcConfigGetCurrent());
    if (!list)
        return folders;
    while (const FcChar8 *folder = FcStrListNext(list))
        folders.append(QFile::decodeName(reinterpret_cast<const char *>(folder)));
    FcStrListDone(list);
    return folders;
}

QStringList fontIndexFolders(const QString &userFolder, const QStringList &otherFolders)
{
    QList<Candidate> candidates;
    for (const QString &folder : otherFolders) {
        if (folder.isEmpty())
            continue;
        const QString canonical = QFileInfo(folder).canonicalFilePath();
        if (canonical.isEmpty() || !QFileInfo(canonical).isDir())
            continue;
        candidates.append({withSlash(QDir::cleanPath(folder)), withSlash(canonical)});
    }

    const QString user = withSlash(userFolder);
    const QString userCanonical = QFileInfo(userFolder).canonicalFilePath();
    QStringList folders{user};
    QStringList keptCanonical;
    if (!userCanonical.isEmpty())
        keptCanonical.append(withSlash(userCanonical));
    for (qsizetype i = 0; i < candidates.size(); ++i) {
        const Candidate &c = candidates.at(i);
        if (isSameOrInside(c.path, user) ||
            std::any_of(keptCanonical.cbegin(), keptCanonical.cend(),
                        [&](const QString &kept) { return isSameOrInside(c.canonical, kept); }))
            continue;
        // A folder below another listed folder is searched with it, wherever it stands in the
        // list, and so is a link inside a listed folder, wherever it leads.
        const bool below =
            std::any_of(candidates.cbegin(), candidates.cend(), [&](const Candidate &o) {
                return (o.path != c.path && isSameOrInside(c.path, o.path)) ||
                       (o.canonical != c.canonical && isSameOrInside(c.canonical, o.canonical));
            });
        if (below)
            continue;
        folders.append(c.path);
        keptCanonical.append(c.canonical);
    }
    return folders;
}

QStringList fontIndexFolders(const QString &userFolder)
{
    return fontIndexFolders(userFolder, fontconfigFontFolders());
}
