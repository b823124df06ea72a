/*
 * Reads the name strings of one face, picking the reader by the file's format. Formats that need
 * FreeType are loaded whole, opened as a face in memory, and read from the Type 1 font information
 * or from the naming records; the rest goes to ReadNameTable(). On the FreeType route only the
 * requested IDs are returned, each text cut to a limit counted in UTF-16 bytes, and a file that
 * cannot be loaded or opened gives an empty list. The overload for a path opens and closes the
 * file itself, then hands over to the one for a descriptor.
 */
#include "fontmodel/fontfilenames.h"

#include "fontmodel/fontfileformat.h"
#include "platform/filekind.h"

#include <QFile>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SFNT_NAMES_H
#include FT_TYPE1_TABLES_H

#include <algorithm>
#include <cerrno>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Web fonts and Type 1 fonts are read whole into memory; no real one comes near this size.
constexpr qint64 LargestWholeFile = 64 * 1024 * 1024;

constexpr FT_UShort MicrosoftPlatform = 3;
constexpr FT_UShort EnglishUnitedStates = 0x0409;

struct LibraryDeleter
{
    void operator()(FT_Library library) const { FT_Done_FreeType(library); }
};
struct FaceDeleter
{
    void operator()(FT_Face face) const { FT_Done_Face(face); }
};

// Measures the file by seeking, which leaves its position at the end, then reads with pread from
// offset 0. The size is checked before the buffer is allocated. A file that shrinks meanwhile ends
// the read early and counts as a failure.
[[nodiscard]] bool readWhole(int fd, std::vector<FT_Byte> &bytes)
{
    const off_t size = ::lseek(fd, 0, SEEK_END);
    if (size <= 0 || size > LargestWholeFile)
        return false;
    bytes.resize(size_t(size));
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t got = ::pread(fd, bytes.data() + done, bytes.size() - done, off_t(done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        done += size_t(got);
    }
    return true;
}

// A string of a Type 1 font's dictionary, as the reader would have cut it.
void addText(NameTableStrings &result, const QSet<quint16> &nameIds, quint16 nameId,
             const char *text, int largestStringSize)
{
    if (!text || !nameIds.contains(nameId))
        return;
    // Type 1 strings are Latin-1; the limit is in UTF-16 bytes, as for a naming table.
    QString decoded = QString::fromLatin1(text);
    // Each character takes two bytes of the limit, so 64 bytes leave 32 characters. With a limit
    // of 0 or less the entry is still added, with empty text.
    const qsizetype most = largestStringSize > 0 ? largestStringSize / 2 : 0;
    if (decoded.size() > most)
        decoded.truncate(most);
    result.append({nameId, decoded});
}

NameTableStrings type1Names(FT_Face face, const QSet<quint16> &nameIds, int largestStringSize)
{
    NameTableStrings result;
    PS_FontInfoRec info;
    // `info` is filled in only when the call succeeds, so its fields are read only behind
    // `hasInfo`. A null text is skipped by addText() and adds no entry.
    const bool hasInfo = FT_Get_PS_Font_Info(face, &info) == 0;
    addText(result, nameIds, 0, hasInfo ? info.notice : nullptr, largestStringSize);
    addText(result, nameIds, 1, face->family_name, largestStringSize);
    addText(result, nameIds, 2, face->style_name, largestStringSize);
    addText(result, nameIds, 4, hasInfo ? info.full_name : nullptr, largestStringSize);
    addText(result, nameIds, 5, hasInfo ? info.version : nullptr, largestStringSize);
    addText(result, nameIds, 6, FT_Get_Postscript_Name(face), largestStringSize);
    return result;
}

NameTableStrings sfntNames(FT_Face face, const QSet<quint16> &nameIds, int largestStringSize)
{
    NameTableStrings result;
    // Both the limit and the record's length are rounded down to even, so no two-byte unit is
    // split. With a limit of 65 and a record of 101 bytes, `limit` is 64, `full` is 100 and
    // `length` is 64; the last argument of the decoder is then true, because the string was cut.
    const quint64 limit = largestStringSize > 0 ? quint64(largestStringSize) & ~quint64(1) : 0;
    const FT_UInt count = FT_Get_Sfnt_Name_Count(face);
    for (FT_UInt i = 0; i < count; ++i) {
        FT_SfntName name;
        if (FT_Get_Sfnt_Name(face, i, &name) != 0 || name.platform_id != MicrosoftPlatform ||
            name.language_id != EnglishUnitedStates || !nameIds.contains(name.name_id))
            continue;
        const quint64 full = quint64(name.string_len) & ~quint64(1);
        const quint64 length = std::min(full, limit);
        result.append({name.name_id,
                       length == 0 ? QString()
                                   : NameTable::decodeUtf16Be(name.string, length, length < full)});
    }
    return result;
}

NameTableStrings freeTypeNames(int fd, const QSet<quint16> &nameIds, int largestStringSize,
                               int faceIndex, FontFileFormat format)
{
    // The order of these locals matters. FreeType does not copy the font data, so the buffer must
    // outlive the face, and the face must be released before its library. Destruction runs in
    // reverse order of declaration, which gives face, library, buffer.
    std::vector<FT_Byte> bytes;
    // FreeType takes a negative index as a question about the file, not as a face to load.
    if (faceIndex < 0 || !readWhole(fd, bytes))
        return {};
    FT_Library rawLibrary = nullptr;
    if (FT_Init_FreeType(&rawLibrary) != 0)
        return {};
    const std::unique_ptr<FT_LibraryRec_, LibraryDeleter> library(rawLibrary);
    FT_Face rawFace = nullptr;
    if (FT_New_Memory_Face(library.get(), bytes.data(), FT_Long(bytes.size()), FT_Long(faceIndex),
                           &rawFace) != 0)
        return {};
    const std::unique_ptr<FT_FaceRec_, FaceDeleter> face(rawFace);
    return format == FontFileFormat::Type1 ? type1Names(face.get(), nameIds, largestStringSize)
                                           : sfntNames(face.get(), nameIds, largestStringSize);
}

} // namespace

NameTableStrings ReadFontNames(int fd, const QSet<quint16> &nameIds, int largestStringSize,
                               int faceIndex)
{
    const FontFileFormat format = fontFileFormat(fd);
    if (needsFreeType(format))
        return freeTypeNames(fd, nameIds, largestStringSize, faceIndex, format);
    return ReadNameTable(fd, nameIds, largestStringSize, faceIndex);
}

NameTableStrings ReadFontNames(const QString &path, const QSet<quint16> &nameIds,
                               int largestStringSize, int faceIndex)
{
    if (fileKind(path) != FileKind::Regular)
        return {};
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return {};
    NameTableStrings names;
    // Checked again on the descriptor, since the path may have been replaced between the first
    // check and the open.
    if (fileKind(fd) == FileKind::Regular)
        names = ReadFontNames(fd, nameIds, largestStringSize, faceIndex);
    ::close(fd);
    return names;
}
