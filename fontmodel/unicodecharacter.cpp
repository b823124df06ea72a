/*
 * Turns one code point into the strings and property values shown for it. Names, categories and
 * blocks are looked up in ICU, while the U+ notation and the UTF-8 bytes are computed here.
 * Nothing is kept between calls, so the functions may be called in any order.
 */
#include "fontmodel/unicodecharacter.h"

#include <QCoreApplication>

#include <unicode/uchar.h>

namespace {
// ICU's long property names join words with "_".
QString propertyText(UProperty property, int value)
{
    // ICU returns null for a value without such a name; the caller then gets an empty string.
    const char *name = u_getPropertyValueName(property, value, U_LONG_PROPERTY_NAME);
    return name ? QString::fromLatin1(name).replace(u'_', u' ') : QString();
}
} // namespace

namespace UnicodeCharacter {

bool isOffered(char32_t code)
{
    if (code > LastCodePoint || (code >= 0xD800 && code <= 0xDFFF))
        return false;
    // Clearing the lowest bit lets one comparison catch the last two code points of each plane:
    // 0x1FFFF & 0xFFFE is 0xFFFE. Over 17 planes that makes 34, and FDD0 to FDEF adds the other
    // 32.
    return (code & 0xFFFE) != 0xFFFE && !(code >= 0xFDD0 && code <= 0xFDEF);
}

bool isAssigned(char32_t code)
{
    return isOffered(code) && u_charType(UChar32(code)) != U_UNASSIGNED;
}

QString name(char32_t code)
{
    if (code > LastCodePoint)
        return {};
    char buffer[128];
    UErrorCode error = U_ZERO_ERROR;
    int32_t length = u_charName(UChar32(code), U_UNICODE_CHAR_NAME, buffer, sizeof buffer, &error);
    // A code point without a name is no error to ICU but gives length 0, so both are tested before
    // falling back to the label.
    if (U_SUCCESS(error) && length > 0)
        return QString::fromLatin1(buffer, length);
    error = U_ZERO_ERROR;
    length = u_charName(UChar32(code), U_EXTENDED_CHAR_NAME, buffer, sizeof buffer, &error);
    return U_SUCCESS(error) ? QString::fromLatin1(buffer, length) : QString();
}

QString codePointText(char32_t code)
{
    // The width of 4 only pads: 0x9 becomes U+0009, while 0x1F600 keeps its five digits.
    return QStringLiteral("U+%1").arg(uint(code), 4, 16, QLatin1Char('0')).toUpper();
}

QString utf8Text(char32_t code)
{
    if (code > LastCodePoint)
        return {};
    // Encoded by hand: QString would turn a lone surrogate into a replacement character.
    QByteArray bytes;
    if (code < 0x80) {
        bytes += char(code);
    } else if (code < 0x800) {
        bytes += char(0xC0 | (code >> 6));
        bytes += char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        // For 0x20AC: 0xE0 | 0x2 is E2, then 0x80 | 0x02 is 82, then 0x80 | 0x2C is AC.
        bytes += char(0xE0 | (code >> 12));
        bytes += char(0x80 | ((code >> 6) & 0x3F));
        bytes += char(0x80 | (code & 0x3F));
    } else {
        bytes += char(0xF0 | (code >> 18));
        bytes += char(0x80 | ((code >> 12) & 0x3F));
        bytes += char(0x80 | ((code >> 6) & 0x3F));
        bytes += char(0x80 | (code & 0x3F));
    }
    return QString::fromLatin1(bytes.toHex(' ').toUpper());
}

QString typingText(char32_t code)
{
    // The input methods take the hexadecimal digits in lower case, as the key caps show them.
    return QCoreApplication::translate("UnicodeCharacter", "Ctrl+Shift+U %1")
        .arg(QString::number(uint(code), 16));
}

QString categoryName(char32_t code)
{
    return propertyText(UCHAR_GENERAL_CATEGORY, u_charType(UChar32(code)));
}

int block(char32_t code)
{
    return u_getIntPropertyValue(UChar32(code), UCHAR_BLOCK);
}

QString blockName(int block)
{
    return propertyText(UCHAR_BLOCK, block);
}

QString text(char32_t code)
{
    return QString::fromUcs4(&code, 1);
}

} // namespace UnicodeCharacter
