#pragma once

#include <QByteArray>
#include <QString>

// One face of a TrueType/OpenType file or collection (.ttc, .otc), to read its tables as stored.
// The face is `faceIndex` of a collection; its high 16 bits, which name an instance of a
// variable font, are ignored, since an instance has its file's tables. Reads the headers when
// made and a table when asked, never the rest of the file; the file stays open while the object
// lives.
class SfntFace
{
public:
    SfntFace(const QString &file, int faceIndex);
    ~SfntFace();
    SfntFace(const SfntFace &) = delete;
    SfntFace &operator=(const SfntFace &) = delete;

    // False when the file is not a regular file, is no such font, or lacks the face.
    bool isValid() const { return !m_directory.isEmpty(); }

    // The table with this four-letter tag; empty when the face lacks it, the file is cut short,
    // or the table is longer than `largestSize` bytes.
    QByteArray table(const char *tag, qint64 largestSize) const;

private:
    QByteArray read(quint64 offset, quint64 length) const;

    int m_fd = -1;
    quint64 m_size = 0;
    QByteArray m_directory; // 16 bytes for each table
};
