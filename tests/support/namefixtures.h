#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The font files the naming-table reader is tested with, and the fuzzer's seeds. Records are
// Microsoft, Unicode BMP, English (United States) unless said otherwise; "ID n: text".
namespace NameFixtures {

// ID 0 "(c) Nobody"; Macintosh ID 1 "Mac Family"; ID 1 "Alpha"; French ID 1 "Alpha FR";
// ID 2 "Regular"; ID 4 "Alpha Regular"; ID 5 "Version 1.0"; ID 18 "Compat". The "name" entry is
// the last of five in the directory.
QByteArray nameEntryLast();
// ID 1 "Far", in a "name" table behind 70 other directory entries.
QByteArray nameBehindManyTables();
// A well-formed naming table, but listed under the tag "Name": the tag is compared exactly.
QByteArray noNameEntry();
// Two "name" entries: the first holds ID 1 "First table", the second ID 1 "Second table".
QByteArray twoNameEntries();
// 300 records: ID 2 "Early" first, German ID 1 records, and ID 1 "Behind 255" as record 299.
QByteArray manyRecords();
// Records ID 1 "Cut" and ID 2 "Short" under a count of 1,000; the file ends with the table.
QByteArray countPastEnd();
// ID 1 "Good"; ID 4 "Lost" at a string offset past the end of the file; ID 2 "Bold".
QByteArray stringPastEnd();
// ID 1 of length 0; ID 4 of length 0 at an offset past the end; ID 2 "Odd" plus a stray byte
// (length 7); ID 5 of length 1.
QByteArray emptyAndOddStrings();
// ID 1 "Twice" (encoding 1), ID 1 "Twice Full" (encoding 10), ID 2 "Book".
QByteArray sameIdTwice();
// ID 1 "Symbol" (encoding 0); ID 4 "A", U+1F600, "B" (encoding 10); ID 5 an unpaired high
// surrogate then "x"; ID 0 "y" then an unpaired low surrogate.
QByteArray encodingsAndSurrogates();
// ID 1: "0123456789" ten times six (600 characters); ID 4: 511 "x", U+1F600, "tail", so that a
// limit of 1,024 bytes cuts the pair in two.
QByteArray longStrings();
QString longFamily();
// 60 German records, then nameEntryLast()'s records, so that the records and the strings reach
// well past the first 512 bytes of the table; the directory's length of "name" is set to this
// value.
QByteArray nameLengthField(quint32 lengthField);
// nameEntryLast()'s tables and names with a header that claims 500 tables.
QByteArray tableCountPastEnd();
// A text file.
QByteArray notAFont();

struct Fixture
{
    QString name;
    QByteArray bytes;
};
// All of the above, named for file names.
QList<Fixture> all();

} // namespace NameFixtures
