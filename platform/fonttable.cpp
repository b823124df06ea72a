#include "platform/fonttable.h"

#include <fontconfig/fontconfig.h>

FontTable::FontTable(FamilyNameReader readFamilyName, QObject *parent)
    : QObject(parent), m_names(std::move(readFamilyName)), m_catalogue(m_names),
      m_resolver(m_catalogue), m_coverage(m_catalogue)
{
}

QString FontTable::family(int index)
{
    const QStringList &all = families();
    return index >= 0 && index < all.size() ? all.at(index) : QString();
}

FamilyFace FontTable::face(const QString &family, quint8 style, int pointSize)
{
    return m_resolver.face(family, style, pointSize);
}

FamilyFace FontTable::fileFace(const QString &family, const QString &path, int index, quint8 style,
                               int pointSize)
{
    return m_resolver.fileFace(family, path, index, style, pointSize);
}

QFont FontTable::sampleFont(const QString &family, quint8 style, int pointSize)
{
    return m_resolver.face(family, style, pointSize).font;
}

DrawnSample FontTable::sampleFor(const QString &family, quint8 style, const QString &text)
{
    return m_coverage.sampleFor(family, style, text);
}

void FontTable::keepFamilyNamesIn(const QString &cacheFile)
{
    m_names.keepIn(cacheFile);
    // A pass over the installed files through the kept names, so that saving keeps theirs.
    m_catalogue.rereadInstalledFaces();
}

bool FontTable::pollSystemChanges()
{
    if (!m_catalogue.foldersChanged())
        return false;
    FcInitReinitialize();
    // The names are kept: each is read again once its file's stamp changed.
    m_catalogue.rereadInstalledFaces();
    return true;
}

bool FontTable::addFontResource(const QString &path)
{
    // The catalogue puts the file's faces in front of the installed ones; Qt is given the file
    // only when something draws one of its faces (Qt would rebuild its whole database when the
    // file is removed again).
    return m_catalogue.addFile(path);
}

bool FontTable::removeFontResource(const QString &path)
{
    const bool removed = m_catalogue.removeFile(path);
    m_resolver.releaseFile(path);
    return removed;
}

QList<SystemFontFile> FontTable::systemFontFilesIn(const QString &folder) const
{
    return ::systemFontFilesIn(folder);
}

void FontTable::refreshFontFolder(const QString &folder)
{
    updateFontFolderCache(folder);
    // A new file may carry the path of a removed one: its name is read again by its stamp.
    m_catalogue.rereadInstalledFaces();
}
