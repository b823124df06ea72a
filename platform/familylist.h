#pragma once

#include <QStringList>

// The installed-family list as the program shows it: the pseudo-family "Default" plus every
// enumerated family name, in the order of FamilyCollation (the user's collation, without
// regard to case or accents at first). A name equal, ignoring case, to the name enumerated
// just before it is left out, and so is any exact repetition.
QStringList buildFamilyList(const QStringList &enumerated);

inline constexpr char DefaultFamily[] = "Default";
