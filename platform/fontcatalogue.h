#pragma once

#include "platform/familyface.h"

#include <QHash>
#include <QList>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class FamilyNames;

// The installed faces and families as fontconfig lists them, with the files added for this
// program alone in front of them: the family list the program shows (the pseudo-family "Default"
// first, see buildFamilyList()), the faces of each family, and a snapshot of both for another
// thread. The catalogue is built on first use and again after invalidate(), which is the one way
// it is told of a change: it drops the catalogue and every cache derived from it (the caches
// registered with addDerivedCache()), so none answers from the catalogue before.
class FontCatalogue
{
public:
    struct Face
    {
        QString file;
        int index = 0;
        QString qtFamily; // the family and style under which Qt registers the face
        QString qtStyle;
        QString subfamily;
        int slant = 0;
        int weight = 0;
        int version = 0;       // the head table's fontRevision, as fontconfig reads it
        bool variable = false; // fontconfig's description of a variable font itself
        bool added = false;    // from a file added with addFile()
        // A named instance of a variable font that another installed file holds under the same
        // names and version, from which Qt draws it: Qt registers the named instances of the
        // installed files, a later file's in place of an earlier one's, and of a file loaded into
        // it only the default face, so this one cannot be drawn.
        bool shadowed = false;
        std::optional<FaceStyle> style; // worked out when the family's face is first chosen
        // fontconfig's description of the face; it lives as long as the set it was read from
        const struct _FcPattern *pattern = nullptr;
    };
    // The families and their faces, with what keeps the faces' patterns alive.
    struct FaceSnapshot
    {
        QStringList families;
        QHash<QString, QList<Face>> faces;
        std::shared_ptr<struct _FcConfig> config;
        QList<std::shared_ptr<struct _FcFontSet>> addedFaces;
    };

    explicit FontCatalogue(FamilyNames &names);
    ~FontCatalogue();
    FontCatalogue(const FontCatalogue &) = delete;
    FontCatalogue &operator=(const FontCatalogue &) = delete;

    const QStringList &families();
    // The faces of `family`; empty for one that is not listed.
    QList<Face> facesOf(const QString &family);
    // The face that draws `family` with the bold and italic bits of `style` (see chooseFace()),
    // or null for a family without faces.
    const Face *faceFor(const QString &family, quint8 style);
    // The face of `family` at `index` of the file at `path`: that very face when the catalogue
    // has the file, otherwise the face of the family that holds the same font (the same "head"
    // and "name" tables) from another file, as a copy installed from elsewhere. Null when none.
    const Face *faceOfFile(const QString &family, const QString &path, int index);
    // The face of `faces` that draws the bold and italic bits of `style`, by chooseFace(); the
    // style of each face that is not worked out yet is worked out into `faces`. Safe on any
    // thread for a list of its own (a snapshot's copy). -1 for no face.
    static qsizetype chooseFace(QList<Face> &faces, quint8 style);
    FaceSnapshot snapshot();

    // Puts the faces fontconfig reads from the file at `path` in front of the installed ones,
    // for this program alone; false when the file holds none or is not a regular file.
    [[nodiscard]] bool addFile(const QString &path);
    // False when the file was not added.
    [[nodiscard]] bool removeFile(const QString &path);

    void invalidate();
    // invalidate(), and the installed faces are read again even from the same configuration of
    // fontconfig, as after their names changed.
    void rereadInstalledFaces();
    // `clear` forgets a cache of answers from the catalogue; it is called by each invalidate()
    // for as long as the catalogue lives, which its owner must outlive.
    void addDerivedCache(std::function<void()> clear);
    // Whether one of fontconfig's font folders changed since the installed faces were read; false
    // while they are to be read again.
    bool foldersChanged() const;

private:
    // A file added with addFile(), with its faces as fontconfig reads them.
    struct Added
    {
        QString file;
        std::shared_ptr<struct _FcFontSet> faces;
    };
    void build();
    void readInstalledFaces(struct _FcConfig *config);
    void readFaces(const struct _FcFontSet *set, QHash<QString, QList<Face>> &faces,
                   QStringList &enumerated);
    void recordFolderTimes();
    static void markShadowedInstances(QHash<QString, QList<Face>> &faces);

    FamilyNames &m_names;
    bool m_valid = false;
    bool m_instancesMarked = false; // the installed faces' named instances were asked of Qt
    QStringList m_families;
    QHash<QString, QList<Face>> m_faces;
    QList<Added> m_added;
    // The installed faces and the configuration they were read from, which is kept so that a
    // later one is told apart even at the same address.
    QHash<QString, QList<Face>> m_installedFaces;
    QStringList m_installedEnumerated;
    struct _FcConfig *m_installedConfig = nullptr;
    QHash<QString, qint64> m_folderTimes;
    QList<std::function<void()>> m_derivedCaches;
};
