#pragma once

#include "platform/faceresolver.h"
#include "platform/familynames.h"
#include "platform/fontcatalogue.h"
#include "platform/samplecoverage.h"
#include "platform/systemfontfiles.h"

#include <QObject>

// The installed font families, read from fontconfig, and the faces that draw them. A family is
// the English (United States) family name of the Microsoft naming records, as a Windows program
// would list it, so "DejaVu Sans Condensed" is a family of its own. The table is a front over the
// family names, the catalogue of faces and families, the face resolver and the sample coverage;
// every change of the fonts reaches the catalogue's invalidate(), which forgets every answer
// derived from the catalogue before.
class FontTable : public QObject
{
    Q_OBJECT
public:
    using FamilyNameReader = FamilyNames::Reader;
    using Face = FontCatalogue::Face;
    using FaceSnapshot = FontCatalogue::FaceSnapshot;

    explicit FontTable(FamilyNameReader readFamilyName, QObject *parent = nullptr);

    int count() { return int(families().size()); }
    // The family at `index`, or an empty string beyond the list.
    QString family(int index);
    const QStringList &families() { return m_catalogue.families(); }
    FaceSnapshot faceSnapshot() { return m_catalogue.snapshot(); }

    // See FaceResolver and SampleCoverage.
    FamilyFace face(const QString &family, quint8 style, int pointSize);
    QFont sampleFont(const QString &family, quint8 style, int pointSize);
    FamilyFace fileFace(const QString &family, const QString &path, int index, quint8 style,
                        int pointSize);
    DrawnSample sampleFor(const QString &family, quint8 style, const QString &text);

    // The list is rebuilt on next use.
    void broadcastFontChange() { m_catalogue.invalidate(); }
    // See FamilyNames::keepIn() and FamilyNames::save().
    void keepFamilyNamesIn(const QString &cacheFile);
    [[nodiscard]] QString saveFamilyNames() { return m_names.save(); }
    // Looks at the font folders; when another program changed one, fontconfig reloads its
    // configuration and the list is rebuilt on next use. Returns true on a change.
    bool pollSystemChanges();

    // Makes a font file usable by its family name in this program at once, and forgets it again:
    // the next read of the list has its family, or no longer has it, and sampleFont() draws its
    // faces. Neither Qt's font database nor fontconfig's application set changes for it until
    // something draws one of its faces. False when the file holds no face fontconfig can read,
    // or was not added.
    [[nodiscard]] bool addFontResource(const QString &path);
    [[nodiscard]] bool removeFontResource(const QString &path);

    // A font folder's file, not one added with addFontResource(); see systemfontfiles.h.
    bool isSystemFontFile(const QString &path) const { return ::isSystemFontFile(path); }
    QList<SystemFontFile> systemFontFilesIn(const QString &folder) const;
    // After files were added to or removed from a font folder: see updateFontFolderCache(); the
    // list is rebuilt on next use.
    void refreshFontFolder(const QString &folder);

private:
    // In this order: each one uses those before it.
    FamilyNames m_names;
    FontCatalogue m_catalogue;
    FaceResolver m_resolver;
    SampleCoverage m_coverage;
};
