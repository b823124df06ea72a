#pragma once

#include "platform/familynamecache.h"

#include <QString>

#include <functional>

struct _FcPattern;

// The family a face is listed under: for the first face of a TrueType or OpenType file, the
// Microsoft English family name (name ID 1) the file gives itself, as a Windows program would
// list it; fontconfig's English family for collections and for files without such a name.
// What a file gives itself is kept with the file's stamp, so a name is read again once the file
// changed and is never answered from an older version of it.
class FamilyNames
{
public:
    // Reads the family name a font file gives itself (empty when it gives none); the naming
    // table is the font files' business, so the names are handed the reader.
    using Reader = std::function<QString(const QString &file)>;

    explicit FamilyNames(Reader reader);

    // The family of face `index` of `file`, fontconfig describing it as `pattern`.
    QString familyOf(const QString &file, int index, struct _FcPattern *pattern);

    // Keeps the names in `cacheFile` between runs, so that a start reads only new or changed
    // files; what the names knew so far is given up for what the file holds.
    void keepIn(const QString &cacheFile);
    // Starts a pass over the installed files: save() keeps only the files looked at since.
    void beginPass();
    // Writes what changed into the file of keepIn(); an empty string on success or when there is
    // no such file, otherwise the system's text. A cache that cannot be written costs the next
    // start time and nothing else.
    [[nodiscard]] QString save();

private:
    QString nameInFile(const QString &file);

    Reader m_reader;
    bool m_persistent = false;
    FamilyNameCache m_cache;
};
