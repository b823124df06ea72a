/*
 * Changes the values of one index item and announces each change through the collection that owns
 * it, so a listener connects once to the collection and not to every item.
 */
#include "tfontcorrespondence.h"
#include "tfontcorrespondencecol.h"

// Each setter stores only a differing value, and only then tells the collection.

void TFontCorrespondence::setFileName(const QString &value)
{
    if (m_fileName == value)
        return;
    m_fileName = value;
    changed();
}

void TFontCorrespondence::setFolder(const QString &value)
{
    if (m_folder == value)
        return;
    m_folder = value;
    changed();
}

// A null and an empty QString compare equal, so giving a new item an empty name emits nothing.
void TFontCorrespondence::setFontFamily(const QString &value)
{
    if (m_fontFamily == value)
        return;
    m_fontFamily = value;
    changed();
}

void TFontCorrespondence::setFontSubFamily(const QString &value)
{
    if (m_fontSubFamily == value)
        return;
    m_fontSubFamily = value;
    changed();
}

void TFontCorrespondence::setFullFontName(const QString &value)
{
    if (m_fullFontName == value)
        return;
    m_fullFontName = value;
    changed();
}

void TFontCorrespondence::setFileSize(qint32 value)
{
    if (m_fileSize == value)
        return;
    m_fileSize = value;
    changed();
}

// Called after the field is assigned, so a directly connected slot already reads the new value.
void TFontCorrespondence::changed()
{
    emit m_collection->itemChanged(this);
}

void TFontCorrespondence::setFaceIndex(int value)
{
    if (m_faceIndex == value)
        return;
    m_faceIndex = value;
    changed();
}
