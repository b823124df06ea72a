/*
 * Paints one character large and centred in a framed box. The setters only store what they are
 * given and schedule a repaint; paintEvent makes the decisions, so they may be called in any
 * order. The box stays empty unless the presence flag, the face's glyph lookup and the guard, if
 * one is set, all agree.
 */
#include "characters/characterglyph.h"

#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>

CharacterGlyph::CharacterGlyph(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("CharacterGlyph"));
    setMinimumSize(120, 120);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void CharacterGlyph::setFace(const FamilyFace &face)
{
    m_face = face;
    update();
}

void CharacterGlyph::setGuard(GuardedText::TextGuard guard)
{
    m_guard = std::move(guard);
    update();
}

void CharacterGlyph::setCharacter(char32_t code, bool present)
{
    m_code = code;
    m_present = present;
    update();
}

void CharacterGlyph::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    if (!m_present)
        return;
    QFont sized = m_face.font;
    sized.setPixelSize(glyphPixels());
    const QRawFont face = QRawFont::fromFont(sized);
    const QString text = QString::fromUcs4(&m_code, 1);
    const QList<quint32> glyphs = face.glyphIndexesForString(text);
    // Glyph 0 is the font's missing-glyph shape, so it counts as no glyph.
    if (!face.isValid() || glyphs.size() != 1 || glyphs.first() == 0)
        return;
    // The guard is asked in device pixels: a box 160 high gives 100, or 200 at a ratio of 2.
    if (m_guard &&
        m_guard(m_face.file, m_face.index, glyphPixels() * devicePixelRatioF(), text).isEmpty())
        return;
    QGlyphRun run;
    run.setRawFont(face);
    run.setGlyphIndexes(glyphs);
    run.setPositions({QPointF(0, 0)});
    const qreal advance = face.advancesForGlyphIndexes(glyphs).value(0).x();
    painter.setPen(palette().color(QPalette::Text));
    painter.drawGlyphRun(QPointF((width() - advance) / 2,
                                 (height() - face.ascent() - face.descent()) / 2 + face.ascent()),
                         run);
}
