#pragma once

#include <QString>

// What the Unicode data of ICU tells of one code point, in the words the Characters page shows.
namespace UnicodeCharacter {

constexpr char32_t LastCodePoint = 0x10FFFF;

// A code point the page may offer: within Unicode's range, neither a surrogate nor one of the
// 66 non-characters.
bool isOffered(char32_t code);
// Assigned, and offered.
bool isAssigned(char32_t code);

// "EURO SIGN"; a code point without a name gets ICU's label ("<control-0009>").
QString name(char32_t code);
// "U+20AC": at least four hexadecimal digits.
QString codePointText(char32_t code);
// The UTF-8 bytes in hexadecimal: "E2 82 AC".
QString utf8Text(char32_t code);
// How the character is typed on a Linux desktop: "Ctrl+Shift+U 20ac".
QString typingText(char32_t code);
// The general category ("Currency Symbol") and the block ("Currency Symbols").
QString categoryName(char32_t code);
int block(char32_t code);
QString blockName(int block);
// The character as text.
QString text(char32_t code);

} // namespace UnicodeCharacter
