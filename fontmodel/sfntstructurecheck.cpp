/*
 * Checks the bytes of an sfnt font and collects the problems found in one list.
 * checkSfntStructure() finds where each face's table directory starts, and checkFace() reads that
 * directory, drops tables that leave the file, then looks for overlaps, missing tables and
 * character maps naming glyphs beyond the face's count. Numbers in the file are untrusted, so
 * sizes are compared in 64 bits before the bytes behind them are read.
 */
#include "fontmodel/sfntstructurecheck.h"

#include <QHash>

#include <algorithm>

namespace {

// Reads a big-endian number; the caller must have checked that four bytes lie at `at`. Without the
// quint8 casts a byte of 0x80 or more could be sign-extended and spoil the higher bits.
quint32 u32(QByteArrayView d, qsizetype at)
{
    return quint32(quint8(d[at])) << 24 | quint32(quint8(d[at + 1])) << 16 |
           quint32(quint8(d[at + 2])) << 8 | quint32(quint8(d[at + 3]));
}

quint16 u16(QByteArrayView d, qsizetype at)
{
    return quint16(quint8(d[at]) << 8 | quint8(d[at + 1]));
}

struct Entry
{
    QByteArray tag;
    // Counted from the start of the file, also for a face inside a collection.
    quint32 offset = 0;
    quint32 length = 0;
};

// The largest glyph a character map subtable names, or -1 when it names none or is of a format
// this does not read; only what lies inside `table` is looked at.
qint64 largestGlyphOf(QByteArrayView cmap, quint32 at)
{
    const qsizetype size = cmap.size();
    if (qsizetype(at) + 4 > size)
        return -1;
    const quint16 format = u16(cmap, at);
    qint64 largest = -1;
    switch (format) {
    // One byte per character code, 256 in all, after a 6-byte header.
    case 0:
        for (qsizetype i = at + 6; i < std::min<qsizetype>(at + 6 + 256, size); ++i)
            largest = std::max<qint64>(largest, quint8(cmap[i]));
        return largest;
    case 4: {
        if (qsizetype(at) + 14 > size)
            return -1;
        // The file stores twice the segment count. Four parallel arrays of that many 16-bit values
        // follow, with two padding bytes between the ends and the starts.
        const quint16 segments = u16(cmap, at + 6) / 2;
        const qsizetype ends = at + 14, starts = ends + 2 * segments + 2,
                        deltas = starts + 2 * segments, ranges = deltas + 2 * segments;
        if (ranges + 2 * segments > size)
            return -1;
        for (quint16 s = 0; s < segments; ++s) {
            const quint16 end = u16(cmap, ends + 2 * s), start = u16(cmap, starts + 2 * s);
            const quint16 delta = u16(cmap, deltas + 2 * s);
            const quint16 range = u16(cmap, ranges + 2 * s);
            // A segment starting at 0xffff is the closing marker and maps no real character.
            if (start > end || start == 0xffff)
                continue;
            // The counter is wider than 16 bits because `end` may be 0xffff, which a quint16 could
            // never pass.
            for (quint32 c = start; c <= end; ++c) {
                quint16 glyph = 0;
                if (range == 0) {
                    // The sum wraps at 65536, which is how a delta goes down: character 0x41 with
                    // delta 0xffc2 gives 0x10003, cut to glyph 3.
                    glyph = quint16(c + delta);
                } else {
                    // A non-zero range is a byte distance from its own place in the array to the
                    // glyph of the segment's first character.
                    const qsizetype where = ranges + 2 * s + range + 2 * (c - start);
                    if (where + 2 > size)
                        break;
                    glyph = u16(cmap, where);
                    // Glyph 0 means no glyph and is not shifted by the delta.
                    if (glyph != 0)
                        glyph = quint16(glyph + delta);
                }
                largest = std::max<qint64>(largest, glyph);
            }
        }
        return largest;
    }
    case 6: {
        if (qsizetype(at) + 10 > size)
            return -1;
        const quint16 count = u16(cmap, at + 8);
        for (quint32 i = 0; i < count && qsizetype(at) + 10 + 2 * i + 2 <= size; ++i)
            largest = std::max<qint64>(largest, u16(cmap, at + 10 + 2 * i));
        return largest;
    }
    case 12:
    case 13: {
        if (qsizetype(at) + 16 > size)
            return -1;
        const quint32 groups = u32(cmap, at + 12);
        // The group count comes from the file, so the loop also ends at the last whole 12-byte
        // group.
        for (quint32 g = 0; g < groups && qsizetype(at) + 16 + 12 * qsizetype(g) + 12 <= size;
             ++g) {
            const qsizetype group = at + 16 + 12 * qsizetype(g);
            const quint32 first = u32(cmap, group), last = u32(cmap, group + 4);
            const quint32 glyph = u32(cmap, group + 8);
            if (last < first)
                continue;
            // Format 12 numbers glyphs upwards through a group, so 0x20 to 0x7e from glyph 3 ends
            // at 3 + 94 = 97; format 13 gives the whole group one glyph.
            largest =
                std::max<qint64>(largest, format == 13 ? glyph : glyph + qint64(last - first));
        }
        return largest;
    }
    default:
        return -1;
    }
}

// Appends the problems of the face whose directory starts at `at`. A directory that does not fit
// ends the check at once, since nothing after it could be read reliably.
void checkFace(QByteArrayView file, quint32 at, int face, QList<HealthProblem> &problems)
{
    const auto problem = [&](HealthProblem::Kind kind, const QString &detail = {}, int glyph = -1,
                             int count = 0) {
        problems.append({kind, face, glyph, count, detail});
    };
    if (qsizetype(at) + 12 > file.size()) {
        problem(HealthProblem::DirectoryPastEnd);
        return;
    }
    const quint16 count = u16(file, at + 4);
    // The header takes 12 bytes and each record 16, so ten tables need 172 bytes.
    if (qsizetype(at) + 12 + 16 * qsizetype(count) > file.size()) {
        problem(HealthProblem::DirectoryPastEnd);
        return;
    }
    QList<Entry> entries;
    QHash<QByteArray, Entry> byTag;
    for (quint16 i = 0; i < count; ++i) {
        const qsizetype record = at + 12 + 16 * qsizetype(i);
        Entry entry{file.sliced(record, 4).toByteArray(), u32(file, record + 8),
                    u32(file, record + 12)};
        // A table dropped here never reaches byTag, so a required one is reported as missing too.
        // In return, the reads through byTag below stay inside the file.
        if (qint64(entry.offset) + entry.length > file.size()) {
            problem(HealthProblem::TablePastEnd, QString::fromLatin1(entry.tag).trimmed());
            continue;
        }
        entries.append(entry);
        byTag.insert(entry.tag, entry);
    }
    // In file order, a table's end can be compared with the start of the next.
    std::sort(entries.begin(), entries.end(),
              [](const Entry &a, const Entry &b) { return a.offset < b.offset; });
    for (qsizetype i = 1; i < entries.size(); ++i) {
        const Entry &before = entries[i - 1];
        const Entry &after = entries[i];
        // The same bytes under two entries are shared, not overlapping.
        if (before.offset == after.offset && before.length == after.length)
            continue;
        // A table at 100 with 50 bytes ends at 150: a next one at 148 overlaps, one at 150 only
        // touches.
        if (qint64(before.offset) + before.length > after.offset && after.length > 0)
            problem(HealthProblem::TablesOverlap, QString::fromLatin1(before.tag).trimmed() +
                                                      QLatin1Char(' ') +
                                                      QString::fromLatin1(after.tag).trimmed());
    }

    for (const char *tag : {"cmap", "head", "hhea", "hmtx", "maxp", "name"})
        if (!byTag.contains(QByteArray(tag)))
            problem(HealthProblem::TableMissing, QString::fromLatin1(tag));
    // One source of glyphs, outlines or bitmaps, is enough; with none, "glyf" is reported in the
    // name of them all.
    const bool outlines = std::any_of(byTag.keyBegin(), byTag.keyEnd(), [](const QByteArray &t) {
        return t == "glyf" || t == "CFF " || t == "CFF2" || t == "EBDT" || t == "CBDT" ||
               t == "sbix";
    });
    if (!outlines)
        problem(HealthProblem::TableMissing, QStringLiteral("glyf"));
    else if (byTag.contains("glyf") && !byTag.contains("loca"))
        problem(HealthProblem::TableMissing, QStringLiteral("loca"));

    const auto maxp = byTag.constFind("maxp");
    const auto cmapEntry = byTag.constFind("cmap");
    // The glyph count needs six bytes of maxp, and the subtable count four of cmap.
    if (maxp == byTag.cend() || maxp->length < 6 || cmapEntry == byTag.cend() ||
        cmapEntry->length < 4)
        return;
    const int glyphs = u16(file, maxp->offset + 4);
    const QByteArrayView cmap = file.sliced(cmapEntry->offset, cmapEntry->length);
    const quint16 subtables = u16(cmap, 2);
    qint64 largest = -1;
    // Each 8-byte record ends with its subtable's offset, counted from the start of cmap.
    for (quint16 i = 0; i < subtables && 4 + 8 * qsizetype(i) + 8 <= cmap.size(); ++i)
        largest = std::max(largest, largestGlyphOf(cmap, u32(cmap, 4 + 8 * qsizetype(i) + 4)));
    // Glyphs are numbered from 0, so with 200 glyphs the number 200 is already past the end. A
    // largest of -1 never gets here.
    if (largest >= glyphs)
        problem(HealthProblem::CmapPastGlyphs, {}, int(largest), glyphs);
}

} // namespace

bool isSfnt(QByteArrayView file)
{
    if (file.size() < 4)
        return false;
    const quint32 tag = u32(file, 0);
    return tag == 0x00010000 || tag == 0x4f54544f /* OTTO */ || tag == 0x74727565 /* true */ ||
           tag == 0x74746366 /* ttcf */;
}

QList<HealthProblem> checkSfntStructure(QByteArrayView file)
{
    QList<HealthProblem> problems;
    if (!isSfnt(file))
        return problems;
    if (u32(file, 0) != 0x74746366) {
        checkFace(file, 0, 0, problems);
        return problems;
    }
    if (file.size() < 12) {
        problems.append(HealthProblem{HealthProblem::DirectoryPastEnd});
        return problems;
    }
    const quint32 faces = u32(file, 8);
    // In 32 bits, 0x40000000 faces times 4 would wrap to 0 and pass.
    if (12 + 4 * qint64(faces) > file.size()) {
        problems.append(HealthProblem{HealthProblem::DirectoryPastEnd});
        return problems;
    }
    // Each face gets the whole file because table offsets count from its start; a broken face does
    // not stop the check of the next.
    for (quint32 i = 0; i < faces; ++i)
        checkFace(file, u32(file, 12 + 4 * qsizetype(i)), int(i), problems);
    return problems;
}
