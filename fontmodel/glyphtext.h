#pragma once

#include <QGlyphRun>
#include <QPointF>
#include <QRawFont>
#include <QString>

class QPainter;

// Text set in one font's own glyphs, one glyph per character, measured and drawn as the font
// maps each code: no text layout, so a tab is not expanded to a tab stop, a control character
// shows the font's missing-glyph box and a soft hyphen its hyphen. Positioned, as all text of
// the character map, by the top-left corner of its line.
class GlyphText
{
public:
    GlyphText() = default;
    GlyphText(const QRawFont &font, const QString &text, bool underline = false,
              bool strikeOut = false);

    QString text() const { return m_text; }
    qreal width() const { return m_width; }
    // The glyphs and their positions, the first on the baseline at x = 0.
    const QGlyphRun &run() const { return m_run; }

    void draw(QPainter &painter, QPointF topLeft) const;

    // Line height and ascent of a font: the height every one-line text in it measures.
    static qreal lineHeight(const QRawFont &font) { return font.ascent() + font.descent(); }

private:
    QString m_text;
    QGlyphRun m_run;
    qreal m_width = 0;
    qreal m_ascent = 0;
};
