#pragma once

#include "views/lineshaper.h"

#include <QObject>
#include <QTextObjectInterface>

class QTextCharFormat;
class QTextCursor;
class QTextDocument;

// A line drawn by the line shaper, standing in a document where the text would: its width is
// the pen's way along the line and its baseline sits on the text's, so that what surrounds it
// lines up as with text in the same face. The format's underline and strike-out are drawn too.
class ShapedLineObject : public QObject, public QTextObjectInterface
{
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    static constexpr int Type = QTextFormat::UserObject + 1;

    // Lets `document` lay out and draw such lines (once per document; the handler is its child).
    static void install(QTextDocument &document);
    // Inserts `line` at the cursor, with `format` (the face at the line's size: its descent
    // places the baseline, its colour and decorations are drawn).
    static void insert(QTextCursor &cursor, const ShapedLine &line, const QTextCharFormat &format);
    // The line inserted at `position` of `document`; a null image where there is none.
    static ShapedLine lineAt(const QTextDocument &document, int position);

    QSizeF intrinsicSize(QTextDocument *document, int position, const QTextFormat &format) override;
    void drawObject(QPainter *painter, const QRectF &rect, QTextDocument *document, int position,
                    const QTextFormat &format) override;

private:
    using QObject::QObject;
};
