#pragma once

#include <QFont>
#include <QRawFont>
#include <QSize>
#include <QString>

class QPaintDevice;

// The character map sizes its fonts to its box by growing a point size until the measured text
// overflows a bound; the size returned is the first one that overflows. Text is measured as the
// map draws it (see GlyphText), on the device the map paints on, since point sizes become
// pixels at the device's resolution.
class CharMapFontSizes
{
public:
    // The face of the cell labels.
    static QFont labelFont(int pointSize);
    // The glyphs of a font at a point size on a device.
    static QRawFont rawFont(QFont font, int pointSize, const QPaintDevice &device);

    // Labels: "Times New Roman" from 4 points up, until "0" is taller or wider than a 65th of
    // the box's height. The width is compared with the height too, so a wider box alone leaves
    // the labels as they are.
    static int labelSize(QSize box, const QPaintDevice &device);

    // Glyphs: the family's regular face, from 7 points up, until the character of one of the
    // codes 0 to 255 is taller than a 24th of the box's height or wider than a 22nd of its width.
    static int glyphSize(const QFont &regularFace, QSize box, const QPaintDevice &device);

    // The large preview: the font at sizes 32, 34, 36 and so on, until the text is taller or
    // wider than the box's height.
    static int previewSize(const QFont &font, const QString &text, int boxHeight,
                           const QPaintDevice &device);
};
