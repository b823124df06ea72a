#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QSizeF>

// The grid of the character map: 16 columns and 14 rows over the whole box, holding the codes 32
// to 255 row by row. Column width and row height are real numbers (the box need not divide
// evenly); every pixel position taken from them is truncated toward zero.
class CharMapGeometry
{
public:
    static constexpr int Columns = 16;
    static constexpr int Rows = 14;
    static constexpr int FirstCode = 32;
    static constexpr int LastCode = FirstCode + Columns * Rows - 1;

    explicit CharMapGeometry(QSize box) : m_box(box) {}

    QSize box() const { return m_box; }
    qreal columnWidth() const { return m_box.width() / qreal(Columns); }
    qreal rowHeight() const { return m_box.height() / qreal(Rows); }

    static int codeAt(int row, int column) { return FirstCode + Columns * row + column; }
    static int rowOf(int code) { return (code - FirstCode) / Columns; }
    static int columnOf(int code) { return (code - FirstCode) % Columns; }

    // The code a key moves the choice to from `code` (a code of the map, or -1 or 0 for no
    // choice, which any move key ends on the first code): the arrows by a cell, Home and End to
    // the row's ends, Ctrl+Home and Ctrl+End to the map's, Page Up and Page Down to the column's.
    // The choice stays inside the map. -1 for a key that moves nothing.
    static int codeAfterKey(int code, int key, bool control);

    // The code of the cell strictly inside which the point lies, or 0 when the point is on a cell
    // boundary, on the box's left or top edge, or outside the box.
    int codeAt(qreal x, qreal y) const;

    // Positions of the grid lines: vertical line i (1 to 15) and horizontal line j (1 to 13).
    int verticalLineX(int i) const;
    int horizontalLineY(int j) const;

    // The pixels of a cell between its grid lines of the given width, each starting at its
    // position (the box's edges close the outer cells): what the inverted cell of the chosen
    // code covers.
    QRect cellInterior(int code, int lineWidth = 1) const;

    // The grid is drawn in device pixels, so that the lines and the chosen cell's fill meet at
    // any scale: a geometry over the box's device pixels, and the one width every line takes
    // (a logical pixel rounded to whole device pixels, at least one).
    static QSize deviceBox(QSize box, qreal devicePixelRatio);
    static int gridLineWidth(qreal devicePixelRatio);

    // Top-left corner of a glyph of the given text size, centred in its cell.
    QPoint glyphPosition(int code, QSizeF textSize) const;
    // Top-left corner of a cell's label: 3 pixels right of and 1 below the cell's corner.
    QPoint labelPosition(int code) const;
    // Top-left corner of the large preview of the chosen character, centred on the whole box.
    QPoint previewPosition(QSizeF textSize) const;

private:
    // Index of the band (0 to count - 1) strictly inside which v lies, or -1.
    static int bandAt(qreal v, int extent, int count);

    QSize m_box;
};
