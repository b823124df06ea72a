/*
 * Asks fontconfig which installed family stands for the application font's family, and returns the
 * font under that name.
 */
#include "platform/applicationfont.h"

#include "platform/patternstrings.h"

#include <QGuiApplication>

#include <fontconfig/fontconfig.h>

QFont resolvedApplicationFont()
{
    QFont font = QGuiApplication::font();
    FcPattern *pattern = FcPatternCreate();
    const QByteArray family = font.family().toUtf8();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8 *>(family.constData()));
    // Both substitutions must come before FcFontMatch(), which expects a completed pattern.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern *match = FcFontMatch(nullptr, pattern, &result)) {
        const QString resolved = patternString(match, FC_FAMILY, 0);
        // Without a match or a name, the font keeps its family.
        if (!resolved.isEmpty())
            font.setFamily(resolved);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return font;
}
