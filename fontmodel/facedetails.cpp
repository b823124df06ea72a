/*
 * Reads a font file's build, characters, languages, layout features and naming strings into a
 * FaceDetails. `FaceDetails::read` loads the whole file into memory and collects everything, while
 * `readBuildAndLicence` lets FreeType fetch pieces through `readStream` and stops at the build and
 * licence fields. Both settle the container first, since `readBuild` needs it for the face count,
 * and both get naming strings by path through `readNames`, not from the FreeType face. When a step
 * up to opening the face fails, the details go back as they are, with `readable` still false.
 */
#include "fontmodel/facedetails.h"

#include "fontmodel/facedesign.h"
#include "fontmodel/fontfileformat.h"
#include "fontmodel/fontfilenames.h"
#include "platform/filekind.h"

#include <QFile>
#include <QSet>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_FONT_FORMATS_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H
#include FT_TYPE1_TABLES_H

#include <hb-ft.h>

#include <fontconfig/fcfreetype.h>

#include <memory>

namespace {

// No real font comes near this; a larger file is not read whole into memory.
constexpr qint64 LargestFile = 256 * 1024 * 1024;

// This deleter and the three after it hand C handles to std::unique_ptr, so that an early return
// releases whatever is open by then.
struct LibraryDeleter
{
    void operator()(FT_Library library) const { FT_Done_FreeType(library); }
};
struct FaceDeleter
{
    void operator()(FT_Face face) const { FT_Done_Face(face); }
};
struct HbFaceDeleter
{
    void operator()(hb_face_t *face) const { hb_face_destroy(face); }
};
struct CharSetDeleter
{
    void operator()(FcCharSet *set) const { FcCharSetDestroy(set); }
};

// An array of five takes four letters and the closing null, so a literal of another length does
// not compile. Three-letter tags need their space, as in "CFF " and "SVG ".
constexpr FT_ULong tag(const char (&text)[5])
{
    return FT_MAKE_TAG(text[0], text[1], text[2], text[3]);
}

FT_ULong tableLength(FT_Face face, FT_ULong table)
{
    // With no buffer and a length of 0, FreeType just reports the table's size. A missing table,
    // an empty one and a face that is not sfnt all come out as 0, which callers take as absent.
    FT_ULong length = 0;
    return FT_Load_Sfnt_Table(face, table, 0, nullptr, &length) == 0 ? length : 0;
}

int colrVersion(FT_Face face)
{
    FT_Byte head[2] = {};
    FT_ULong length = 2;
    if (FT_Load_Sfnt_Table(face, tag("COLR"), 0, head, &length) != 0 || length < 2)
        return 0;
    // Sfnt numbers are big-endian: the bytes 0x00 0x01 give version 1.
    return head[0] << 8 | head[1];
}

void readTables(FT_Face face, FaceDetails &details)
{
    const bool glyf = tableLength(face, tag("glyf")) > 0;
    // The first match wins, so the order matters: a face with both glyf and sbix counts as
    // TrueType, and Bitmap is left for faces without an outline table.
    if (glyf)
        details.outlines = FaceDetails::Outlines::TrueType;
    else if (tableLength(face, tag("CFF2")) > 0)
        details.outlines = FaceDetails::Outlines::Cff2;
    else if (tableLength(face, tag("CFF ")) > 0)
        details.outlines = FaceDetails::Outlines::Cff;
    else if (tableLength(face, tag("EBDT")) > 0 || tableLength(face, tag("CBDT")) > 0 ||
             tableLength(face, tag("bdat")) > 0 || tableLength(face, tag("sbix")) > 0)
        details.outlines = FaceDetails::Outlines::Bitmap;
    else if (FT_HAS_GLYPH_NAMES(face) && !FT_IS_SFNT(face))
        details.outlines = FaceDetails::Outlines::Type1;

    details.hasColr = tableLength(face, tag("COLR")) > 0;
    details.colrVersion = details.hasColr ? colrVersion(face) : 0;
    details.hasCpal = tableLength(face, tag("CPAL")) > 0;
    details.hasCbdt = tableLength(face, tag("CBDT")) > 0;
    details.hasSbix = tableLength(face, tag("sbix")) > 0;
    details.hasSvg = tableLength(face, tag("SVG ")) > 0;
    // Without glyf the field stays NotApplicable. A font program (fpgm) or a control value program
    // (prep) is enough to count as hinted; instructions held by single glyphs are not looked at.
    if (glyf)
        details.hinting = tableLength(face, tag("fpgm")) > 0 || tableLength(face, tag("prep")) > 0
                              ? FaceDetails::Hinting::Instructions
                              : FaceDetails::Hinting::None;

    details.embedding = FT_Get_FSType_Flags(face);
    // FreeType marks an absent OS/2 table with version 0xFFFF; the classes then keep their 0.
    if (const auto *os2 = static_cast<const TT_OS2 *>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
        os2 && os2->version != 0xFFFF) {
        details.weightClass = os2->usWeightClass;
        details.widthClass = os2->usWidthClass;
        details.oblique = os2->fsSelection & (1u << 9);
    }
    details.italic = face->style_flags & FT_STYLE_FLAG_ITALIC;
    // The post angle is 16.16 fixed point: -786432 / 65536 is -12 degrees. A Type 1 font's angle
    // is already in degrees and is taken as it is.
    if (const auto *post =
            static_cast<const TT_Postscript *>(FT_Get_Sfnt_Table(face, FT_SFNT_POST)))
        details.italicAngle = double(post->italicAngle) / 65536.0;
    else if (PS_FontInfoRec info; FT_Get_PS_Font_Info(face, &info) == 0)
        details.italicAngle = double(info.italic_angle);
}

// The mapped characters, and whether the glyphs they map to that advance share one width.
QList<char32_t> readCharacters(FT_Face face, bool &monospaced)
{
    QList<char32_t> characters;
    monospaced = false;
    if (FT_Select_Charmap(face, FT_ENCODING_UNICODE) != 0)
        return characters;
    FT_Fixed width = 0;
    bool oneWidth = true;
    FT_UInt glyph = 0;
    // FreeType ends the walk by setting the glyph to 0, so the loop tests the glyph and not the
    // character, which may itself be 0.
    for (FT_ULong c = FT_Get_First_Char(face, &glyph); glyph != 0;
         c = FT_Get_Next_Char(face, c, &glyph)) {
        characters.append(char32_t(c));
        FT_Fixed advance = 0;
        // Advances are compared in font units, so rounding to a pixel size cannot hide a
        // difference. Zero advances, common for combining marks, are passed over: 600, 0, 600
        // still counts as one width, 600, 0, 550 does not. After the first mismatch no more
        // advances are fetched, but characters are still collected.
        if (oneWidth && FT_Get_Advance(face, glyph, FT_LOAD_NO_SCALE, &advance) == 0 &&
            advance != 0) {
            if (width == 0)
                width = advance;
            else if (advance != width)
                oneWidth = false;
        }
    }
    // A width still at 0 means no glyph advanced, which does not count as monospaced.
    monospaced = oneWidth && width != 0;
    return characters;
}

void readNames(const QString &path, int index, const QSet<quint16> &ids, FaceDetails &details)
{
    // The first string of each ID; a font may repeat one.
    for (const NameTableString &name : ReadFontNames(path, ids, 32768, index)) {
        QString *field = nullptr;
        switch (name.nameId) {
        case 5:
            field = &details.version;
            break;
        case 8:
            field = &details.vendor;
            break;
        case 9:
            field = &details.designer;
            break;
        case 11:
            field = &details.vendorUrl;
            break;
        case 12:
            field = &details.designerUrl;
            break;
        case 13:
            field = &details.licence;
            break;
        case 14:
            field = &details.licenceUrl;
            break;
        default:
            break;
        }
        // A string that trims to nothing leaves the field empty, so a later one with the same ID
        // can still fill it.
        if (field && field->isEmpty())
            *field = name.text.trimmed();
    }
}

// What the face's own tables say of how it is built: the part of the details every reading
// gives.
void readBuild(FT_Face face, FaceDetails &details)
{
    details.readable = true;
    // FreeType keeps a named instance in the high bits of face_index; the mask leaves the place
    // within the collection.
    details.faceIndex = int(face->face_index & 0xffff);
    // Relies on the caller having set the container; with the default, Plain, a collection would
    // report one face.
    details.faceCount =
        details.container == FaceDetails::Container::Collection ? int(face->num_faces) : 1;
    details.glyphCount = int(face->num_glyphs);
    readTables(face, details);
    // Catches by FreeType's format name a Type 1 face that readTables did not recognise by its
    // glyph names.
    if (details.outlines == FaceDetails::Outlines::Unknown &&
        qstrcmp(FT_Get_Font_Format(face), "Type 1") == 0)
        details.outlines = FaceDetails::Outlines::Type1;
}

FaceDetails::Container containerOf(FontFileFormat format)
{
    switch (format) {
    case FontFileFormat::Collection:
        return FaceDetails::Container::Collection;
    case FontFileFormat::Woff:
        return FaceDetails::Container::Woff;
    case FontFileFormat::Woff2:
        return FaceDetails::Container::Woff2;
    default:
        return FaceDetails::Container::Plain;
    }
}

// FreeType reads the file through this, by plain reads: only the tables it loads are read, and
// a file cut short on disk gives a failed read, where a mapped one would end the program.
unsigned long readStream(FT_Stream stream, unsigned long offset, unsigned char *buffer,
                         unsigned long count)
{
    auto *file = static_cast<QFile *>(stream->descriptor.pointer);
    // FreeType passes absolute offsets and jumps between tables, so the position left by an
    // earlier read is of no use.
    if (!file->seek(qint64(offset)))
        return count == 0 ? 1 : 0; // a seek alone reports an error as non-zero
    if (count == 0)
        return 0;
    const qint64 read = file->read(reinterpret_cast<char *>(buffer), qint64(count));
    // QFile reports an error as -1, which would turn into a huge unsigned count; 0 tells FreeType
    // that the read failed.
    return read < 0 ? 0 : (unsigned long)(read);
}

// The QFile belongs to readBuildAndLicence and closes when that returns, so there is nothing to do
// here.
void closeStream(FT_Stream) {}

} // namespace

FaceDetails FaceDetails::read(const QString &path, int index, const QString &locale)
{
    FaceDetails details;
    if (fileKind(path) != FileKind::Regular)
        return details;
    QFile in(path);
    // The size is tested before readAll, so a file over the limit costs no memory.
    if (!in.open(QIODevice::ReadOnly) || in.size() > LargestFile)
        return details;
    // Read whole, not mapped: a file cut short on disk while mapped would end the program.
    const QByteArray bytes = in.readAll();
    details.container = containerOf(fontFileFormat(bytes.constData(), bytes.size()));

    FT_Library raw = nullptr;
    if (FT_Init_FreeType(&raw) != 0)
        return details;
    const std::unique_ptr<FT_LibraryRec_, LibraryDeleter> library(raw);
    FT_Face rawFace = nullptr;
    // The high bits are cut off, so FreeType opens the face in its default design and not in a
    // named instance: 0x30002 opens face 2.
    const FT_Long faceIndex = FT_Long(unsigned(index) & 0xffff);
    if (FT_New_Memory_Face(library.get(), reinterpret_cast<const FT_Byte *>(bytes.constData()),
                           FT_Long(bytes.size()), faceIndex, &rawFace) != 0)
        return details;
    // Declared after `bytes` and `library`, so destroyed before them. FreeType reads from `bytes`
    // without a copy for as long as the face lives, and closing the library first would free the
    // face under its owner.
    const std::unique_ptr<FT_FaceRec_, FaceDeleter> face(rawFace);
    readBuild(face.get(), details);

    const QList<char32_t> characters = readCharacters(face.get(), details.monospaced);
    details.mappedCharacters = int(characters.size());
    const std::unique_ptr<FcCharSet, CharSetDeleter> charset(
        FcFreeTypeCharSet(face.get(), nullptr));
    details.coverage = LanguageCoverage::of(charset.get(), characters, locale);

    // Other faces, such as Type 1, leave the axes and features empty.
    if (FT_IS_SFNT(face.get())) {
        // HarfBuzz reads the layout tables through FreeType, which has unpacked a web font's.
        const std::unique_ptr<hb_face_t, HbFaceDeleter> hbFace(
            hb_ft_face_create_referenced(face.get()));
        // Index 0 names no instance; just the tags of axes and features are taken from the design.
        const FaceDesign design = FaceDesign::read(hbFace.get(), 0);
        for (const FaceAxis &axis : design.axes)
            details.axes.append(axis.tag);
        for (const FaceFeature &feature : design.features)
            details.features.append(feature.tag);
    }
    readNames(path, index, {5, 8, 9, 11, 12, 13, 14}, details);
    return details;
}

FaceDetails FaceDetails::readBuildAndLicence(const QString &path, int index)
{
    FaceDetails details;
    if (fileKind(path) != FileKind::Regular)
        return details;
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly) || in.size() > LargestFile)
        return details;
    details.container = containerOf(fontFileFormat(in.handle()));

    FT_Library raw = nullptr;
    if (FT_Init_FreeType(&raw) != 0)
        return details;
    const std::unique_ptr<FT_LibraryRec_, LibraryDeleter> library(raw);
    // FreeType keeps a pointer to this record, so it and `in` must outlive the face, which their
    // place before it ensures. The zeroed `base` makes FreeType fetch data through `read` and not
    // from memory.
    FT_StreamRec stream{};
    stream.size = (unsigned long)(in.size());
    stream.descriptor.pointer = &in;
    stream.read = readStream;
    stream.close = closeStream;
    FT_Open_Args args{};
    args.flags = FT_OPEN_STREAM;
    args.stream = &stream;
    FT_Face rawFace = nullptr;
    if (FT_Open_Face(library.get(), &args, FT_Long(unsigned(index) & 0xffff), &rawFace) != 0)
        return details;
    const std::unique_ptr<FT_FaceRec_, FaceDeleter> face(rawFace);
    readBuild(face.get(), details);
    // The remaining naming strings, the characters, coverage, axes and features keep their
    // defaults in this reading.
    readNames(path, index, {13, 14}, details);
    return details;
}
