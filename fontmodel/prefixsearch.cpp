/*
 * Scans names in order from an index, leaving the comparison to FamilyCollation; the shorter
 * overload passes a default-constructed one.
 */
#include "fontmodel/prefixsearch.h"

#include "platform/familycollation.h"

int findFamilyByPrefix(const QStringList &names, const QString &text, int start,
                       const FamilyCollation &collation)
{
    if (text.isEmpty())
        return -1;
    // A start past the end gives -1.
    for (qsizetype i = qMax(0, start); i < names.size(); ++i)
        if (collation.startsWith(names.at(i), text))
            return int(i);
    return -1;
}

int findFamilyByPrefix(const QStringList &names, const QString &text, int start)
{
    return findFamilyByPrefix(names, text, start, FamilyCollation());
}
