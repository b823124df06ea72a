#pragma once

#include <QString>

class TFontCorrespondenceCol;

// Rebuilds the index of a font folder: one item per file whose name ends in ".ttf" (any case), in
// the order the folder lists them, with the file's name and size (low 32 bits) and the family,
// subfamily and full name of its naming table (the later of two records with one ID wins). A file
// that cannot be read is indexed with empty names; a folder that cannot be read leaves the index
// empty. Subfolders are not searched.
void scanFontFolder(const QString &folder, TFontCorrespondenceCol &index);
