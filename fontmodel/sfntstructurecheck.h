#pragma once

#include "fontmodel/fonthealth.h"

#include <QByteArrayView>
#include <QList>

// The structure of an sfnt file (TrueType, OpenType or a collection of them), read from its
// bytes: each face's table directory within the file, its tables within the file and apart, the
// tables every font needs, and a character map that names only glyphs the face has. Nothing for
// a file of another kind (WOFF, Type 1): FreeType's check covers those.
QList<HealthProblem> checkSfntStructure(QByteArrayView file);

// Whether the bytes start as an sfnt font or collection.
bool isSfnt(QByteArrayView file);
