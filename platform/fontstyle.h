#pragma once

#include <QFont>
#include <QtGlobal>

// The sample style of every view: a byte of bits, as kept in the settings record.
namespace FontStyleBits {
constexpr quint8 Bold = 1;
constexpr quint8 Italic = 2;
constexpr quint8 Underline = 4;
constexpr quint8 StrikeOut = 8;
} // namespace FontStyleBits

// Sets bold, italic, underline and strike-out of the font from the style bits; bits 4 to 7 are
// ignored.
void applyFontStyle(QFont &font, quint8 style);
