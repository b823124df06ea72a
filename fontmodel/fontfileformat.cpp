/*
 * Recognises a font file by its leading bytes and works out from them what outlines it has and how
 * many faces. The overload of fontFileFormat() that takes a buffer makes the decision; the ones
 * for a descriptor and a path only fetch bytes for it. Reads use explicit offsets, so a caller's
 * file position stays put. A descriptor passed in is left open, while one opened here from a path
 * is closed before the answer is returned. File names are judged separately, by extension alone.
 */
#include "fontmodel/fontfileformat.h"

#include "platform/filekind.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <strings.h>
#include <unistd.h>

namespace {

// Enough for every signature below, and for a collection's header with its first face offset.
constexpr qsizetype HeaderProbe = 32;
// The count comes straight from the file. This cap bounds loops over the faces and keeps the
// conversion to int in range.
constexpr quint32 MostFaces = 65536;

// Reads four bytes as a big-endian number, so 00 01 00 00 gives 0x00010000. The cast to unsigned
// matters: where char is signed, a byte of 0x80 or more would spread its sign over the higher
// bits.
quint32 u32(const char *p)
{
    const auto *b = reinterpret_cast<const unsigned char *>(p);
    return quint32(b[0]) << 24 | quint32(b[1]) << 16 | quint32(b[2]) << 8 | b[3];
}

bool startsWith(const char *bytes, qsizetype size, const char *signature)
{
    const size_t length = std::strlen(signature);
    return size >= qsizetype(length) && std::memcmp(bytes, signature, length) == 0;
}

// Returns how many bytes were read, which is less than `size` at the end of the file or on an
// error. The rest of the buffer is then not filled in, so callers go by the returned count.
qsizetype readAt(int fd, quint64 offset, char *into, qsizetype size)
{
    qsizetype done = 0;
    while (done < size) {
        const ssize_t got = ::pread(fd, into + done, size_t(size - done), off_t(offset + done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        done += got;
    }
    return done;
}

// Opens a regular file for reading, never blocking on a FIFO or a device.
int openRegular(const QString &path)
{
    if (fileKind(path) != FileKind::Regular)
        return -1;
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    // The path may have come to name something else since the first look, so the open descriptor
    // is asked again.
    if (fd >= 0 && fileKind(fd) != FileKind::Regular) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool endsWithCase(const char *name, size_t length, const char *extension)
{
    const size_t n = std::strlen(extension);
    return length >= n && strncasecmp(name + length - n, extension, n) == 0;
}

} // namespace

FontFileFormat fontFileFormat(const char *bytes, qsizetype size)
{
    if (size < 4)
        return FontFileFormat::Unknown;
    const quint32 tag = u32(bytes);
    if (tag == 0x00010000u || startsWith(bytes, size, "true"))
        return FontFileFormat::TrueType;
    if (startsWith(bytes, size, "OTTO"))
        return FontFileFormat::OpenType;
    if (startsWith(bytes, size, "ttcf"))
        return FontFileFormat::Collection;
    if (startsWith(bytes, size, "wOFF"))
        return FontFileFormat::Woff;
    if (startsWith(bytes, size, "wOF2"))
        return FontFileFormat::Woff2;
    // A .pfb's first segment header (0x80, 1), or the text a .pfa or .t1 begins with.
    if ((quint8(bytes[0]) == 0x80 && bytes[1] == 1) || startsWith(bytes, size, "%!PS-AdobeFont") ||
        startsWith(bytes, size, "%!FontType1"))
        return FontFileFormat::Type1;
    return FontFileFormat::Unknown;
}

FontFileFormat fontFileFormat(int fd)
{
    char header[HeaderProbe];
    return fontFileFormat(header, readAt(fd, 0, header, HeaderProbe));
}

FontFileFormat fontFileFormat(const QString &path)
{
    const int fd = openRegular(path);
    if (fd < 0)
        return FontFileFormat::Unknown;
    const FontFileFormat format = fontFileFormat(fd);
    ::close(fd);
    return format;
}

bool hasTrueTypeOutlines(const QString &path)
{
    const int fd = openRegular(path);
    if (fd < 0)
        return true;
    char header[HeaderProbe];
    const qsizetype size = readAt(fd, 0, header, HeaderProbe);
    FontFileFormat format = fontFileFormat(header, size);
    // The first face's offset is in bytes 12 to 15, hence the minimum of 16. Four bytes at that
    // offset are classified like a file of their own: "OTTO" makes the answer false. An offset
    // past the end gives Unknown, which counts as TrueType.
    if (format == FontFileFormat::Collection && size >= 16) {
        char face[4];
        format = readAt(fd, u32(header + 12), face, 4) == 4 ? fontFileFormat(face, 4)
                                                            : FontFileFormat::Unknown;
    }
    ::close(fd);
    return format == FontFileFormat::TrueType || format == FontFileFormat::Unknown;
}

int fontFileFaceCount(int fd)
{
    char header[HeaderProbe];
    const qsizetype size = readAt(fd, 0, header, HeaderProbe);
    // The count is in bytes 8 to 11. A stored 4 gives 4 faces; 0 or 70000 gives 1.
    if (fontFileFormat(header, size) != FontFileFormat::Collection || size < 12)
        return 1;
    const quint32 faces = u32(header + 8);
    return faces >= 1 && faces <= MostFaces ? int(faces) : 1;
}

bool isOfferedFontFileName(const QString &name)
{
    for (const char *extension : {".ttf", ".otf", ".ttc", ".otc", ".woff", ".woff2"})
        if (name.endsWith(QLatin1String(extension), Qt::CaseInsensitive))
            return true;
    return false;
}

bool isIndexedFontFileName(const char *name)
{
    const size_t length = std::strlen(name);
    for (const char *extension :
         {".ttf", ".otf", ".ttc", ".otc", ".woff", ".woff2", ".pfb", ".pfa", ".t1"})
        if (endsWithCase(name, length, extension))
            return true;
    return false;
}
