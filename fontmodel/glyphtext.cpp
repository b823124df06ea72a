/*
 * Lays out one line of text as glyphs when constructed, so that each draw only paints the stored
 * run.
 */
#include "fontmodel/glyphtext.h"

#include <QPainter>

GlyphText::GlyphText(const QRawFont &font, const QString &text, bool underline, bool strikeOut)
    : m_text(text), m_ascent(font.ascent())
{
    const QList<quint32> glyphs = font.glyphIndexesForString(text);
    const QList<QPointF> advances = font.advancesForGlyphIndexes(glyphs, QRawFont::KernedAdvances);
    QList<QPointF> positions;
    positions.reserve(glyphs.size());
    qreal x = 0;
    // Each glyph sits where the advances before it end: advances 5 and 7 give positions 0 and 5,
    // and width 12.
    for (const QPointF &advance : advances) {
        positions.append(QPointF(x, 0));
        x += advance.x();
    }
    m_width = x;
    m_run.setRawFont(font);
    m_run.setGlyphIndexes(glyphs);
    m_run.setPositions(positions);
    m_run.setUnderline(underline);
    m_run.setStrikeOut(strikeOut);
}

void GlyphText::draw(QPainter &painter, QPointF topLeft) const
{
    // The run's positions lie on the baseline, hence the ascent added to the top.
    if (!m_run.isEmpty())
        painter.drawGlyphRun(QPointF(topLeft.x(), topLeft.y() + m_ascent), m_run);
}
