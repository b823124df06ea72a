/*
 * Fills a text document with one sample line for each size of a fixed ladder. All three public
 * functions walk the same Ladder array, so drawing i belongs to size i. For shaped lines, the
 * result of drawZoomLines() is passed to rebuildZoomDocument(); without it the sample goes in as
 * ordinary text.
 */
#include "views/zoomdocument.h"

#include "platform/colorvalue.h"
#include "views/shapedlineobject.h"

#include <QStringList>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>

namespace {
constexpr int Ladder[] = {8, 12, 18, 24, 36, 48, 60, 72, 84};
constexpr int LabelWidth = 4;
constexpr int NumberWidth = 3;
constexpr qreal NumberPointSize = 8;

QTextCharFormat numberFormat(const QColor &color)
{
    // Every style property is set, so none is inherited from the document's default font.
    QTextCharFormat format;
    format.setFontFamilies(QStringList{QStringLiteral("Arial")});
    format.setFontStyleName(QString()); // not the face's: "Bold" would find Arial's bold
    format.setFontPointSize(NumberPointSize);
    format.setFontWeight(QFont::Normal);
    format.setFontItalic(false);
    format.setFontUnderline(false);
    format.setFontStrikeOut(false);
    format.setForeground(color);
    return format;
}

QTextCharFormat sampleFormat(const QFont &face, const QColor &color, qreal pointSize)
{
    // All of the face's properties, its style name and its refusal of other fonts' glyphs
    // included.
    QTextCharFormat format;
    format.setFont(face, QTextCharFormat::FontPropertiesAll);
    // Set after setFont(), which also copies the face's own size and would overwrite this one.
    format.setFontPointSize(pointSize);
    format.setForeground(color);
    return format;
}
} // namespace

QList<int> zoomLadder()
{
    return QList<int>(std::begin(Ladder), std::end(Ladder));
}

QList<ShapedLine> drawZoomLines(LineShaper &shaper, LineRequest request, double pixelsPerPoint)
{
    QList<ShapedLine> lines;
    for (int size : Ladder) {
        // At 96 dots per inch pixelsPerPoint is 96 / 72, so the 12-point line is drawn at 16
        // pixels.
        request.pixelSize = size * pixelsPerPoint;
        lines.append(shaper.draw(request));
    }
    return lines;
}

void rebuildZoomDocument(QTextDocument &document, const QFont &face, quint32 textColor,
                         quint32 backgroundColor, const QString &sample,
                         const QList<ShapedLine> &shapedLines)
{
    document.clear();
    if (!shapedLines.isEmpty())
        ShapedLineObject::install(document);

    QTextFrameFormat frame = document.rootFrame()->frameFormat();
    frame.setBackground(colorFromValue(backgroundColor));
    document.rootFrame()->setFrameFormat(frame);

    const QFont current = document.defaultFont();
    QFont font = face;
    // pointSizeF() is -1 for a font sized in pixels, so the size is carried over in the unit it
    // was set in.
    if (current.pointSizeF() > 0)
        font.setPointSizeF(current.pointSizeF());
    else
        font.setPixelSize(current.pixelSize());
    document.setDefaultFont(font);

    const QColor color = colorFromValue(textColor);
    const QTextCharFormat number = numberFormat(color);

    // The size labels stay on the left; a right-to-left sample runs leftwards after its label.
    QTextBlockFormat line;
    line.setLayoutDirection(Qt::LeftToRight);
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    cursor.setBlockFormat(line);
    bool first = true;
    qsizetype shapedLine = 0;
    for (int size : Ladder) {
        // A cleared document already holds one block, which takes the first line; inserting here
        // too would leave an empty line on top. Size i thus stands in block 2 * i.
        if (!first)
            cursor.insertBlock(line, QTextCharFormat());
        first = false;
        // 8 becomes "8" and three spaces, cut after the third character, so the sample starts at
        // position 4 of its block.
        const QString label = QString::number(size).leftJustified(LabelWidth);
        cursor.insertText(label.left(NumberWidth), number);
        cursor.insertText(label.mid(NumberWidth), QTextCharFormat());
        if (!sample.isEmpty()) {
            // Sizes past the end of shapedLines fall back to text.
            if (shapedLine < shapedLines.size()) {
                // In the number's font, which the page draws anyway, with the face's decorations.
                QTextCharFormat format = number;
                format.setFontUnderline(face.underline());
                format.setFontStrikeOut(face.strikeOut());
                ShapedLineObject::insert(cursor, shapedLines[shapedLine], format);
            } else {
                cursor.insertText(sample, sampleFormat(face, color, size));
            }
        }
        ++shapedLine;
        cursor.insertBlock(line, QTextCharFormat());
    }
    cursor.endEditBlock();
}
