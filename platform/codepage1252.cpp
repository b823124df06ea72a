/*
 * Turns a one-byte code into its Unicode character, by table for 128 to 159 and by plain widening
 * for the others.
 */
#include "platform/codepage1252.h"

namespace {
// Codes 128 to 159; the rest of the code page equals Latin-1.
constexpr char16_t HighControlRange[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, //
};
} // namespace

QChar charFromCodePage1252(quint8 code)
{
    // These bounds keep the index inside the table: 0x80 reads entry 0, 0x9F entry 31.
    if (code >= 0x80 && code < 0xA0)
        return QChar(HighControlRange[code - 0x80]);
    return QChar(char16_t(code));
}

QString stringFromCodePage1252(quint8 code)
{
    return QString(charFromCodePage1252(code));
}
