#pragma once

#include "pageframe/guardedtext.h"
#include "views/charmapstate.h"

#include <QGlyphRun>
#include <QList>

#include <memory>

class QPaintDevice;
class QPainter;

// Paints the character map of a state: background, grid, the 224 glyphs with the chosen cell
// inverted, the cell labels and the large preview of the chosen character. The font sizes follow
// the box; they are searched once per family, style, box size and resolution and kept, so that
// repeated paints only draw.
class CharMapPainter
{
public:
    CharMapPainter();
    ~CharMapPainter();
    CharMapPainter(const CharMapPainter &) = delete;
    CharMapPainter &operator=(const CharMapPainter &) = delete;

    void paint(QPainter &painter, const CharMapState &state);
    // The glyphs the guard leaves out of a face at a size are not drawn (a cell stays empty).
    void setGuard(GuardedText::TextGuard guard) { m_guard = std::move(guard); }

    // The point sizes a paint of the state on the device uses.
    struct FontSizes
    {
        int label = 0;
        int glyph = 0;
        int preview = 0; // 0 when no character is chosen
    };
    FontSizes fontSizes(const QPaintDevice &device, const CharMapState &state);
    // The glyphs a paint of the state on the device draws in the family: the cells' and the
    // preview's, not the labels'.
    QList<QGlyphRun> familyGlyphRuns(const QPaintDevice &device, const CharMapState &state);

private:
    struct Layout;
    struct Cache;
    Layout &layoutFor(const QPaintDevice &device, const CharMapState &state);

    std::unique_ptr<Cache> m_cache;
    GuardedText::TextGuard m_guard;
};
