#pragma once

#include "fontmodel/readnametable.h"

// The naming-table strings of face `faceIndex` of any font file the program reads, with the
// rules of ReadNameTable(): a TrueType or OpenType file or collection is read by that reader, so
// that what it accepts stays exactly as it is; a web font (.woff, .woff2), which stores its
// tables compressed, by FreeType, with the same choice of records and the same decoding. A Type 1
// font has no naming table: what FreeType reads of it stands in under the IDs a naming table
// would use: its notice (0), family (1), style (2), full name (4), version (5) and PostScript
// name (6). Which of these it is, is what the file's first bytes say, not its extension.
//
// Only a regular file is opened; one that cannot be read, or is no font, gives an empty list.
NameTableStrings ReadFontNames(const QString &path, const QSet<quint16> &nameIds,
                               int largestStringSize, int faceIndex = 0);
// The same for a file the caller has opened for reading (and closes).
NameTableStrings ReadFontNames(int fd, const QSet<quint16> &nameIds, int largestStringSize,
                               int faceIndex = 0);
