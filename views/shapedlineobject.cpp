#include "shapedlineobject.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace {
enum Property {
    Image = QTextFormat::UserProperty + 1,
    OriginX,
    OriginY,
    Advance,
    Ascent,
    Descent,
    UnderlinePosition,
    UnderlineThickness,
    StrikeOutPosition,
    StrikeOutThickness,
    IsStrut,
};
} // namespace

void ShapedLineObject::install(QTextDocument &document)
{
    QAbstractTextDocumentLayout *layout = document.documentLayout();
    if (layout->handlerForObject(Type))
        return;
    layout->registerHandler(Type, new ShapedLineObject(&document));
}

void ShapedLineObject::insert(QTextCursor &cursor, const ShapedLine &line,
                              const QTextCharFormat &format)
{
    QTextCharFormat object = format;
    object.setObjectType(Type);
    object.setProperty(Image, line.image);
    object.setProperty(OriginX, line.origin.x());
    object.setProperty(OriginY, line.origin.y());
    object.setProperty(Advance, line.advance);
    object.setProperty(Ascent, line.ascent);
    object.setProperty(Descent, line.descent);
    object.setProperty(UnderlinePosition, line.underlinePosition);
    object.setProperty(UnderlineThickness, line.underlineThickness);
    object.setProperty(StrikeOutPosition, line.strikeOutPosition);
    object.setProperty(StrikeOutThickness, line.strikeOutThickness);
    cursor.insertText(QString(QChar::ObjectReplacementCharacter), object);

    // The layout stands an object on the baseline with nothing below it, but centres one on the
    // middle of the format's x-height: an empty one, as high as makes its lower half the face's
    // descent, gives the line room for the descenders and the text's height.
    QTextCharFormat strut;
    strut.setObjectType(Type);
    strut.setFont(format.font());
    strut.setVerticalAlignment(QTextCharFormat::AlignMiddle);
    strut.setProperty(IsStrut, true);
    strut.setProperty(Descent, line.descent);
    cursor.insertText(QString(QChar::ObjectReplacementCharacter), strut);
}

ShapedLine ShapedLineObject::lineAt(const QTextDocument &document, int position)
{
    ShapedLine line;
    QTextCursor cursor(const_cast<QTextDocument *>(&document));
    cursor.setPosition(position + 1);
    const QTextCharFormat format = cursor.charFormat();
    if (format.objectType() != Type || format.boolProperty(IsStrut))
        return line;
    line.image = format.property(Image).value<QImage>();
    line.origin = QPointF(format.doubleProperty(OriginX), format.doubleProperty(OriginY));
    line.advance = format.doubleProperty(Advance);
    line.ascent = format.doubleProperty(Ascent);
    line.descent = format.doubleProperty(Descent);
    return line;
}

QSizeF ShapedLineObject::intrinsicSize(QTextDocument *document, int, const QTextFormat &format)
{
    if (format.boolProperty(IsStrut)) {
        // Laid out with an ascent of (height + x/2) / 2 and a descent of (height - x/2) / 2,
        // x being the x-height of the format's font.
        QFont font = format.toCharFormat().font();
        if (document)
            font = font.resolve(document->defaultFont());
        const double halfX = QFontMetrics(font).xHeight() / 2.0;
        return QSizeF(0, 2 * format.doubleProperty(Descent) + halfX);
    }
    // The face's ascent down to the baseline, so that the line is as high as Qt would make it;
    // ink beyond it, and the descenders in the room the strut makes, are drawn outside.
    return QSizeF(format.doubleProperty(Advance), format.doubleProperty(Ascent));
}

void ShapedLineObject::drawObject(QPainter *painter, const QRectF &rect, QTextDocument *, int,
                                  const QTextFormat &format)
{
    if (format.boolProperty(IsStrut))
        return;
    const QImage image = format.property(Image).value<QImage>();
    const double baseline = rect.top() + format.doubleProperty(Ascent);
    if (!image.isNull())
        painter->drawImage(QPointF(rect.left() - format.doubleProperty(OriginX),
                                   baseline - format.doubleProperty(OriginY)),
                           image);
    const QTextCharFormat character = format.toCharFormat();
    const auto rule = [&](double middle, double thickness) {
        painter->fillRect(
            QRectF(rect.left(), middle - thickness / 2, rect.width(), std::max(thickness, 1.0)),
            character.foreground().color());
    };
    if (character.fontUnderline())
        rule(baseline + format.doubleProperty(UnderlinePosition),
             format.doubleProperty(UnderlineThickness));
    if (character.fontStrikeOut())
        rule(baseline - format.doubleProperty(StrikeOutPosition),
             format.doubleProperty(StrikeOutThickness));
}
