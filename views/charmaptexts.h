#pragma once

#include <QString>
#include <QtGlobal>

// The label modes of the character map, as kept in Settings.CharNumbering.
namespace CharNumberingMode {
constexpr quint8 Off = 0;
constexpr quint8 Character = 1;
constexpr quint8 Decimal = 2;
constexpr quint8 Hexadecimal = 3;
} // namespace CharNumberingMode

// The status text of the chosen code: the keys that type it (Alt and the code on the numeric
// keypad, with a leading zero), or a single space for -1, no choice.
QString charMapKeyText(int selectedChar);

// How the chosen code's character is typed on this desktop: Ctrl+Shift+U and its Unicode value in
// hexadecimal ("Ctrl+Shift+U 20ac" for code 128); a single space for no choice (-1 or 0).
QString charMapUnicodeKeyText(int selectedChar);

// The status text naming the family the map shows.
QString charMapFamilyText(const QString &family);

// The small label of a cell in a numbering mode; empty for Off and for unknown modes.
QString charMapLabelText(quint8 numbering, int code);

// The mode after the numbering button: Off, Character, Decimal, Hexadecimal, Off again. A stored
// value outside that cycle stays as it is.
quint8 nextCharNumbering(quint8 numbering);
