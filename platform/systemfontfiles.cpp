#include "platform/systemfontfiles.h"

#include "platform/patternstrings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <fontconfig/fontconfig.h>

#include <algorithm>

bool isSystemFontFile(const QString &path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    FcFontSet *set = FcConfigGetFonts(nullptr, FcSetSystem);
    if (!set)
        return false;
    for (int i = 0; i < set->nfont; ++i) {
        const QString file = patternString(set->fonts[i], FC_FILE, 0);
        if (file == path || (!canonical.isEmpty() && file == canonical))
            return true;
    }
    return false;
}

QList<SystemFontFile> systemFontFilesIn(const QString &folder)
{
    QList<SystemFontFile> files;
    FcFontSet *set = FcConfigGetFonts(nullptr, FcSetSystem);
    if (!set)
        return files;
    // fontconfig keeps a folder's files under the path its configuration names, which may be
    // the folder itself or where its links lead.
    QList<QByteArray> prefixes = {QFile::encodeName(QDir::cleanPath(folder)) + '/'};
    if (const QString canonical = QFileInfo(folder).canonicalFilePath(); !canonical.isEmpty())
        prefixes.append(QFile::encodeName(canonical) + '/');
    QHash<QString, qsizetype> seen; // file -> its entry; a collection has a pattern per face
    for (int i = 0; i < set->nfont; ++i) {
        FcChar8 *value = nullptr;
        if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &value) != FcResultMatch || !value)
            continue;
        const QByteArray file(reinterpret_cast<const char *>(value));
        if (std::none_of(prefixes.cbegin(), prefixes.cend(),
                         [&file](const QByteArray &prefix) { return file.startsWith(prefix); }))
            continue;
        const QString path = QFile::decodeName(file);
        const auto found = seen.constFind(path);
        const qsizetype at = found != seen.constEnd() ? *found : files.size();
        if (at == files.size()) {
            seen.insert(path, at);
            files.append({path, {}});
        }
        for (int n = 0;; ++n) {
            const QString name = patternString(set->fonts[i], FC_FULLNAME, n);
            if (name.isEmpty())
                break;
            files[at].fullNames.append(name);
        }
    }
    return files;
}

void updateFontFolderCache(const QString &folder)
{
    const QByteArray encoded = QFile::encodeName(QDir::cleanPath(folder));
    // A cache that no longer matches the folder is rebuilt and written; a current one is only
    // read.
    if (FcCache *cache = FcDirCacheRead(reinterpret_cast<const FcChar8 *>(encoded.constData()),
                                        FcFalse, nullptr))
        FcDirCacheUnload(cache);
    FcInitReinitialize();
}
