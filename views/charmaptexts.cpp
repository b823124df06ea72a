/*
 * Turns a character code, numbering mode or family name into the strings shown with the character
 * map. The functions share no state, and codes are read as code page 1252 where the character
 * itself matters.
 */
#include "views/charmaptexts.h"

#include "platform/codepage1252.h"

#include <QCoreApplication>

QString charMapKeyText(int selectedChar)
{
    if (selectedChar == -1)
        return QStringLiteral(" ");
    // The code with its leading zero, as typed on the numeric keypad.
    const QString code = (selectedChar >= 100 ? QStringLiteral("0") : QStringLiteral("00")) +
                         QString::number(selectedChar);
    return QCoreApplication::translate("CharMap", " Key: Alt+%1").arg(code);
}

QString charMapUnicodeKeyText(int selectedChar)
{
    // Here 0 also counts as no choice, unlike in charMapKeyText(); the upper bound keeps the cast
    // to quint8 from wrapping.
    if (selectedChar <= 0 || selectedChar > 255)
        return QStringLiteral(" ");
    const char32_t unicode = charFromCodePage1252(quint8(selectedChar)).unicode();
    return QCoreApplication::translate("CharMap", " Ctrl+Shift+U %1").arg(uint(unicode), 0, 16);
}

QString charMapFamilyText(const QString &family)
{
    return QLatin1Char(' ') + family;
}

QString charMapLabelText(quint8 numbering, int code)
{
    switch (numbering) {
    case CharNumberingMode::Character:
        return stringFromCodePage1252(quint8(code));
    case CharNumberingMode::Decimal:
        return QString::number(code);
    case CharNumberingMode::Hexadecimal:
        // Padded to two digits, so 10 gives "0A".
        return QStringLiteral("%1").arg(code, 2, 16, QLatin1Char('0')).toUpper();
    default:
        return QString();
    }
}

quint8 nextCharNumbering(quint8 numbering)
{
    // The last mode wraps, (3 + 1) % 4 = 0, while a stored 7 is returned unchanged.
    return numbering > CharNumberingMode::Hexadecimal ? numbering : quint8((numbering + 1) % 4);
}
