/*
 * Judges a face's weight and slant from its names and tables, picks the face that best suits a
 * bold or italic request, and tests whether Qt opened it. describeFaceStyle() tries names, then
 * the OS/2 table, then fontconfig's number until one gives a weight. chooseFace() ranks the
 * resulting styles without touching the files. checkOpenedFace() stands apart: it compares table
 * bytes, whatever the names say.
 */
#include "platform/familyface.h"

#include "platform/fontstyle.h"
#include "platform/sfntface.h"

#include <QHash>
#include <QRawFont>

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <tuple>

namespace {

// Words of a style name that tell the slant or the width, not the weight; longer ones first, so
// that "semicondensed" goes whole.
constexpr const char *SlantAndWidth[] = {
    "semicondensed", "extracondensed", "ultracondensed", "semiexpanded",
    "extraexpanded", "ultraexpanded",  "condensed",      "expanded",
    "compressed",    "extended",       "narrow",         "wide",
    "italic",        "oblique",        "slanted",        "inclined"};
// Matched against all that is left of the name, not a part of it: "Book" is regular, but "Book
// Bold" goes on to the bold test.
constexpr const char *RegularNames[] = {"regular", "normal",   "roman",  "book",
                                        "plain",   "standard", "upright"};
// Each holds "bold" within it, so these are tested before plain "bold".
constexpr const char *NearBold[] = {"semibold", "demibold", "extrabold", "ultrabold"};
constexpr const char *OtherWeights[] = {"thin",  "hairline", "light", "medium",
                                        "black", "heavy",    "fat",   "poster"};

// Bits of the OS/2 table's fsSelection.
constexpr quint16 SelectionBold = 1 << 5;
constexpr quint16 SelectionRegular = 1 << 6;
constexpr int SelectionOffset = 62;
constexpr qint64 LargestOs2 = 4096;
// A naming table holds at most 65,535 records and their strings: far below this.
constexpr qint64 LargestName = 16 * 1024 * 1024;
constexpr qint64 LargestHead = 1024;

// Nothing when neither bit is set; the bold bit wins when both are.
std::optional<FaceStyle::Weight> weightOfSelection(const FaceDescription &face)
{
    const QByteArray os2 = SfntFace(face.file, face.index).table("OS/2", LargestOs2);
    if (os2.size() < SelectionOffset + 2)
        return std::nullopt;
    // Big-endian: bytes 0x00 and 0x20 give 0x0020, which is bit 5, bold. Without the quint8 casts
    // a low byte above 0x7F could turn negative and set the high bits.
    const quint16 selection =
        quint16(quint8(os2[SelectionOffset]) << 8 | quint8(os2[SelectionOffset + 1]));
    if (selection & SelectionBold)
        return FaceStyle::Bold;
    if (selection & SelectionRegular)
        return FaceStyle::Regular;
    return std::nullopt;
}

} // namespace

std::optional<FaceStyle::Weight> weightOfStyleName(const QString &name)
{
    // Spaces, hyphens and case go, so "Semi-Bold Italic" becomes "semibolditalic", and "semibold"
    // once the slant is removed.
    QString words;
    for (const QChar c : name) {
        if (c.isLetterOrNumber())
            words.append(c.toLower());
    }
    if (words.isEmpty())
        return std::nullopt;
    // With "condensed" taken out first, "semicondensed" would leave "semi", which no list knows,
    // and the name would tell nothing instead of regular.
    for (const char *word : SlantAndWidth)
        words.remove(QLatin1String(word));
    const auto contains = [&words](const auto &list) {
        return std::any_of(std::begin(list), std::end(list), [&words](const char *word) {
            return words.contains(QLatin1String(word));
        });
    };
    // "Italic" and "Condensed" alone are the regular face of their family.
    if (words.isEmpty() ||
        std::any_of(std::begin(RegularNames), std::end(RegularNames),
                    [&words](const char *word) { return words == QLatin1String(word); }))
        return FaceStyle::Regular;
    if (contains(NearBold))
        return FaceStyle::OtherWeight;
    if (words.contains(QLatin1String("bold")))
        return FaceStyle::Bold;
    if (contains(OtherWeights))
        return FaceStyle::OtherWeight;
    // A name such as "Display" leaves the question to the caller's next source.
    return std::nullopt;
}

FaceStyle describeFaceStyle(const FaceDescription &face)
{
    FaceStyle style;
    // Oblique counts as italic too.
    style.italic = face.slant != FC_SLANT_ROMAN;
    style.weightClass = FcWeightToOpenType(face.weight);
    style.version = face.version;
    style.variable = face.variable;
    style.added = face.added;
    style.shadowed = face.shadowed;
    style.file = face.file;
    style.index = face.index;
    std::optional<FaceStyle::Weight> weight = weightOfStyleName(face.subfamily);
    if (!weight)
        weight = weightOfStyleName(face.style);
    if (!weight)
        weight = weightOfSelection(face);
    if (!weight) {
        // Fontconfig's own scale, not OpenType's: 100 (medium) is taken as regular, 180 (demibold)
        // as another weight, 210 (black) as bold.
        if (face.weight >= FC_WEIGHT_BOLD)
            weight = FaceStyle::Bold;
        else if (face.weight >= FC_WEIGHT_BOOK && face.weight <= FC_WEIGHT_MEDIUM)
            weight = FaceStyle::Regular;
        else
            weight = FaceStyle::OtherWeight;
    }
    style.weight = *weight;
    return style;
}

qsizetype chooseFace(const QList<FaceStyle> &faces, quint8 style)
{
    const bool bold = style & FontStyleBits::Bold;
    const bool italic = style & FontStyleBits::Italic;
    QHash<QString, int> facesInFile;
    for (const FaceStyle &face : faces)
        ++facesInFile[face.file];
    // Smaller is better, and an earlier member outweighs all later ones: for a plain request an
    // italic Regular (0, true) beats an upright Light (1, false). False sorts before true, so
    // `added` is negated to put added files first; version and face count are negated so that the
    // larger wins.
    const auto rank = [&](const FaceStyle &face) {
        int weightRank = 0;
        if (bold)
            weightRank = face.weight == FaceStyle::Bold      ? 0
                         : face.weight == FaceStyle::Regular ? 1
                                                             : 2;
        else
            weightRank = face.weight == FaceStyle::Regular       ? 0
                         : face.weight == FaceStyle::OtherWeight ? 1
                                                                 : 2;
        return std::tuple(weightRank, face.italic != italic,
                          qAbs(face.weightClass - (bold ? 700 : 400)), !face.added,
                          -qint64(face.version), face.shadowed, -facesInFile.value(face.file),
                          face.variable);
    };
    const auto before = [&](const FaceStyle &a, const FaceStyle &b) {
        const auto rankA = rank(a), rankB = rank(b);
        if (rankA != rankB)
            return rankA < rankB;
        if (const int order = a.file.compare(b.file); order != 0)
            return order < 0;
        return a.index < b.index;
    };
    const auto best = std::min_element(faces.begin(), faces.end(), before);
    return best == faces.end() ? -1 : qsizetype(best - faces.begin());
}

OpenedFace checkOpenedFace(const QFont &font, const QString &file, int index)
{
    const SfntFace face(file, index);
    const QByteArray head = face.table("head", LargestHead);
    const QByteArray name = face.table("name", LargestName);
    if (head.isEmpty() || name.isEmpty())
        return OpenedFace::Unknown;
    // Loaded through a font of its own: the font given, which its caller may keep for a long
    // time, would hold on to the engine and keep Qt's font cache from ever letting it go.
    QFont probe;
    // Going through text gives the probe data of its own; a plain copy would share the caller's.
    probe.fromString(font.toString());
    const QRawFont opened = QRawFont::fromFont(probe);
    // A font Qt cannot open counts as Other, not Unknown.
    return opened.isValid() && opened.fontTable("head") == head && opened.fontTable("name") == name
               ? OpenedFace::Same
               : OpenedFace::Other;
}
