/*
 * Drops repeated names in one pass, then sorts the rest together with "Default".
 */
#include "platform/familylist.h"

#include "platform/familycollation.h"

#include <QSet>

#include <algorithm>

QStringList buildFamilyList(const QStringList &enumerated)
{
    QStringList names{QString::fromLatin1(DefaultFamily)};
    QSet<QString> seen{names.first()};
    QString previous;
    for (const QString &name : enumerated) {
        const bool sameAsPrevious = name.compare(previous, Qt::CaseInsensitive) == 0;
        previous = name;
        // For "Arial", "ARIAL", "Foo", "ARIAL" the second falls to its neighbour, but the last
        // stays: the set holds exact spellings.
        if (sameAsPrevious || seen.contains(name))
            continue;
        seen.insert(name);
        names << name;
    }
    const FamilyCollation collation;
    std::stable_sort(names.begin(), names.end(), [&collation](const QString &a, const QString &b) {
        return collation.lessThan(a, b);
    });
    return names;
}
