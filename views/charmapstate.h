#pragma once

#include <QSize>
#include <QString>
#include <QtGlobal>

// What one paint of the character map reads: the size of the box, the current family and the
// settings fields of the map.
struct CharMapState
{
    QSize size;                     // client width W and height H of the box
    QString family;                 // CurrentFontName
    quint8 FontStyle = 0;           // style bits of the glyphs
    quint32 TextColor = 0x00950C00; // 0x00BBGGRR
    quint32 BackgroundColor = 0x00FFFFFF;
    quint8 CharNumbering = 0; // label mode
    qint16 SelectedChar = 0;  // chosen code, 0 for none hit, -1 for none
};
