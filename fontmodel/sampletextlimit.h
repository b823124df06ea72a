#pragma once

#include <QString>

// The first `limit` characters of a text, never cutting a character in two.
inline QString limitSampleText(const QString &text, int limit)
{
    if (text.size() <= limit)
        return text;
    int n = limit;
    if (n > 0 && text.at(n - 1).isHighSurrogate())
        --n;
    return text.left(n);
}
