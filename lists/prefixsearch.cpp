/*
 * Scans the names in order and compares them in place, one UTF-16 unit at a time, returning at the
 * first full match.
 */
#include "lists/prefixsearch.h"

namespace {
inline char16_t foldAsciiLetter(char16_t c)
{
    return c >= u'a' && c <= u'z' ? char16_t(c - u'a' + u'A') : c;
}
} // namespace

int findFamilyByPrefix(const QStringList &names, const QString &text, int start)
{
    if (text.isEmpty())
        return -1;
    const qsizetype n = text.size();
    for (qsizetype i = qMax(0, start); i < names.size(); ++i) {
        const QString &name = names.at(i);
        // A shorter name cannot match, and skipping it keeps a[k] within the name.
        if (name.size() < n)
            continue;
        const QChar *a = name.constData();
        const QChar *b = text.constData();
        qsizetype k = 0;
        while (k < n && foldAsciiLetter(a[k].unicode()) == foldAsciiLetter(b[k].unicode()))
            ++k;
        if (k == n)
            return int(i);
    }
    return -1;
}
