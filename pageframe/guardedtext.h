#pragma once

#include "fontmodel/lineshaper.h"
#include "platform/familyface.h"

#include <QRectF>
#include <QString>

#include <functional>

class FontHealthService;
class QPaintDevice;
class QPainter;

// Drawing a family's text without handing Qt a face it cannot draw: Qt 6.4's glyph cache stops
// the program on a glyph FreeType cannot render at the size (a damaged outline), so such a face
// is drawn by the line shaper, which leaves those glyphs out. A sound face is Qt's as before.
namespace GuardedText {

// The face's font size on the device, in device-independent pixels.
double pixelSize(const QFont &font, const QPaintDevice &device);

// Whether Qt may draw `text` in the face on the device (see FontHealthService::qtMayDraw()).
bool qtMayDraw(FontHealthService &health, const FamilyFace &face, const QPaintDevice &device,
               const QString &text);

// The text without the characters Qt may not draw in the face on the device: what a view that
// leaves drawing to Qt (a text document) can show of a damaged face. The whole text for a sound
// face.
QString drawableText(FontHealthService &health, const FamilyFace &face, const QPaintDevice &device,
                     const QString &text);

// What a view that hands a face's glyphs to Qt keeps of a text at a size in device pixels: the
// text without the characters Qt may not draw in the face (FontHealthService::drawableText()).
// Without a guard (null), the whole text.
using TextGuard = std::function<QString(const QString &file, int index, double devicePixels,
                                        const QString &text)>;
TextGuard textGuard(FontHealthService &health);

// The text in the face drawn by the shaper for the device, in `color`.
ShapedLine shapedLine(FontHealthService &health, const FamilyFace &face, const QPaintDevice &device,
                      const QString &text, const QColor &color);

// Draws a shaped line into `rect` with the alignment of `flags` (horizontal and vertical), as
// QPainter::drawText() would place the text, with the font's underline and strike-out.
void drawLine(QPainter &painter, const ShapedLine &line, const QFont &font, const QRectF &rect,
              int flags);

// QPainter::drawText(rect, flags, text) in the face's font, or the shaper's line where Qt may
// not draw the face; the painter's pen gives the colour.
void draw(QPainter &painter, FontHealthService &health, const FamilyFace &face, const QRectF &rect,
          int flags, const QString &text);

} // namespace GuardedText
