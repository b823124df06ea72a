#pragma once

#include <QString>

class TFontCorrespondenceCol;

// One face of a font file of the font folder index: its folder, its name, its size, the face's
// index and three strings of its naming table. Items belong to a TFontCorrespondenceCol, which
// creates them with Add().
class TFontCorrespondence
{
public:
    TFontCorrespondence(const TFontCorrespondence &) = delete;
    TFontCorrespondence &operator=(const TFontCorrespondence &) = delete;

    // The file's name inside the folder, without a path.
    QString FileName() const { return m_fileName; }
    void setFileName(const QString &value);

    // The folder the file was found in, with a trailing slash: Folder() + FileName() is the file.
    QString Folder() const { return m_folder; }
    void setFolder(const QString &value);

    // Name IDs 1, 2 and 4 (Microsoft platform, English (United States)); empty when missing.
    QString FontFamily() const { return m_fontFamily; }
    void setFontFamily(const QString &value);
    QString FontSubFamily() const { return m_fontSubFamily; }
    void setFontSubFamily(const QString &value);
    QString FullFontName() const { return m_fullFontName; }
    void setFullFontName(const QString &value);

    // The face of a collection (.ttc, .otc) the names are read from; 0 for any other file.
    int FaceIndex() const { return m_faceIndex; }
    void setFaceIndex(int value);

    // The low 32 bits of the file's size in bytes.
    qint32 FileSize() const { return m_fileSize; }
    void setFileSize(qint32 value);

private:
    friend class TFontCorrespondenceCol;
    explicit TFontCorrespondence(TFontCorrespondenceCol *collection) : m_collection(collection) {}

    void changed();

    TFontCorrespondenceCol *m_collection;
    QString m_fileName;
    QString m_folder;
    QString m_fontFamily;
    QString m_fontSubFamily;
    QString m_fullFontName;
    qint32 m_fileSize = 0;
    int m_faceIndex = 0;
};
