#pragma once

#include <QStringList>

// The first name, from `start` on (a start below 0 counts as 0), that begins with `text`, or -1.
// Only the letters a to z are folded to capitals; every other character, accented letters
// included, must match exactly. An empty text matches nothing, and the search never wraps.
int findFamilyByPrefix(const QStringList &names, const QString &text, int start = 0);
