#pragma once

#include "platform/familyface.h"
#include "platform/fontcatalogue.h"

#include <QHash>
#include <QPair>
#include <QSet>

// The face that draws a family with a style at a size, as every view draws it: a face of that
// very family from the catalogue, loaded into Qt from its own file when Qt does not know it yet,
// and drawing none of its characters from another font. The first time a face is drawn, what Qt
// opened is checked against the face's file and index: when Qt opened another file of the same
// names (two files of one family and style), the face's own file is loaded into Qt, whose
// latest font of a name is the one it draws; a mismatch that remains is logged.
class FaceResolver
{
public:
    // The catalogue outlives the resolver.
    explicit FaceResolver(FontCatalogue &catalogue);

    FamilyFace face(const QString &family, quint8 style, int pointSize);
    // The face at `index` of the file at `path` (see FontCatalogue::faceOfFile()) drawn as
    // face() draws a family's; face() of the family when the catalogue has no such face.
    FamilyFace fileFace(const QString &family, const QString &path, int index, quint8 style,
                        int pointSize);
    // Qt lets go of the file if it was loaded for drawing: the file may be about to disappear.
    void releaseFile(const QString &path);

private:
    void forget();
    FamilyFace drawnFace(const FontCatalogue::Face &face, const QString &family, quint8 style,
                         int pointSize);
    void checkOpened(const FamilyFace &face, const QString &family);
    QString ensureQtKnows(const FontCatalogue::Face &face);
    static QString qtFamilyOf(const FontCatalogue::Face &face,
                              const QList<FontCatalogue::Face> &faces);

    FontCatalogue &m_catalogue;
    // Not a cache but what Qt holds: file -> Qt's id, for the files loaded for drawing. An id is
    // given back only by releaseFile(); Qt rebuilds its whole database at each removal.
    QHash<QString, int> m_applicationFonts;
    // Answers from the catalogue, forgotten with it.
    QHash<QPair<QString, int>, FamilyFace> m_faces; // (family, style and size) -> face
    QSet<QPair<QString, int>> m_checkedFaces;       // (file, index) whose opening was checked
    QHash<QString, bool> m_qtKnown;                 // "family\nstyle" -> Qt can draw that face
};
