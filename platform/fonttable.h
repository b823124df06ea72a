#pragma once

#include "platform/familyface.h"
#include "platform/scriptsamples.h"

#include <QFont>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class FamilyNameCache;

// A font file fontconfig lists, with the full names it read from the file.
struct SystemFontFile
{
    QString file;
    QStringList fullNames;
};

// The installed font families, read from fontconfig. A family is the English (United States)
// family name of the Microsoft naming records, as a Windows program would list it, so
// "DejaVu Sans Condensed" is a family of its own. The list is built on first use and rebuilt
// after a font change; changes that other programs make to the font folders are picked up by
// pollSystemChanges().
class FontTable : public QObject
{
    Q_OBJECT
public:
    // Reads the family name a font file gives itself (empty when it gives none); the naming
    // table is the font files' business, so the table is handed the reader.
    using FamilyNameReader = std::function<QString(const QString &file)>;

    explicit FontTable(FamilyNameReader readFamilyName, QObject *parent = nullptr);
    ~FontTable() override;

    int count();
    // The family at `index`, or an empty string beyond the list.
    QString family(int index);
    const QStringList &families();

    // The face that draws `family` with `style` at `pointSize`: a face of that very family,
    // chosen by the bold and italic bits of `style` (see chooseFace()), loaded from its own file
    // when Qt does not know it yet, and drawing none of its characters from another font. The
    // first time a face is drawn, what Qt opened is checked against the face's file and index; a
    // mismatch is logged.
    FamilyFace face(const QString &family, quint8 style, int pointSize);
    // The font of face().
    QFont sampleFont(const QString &family, quint8 style, int pointSize);
    // What the face of face() draws for the sample `text`: the text itself when the face has
    // every character of it, otherwise a sample the face can draw (see
    // ScriptSamples::sampleFor()), worked out once for the face. The text itself, too, for a
    // family without a face of its own.
    DrawnSample sampleFor(const QString &family, quint8 style, const QString &text);

    // The faces as the table keeps them.
    struct Face
    {
        QString file;
        int index = 0;
        QString qtFamily; // the family and style under which Qt registers the face
        QString qtStyle;
        QString subfamily;
        int slant = 0;
        int weight = 0;
        std::optional<FaceStyle> style; // worked out when the family's face is first chosen
        // fontconfig's description of the face; it lives as long as the set it was read from
        const struct _FcPattern *pattern = nullptr;
    };

    // The faces of every family as fontconfig describes them, for work on another thread: the
    // list's families and their faces, with what keeps the faces' patterns alive.
    struct FaceSnapshot
    {
        QStringList families;
        QHash<QString, QList<Face>> faces;
        std::shared_ptr<struct _FcConfig> config;
        QList<std::shared_ptr<struct _FcFontSet>> addedFaces;
    };
    FaceSnapshot faceSnapshot();

    // Forgets the list so the next use builds it again.
    void broadcastFontChange();

    // Keeps the family names read from font files in `cacheFile` between runs, so that a start
    // reads only new or changed files. saveFamilyNames() writes what changed; a cache that
    // cannot be written costs the next start time and nothing else.
    void keepFamilyNamesIn(const QString &cacheFile);
    QString saveFamilyNames();
    // Looks at the font folders; when another program changed one, fontconfig reloads its
    // configuration and the list is rebuilt on next use. Returns true on a change.
    bool pollSystemChanges();

    // Makes a font file usable by its family name in this program at once, and forgets it again:
    // the next read of the list has its family, or no longer has it, and sampleFont() draws its
    // faces. Neither Qt's font database nor fontconfig's application set changes for it until
    // something draws one of its faces. False when the file holds no face fontconfig can read,
    // or was not added.
    bool addFontResource(const QString &path);
    bool removeFontResource(const QString &path);

    // True when fontconfig lists the file at `path` among the installed fonts (a font folder's
    // file, not one added with addFontResource()).
    bool isSystemFontFile(const QString &path) const;
    // The files fontconfig lists from `folder` and the folders below it, each once.
    QList<SystemFontFile> systemFontFilesIn(const QString &folder) const;
    // After files were added to or removed from a font folder: brings fontconfig's cache of the
    // folder up to date, as fc-cache would, so that other programs see the change at once, and
    // reloads fontconfig's view of the font folders for this program; the list is rebuilt on
    // next use.
    void refreshFontFolder(const QString &folder);

private:
    // The characters of the face that draws a family with a style, and whether it draws the
    // sample text last asked about.
    struct FaceCharacters
    {
        const struct _FcCharSet *charset = nullptr;
        QPair<QString, int> face; // file and index
        QString text;
        bool checked = false; // `covers` tells of `text`
        bool covers = false;
    };

    // A file added with addFontResource(), with its faces as fontconfig reads them.
    struct Resource
    {
        QString file;
        std::shared_ptr<struct _FcFontSet> faces;
    };

    void build();
    // Reads the installed faces of `config`, whose reference the table then keeps.
    void readInstalledFaces(struct _FcConfig *config);
    // Lets the next build read the installed faces again.
    void forgetInstalledFaces();
    void readFaces(const struct _FcFontSet *set, QHash<QString, QList<Face>> &faces,
                   QStringList &enumerated);
    const Face *chooseFace(const QString &family, quint8 style);
    void checkOpened(const FamilyFace &face, const QString &family);
    QString ensureQtKnows(const Face &face);
    static QString qtFamilyOf(const Face &face, const QList<Face> &faces);
    void recordFolderTimes();
    QString familyName(const QString &file, int index, struct _FcPattern *pattern);
    // The file's own family name, from the name cache when the file has not changed.
    QString readFamilyName(const QString &file);

    FamilyNameReader m_readFamilyName;
    bool m_valid = false;
    QStringList m_families;
    QHash<QString, QList<Face>> m_faces;
    QSet<QString> m_qtFamilies;
    QHash<QString, int> m_applicationFonts; // file -> Qt's id, for files we loaded
    QList<Resource> m_resources;
    // The installed faces, and the configuration they were read from.
    QHash<QString, QList<Face>> m_installedFaces;
    QStringList m_installedEnumerated;
    struct _FcConfig *m_installedConfig = nullptr;
    QHash<QPair<QString, int>, FamilyFace> m_fontCache; // (family, style and size) -> face
    QSet<QPair<QString, int>> m_checkedFaces;           // (file, index) whose opening was checked
    QHash<QString, bool> m_qtKnown;                     // "family\nstyle" -> Qt can draw that face
    QHash<QString, qint64> m_folderTimes;
    QHash<QString, QString> m_fileFamilies; // font file -> its family name
    std::unique_ptr<FamilyNameCache> m_nameCache;

    QHash<QPair<QString, int>, FaceCharacters> m_faceCharacters; // by (family, style)
    QHash<QPair<QString, int>, DrawnSample> m_ownSamples;        // by the face's (file, index)
};

// The application's font with its family name resolved to the installed family that fontconfig
// picks for it, so that drawing in it needs no search through every installed font.
QFont resolvedApplicationFont();
