/*
 * Sets each attribute both ways: 5 turns bold and underline on, italic and strike-out off.
 */
#include "platform/fontstyle.h"

void applyFontStyle(QFont &font, quint8 style)
{
    font.setBold(style & FontStyleBits::Bold);
    font.setItalic(style & FontStyleBits::Italic);
    font.setUnderline(style & FontStyleBits::Underline);
    font.setStrikeOut(style & FontStyleBits::StrikeOut);
}
