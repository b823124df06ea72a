#pragma once

#include <QString>

// What the user asked of the installed families; every part that is set must hold (AND).
struct FamilyFilter
{
    bool monospaced = false;
    // Every character of the sample text, spaces aside, in the family's regular face.
    bool coversSample = false;
    bool variable = false;
    bool colour = false;
    bool boldAndItalic = false;
    // A face of the family failed the health check.
    bool damaged = false;
    // A fontconfig language ("ar", "zh-cn"); empty for any.
    QString language;
    // Characters some face of the family must have, each of them; spaces are not asked for.
    QString contains;

    // True when the filter leaves out anything at all.
    bool isOn() const
    {
        return monospaced || coversSample || variable || colour || boldAndItalic || damaged ||
               !language.isEmpty() || hasCharacters(contains);
    }
    static bool hasCharacters(const QString &text)
    {
        for (const QChar c : text)
            if (!c.isSpace())
                return true;
        return false;
    }
};
