#pragma once

#include <QFont>
#include <QList>
#include <QString>

#include <optional>

// The face a family is drawn in with one style: the face's file and its index there, and the Qt
// font that draws it. Every view that draws a family takes its font from here (through
// FontTable::face()), so a family looks the same in the lists, on the Zoom page and in the
// character map.
struct FamilyFace
{
    // Empty when no installed face stands behind the font: the pseudo-family "Default", or a
    // family that is not installed (any more).
    QString file;
    int index = 0;
    QFont font;
};

// Where a face stands among the faces of its family.
struct FaceStyle
{
    enum Weight { Regular, Bold, OtherWeight };
    Weight weight = Regular;
    bool italic = false;
    int weightClass = 400; // OpenType weight class; only breaks ties
    // What tells two faces of one style apart, in this order: a file added for this program alone
    // before an installed one, the newer by the font's version (the head table's fontRevision,
    // as fontconfig reads it), the face Qt draws for its names before one of the same version
    // that it does not (see FontCatalogue::Face::shadowed), the file with more faces of the family
    // (so that a family comes from one file where it can), a face with a style of its own before a
    // variable font's own description, then the file and the index, so that the choice never
    // depends on the order in which fontconfig or the file system lists them.
    bool added = false;
    int version = 0;
    bool shadowed = false;
    bool variable = false;
    QString file;
    int index = 0;
};

// What fontconfig tells of one face.
struct FaceDescription
{
    QString file;
    int index = 0;
    QString subfamily; // the naming table's subfamily (the last English style fontconfig lists)
    QString style;     // fontconfig's own style (its first)
    int slant = 0;     // fontconfig's slant and weight
    int weight = 80;
    int version = 0;       // fontconfig's font version: the head table's fontRevision
    bool variable = false; // fontconfig's description of a variable font itself
    bool added = false;    // a file added for this program alone
    bool shadowed = false; // Qt draws another file's face for its names
};

// The weight a style name stands for: "Bold Italic" the bold face, "Book" or "Italic" the
// regular one, "SemiBold" or "Light" another weight. Nothing when the name does not tell.
std::optional<FaceStyle::Weight> weightOfStyleName(const QString &name);

// The style of a face, by what its style says: its slant, and for its weight the naming table's
// subfamily, fontconfig's style, then the OS/2 selection bits (read from the file only when
// both names leave it open), and only last the weight class.
FaceStyle describeFaceStyle(const FaceDescription &face);

// The face to draw the bold and italic bits of `style` with: the bold face for bold, the regular
// face otherwise (the regular one before another weight when there is no bold face, and another
// weight before the bold face when there is no regular one), then the one with the slant asked
// for, then the weight class nearest 700 or 400, then by the version and the file (see
// FaceStyle; the faces of one file are counted among `faces`). -1 when there is no face.
qsizetype chooseFace(const QList<FaceStyle> &faces, quint8 style);

// Whether the font engine Qt opens for `font` reads the face at `index` of `file`: their "head"
// and "name" tables are compared. Unknown when the file is not a TrueType or OpenType font this
// can read.
enum class OpenedFace { Same, Other, Unknown };
[[nodiscard]] OpenedFace checkOpenedFace(const QFont &font, const QString &file, int index);
