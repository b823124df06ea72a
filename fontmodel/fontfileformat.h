#pragma once

#include <QString>

// What a font file is, by its first bytes: the extension only decides which files are offered.
enum class FontFileFormat {
    Unknown,    // none of the below (a text file named ".ttf", a damaged header)
    TrueType,   // an sfnt with TrueType outlines (version 0x00010000 or "true")
    OpenType,   // an sfnt with PostScript (CFF) outlines ("OTTO")
    Collection, // a TrueType or OpenType collection ("ttcf"), faces by index
    Woff,       // a web font ("wOFF")
    Woff2,      // a web font ("wOF2")
    Type1,      // a PostScript Type 1 font, binary (.pfb) or text (.pfa, .t1)
};

// The format the first bytes of a file say; `size` may be shorter than a header.
FontFileFormat fontFileFormat(const char *bytes, qsizetype size);
// The same for an open file (read with pread, so its position is left alone), and for a path,
// of which only a regular file is opened. Unknown when it cannot be read.
FontFileFormat fontFileFormat(int fd);
FontFileFormat fontFileFormat(const QString &path);

// A web font: shown, never installed for desktop programs, which cannot use it.
inline bool isWebFont(FontFileFormat format)
{
    return format == FontFileFormat::Woff || format == FontFileFormat::Woff2;
}

// Read through FreeType rather than as a plain sfnt: compressed web fonts and Type 1.
inline bool needsFreeType(FontFileFormat format)
{
    return isWebFont(format) || format == FontFileFormat::Type1;
}

// Whether the face's outlines are TrueType's: a plain TrueType file, or a collection whose first
// face is one. A file that cannot be read counts as TrueType, as every file once did.
bool hasTrueTypeOutlines(const QString &path);

// The number of faces of a collection; 1 for any other file, and for a collection whose count
// is 0 or more than any real one has, so that every file is still indexed (its names empty).
int fontFileFaceCount(int fd);

// The files the Browser lists, installs and opens from the command line: TrueType, OpenType,
// their collections and web fonts (".ttf", ".otf", ".ttc", ".otc", ".woff", ".woff2", any case).
bool isOfferedFontFileName(const QString &name);
// The files the font folder index reads: the offered ones and Type 1 (".pfb", ".pfa", ".t1").
bool isIndexedFontFileName(const char *name);
