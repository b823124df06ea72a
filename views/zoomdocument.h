#pragma once

#include "fontmodel/lineshaper.h"

#include <QList>
#include <QString>
#include <QtGlobal>

class QFont;
class QTextDocument;

// The sizes of the Zoom page's lines, in points.
QList<int> zoomLadder();

// Rebuilds the Zoom page from scratch: for each size of the ladder 8, 12, 18, 24, 36, 48, 60, 72
// and 84 points, one line of a four-character size label ("8   ", "12  ", ...) followed by the
// sample, then an empty line. The first three characters of a line are the size in small regular
// "Arial"; the sample, from the fifth character on, is in `face` (the family's face with the
// style, see FontTable::face()) at the ladder size; both in the text colour. The fourth character
// keeps the document's default format. The document's default font becomes the face at its own
// size; its background becomes the background colour. Colours are 0x00BBGGRR values.
// With `shapedLines` (one per size, drawn by the line shaper), each sample is that drawing in
// place of Qt's, as objects standing where the text would (see ShapedLineObject).
void rebuildZoomDocument(QTextDocument &document, const QFont &face, quint32 textColor,
                         quint32 backgroundColor, const QString &sample,
                         const QList<ShapedLine> &shapedLines = {});

// The sample drawn by `shaper` at each size of the ladder, with `request`'s face, axis values,
// features, colour and device pixel ratio; `pixelsPerPoint` turns the ladder into pixels.
QList<ShapedLine> drawZoomLines(LineShaper &shaper, LineRequest request, double pixelsPerPoint);
