#pragma once

#include <QFont>
#include <QSize>
#include <QString>
#include <QtGlobal>

// What one paint of the character map reads: the client size of the box (width W, height H),
// the faces of the current family (CurrentFontName) and the map's fields of the settings record,
// under their names there. Colours are 0x00BBGGRR values; SelectedChar is -1 when no character
// is chosen.
struct CharMapState
{
    QSize size;
    // The family's face with FontStyle, and with no style at all, as FontTable::face() gives
    // them; their point sizes do not matter.
    QFont face;
    QFont regularFace;
    // Their files and indexes there (empty for a family without a face of its own), for the
    // guard against glyphs that cannot be drawn.
    QString faceFile;
    int faceIndex = 0;
    QString regularFile;
    int regularIndex = 0;
    quint8 FontStyle = 0;
    quint32 TextColor = 0x00950C00;
    quint32 BackgroundColor = 0x00FFFFFF;
    quint8 CharNumbering = 0;
    qint16 SelectedChar = 0;
};
