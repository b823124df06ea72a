#include "views/charmapfontsizes.h"

#include "fontmodel/glyphtext.h"
#include "platform/codepage1252.h"

#include <QPaintDevice>
#include <QStringList>

#include <algorithm>

namespace {
constexpr int LabelStartSize = 3;
constexpr int GlyphStartSize = 6;
constexpr int PreviewStartSize = 30;
constexpr int PreviewStep = 2;

// A face whose height does not follow its point size (a bitmap face) would never overflow.
// Every scalable face has overflowed long before its pixel size is four times the bound, so the
// searches stop there.
int sizeLimit(qreal bound, const QPaintDevice &device)
{
    const int dpi = qMax(1, device.logicalDpiY());
    return qMax(72, int(4 * qMax(bound, qreal(1)) * 72 / dpi));
}

// Each search tries start + step, start + 2 * step, ... and ends at the first size that
// overflows, or at the first size not below the limit. Text measures grow with the point size, so
// the sizes that overflow follow those that do not, and bisection over the steps finds the same
// size as trying them in turn, with a handful of measurements instead of hundreds (each new size
// loads a font engine).
template <typename Overflows>
int firstOverflowingSize(int start, int step, int limit, Overflows overflows)
{
    if (start >= limit)
        return start;
    int low = 1;
    int high = (limit - start + step - 1) / step;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (overflows(start + middle * step))
            high = middle;
        else
            low = middle + 1;
    }
    return start + low * step;
}

bool textOverflows(const QRawFont &font, const QString &text, qreal heightBound, qreal widthBound)
{
    return GlyphText::lineHeight(font) > heightBound || GlyphText(font, text).width() > widthBound;
}
} // namespace

QFont CharMapFontSizes::labelFont(int pointSize)
{
    QFont font;
    font.setFamilies(QStringList{QStringLiteral("Times New Roman")});
    font.setPointSize(pointSize);
    return font;
}

QRawFont CharMapFontSizes::rawFont(QFont font, int pointSize, const QPaintDevice &device)
{
    font.setPointSize(pointSize);
    return QRawFont::fromFont(QFont(font, &device));
}

int CharMapFontSizes::labelSize(QSize box, const QPaintDevice &device)
{
    const qreal bound = box.height() / 65.0;
    const QFont font = labelFont(LabelStartSize);
    return firstOverflowingSize(LabelStartSize, 1, sizeLimit(bound, device), [&](int size) {
        return textOverflows(rawFont(font, size, device), QStringLiteral("0"), bound, bound);
    });
}

int CharMapFontSizes::glyphSize(const QFont &regularFace, QSize box, const QPaintDevice &device)
{
    const qreal heightBound = box.height() / 24.0;
    const qreal widthBound = box.width() / 22.0;
    const QFont &font = regularFace;

    // Which glyph each code maps to does not depend on the size.
    QString codes;
    for (int code = 0; code <= 255; ++code)
        codes.append(charFromCodePage1252(quint8(code)));
    const QList<quint32> glyphs =
        rawFont(font, GlyphStartSize, device).glyphIndexesForString(codes);

    const int limit = sizeLimit(qMin(heightBound, widthBound), device);
    return firstOverflowingSize(GlyphStartSize, 1, limit, [&](int size) {
        const QRawFont raw = rawFont(font, size, device);
        if (GlyphText::lineHeight(raw) > heightBound)
            return true;
        const QList<QPointF> advances = raw.advancesForGlyphIndexes(glyphs);
        return std::any_of(advances.begin(), advances.end(),
                           [&](QPointF advance) { return advance.x() > widthBound; });
    });
}

int CharMapFontSizes::previewSize(const QFont &font, const QString &text, int boxHeight,
                                  const QPaintDevice &device)
{
    const qreal bound = boxHeight;
    return firstOverflowingSize(
        PreviewStartSize, PreviewStep, sizeLimit(bound, device),
        [&](int size) { return textOverflows(rawFont(font, size, device), text, bound, bound); });
}
