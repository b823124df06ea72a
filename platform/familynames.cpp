#include "platform/familynames.h"

#include "platform/patternstrings.h"

#include <fontconfig/fontconfig.h>

namespace {

bool isSfntFile(const QString &file)
{
    return file.endsWith(QLatin1String(".ttf"), Qt::CaseInsensitive) ||
           file.endsWith(QLatin1String(".otf"), Qt::CaseInsensitive);
}

} // namespace

// Without a file of its own the cache only lives in memory: it still tells a changed file by
// its stamp.
FamilyNames::FamilyNames(Reader reader) : m_reader(std::move(reader)), m_cache(QString()) {}

QString FamilyNames::familyOf(const QString &file, int index, FcPattern *pattern)
{
    // The name the index of the font folder reads from the file; fontconfig's choice for
    // collections and for fonts without such a name.
    if (index == 0 && isSfntFile(file)) {
        if (const QString name = nameInFile(file); !name.isEmpty())
            return name;
    }
    return lastEnglishName(pattern, FC_FAMILY, FC_FAMILYLANG);
}

QString FamilyNames::nameInFile(const QString &file)
{
    const FileStamp stamp = stampOfFile(file);
    if (std::optional<QString> known = m_cache.find(file, stamp))
        return *known;
    const QString name = m_reader ? m_reader(file) : QString();
    m_cache.insert(file, stamp, name);
    return name;
}

void FamilyNames::keepIn(const QString &cacheFile)
{
    m_cache = FamilyNameCache(cacheFile);
    m_cache.load();
    m_persistent = true;
}

void FamilyNames::beginPass()
{
    m_cache.beginPass();
}

QString FamilyNames::save()
{
    return m_persistent ? m_cache.save() : QString();
}
