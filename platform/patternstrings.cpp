/*
 * Reads string values out of fontconfig patterns, pairing each name with the language at the same
 * index.
 */
#include "platform/patternstrings.h"

#include <fontconfig/fontconfig.h>

QString patternString(FcPattern *pattern, const char *object, int n)
{
    FcChar8 *value = nullptr;
    if (FcPatternGetString(pattern, object, n, &value) != FcResultMatch || !value)
        return {};
    // The pattern keeps ownership of the bytes; the QString is a copy.
    return QString::fromUtf8(reinterpret_cast<const char *>(value));
}

QString lastEnglishName(FcPattern *pattern, const char *object, const char *langObject)
{
    QString first, lastEnglish;
    for (int n = 0;; ++n) {
        const QString name = patternString(pattern, object, n);
        if (name.isEmpty())
            break;
        if (n == 0)
            first = name;
        // Languages en, fr, en pick the third name; fr, de pick the first.
        if (patternString(pattern, langObject, n).startsWith(QLatin1String("en")))
            lastEnglish = name;
    }
    return lastEnglish.isEmpty() ? first : lastEnglish;
}
