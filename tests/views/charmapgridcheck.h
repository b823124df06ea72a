#pragma once

// Checks of the character map's grid as painted, in device pixels: the lines are found in the
// picture itself (whole columns and rows of the grid colour), not taken from the geometry.

#include <QColor>
#include <QImage>
#include <QList>
#include <QString>

namespace CharMapGridCheck {

inline const QColor Silver(192, 192, 192);

struct Run
{
    int start = 0;
    int width = 0;
    int end() const { return start + width; }
};

// Runs of device columns (vertical) or rows (horizontal) in the grid colour from end to end.
inline QList<Run> lineRuns(const QImage &image, Qt::Orientation orientation)
{
    const bool vertical = orientation == Qt::Vertical;
    const int across = vertical ? image.width() : image.height();
    const int along = vertical ? image.height() : image.width();
    QList<Run> runs;
    for (int a = 0; a < across; ++a) {
        bool line = true;
        for (int b = 0; b < along && line; ++b)
            line = image.pixelColor(vertical ? a : b, vertical ? b : a) == Silver;
        if (!line)
            continue;
        if (!runs.isEmpty() && runs.last().end() == a)
            ++runs.last().width;
        else
            runs.append(Run{a, 1});
    }
    return runs;
}

// What is wrong with the lines of a map with no chosen cell: empty when there are 15 vertical
// and 13 horizontal lines, each `lineWidth` device pixels wide and within a device pixel of
// where the box divides evenly.
inline QString checkLines(const QImage &image, int lineWidth)
{
    for (const Qt::Orientation orientation : {Qt::Vertical, Qt::Horizontal}) {
        const bool vertical = orientation == Qt::Vertical;
        const int bands = vertical ? 16 : 14;
        const qreal extent = vertical ? image.width() : image.height();
        const QList<Run> runs = lineRuns(image, orientation);
        if (runs.size() != bands - 1)
            return QStringLiteral("%1 %2 lines")
                .arg(runs.size())
                .arg(vertical ? "vertical" : "horizontal");
        for (int i = 0; i < runs.size(); ++i) {
            const qreal even = extent * (i + 1) / bands;
            if (runs[i].width != lineWidth || runs[i].start < even - 1 || runs[i].start > even + 1)
                return QStringLiteral("line %1 at %2, %3 wide")
                    .arg(i + 1)
                    .arg(runs[i].start)
                    .arg(runs[i].width);
        }
    }
    return {};
}

// What is wrong with the chosen cell (`row`, `column`) of `chosen`, found between the lines of
// `plain` (the same map with no chosen cell): empty when the fill reaches every line around it
// with no seam, and every line around it keeps its grid colour over the cell's whole side.
inline QString checkChosenCell(const QImage &chosen, const QImage &plain, int row, int column,
                               QColor fill)
{
    const QList<Run> columns = lineRuns(plain, Qt::Vertical);
    const QList<Run> rows = lineRuns(plain, Qt::Horizontal);
    if (columns.size() != 15 || rows.size() != 13)
        return QStringLiteral("grid not found");
    const int left = column == 0 ? 0 : columns[column - 1].end();
    const int right = column == 15 ? chosen.width() - 1 : columns[column].start - 1;
    const int top = row == 0 ? 0 : rows[row - 1].end();
    const int bottom = row == 13 ? chosen.height() - 1 : rows[row].start - 1;
    auto at = [&chosen](int x, int y) { return chosen.pixelColor(x, y); };
    auto where = [](const char *what, int x, int y) {
        return QStringLiteral("%1 at %2,%3").arg(QLatin1String(what)).arg(x).arg(y);
    };
    for (int x = left; x <= right; ++x) {
        if (at(x, top) != fill)
            return where("seam", x, top);
        if (at(x, bottom) != fill)
            return where("seam", x, bottom);
        for (int y = top - 1; row > 0 && y >= rows[row - 1].start; --y) {
            if (at(x, y) != Silver)
                return where("line covered", x, y);
        }
        for (int y = bottom + 1; row < 13 && y < rows[row].end(); ++y) {
            if (at(x, y) != Silver)
                return where("line covered", x, y);
        }
    }
    for (int y = top; y <= bottom; ++y) {
        if (at(left, y) != fill)
            return where("seam", left, y);
        if (at(right, y) != fill)
            return where("seam", right, y);
        for (int x = left - 1; column > 0 && x >= columns[column - 1].start; --x) {
            if (at(x, y) != Silver)
                return where("line covered", x, y);
        }
        for (int x = right + 1; column < 15 && x < columns[column].end(); ++x) {
            if (at(x, y) != Silver)
                return where("line covered", x, y);
        }
    }
    return {};
}

} // namespace CharMapGridCheck
