#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// Writes small sfnt font files with exactly the tables and name records a test needs, including
// ones a font tool would refuse: counts, lengths and offsets can be set to lie.
class SfntBuilder
{
public:
    struct NameRecord
    {
        quint16 platformId = 3;
        quint16 encodingId = 1;
        quint16 languageId = 0x0409;
        quint16 nameId = 0;
        QByteArray bytes;              // the string as stored
        std::optional<quint16> length; // written in place of bytes.size()
        std::optional<quint16> offset; // written in place of the string's real offset
    };

    // A Microsoft, English (United States) record holding text in UTF-16BE.
    static NameRecord english(quint16 nameId, const QString &text, quint16 encodingId = 1);
    static QByteArray utf16Be(const QString &text);

    // A naming table of format 0 with these records in this order; the strings follow the
    // records in the same order. `count` is written in place of the number of records.
    static QByteArray nameTable(const QList<NameRecord> &records,
                                std::optional<quint16> count = std::nullopt);

    // Adds a table; the directory lists the tables in the order they are added. `lengthField` is
    // written into the directory in place of the table's real length.
    SfntBuilder &addTable(const QByteArray &tag, const QByteArray &data,
                          std::optional<quint32> lengthField = std::nullopt);
    // Adds a few tables of a plain TrueType font, none of them "name".
    SfntBuilder &addOrdinaryTables();
    // Written in the header in place of the real number of tables.
    SfntBuilder &setNumTables(quint16 numTables);

    QByteArray build() const;

    // The tables of an existing font, in the order of its directory, to change and build again.
    static SfntBuilder fromFont(const QByteArray &font);
    // The data of a table; empty when there is none.
    QByteArray table(const QByteArray &tag) const;
    // Puts data in place of a table's, or adds the table when there is none.
    SfntBuilder &replaceTable(const QByteArray &tag, const QByteArray &data);
    // A collection (.ttc) of these fonts in this order, each face with tables of its own.
    static QByteArray collection(const QList<SfntBuilder> &fonts);

    // An ordinary font whose naming table, the last entry of its directory, holds these records.
    static QByteArray font(const QList<NameRecord> &records);

    // A font collection (.ttc) holding these sfnt fonts, each whole, in this order: the table
    // offsets of each are moved to where it lands in the collection.
    static QByteArray collection(const QList<QByteArray> &fonts);

    // The font as a web font of the first format (.woff), its tables stored uncompressed, which
    // the format allows, so no compressor is needed.
    QByteArray woff() const;

    // Writes bytes to a file; false when that fails.
    static bool write(const QString &path, const QByteArray &bytes);

private:
    struct Table
    {
        QByteArray tag;
        QByteArray data;
        std::optional<quint32> lengthField;
    };
    // The header and directory of the font, its tables appended to `body`, which starts at
    // `bodyOffset` in the file.
    QByteArray directory(quint32 bodyOffset, QByteArray &body) const;
    quint32 directorySize() const { return 12 + 16 * quint32(m_tables.size()); }

    QList<Table> m_tables;
    std::optional<quint16> m_numTables;
    quint32 m_sfntVersion = 0x00010000;
};
