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

void CharacterGlyph::setFace(const QFont &face)
{
    m_face = face;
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
    QFont sized = m_face;
    sized.setPixelSize(qMax(8, height() * 5 / 8));
    const QRawFont face = QRawFont::fromFont(sized);
    const QList<quint32> glyphs = face.glyphIndexesForString(QString::fromUcs4(&m_code, 1));
    if (!face.isValid() || glyphs.size() != 1 || glyphs.first() == 0)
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
