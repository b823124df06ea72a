/*
 * Converts between points in a box and codes of the character grid, in both directions. A press is
 * multiplied up and matched to a band per axis, giving a row and column and from them a code; a
 * code is split into row and column again to place lines, cell fills and text. The box size is the
 * whole state, so the results are in whatever unit that size was given in, logical or device
 * pixels.
 */
#include "views/charmapgeometry.h"

#include <QtCore/qnamespace.h>
#include <QtGlobal>

#include <cmath>

namespace {
// Positions are truncated toward zero, negative ones too (not rounded down).
int truncated(qreal v)
{
    return int(std::trunc(v));
}
} // namespace

int CharMapGeometry::bandAt(qreal v, int extent, int count)
{
    // Band b spans extent * b / count < v < extent * (b + 1) / count; comparing v * count with
    // multiples of extent keeps the bounds exact, so a boundary press never hits a cell.
    const qreal scaled = v * count;
    // An empty box leaves here too, before the division by extent below.
    if (extent <= 0 || scaled <= 0 || scaled >= qreal(extent) * count)
        return -1;
    const int band = int(scaled / extent);
    // With extent 160 and count 16, v = 20 scales to 320, exactly two bands, and is refused; v =
    // 25 scales to 400 and gives band 2.
    if (qreal(band) * extent == scaled)
        return -1;
    return band;
}

int CharMapGeometry::codeAt(qreal x, qreal y) const
{
    const int column = bandAt(x, m_box.width(), Columns);
    const int row = bandAt(y, m_box.height(), Rows);
    if (column < 0 || row < 0)
        return 0;
    return codeAt(row, column);
}

int CharMapGeometry::verticalLineX(int i) const
{
    return i * m_box.width() / Columns;
}

int CharMapGeometry::horizontalLineY(int j) const
{
    return j * m_box.height() / Rows;
}

QRect CharMapGeometry::cellInterior(int code, int lineWidth) const
{
    const int row = rowOf(code);
    const int column = columnOf(code);
    // Column 0 has no line on its left. QRect takes both corners as inside, hence the - 1 on the
    // far sides: at width 160 and line width 1, column 1 covers 11 to 19.
    const int left = column == 0 ? 0 : verticalLineX(column) + lineWidth;
    const int right = column == Columns - 1 ? m_box.width() - 1 : verticalLineX(column + 1) - 1;
    const int top = row == 0 ? 0 : horizontalLineY(row) + lineWidth;
    const int bottom = row == Rows - 1 ? m_box.height() - 1 : horizontalLineY(row + 1) - 1;
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

QSize CharMapGeometry::deviceBox(QSize box, qreal devicePixelRatio)
{
    return QSize(qRound(box.width() * devicePixelRatio), qRound(box.height() * devicePixelRatio));
}

int CharMapGeometry::gridLineWidth(qreal devicePixelRatio)
{
    return qMax(1, qRound(devicePixelRatio));
}

QPoint CharMapGeometry::glyphPosition(int code, QSizeF textSize) const
{
    const qreal cw = columnWidth();
    const qreal rh = rowHeight();
    // Text wider than its cell gets a negative offset and hangs over both sides evenly; in column
    // 0, -2.5 becomes -2.
    return QPoint(truncated((cw - textSize.width()) / 2 + cw * columnOf(code)),
                  truncated((rh - textSize.height()) / 2 + rh * rowOf(code)));
}

QPoint CharMapGeometry::labelPosition(int code) const
{
    return QPoint(verticalLineX(columnOf(code)) + 3, horizontalLineY(rowOf(code)) + 1);
}

QPoint CharMapGeometry::previewPosition(QSizeF textSize) const
{
    return QPoint(truncated(m_box.width() / 2.0 - textSize.width() / 2),
                  truncated(m_box.height() / 2.0 - textSize.height() / 2));
}

int CharMapGeometry::codeAfterKey(int code, int key, bool control)
{
    const bool moves = key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up ||
                       key == Qt::Key_Down || key == Qt::Key_Home || key == Qt::Key_End ||
                       key == Qt::Key_PageUp || key == Qt::Key_PageDown;
    if (!moves)
        return -1;
    // This also keeps -1 and 0 out of the row and column arithmetic below.
    if (code < FirstCode || code > LastCode)
        return FirstCode;
    const int row = rowOf(code);
    const int column = columnOf(code);
    switch (key) {
    case Qt::Key_Left:
        // Left and Right run on across rows, so Left from 48 ends on 47, the last cell of the row
        // above.
        return qMax(FirstCode, code - 1);
    case Qt::Key_Right:
        return qMin(LastCode, code + 1);
    case Qt::Key_Up:
        return row > 0 ? code - Columns : code;
    case Qt::Key_Down:
        return row < Rows - 1 ? code + Columns : code;
    case Qt::Key_Home:
        return control ? FirstCode : codeAt(row, 0);
    case Qt::Key_End:
        return control ? LastCode : codeAt(row, Columns - 1);
    case Qt::Key_PageUp:
        return codeAt(0, column);
    default: // Page Down
        return codeAt(Rows - 1, column);
    }
}
