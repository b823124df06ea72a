/*
 * Opens a font file once, finds the table directory of one face and later copies single tables out
 * by tag. The constructor returns early on what it cannot accept, which leaves m_directory empty,
 * and that is what isValid() tests. Offsets and lengths taken from the file pass through read(),
 * which holds them against the size found at opening.
 */
#include "platform/sfntface.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// No real font has more tables or faces; a larger count is damage.
constexpr quint32 MostTables = 1024;
constexpr quint32 MostFaces = 65536;

const unsigned char *bytesOf(const QByteArray &data)
{
    return reinterpret_cast<const unsigned char *>(data.constData());
}

quint32 u32(const unsigned char *p)
{
    return quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | p[3];
}

quint16 u16(const unsigned char *p)
{
    return quint16(p[0] << 8 | p[1]);
}

} // namespace

SfntFace::SfntFace(const QString &file, int faceIndex)
{
    // A FIFO or device is never opened for reading: it could block, or never end.
    m_fd =
        ::open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (m_fd < 0)
        return;
    struct stat info;
    if (::fstat(m_fd, &info) != 0 || !S_ISREG(info.st_mode))
        return;
    m_size = quint64(info.st_size);

    const QByteArray header = read(0, 12);
    if (header.isEmpty())
        return;
    quint64 faceOffset = 0;
    const quint32 face = quint32(faceIndex) & 0xffff;
    if (std::memcmp(header.constData(), "ttcf", 4) == 0) {
        const quint32 faces = u32(bytesOf(header) + 8);
        if (faces > MostFaces || face >= faces)
            return;
        // After the 12-byte header comes one 4-byte offset for each face, so face 2 has its offset
        // at byte 20.
        const QByteArray offset = read(12 + 4 * quint64(face), 4);
        if (offset.isEmpty())
            return;
        faceOffset = u32(bytesOf(offset));
    } else if (face != 0) {
        return;
    }
    const QByteArray offsetTable = faceOffset == 0 ? header : read(faceOffset, 12);
    if (offsetTable.isEmpty())
        return;
    const quint32 tables = u16(bytesOf(offsetTable) + 4);
    if (tables > MostTables)
        return;
    m_directory = read(faceOffset + 12, 16 * quint64(tables));
}

SfntFace::~SfntFace()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

QByteArray SfntFace::table(const char *tag, qint64 largestSize) const
{
    if (std::strlen(tag) != 4)
        return {};
    for (qsizetype at = 0; at + 16 <= m_directory.size(); at += 16) {
        const unsigned char *entry = bytesOf(m_directory) + at;
        if (std::memcmp(entry, tag, 4) != 0)
            continue;
        const quint32 length = u32(entry + 12);
        // The length is compared before reading, so an oversized table costs no allocation.
        return qint64(length) <= largestSize ? read(u32(entry + 8), length) : QByteArray();
    }
    return {};
}

QByteArray SfntFace::read(quint64 offset, quint64 length) const
{
    // Subtracting keeps the sum from wrapping: with size 100, offset 90 and length 20, 20 > 10
    // fails.
    if (m_fd < 0 || length == 0 || offset > m_size || length > m_size - offset)
        return {};
    QByteArray bytes(qsizetype(length), Qt::Uninitialized);
    quint64 done = 0;
    while (done < length) {
        // pread may return fewer bytes than asked, so the loop goes on from `done`.
        const ssize_t got = ::pread(m_fd, bytes.data() + done, length - done, off_t(offset + done));
        if (got < 0 && errno == EINTR)
            continue;
        // Zero means that the file has become shorter since its size was taken.
        if (got <= 0)
            return {};
        done += quint64(got);
    }
    return bytes;
}
