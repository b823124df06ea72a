#pragma once

#include "fontmodel/languagecoverage.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// What a face is beyond its names: how it is built, what it maps, what its licence allows, and
// the languages its characters cover. Read through FreeType, so every format the program shows
// gives what it holds (a web font its tables, a Type 1 font its dictionary).
struct FaceDetails
{
    enum class Outlines { Unknown, TrueType, Cff, Cff2, Bitmap, Type1 };
    enum class Hinting { NotApplicable, Instructions, None }; // of TrueType outlines
    enum class Container { Plain, Collection, Woff, Woff2 };

    bool readable = false; // false: FreeType could not open the face, nothing below is known
    Outlines outlines = Outlines::Unknown;
    Container container = Container::Plain;
    int faceIndex = 0; // within a collection
    int faceCount = 1; // of the collection
    int glyphCount = 0;
    int mappedCharacters = 0; // Unicode characters with a glyph

    // Naming-table strings, empty when the face has none.
    QString version, designer, designerUrl, vendor, vendorUrl, licence, licenceUrl;

    quint16 embedding = 0; // OS/2 fsType, or a Type 1 font's FSType
    bool hasColr = false;
    int colrVersion = 0;
    bool hasCpal = false, hasCbdt = false, hasSbix = false, hasSvg = false;
    Hinting hinting = Hinting::NotApplicable;
    QList<QByteArray> axes;     // the design axes of a variable face, by tag
    QList<QByteArray> features; // GSUB and GPOS feature tags, each once
    int weightClass = 0;        // OS/2 usWeightClass; 0 when the face has no OS/2 table
    int widthClass = 0;         // OS/2 usWidthClass
    bool italic = false;        // by the face's style bits
    bool oblique = false;       // OS/2 fsSelection bit 9
    double italicAngle = 0;     // post table, degrees
    // Every glyph a character maps to that advances at all advances by the same width.
    bool monospaced = false;

    LanguageCoverage coverage;

    // Face `index` of a font file (a collection's face in the low 16 bits); only a regular file
    // is read. Languages and scripts are named in the language of `locale` ("de_DE").
    static FaceDetails read(const QString &path, int index, const QString &locale);
    // How the face is built (readable, outlines, container, face index and count, glyph count,
    // the fields of its tables above) and its licence text and address, nothing else: what a list
    // of thousands of families can afford for each. Only the tables these need are read.
    static FaceDetails readBuildAndLicence(const QString &path, int index);
};
