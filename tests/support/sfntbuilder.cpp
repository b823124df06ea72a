/*
 * Assembles sfnt, collection and WOFF bytes in memory, with big-endian numbers written by putU16()
 * and putU32(). A builder gathers tables in m_tables, and build() has directory() write the header
 * and entries while it appends the padded table data to a separate body, which is then joined on
 * behind. Collections come about in two ways: from builders, whose directories all stand ahead of
 * one shared body, or from finished fonts, which are copied whole and have their table offsets
 * shifted. Overridden counts, lengths and offsets change only the number written, not the layout
 * of the real data.
 */
#include "sfntbuilder.h"

#include <algorithm>

#include <QFile>

namespace {

void putU16(QByteArray &out, quint16 value)
{
    out.append(char(value >> 8));
    out.append(char(value & 0xff));
}

void putU32(QByteArray &out, quint32 value)
{
    putU16(out, quint16(value >> 16));
    putU16(out, quint16(value & 0xffff));
}

// Sums the data as big-endian 32-bit words, wrapping on overflow; a last partial word is filled
// with zeros. The bytes 01 02 03 04 05 give 0x01020304 + 0x05000000 = 0x06020304.
quint32 checksum(const QByteArray &data)
{
    quint32 sum = 0;
    for (qsizetype i = 0; i < data.size(); i += 4) {
        quint32 word = 0;
        for (qsizetype j = 0; j < 4; ++j)
            word = word << 8 | (i + j < data.size() ? quint8(data[i + j]) : 0u);
        sum += word;
    }
    return sum;
}

} // namespace

SfntBuilder::NameRecord SfntBuilder::english(quint16 nameId, const QString &text,
                                             quint16 encodingId)
{
    NameRecord record;
    record.encodingId = encodingId;
    record.nameId = nameId;
    record.bytes = utf16Be(text);
    return record;
}

QByteArray SfntBuilder::utf16Be(const QString &text)
{
    QByteArray out;
    for (QChar c : text)
        putU16(out, c.unicode());
    return out;
}

QByteArray SfntBuilder::nameTable(const QList<NameRecord> &records, std::optional<quint16> count)
{
    QByteArray out;
    QByteArray strings;
    putU16(out, 0);
    putU16(out, count.value_or(quint16(records.size())));
    // Where the strings start, reckoned from the real number of records even when `count` says
    // otherwise: two records give 6 + 24 = 30.
    putU16(out, quint16(6 + 12 * records.size()));
    for (const NameRecord &r : records) {
        putU16(out, r.platformId);
        putU16(out, r.encodingId);
        putU16(out, r.languageId);
        putU16(out, r.nameId);
        putU16(out, r.length.value_or(quint16(r.bytes.size())));
        // Offsets count from the start of the strings, so this must be taken before the record's
        // own bytes are appended.
        putU16(out, r.offset.value_or(quint16(strings.size())));
        strings += r.bytes;
    }
    return out + strings;
}

SfntBuilder &SfntBuilder::addTable(const QByteArray &tag, const QByteArray &data,
                                   std::optional<quint32> lengthField)
{
    // Tags are made exactly four bytes, padded with spaces or cut, since a directory entry has
    // room for no other size: "cvt" becomes "cvt ".
    m_tables.append({tag.leftJustified(4, ' ', true), data, lengthField});
    return *this;
}

SfntBuilder &SfntBuilder::addOrdinaryTables()
{
    addTable("OS/2", QByteArray(96, '\x01'));
    addTable("cmap", QByteArray(36, '\x02'));
    addTable("glyf", QByteArray(120, '\x03'));
    addTable("head", QByteArray(54, '\x04'));
    return *this;
}

SfntBuilder &SfntBuilder::setNumTables(quint16 numTables)
{
    m_numTables = numTables;
    return *this;
}

QByteArray SfntBuilder::directory(quint32 bodyOffset, QByteArray &body) const
{
    QByteArray out;
    const quint16 numTables = quint16(m_tables.size());
    putU32(out, m_sfntVersion);
    putU16(out, m_numTables.value_or(numTables));
    // searchRange, entrySelector and rangeShift: unread by the program.
    putU16(out, 0);
    putU16(out, 0);
    putU16(out, 0);

    for (const Table &t : m_tables) {
        out += t.tag;
        putU32(out, checksum(t.data));
        // Must come before the data is appended, while the body's size is still this table's
        // start. The padding below keeps every start a multiple of four, provided `bodyOffset` is
        // one.
        putU32(out, bodyOffset + quint32(body.size()));
        putU32(out, t.lengthField.value_or(quint32(t.data.size())));
        body += t.data;
        while (body.size() % 4)
            body.append('\0');
    }
    return out;
}

QByteArray SfntBuilder::build() const
{
    QByteArray body;
    // operator+ takes `body` by reference, so it sees the tables that directory() has just
    // appended.
    return directory(directorySize(), body) + body;
}

SfntBuilder SfntBuilder::fromFont(const QByteArray &font)
{
    SfntBuilder builder;
    const auto u16At = [&font](qsizetype at) {
        return quint16(quint8(font[at]) << 8 | quint8(font[at + 1]));
    };
    const auto u32At = [&](qsizetype at) { return quint32(u16At(at)) << 16 | u16At(at + 2); };
    // Too short for a header: the result has no tables and keeps the default version.
    if (font.size() < 12)
        return builder;
    builder.m_sfntVersion = u32At(0);
    const int numTables = u16At(4);
    for (int i = 0; i < numTables && 12 + 16 * (i + 1) <= font.size(); ++i) {
        const qsizetype entry = 12 + 16 * i;
        // mid() clips a range that runs past the end, so a damaged entry yields short or empty
        // data. No length override is carried over; a rebuild writes the size actually found.
        builder.addTable(font.mid(entry, 4), font.mid(u32At(entry + 8), u32At(entry + 12)));
    }
    return builder;
}

QByteArray SfntBuilder::table(const QByteArray &tag) const
{
    for (const Table &t : m_tables) {
        if (t.tag == tag.leftJustified(4, ' ', true))
            return t.data;
    }
    return {};
}

SfntBuilder &SfntBuilder::replaceTable(const QByteArray &tag, const QByteArray &data)
{
    for (Table &t : m_tables) {
        if (t.tag == tag.leftJustified(4, ' ', true)) {
            // Only the first table with the tag changes; its place in the directory and its length
            // override stay.
            t.data = data;
            return *this;
        }
    }
    return addTable(tag, data);
}

QByteArray SfntBuilder::collection(const QList<SfntBuilder> &fonts)
{
    QByteArray header;
    header += "ttcf";
    putU32(header, 0x00010000);
    putU32(header, quint32(fonts.size()));
    // First the position of each directory, then, after the loop, of the shared body. Two fonts of
    // five tables: directories at 20 and 112, body at 204.
    quint32 at = 12 + 4 * quint32(fonts.size());
    for (const SfntBuilder &font : fonts) {
        putU32(header, at);
        at += font.directorySize();
    }
    QByteArray directories, body;
    for (const SfntBuilder &font : fonts)
        directories += font.directory(at, body);
    return header + directories + body;
}

QByteArray SfntBuilder::font(const QList<NameRecord> &records)
{
    return SfntBuilder().addOrdinaryTables().addTable("name", nameTable(records)).build();
}

QByteArray SfntBuilder::collection(const QList<QByteArray> &fonts)
{
    QByteArray out("ttcf");
    putU32(out, 0x00010000);
    putU32(out, quint32(fonts.size()));
    QByteArray body;
    const quint32 headerSize = 12 + 4 * quint32(fonts.size());
    for (const QByteArray &font : fonts) {
        const quint32 base = headerSize + quint32(body.size());
        putU32(out, base);
        QByteArray moved = font;
        const auto u16At = [&](qsizetype at) {
            return quint16(quint8(moved[at]) << 8 | quint8(moved[at + 1]));
        };
        const quint16 numTables = moved.size() >= 12 ? u16At(4) : 0;
        for (quint16 t = 0; t < numTables && 12 + 16 * (t + 1) <= moved.size(); ++t) {
            // The offset field follows the entry's tag and checksum. With a base of 420, a table
            // at 92 moves to 512; its checksum still holds, as the table data is unchanged.
            const qsizetype at = 12 + 16 * t + 8;
            const quint32 offset = quint32(u16At(at)) << 16 | u16At(at + 2);
            QByteArray field;
            putU32(field, offset + base);
            moved.replace(at, 4, field);
        }
        body += moved;
        while (body.size() % 4)
            body.append('\0');
    }
    return out + body;
}

// Uses the real table count and lengths; the overrides for both are ignored here.
QByteArray SfntBuilder::woff() const
{
    const quint32 numTables = quint32(m_tables.size());
    const quint32 headerSize = 44 + 20 * numTables;
    // The tables sorted by tag, as the format asks.
    QList<Table> tables = m_tables;
    std::sort(tables.begin(), tables.end(),
              [](const Table &a, const Table &b) { return a.tag < b.tag; });
    QByteArray directoryBytes, body;
    quint32 sfntSize = 12 + 16 * numTables;
    for (const Table &t : std::as_const(tables)) {
        directoryBytes += t.tag;
        putU32(directoryBytes, headerSize + quint32(body.size()));
        putU32(directoryBytes, quint32(t.data.size())); // stored length
        putU32(directoryBytes, quint32(t.data.size())); // original length
        putU32(directoryBytes, checksum(t.data));
        body += t.data;
        while (body.size() % 4)
            body.append('\0');
        // Adds up the size of the unpacked sfnt, each table rounded up to four bytes: 54 counts as
        // 56.
        sfntSize += (quint32(t.data.size()) + 3) & ~3u;
    }
    QByteArray out("wOFF");
    putU32(out, m_sfntVersion);
    putU32(out, headerSize + quint32(body.size()));
    putU16(out, quint16(numTables));
    putU16(out, 0); // reserved
    putU32(out, sfntSize);
    putU16(out, 1); // font version
    putU16(out, 0);
    for (int i = 0; i < 5; ++i)
        putU32(out, 0); // no metadata, no private data
    return out + directoryBytes + body;
}

bool SfntBuilder::write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // QFile buffers writes, so flush() is needed for a late failure, such as a full disk, to show
    // in the result.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size() && file.flush();
}
