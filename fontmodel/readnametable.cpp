#include "readnametable.h"

#include "platform/filekind.h"

#include <QCoreApplication>
#include <QFile>
#include <QVarLengthArray>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <unistd.h>

namespace {

// The header and the first 64 directory entries: every ordinary font's directory in one read.
constexpr quint64 DirectoryProbe = 12 + 16 * 64;
// A naming table's records and strings all lie within this many bytes of its start: 65,535
// records of 12 bytes after the 6-byte header, or a string of at most 65,535 bytes at a 16-bit
// offset from a 16-bit string storage offset, whichever reaches further.
constexpr quint64 NameTableReach = 6 + 12 * 65535;
// Read at least this much of a naming table when its directory length is too small to be true.
constexpr quint64 NameTableMinimumRead = 512;
// A region grows by at least this much at a time.
constexpr quint64 GrowthStep = 64 * 1024;

constexpr quint16 MicrosoftPlatform = 3;
constexpr quint16 EnglishUnitedStates = 0x0409;

// Closes the file however the reader leaves.
class FileCloser
{
public:
    explicit FileCloser(int fd) : m_fd(fd) {}
    ~FileCloser() { ::close(m_fd); }
    FileCloser(const FileCloser &) = delete;
    FileCloser &operator=(const FileCloser &) = delete;

private:
    int m_fd;
};

// A run of the file's bytes from a fixed start, read in one go and extended on demand, so that a
// well-formed table costs one read whatever the number of its records.
class FileRegion
{
public:
    FileRegion(int fd, quint64 start) : m_fd(fd), m_start(start) {}

    // Makes the first `size` bytes of the region available, unless the file ends before.
    void require(quint64 size)
    {
        while (m_size < size && !m_fileEnded) {
            // At most doubling, so that a count or length the file cannot back costs no more
            // memory than the bytes the file really has.
            const quint64 target = std::min(size, std::max(2 * m_size, GrowthStep));
            auto grown = std::make_unique_for_overwrite<unsigned char[]>(target);
            if (m_size > 0)
                std::memcpy(grown.get(), m_data.get(), m_size);
            m_data = std::move(grown);
            while (m_size < target) {
                const ssize_t got =
                    ::pread(m_fd, m_data.get() + m_size, target - m_size, off_t(m_start + m_size));
                if (got < 0 && errno == EINTR)
                    continue;
                if (got <= 0) {
                    m_fileEnded = true;
                    break;
                }
                m_size += quint64(got);
            }
        }
    }

    quint64 size() const { return m_size; }
    bool holds(quint64 at, quint64 length) const { return at <= m_size && length <= m_size - at; }
    const unsigned char *bytes(quint64 at) const { return m_data.get() + at; }
    // Callers check holds() first.
    quint16 u16(quint64 at) const { return quint16(m_data[at] << 8 | m_data[at + 1]); }
    quint32 u32(quint64 at) const { return quint32(u16(at)) << 16 | u16(at + 2); }

private:
    int m_fd;
    quint64 m_start;
    std::unique_ptr<unsigned char[]> m_data;
    quint64 m_size = 0;
    bool m_fileEnded = false;
};

// UTF-16BE into text. A surrogate pair that the caller's size limit cut in two is dropped whole;
// any other unpaired surrogate becomes U+FFFD.
} // namespace

QString NameTable::decodeUtf16Be(const unsigned char *bytes, quint64 byteCount, bool cut)
{
    auto unit = [bytes](quint64 i) { return char16_t(bytes[2 * i] << 8 | bytes[2 * i + 1]); };
    quint64 units = byteCount / 2;
    if (cut && units > 0 && QChar::isHighSurrogate(unit(units - 1)))
        --units;
    QString text(qsizetype(units), Qt::Uninitialized);
    QChar *out = text.data();
    for (quint64 i = 0; i < units; ++i) {
        const char16_t u = unit(i);
        if (QChar::isHighSurrogate(u) && i + 1 < units && QChar::isLowSurrogate(unit(i + 1))) {
            out[i] = QChar(u);
            out[i + 1] = QChar(unit(i + 1));
            ++i;
        } else {
            out[i] = QChar::isSurrogate(u) ? QChar(QChar::ReplacementCharacter) : QChar(u);
        }
    }
    return text;
}

namespace {

// Finds the "name" entry of the table directory of face `faceIndex`: its offset and its length
// (0 when the length cannot be read). False when the face has no such entry, a collection lacks
// the face, or a font that is no collection is asked for another face than 0. A plain font's
// directory is read in the same read as its header.
[[nodiscard]] bool findNameTable(int fd, int faceIndex, quint64 &offset, quint64 &length)
{
    auto directory = std::make_unique<FileRegion>(fd, 0);
    directory->require(DirectoryProbe);
    if (directory->holds(0, 12) && std::memcmp(directory->bytes(0), "ttcf", 4) == 0) {
        const quint32 faces = directory->u32(8);
        if (faceIndex < 0 || quint32(faceIndex) >= faces)
            return false;
        const quint64 entry = 12 + 4 * quint64(faceIndex);
        directory->require(entry + 4);
        if (!directory->holds(entry, 4))
            return false;
        directory = std::make_unique<FileRegion>(fd, directory->u32(entry));
        directory->require(DirectoryProbe);
    } else if (faceIndex != 0) {
        return false;
    }
    if (!directory->holds(4, 2))
        return false;
    const quint32 numTables = directory->u16(4);
    directory->require(12 + 16 * quint64(numTables));
    for (quint32 i = 0; i < numTables; ++i) {
        const quint64 entry = 12 + 16 * quint64(i);
        if (!directory->holds(entry, 4))
            return false;
        if (std::memcmp(directory->bytes(entry), "name", 4) != 0)
            continue;
        if (!directory->holds(entry + 8, 4))
            return false;
        offset = directory->u32(entry + 8);
        length = directory->holds(entry + 12, 4) ? directory->u32(entry + 12) : 0;
        return true;
    }
    return false;
}

struct WantedString
{
    quint16 nameId;
    quint64 start;  // from the start of the naming table
    quint64 length; // bytes to decode: even, within the caller's limit
    bool cut;       // the record's string is longer than the limit
};

} // namespace

NameTableStrings ReadNameTable(int fd, const QSet<quint16> &nameIds, int largestStringSize,
                               int faceIndex)
{
    NameTableStrings result;
    quint64 tableOffset = 0;
    quint64 tableLength = 0;
    if (!findNameTable(fd, faceIndex, tableOffset, tableLength))
        return result;

    // The directory's length is only a guess at how much to read; the records decide.
    FileRegion table(fd, tableOffset);
    table.require(std::clamp(tableLength, NameTableMinimumRead, NameTableReach));
    if (!table.holds(2, 4))
        return result;
    const quint32 count = table.u16(2);
    const quint64 stringOffset = table.u16(4);
    table.require(6 + 12 * quint64(count));
    const quint32 readable = quint32(std::min<quint64>(count, (table.size() - 6) / 12));

    const quint64 limit = largestStringSize > 0 ? quint64(largestStringSize) & ~quint64(1) : 0;
    QVarLengthArray<WantedString, 32> wanted;
    quint64 stringsEnd = 0;
    for (quint32 k = 0; k < readable; ++k) {
        const quint64 record = 6 + 12 * quint64(k);
        if (table.u16(record) != MicrosoftPlatform || table.u16(record + 4) != EnglishUnitedStates)
            continue;
        const quint16 nameId = table.u16(record + 6);
        if (!nameIds.contains(nameId))
            continue;
        const quint64 fullLength = table.u16(record + 8) & ~1u;
        const quint64 start = stringOffset + table.u16(record + 10);
        const quint64 length = std::min(fullLength, limit);
        wanted.append({nameId, start, length, length < fullLength});
        stringsEnd = std::max(stringsEnd, start + length);
    }

    table.require(stringsEnd);
    for (const WantedString &s : wanted) {
        if (s.length == 0)
            result.append({s.nameId, QString()});
        else if (table.holds(s.start, s.length))
            result.append(
                {s.nameId, NameTable::decodeUtf16Be(table.bytes(s.start), s.length, s.cut)});
    }
    return result;
}

NameTableStrings ReadNameTable(const QString &path, const QSet<quint16> &nameIds,
                               int largestStringSize, int faceIndex)
{
    // Only a regular file is opened: opening a FIFO or a device can block or act on the device.
    // Non-blocking and checked once more after the open, for a file that changed in between.
    if (fileKind(path) != FileKind::Regular)
        return {};
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return {};
    FileCloser closer(fd);
    if (fileKind(fd) != FileKind::Regular)
        return {};
    return ReadNameTable(fd, nameIds, largestStringSize, faceIndex);
}

QString ReadFamilyName(const QString &path)
{
    static const QSet<quint16> familyId{1};
    QString name;
    for (const NameTableString &s : ReadNameTable(path, familyId, NameTable::IndexLargestString))
        name = s.text;
    return name;
}

namespace NameTable {

const QSet<quint16> &indexIds()
{
    static const QSet<quint16> ids{1, 2, 4};
    return ids;
}

const QSet<quint16> &infoIds()
{
    static const QSet<quint16> ids{0, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 19, 20};
    return ids;
}

const QSet<quint16> &browserIds()
{
    static const QSet<quint16> ids{0, 1, 4, 5};
    return ids;
}

QString infoLabel(quint16 nameId)
{
    switch (nameId) {
    case 0:
        return QCoreApplication::translate("NameTable", "Copyright");
    case 3:
        return QCoreApplication::translate("NameTable", "Unique font identifier");
    case 4:
        return QCoreApplication::translate("NameTable", "Full font name");
    case 5:
        return QCoreApplication::translate("NameTable", "Version");
    case 6:
        return QCoreApplication::translate("NameTable", "Postscript name");
    case 7:
        return QCoreApplication::translate("NameTable", "Trademark");
    case 8:
        return QCoreApplication::translate("NameTable", "Manufacturer");
    case 9:
        return QCoreApplication::translate("NameTable", "Designer");
    case 10:
        return QCoreApplication::translate("NameTable", "Description");
    case 11:
        return QCoreApplication::translate("NameTable", "URL vendor");
    case 12:
        return QCoreApplication::translate("NameTable", "URL designer");
    case 13:
        return QCoreApplication::translate("NameTable", "License description");
    case 14:
        return QCoreApplication::translate("NameTable", "License info URL");
    case 15:
        return QCoreApplication::translate("NameTable", "Reserved");
    case 16:
        return QCoreApplication::translate("NameTable", "Preferred family");
    case 17:
        return QCoreApplication::translate("NameTable", "Preferred subfamily");
    case 19:
        return QCoreApplication::translate("NameTable", "Sample text");
    case 20:
        return QCoreApplication::translate("NameTable", "PostScript CID findfont name");
    default:
        return QString();
    }
}

} // namespace NameTable
