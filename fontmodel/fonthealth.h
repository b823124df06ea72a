#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>

// One thing wrong with a font file, found by the health check, and how to say it to the user.
struct HealthProblem
{
    Q_DECLARE_TR_FUNCTIONS(HealthProblem)
public:
    enum Kind : quint8 {
        Unreadable,        // detail: the system's text
        NotAFont,          // neither sfnt nor anything FreeType opens
        DirectoryPastEnd,  // the table directory runs past the end of the file
        TablePastEnd,      // detail: the table's tag
        TablesOverlap,     // detail: both tags, "glyf loca"
        TableMissing,      // detail: the tag
        FaceNotOpened,     // FreeType cannot open face `face`
        GlyphNotLoaded,    // glyph `glyph` of face `face`
        GlyphNotDrawn,     // glyph `glyph` cannot be rendered from `pixelSize` px
        CmapPastGlyphs,    // the character map names glyph `glyph`, `pixelSize` holds the count
        NamesUnreadable,   // the naming table
        SanitizerRejected, // detail: the sanitizer's own words
    };
    HealthProblem(Kind kind = Unreadable, int face = 0, int glyph = -1, int pixelSize = 0,
                  QString detail = {})
        : kind(kind), face(face), glyph(glyph), pixelSize(pixelSize), detail(std::move(detail))
    {
    }

    Kind kind = Unreadable;
    int face = 0;
    int glyph = -1;
    int pixelSize = 0;
    QString detail;

    // In plain words: "Glyph 68 cannot be drawn at 48 px and larger".
    QString text() const;
    friend bool operator==(const HealthProblem &, const HealthProblem &) = default;
};

// How far Qt may draw one face: up to `soundUpTo` device pixels every glyph rendered in the
// check; beyond it some glyph did not (`failsFrom` the smallest size tried where one failed), or
// nothing was tried (`failsFrom` 0).
struct FaceDrawing
{
    int index = 0;
    int soundUpTo = 0;
    int failsFrom = 0;
    friend bool operator==(const FaceDrawing &, const FaceDrawing &) = default;
};

// What the health check found in one font file.
struct FontHealth
{
    QList<FaceDrawing> faces;
    QList<HealthProblem> problems;

    bool isDamaged() const { return !problems.isEmpty(); }
    // The face's entry; null when the check found no such face.
    const FaceDrawing *face(int index) const;
    friend bool operator==(const FontHealth &, const FontHealth &) = default;
};

// The sizes the check renders every glyph at, in pixels, smallest first.
inline constexpr int HealthCheckSizes[] = {12, 48, 144};
