#pragma once

#include <QStringList>

class FamilyCollation;

// The first name, from `start` on (a start below 0 counts as 0), that begins with `text`, or -1.
// A name begins with the text when the family order counts its beginning as the same letters,
// ignoring case and accents: "emi" finds "Émile". An empty text, or one of control characters
// only, matches nothing, and the search never wraps.
int findFamilyByPrefix(const QStringList &names, const QString &text, int start,
                       const FamilyCollation &collation);
int findFamilyByPrefix(const QStringList &names, const QString &text, int start = 0);
