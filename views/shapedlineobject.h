#pragma once

#include "fontmodel/lineshaper.h"

#include <QObject>
#include <QTextObjectInterface>

class QTextCharFormat;
class QTextCursor;
class QTextDocument;

// A line drawn by the line shaper, standing in a document where the text would: its width is
// the pen's way along the line, its baseline sits on the text's and the line gets the face's
// descent below it. Qt never lays out the face itself for it, so the drawing depends on nothing
// but the shaper's copy of the font.
class ShapedLineObject : public QObject, public QTextObjectInterface
{
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    // Another number than the Browser preview's objects, so neither is taken for the other.
    static constexpr int Type = QTextFormat::UserObject + 2;

    // Lets `document` lay out and draw such lines (once per document; the handler is its child).
    static void install(QTextDocument &document);
    // Inserts `line` at the cursor with `format`'s colour, underline and strike-out. Its font
    // should be one the document draws anyway: the layout measures it.
    static void insert(QTextCursor &cursor, const ShapedLine &line, const QTextCharFormat &format);
    // The line inserted at `position` of `document`; a null image where there is none.
    static ShapedLine lineAt(const QTextDocument &document, int position);

    QSizeF intrinsicSize(QTextDocument *document, int position, const QTextFormat &format) override;
    void drawObject(QPainter *painter, const QRectF &rect, QTextDocument *document, int position,
                    const QTextFormat &format) override;

private:
    using QObject::QObject;
};
