#pragma once

#include <QString>

struct _FcPattern;

// fontconfig's name of `object` for a face: the last English one of the names it lists (its
// family and style names are listed WWS first, typographic next, the naming table's own last),
// or the first one when none is English.
QString lastEnglishName(struct _FcPattern *pattern, const char *object, const char *langObject);
// The `n`th string value of `object`, empty when there is none.
QString patternString(struct _FcPattern *pattern, const char *object, int n = 0);
