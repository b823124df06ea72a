/*
 * Produces files in memory, each built around a situation a reader of naming tables has to handle:
 * ordinary names, decoy records, false counts, lengths and offsets, malformed strings or no font
 * at all. The functions combine SfntBuilder's tables with records from english() and foreign(),
 * and several share alphaRecords() so that the surrounding structure is what differs. all() calls
 * them and pairs the bytes with names.
 */
#include "namefixtures.h"
#include "sfntbuilder.h"

namespace NameFixtures {

namespace {

using Record = SfntBuilder::NameRecord;

Record english(quint16 nameId, const QString &text, quint16 encodingId = 1)
{
    return SfntBuilder::english(nameId, text, encodingId);
}

// The bytes go in as given, so a record can hold malformed UTF-16 or another encoding; the two
// nullopt leave length and offset to be computed from the real bytes.
Record foreign(quint16 platformId, quint16 encodingId, quint16 languageId, quint16 nameId,
               const QByteArray &bytes)
{
    return {platformId, encodingId, languageId, nameId, bytes, std::nullopt, std::nullopt};
}

// Taking the first ID 1 would give the Macintosh name and taking the last the French one; "Alpha"
// lies between them.
QList<Record> alphaRecords()
{
    return {english(0, "(c) Nobody"),  foreign(1, 0, 0, 1, "Mac Family"),
            english(1, "Alpha"),       foreign(3, 1, 0x040C, 1, SfntBuilder::utf16Be("Alpha FR")),
            english(2, "Regular"),     english(4, "Alpha Regular"),
            english(5, "Version 1.0"), english(18, "Compat")};
}

} // namespace

QByteArray nameEntryLast()
{
    return SfntBuilder::font(alphaRecords());
}

QByteArray nameBehindManyTables()
{
    SfntBuilder builder;
    // Seventy entries of 16 bytes after the 12-byte header put the "name" entry at byte 1132.
    for (int i = 0; i < 70; ++i)
        builder.addTable(QByteArray("t") + QByteArray::number(i), QByteArray(8, char(i)));
    return builder.addTable("name", SfntBuilder::nameTable({english(1, "Far")})).build();
}

QByteArray noNameEntry()
{
    return SfntBuilder()
        .addOrdinaryTables()
        .addTable("Name", SfntBuilder::nameTable(alphaRecords()))
        .build();
}

QByteArray twoNameEntries()
{
    return SfntBuilder()
        .addTable("name", SfntBuilder::nameTable({english(1, "First table")}))
        .addOrdinaryTables()
        .addTable("name", SfntBuilder::nameTable({english(1, "Second table")}))
        .build();
}

QByteArray manyRecords()
{
    QList<Record> records{english(2, "Early")};
    while (records.size() < 299)
        records.append(foreign(3, 1, 0x0407, 1, SfntBuilder::utf16Be("Deutsch")));
    records.append(english(1, "Behind 255"));
    return SfntBuilder::font(records);
}

QByteArray countPastEnd()
{
    // 1000 records would take 12006 bytes, while the table has 46; the strings come right after
    // the second record.
    return SfntBuilder()
        .addOrdinaryTables()
        .addTable("name", SfntBuilder::nameTable({english(1, "Cut"), english(2, "Short")}, 1000))
        .build();
}

QByteArray stringPastEnd()
{
    Record lost = english(4, "Lost");
    // Only the written offset changes: the 8 bytes of "Lost" are still stored, so "Bold" keeps its
    // correct offset of 16.
    lost.offset = 0xfff0;
    return SfntBuilder::font({english(1, "Good"), lost, english(2, "Bold")});
}

QByteArray emptyAndOddStrings()
{
    Record emptyFar = english(4, QString());
    emptyFar.offset = 0xffff;
    return SfntBuilder::font({english(1, QString()), emptyFar,
                              foreign(3, 1, 0x0409, 2, SfntBuilder::utf16Be("Odd") + 'z'),
                              foreign(3, 1, 0x0409, 5, "A")});
}

QByteArray sameIdTwice()
{
    return SfntBuilder::font(
        {english(1, "Twice"), english(1, "Twice Full", 10), english(2, "Book")});
}

QByteArray encodingsAndSurrogates()
{
    // The explicit length 4 is needed because the bytes contain zeros, at which a QByteArray made
    // from a plain literal would end.
    return SfntBuilder::font({english(1, "Symbol", 0),
                              english(4, QStringLiteral("A\U0001F600B"), 10),
                              foreign(3, 1, 0x0409, 5, QByteArray("\xd8\x00\x00x", 4)),
                              foreign(3, 1, 0x0409, 0, QByteArray("\x00y\xdc\x00", 4))});
}

QString longFamily()
{
    return QStringLiteral("0123456789").repeated(60);
}

QByteArray longStrings()
{
    // The 511 "x" fill 1022 bytes, so the high surrogate takes bytes 1022 and 1023 and the low one
    // starts at 1024.
    return SfntBuilder::font(
        {english(1, longFamily()),
         english(4, QString(511, QLatin1Char('x')) + QStringLiteral("\U0001F600tail"))});
}

QByteArray nameLengthField(quint32 lengthField)
{
    // The 68 records end at byte 822 of the table and the first string of alphaRecords() starts at
    // 1662; lengthField alters only the directory.
    QList<Record> records;
    while (records.size() < 60)
        records.append(foreign(3, 1, 0x0407, 1, SfntBuilder::utf16Be("Deutsch")));
    records += alphaRecords();
    return SfntBuilder()
        .addOrdinaryTables()
        .addTable("name", SfntBuilder::nameTable(records), lengthField)
        .build();
}

QByteArray tableCountPastEnd()
{
    // 500 entries would need 8012 bytes, and the file has 632.
    return SfntBuilder()
        .addOrdinaryTables()
        .addTable("name", SfntBuilder::nameTable(alphaRecords()))
        .setNumTables(500)
        .build();
}

QByteArray notAFont()
{
    return QByteArray("This file only pretends to be a font.\n").repeated(20);
}

QList<Fixture> all()
{
    return {{"name-entry-last", nameEntryLast()},
            {"name-behind-many-tables", nameBehindManyTables()},
            {"no-name-entry", noNameEntry()},
            {"two-name-entries", twoNameEntries()},
            {"many-records", manyRecords()},
            {"count-past-end", countPastEnd()},
            {"string-past-end", stringPastEnd()},
            {"empty-and-odd-strings", emptyAndOddStrings()},
            {"same-id-twice", sameIdTwice()},
            {"encodings-and-surrogates", encodingsAndSurrogates()},
            {"long-strings", longStrings()},
            {"name-length-too-small", nameLengthField(6)},
            {"name-length-huge", nameLengthField(0xffffffff)},
            {"table-count-past-end", tableCountPastEnd()},
            {"not-a-font", notAFont()}};
}

} // namespace NameFixtures
