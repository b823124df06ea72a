#include "fontfiles/filefacetextobject.h"

#include "fontmodel/glyphtext.h"
#include "platform/fontstyle.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace {

// FreeType's synthetic styles, which Qt uses for a face it draws through a QFont: the slant of
// its oblique transform, and an outline widened by a 24th of the pixel size.
constexpr qreal Slant = 0x0366A / 65536.0;
constexpr qreal EmboldenDivisor = 24;

quint8 styleOf(const QTextFormat &format)
{
    return quint8(format.intProperty(FileFaceTextObject::StyleProperty));
}

// Qt gives an object of a line its height above the baseline and none below, except for an
// object aligned to the middle: that one reaches half the x-height of its format's font
// (QFontMetrics, whole pixels) plus half its height above the baseline, the rest below. So the
// object is aligned to the middle, and its height is chosen to give the face's ascent above the
// baseline and its descent below; the format's font is sized to make that height the line
// height of the face (give or take a pixel).
qreal halfXHeight(const QTextFormat &format)
{
    return QFontMetrics(format.toCharFormat().font()).xHeight() / 2.0;
}

qreal objectHeight(const QRawFont &font, qreal halfX)
{
    return std::max(2 * font.ascent() - halfX, 2 * font.descent() + halfX);
}

bool emboldened(const QRawFont &font, quint8 style)
{
    return (style & FontStyleBits::Bold) && font.weight() < QFont::DemiBold;
}

bool slanted(const QRawFont &font, quint8 style)
{
    return (style & FontStyleBits::Italic) && font.style() == QFont::StyleNormal;
}

} // namespace

FileFaceTextObject::FileFaceTextObject(QObject *parent) : QObject(parent) {}

void FileFaceTextObject::install(QTextDocument *document)
{
    QAbstractTextDocumentLayout *layout = document->documentLayout();
    if (!layout->handlerForObject(Type))
        layout->registerHandler(Type, new FileFaceTextObject(document));
}

QTextCharFormat FileFaceTextObject::format(const QRawFont &font, const QString &text, quint8 style,
                                           const QColor &color)
{
    QTextCharFormat format;
    format.setObjectType(Type);
    format.setProperty(FontProperty, QVariant::fromValue(font));
    format.setProperty(TextProperty, text);
    format.setProperty(StyleProperty, int(style));
    format.setForeground(color);
    format.setVerticalAlignment(QTextCharFormat::AlignMiddle);
    // A font whose half x-height is the face's ascent less its descent (see halfXHeight()).
    QFont sizer;
    sizer.setPixelSize(100);
    const qreal xHeightPerPixel = QFontMetricsF(sizer).xHeight() / 100;
    if (xHeightPerPixel > 0)
        sizer.setPixelSize(
            std::max(1, qRound(2 * (font.ascent() - font.descent()) / xHeightPerPixel)));
    format.setFont(sizer, QTextCharFormat::FontPropertiesSpecifiedOnly);
    return format;
}

QRawFont FileFaceTextObject::font(const QTextFormat &format)
{
    return format.property(FontProperty).value<QRawFont>();
}

QString FileFaceTextObject::text(const QTextFormat &format)
{
    return format.stringProperty(TextProperty);
}

QSizeF FileFaceTextObject::intrinsicSize(QTextDocument *, int, const QTextFormat &format)
{
    const QRawFont face = font(format);
    if (!face.isValid())
        return {};
    const quint8 style = styleOf(format);
    qreal width = GlyphText(face, text(format)).width();
    if (emboldened(face, style))
        width += face.pixelSize() / EmboldenDivisor;
    return QSizeF(width, objectHeight(face, halfXHeight(format)));
}

void FileFaceTextObject::drawObject(QPainter *painter, const QRectF &rect, QTextDocument *, int,
                                    const QTextFormat &format)
{
    const QRawFont face = font(format);
    if (!face.isValid())
        return;
    const quint8 style = styleOf(format);
    const GlyphText glyphs(face, text(format));
    const qreal baseline = rect.top() + (rect.height() + halfXHeight(format)) / 2;
    const QColor color = format.foreground().color();

    painter->save();
    painter->setPen(color);
    painter->translate(rect.left(), baseline);
    if (slanted(face, style))
        painter->setTransform(QTransform(1, 0, -Slant, 1, 0, 0), true);
    glyphs.draw(*painter, QPointF(0, -face.ascent()));
    if (emboldened(face, style)) {
        // The outlines widened by a stroke around them, as FreeType widens them.
        QPainterPath outline;
        const QGlyphRun &run = glyphs.run();
        const QList<quint32> indexes = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < indexes.size(); ++i)
            outline.addPath(face.pathForGlyph(indexes.at(i)).translated(positions.at(i)));
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(color, face.pixelSize() / EmboldenDivisor, Qt::SolidLine, Qt::RoundCap,
                             Qt::RoundJoin));
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(outline);
    }
    // Underline and strike-out are drawn here, where Qt would draw them (at the face's underline
    // position, and a third of its ascent up): Qt 6.4 draws a glyph run's own with the painter's
    // translation applied twice, and the preview's painter is translated once it scrolls.
    const qreal thickness = std::max<qreal>(1, face.lineThickness());
    painter->setPen(QPen(color, thickness, Qt::SolidLine, Qt::FlatCap));
    if (style & FontStyleBits::Underline) {
        const qreal y = std::ceil(face.underlinePosition()) + 0.5;
        painter->drawLine(QLineF(0, y, glyphs.width(), y));
    }
    if (style & FontStyleBits::StrikeOut) {
        const qreal y = -face.ascent() / 3;
        painter->drawLine(QLineF(0, y, glyphs.width(), y));
    }
    painter->restore();
}
