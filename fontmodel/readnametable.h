#pragma once

#include <QList>
#include <QSet>
#include <QString>

// One accepted string of a font file's naming table.
struct NameTableString
{
    quint16 nameId = 0;
    QString text;

    friend bool operator==(const NameTableString &, const NameTableString &) = default;
};

using NameTableStrings = QList<NameTableString>;

// Reads the naming table ("name") of a TrueType/OpenType file and returns, in record order, the
// strings of the Microsoft platform (3) in English (United States, language 0x0409) whose name ID
// is in nameIds, whatever their encoding ID. Strings are UTF-16BE in the file: an odd last byte is
// ignored and an unpaired surrogate becomes U+FFFD. A string longer than largestStringSize bytes
// is read up to that size, cut to whole characters; a string whose bytes lie past the end of the
// file is left out.
//
// The reader never throws and reports nothing: a file that cannot be opened or is not laid out as
// a font gives a shorter or an empty list. Only a regular file is opened; a FIFO, device or socket
// gives an empty list. It reads the table directory and then the naming table,
// each in one read for any ordinary font, and never the rest of the file.
//
// In a collection (.ttc, .otc) the face `faceIndex` is read, found through the collection's
// header; a file that is no collection has only face 0.
NameTableStrings ReadNameTable(const QString &path, const QSet<quint16> &nameIds,
                               int largestStringSize, int faceIndex = 0);
// The same for a file the caller has opened for reading (and closes): a folder scan opens each
// file relative to the folder and takes its size from the open file.
NameTableStrings ReadNameTable(int fd, const QSet<quint16> &nameIds, int largestStringSize,
                               int faceIndex = 0);

// The family name (ID 1) of a font file as the font folder index keeps it: the last such record
// wins. Empty when the file has none.
QString ReadFamilyName(const QString &path);

namespace NameTable {
// A string as the reader decodes it: UTF-16BE, an odd last byte ignored, an unpaired surrogate
// as U+FFFD; `cut` says that a size limit ended the string, so a pair it cut in two is dropped.
QString decodeUtf16Be(const unsigned char *bytes, quint64 byteCount, bool cut);
} // namespace NameTable

// What each caller of the reader keeps, and the largest string it accepts in bytes.
namespace NameTable {
// The font folder index: family (1), subfamily (2), full name (4).
const QSet<quint16> &indexIds();
inline constexpr int IndexLargestString = 1024;

// The Info page: 0, 3 to 17, 19 and 20.
const QSet<quint16> &infoIds();
inline constexpr int InfoLargestString = 32768;

// The font file browser: copyright (0), family (1), full name (4), version (5).
const QSet<quint16> &browserIds();
inline constexpr int BrowserLargestString = 1024;

// The Info page's label of a name ID; empty for the IDs the page does not show.
QString infoLabel(quint16 nameId);
} // namespace NameTable
