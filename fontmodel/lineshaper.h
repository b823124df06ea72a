#pragma once

#include "fontmodel/facedesign.h"
#include "fontmodel/shapingfacecache.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QString>

// One line of text to draw in a face at given axis values and features.
struct LineRequest
{
    QString file; // the face: its file and index there (see FamilyFace)
    int index = 0;
    double pixelSize = 12; // in device-independent pixels
    QList<AxisValue> axes; // axes not listed keep the face's own values; values are clamped
    QList<FeatureSetting> features; // on top of those HarfBuzz applies of its own accord
    QString text;
    QColor color = Qt::black;
    double devicePixelRatio = 1;
};

// One glyph of a shaped line, positions in device-independent pixels from the line's start on
// the baseline (y grows downwards).
struct ShapedGlyph
{
    quint32 glyph = 0;
    quint32 cluster = 0; // the index in the text (UTF-16) of the first character it draws
    double x = 0;
    double y = 0;
    double advance = 0;
};

// A drawn line: the image, with its device pixel ratio set, and where in it the line starts on
// its baseline, to place it; sizes in device-independent pixels.
struct ShapedLine
{
    QImage image;
    QPointF origin;
    double advance = 0; // the pen's way along the line
    double ascent = 0;  // the face's, at these axis values
    double descent = 0;
    // Where the face puts its underline and strike-out, at these axis values: the line's middle
    // below (underline) and above (strike-out) the baseline, and its thickness.
    double underlinePosition = 0;
    double underlineThickness = 0;
    double strikeOutPosition = 0;
    double strikeOutThickness = 0;
    QList<ShapedGlyph> glyphs;
    // Outlines FreeType could not render at this size (a damaged glyph): left out.
    int undrawnGlyphs = 0;
};

// Shapes a line with HarfBuzz (script and direction guessed from the text, so right-to-left and
// complex scripts shape correctly) and draws it with FreeType, both at the request's axis
// values and features, with the rendering settings fontconfig gives the face. Faces stay open
// between calls, so a new axis value or feature reads nothing from disk.
class LineShaper
{
public:
    explicit LineShaper(int cachedFaces = 8) : m_cache(cachedFaces) {}

    // The glyphs alone, for a request; empty when the face cannot be opened.
    QList<ShapedGlyph> shape(const LineRequest &request);
    // The line drawn; a null image when the face cannot be opened or the text draws nothing.
    ShapedLine draw(const LineRequest &request);

    // How many of the glyphs the request's text shapes to FreeType cannot render at its size
    // (each glyph tried once, nothing drawn); -1 when the face cannot be opened. The quick check
    // of whether Qt may draw a line in a face.
    int undrawableGlyphs(const LineRequest &request);

    ShapingFaceCache &cache() { return m_cache; }

private:
    struct Shaped;
    [[nodiscard]] bool shape(const LineRequest &request, Shaped &shaped);
    static QList<ShapedGlyph> glyphsOf(const Shaped &shaped);

    ShapingFaceCache m_cache;
};
