#include "shapedlineobject.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>

namespace {
enum Property {
    Image = QTextFormat::UserProperty + 1,
    OriginX,
    OriginY,
    Advance,
};

// How far below the baseline the layout puts the bottom of a baseline-aligned object: the
// descent of the object's font, as for the text around it.
double descentOf(const QTextFormat &format, const QTextDocument *document)
{
    QFont font = format.toCharFormat().font();
    if (document)
        font = font.resolve(document->defaultFont());
    return QFontMetricsF(font).descent();
}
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
    object.setVerticalAlignment(QTextCharFormat::AlignBaseline);
    object.setProperty(Image, line.image);
    object.setProperty(OriginX, line.origin.x());
    object.setProperty(OriginY, line.origin.y());
    object.setProperty(Advance, line.advance);
    cursor.insertText(QString(QChar::ObjectReplacementCharacter), object);
}

ShapedLine ShapedLineObject::lineAt(const QTextDocument &document, int position)
{
    ShapedLine line;
    QTextCursor cursor(const_cast<QTextDocument *>(&document));
    cursor.setPosition(position + 1);
    const QTextCharFormat format = cursor.charFormat();
    if (format.objectType() != Type)
        return line;
    line.image = format.property(Image).value<QImage>();
    line.origin = QPointF(format.doubleProperty(OriginX), format.doubleProperty(OriginY));
    line.advance = format.doubleProperty(Advance);
    return line;
}

QSizeF ShapedLineObject::intrinsicSize(QTextDocument *document, int, const QTextFormat &format)
{
    // Above the baseline the line's own height, below it the font's descent: the layout takes
    // the font's descent for a baseline-aligned object, whatever its image holds.
    return QSizeF(format.doubleProperty(Advance),
                  format.doubleProperty(OriginY) + descentOf(format, document));
}

void ShapedLineObject::drawObject(QPainter *painter, const QRectF &rect, QTextDocument *document,
                                  int, const QTextFormat &format)
{
    const QImage image = format.property(Image).value<QImage>();
    const QPointF baseline(rect.left(), rect.top() + format.doubleProperty(OriginY));
    if (!image.isNull())
        painter->drawImage(QPointF(rect.left() - format.doubleProperty(OriginX), rect.top()),
                           image);
    const QTextCharFormat character = format.toCharFormat();
    if (!character.fontUnderline() && !character.fontStrikeOut())
        return;
    QFont font = character.font();
    if (document)
        font = font.resolve(document->defaultFont());
    const QFontMetricsF metrics(font);
    painter->save();
    painter->setPen(QPen(character.foreground().color(), metrics.lineWidth()));
    if (character.fontUnderline())
        painter->drawLine(baseline + QPointF(0, metrics.underlinePos()),
                          baseline + QPointF(rect.width(), metrics.underlinePos()));
    if (character.fontStrikeOut())
        painter->drawLine(baseline - QPointF(0, metrics.strikeOutPos()),
                          baseline + QPointF(rect.width(), -metrics.strikeOutPos()));
    painter->restore();
}
