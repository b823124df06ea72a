/*
 * Draws the character map and keeps the measurements it needs, because finding the font sizes
 * means loading many fonts. A paint looks up the layout for its faces, box, style and resolution,
 * building it on a miss; label texts and large previews are added to that layout when first
 * needed. Colours and the chosen character are applied only while drawing. Text is placed in
 * logical pixels, but the background, grid and inverted cell in device pixels. The order of
 * drawing matters: background, grid, glyphs, labels, then the preview on top of them all.
 */
#include "views/charmappainter.h"

#include "fontmodel/glyphtext.h"
#include "platform/codepage1252.h"
#include "platform/colorvalue.h"
#include "platform/fontstyle.h"
#include "views/charmapfontsizes.h"
#include "views/charmapgeometry.h"
#include "views/charmaptexts.h"

#include <QCache>
#include <QHash>
#include <QPaintDevice>
#include <QPainter>

#include <array>

namespace {
// 255 - 32 + 1 = 224 cells; arrays of this size hold code c at index c - 32.
constexpr int CellCount = CharMapGeometry::LastCode - CharMapGeometry::FirstCode + 1;
const QColor GridColor(192, 192, 192);

using CellTexts = std::array<GlyphText, CellCount>;

// What tells one cached layout from another. Colours, numbering and the chosen character are left
// out on purpose, since changing them must not start the measuring again.
struct LayoutKey
{
    QFont face;
    QFont regularFace;
    QSize size;
    quint8 style = 0;
    int dpi = 0;

    bool operator==(const LayoutKey &) const = default;
};

// A field added to the key joins the comparison by itself but has to be added here by hand;
// forgetting it costs collisions, not wrong matches.
size_t qHash(const LayoutKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.face, key.regularFace, key.size.width(), key.size.height(),
                      key.style, key.dpi);
}

int styleKey(int code, quint8 style)
{
    // The code fills the low 8 bits and the style lies above it: code 65 with style 1 gives 65 +
    // 256 = 321. The regular and styled previews of one character therefore stay apart.
    return code | (style << 8);
}

// The raw font's size on the device, in device pixels.
double devicePixels(const QRawFont &font, const QPaintDevice &device)
{
    // A raw font's pixel size is in logical pixels, so 20 at a ratio of 1.5 is 30 on the device.
    return font.pixelSize() * device.devicePixelRatioF();
}
} // namespace

// Everything a paint measures, for one face, style, box size and resolution.
struct CharMapPainter::Layout
{
    int labelSize = 0;
    QRawFont labelFont;
    qreal labelHeight = 0;
    // Label texts by numbering mode, made when a mode is first painted.
    QHash<quint8, CellTexts> labels;

    int glyphSize = 0;
    qreal glyphHeight = 0;
    CellTexts glyphs;

    struct Preview
    {
        int size = 0;
        qreal height = 0;
        GlyphText text;
    };
    // By code and style: the preview keeps the style the labels leave behind.
    QHash<int, Preview> previews;

    // The reference points into the hash, and adding another mode may move the entries, so use it
    // before asking for a different mode.
    const CellTexts &labelsOf(quint8 mode)
    {
        auto it = labels.find(mode);
        if (it == labels.end()) {
            CellTexts texts;
            for (int i = 0; i < CellCount; ++i)
                texts[i] =
                    GlyphText(labelFont, charMapLabelText(mode, CharMapGeometry::FirstCode + i));
            it = labels.insert(mode, texts);
        }
        return *it;
    }

    const Preview &previewOf(const CharMapState &state, quint8 code, quint8 style,
                             const QPaintDevice &device, const GuardedText::TextGuard &guard)
    {
        auto it = previews.find(styleKey(code, style));
        if (it == previews.end()) {
            Preview preview;
            const QString text = stringFromCodePage1252(code);
            // The face with the style: the regular face unless the style is the map's.
            const bool styled = style == state.FontStyle;
            const QFont &font = styled ? state.face : state.regularFace;
            // The size is searched with the character itself, before the guard is asked, so size
            // and height do not depend on what the guard lets through.
            preview.size = CharMapFontSizes::previewSize(font, text, state.size.height(), device);
            const QRawFont raw = CharMapFontSizes::rawFont(font, preview.size, device);
            preview.height = GlyphText::lineHeight(raw);
            const QString drawn = guard ? guard(styled ? state.faceFile : state.regularFile,
                                                styled ? state.faceIndex : state.regularIndex,
                                                devicePixels(raw, device), text)
                                        : text;
            preview.text = GlyphText(raw, drawn, style & FontStyleBits::Underline,
                                     style & FontStyleBits::StrikeOut);
            it = previews.insert(styleKey(code, style), preview);
        }
        return *it;
    }
};

// Each layout counts as one, so eight are kept. The cache owns them and deletes the least recently
// used when a ninth comes in.
struct CharMapPainter::Cache
{
    // A few boxes and families, so that switching back and forth stays cheap.
    QCache<LayoutKey, Layout> layouts{8};
};

CharMapPainter::CharMapPainter() : m_cache(std::make_unique<Cache>()) {}

// Defined here, where Cache is a complete type, as the unique_ptr needs in order to delete it.
CharMapPainter::~CharMapPainter() = default;

// The result belongs to the cache and lasts until later insertions push it out, so callers fetch
// it anew for each operation and do not keep it.
CharMapPainter::Layout &CharMapPainter::layoutFor(const QPaintDevice &device,
                                                  const CharMapState &state)
{
    const LayoutKey key{state.face, state.regularFace, state.size, state.FontStyle,
                        device.logicalDpiY()};
    if (Layout *layout = m_cache->layouts.object(key))
        return *layout;

    auto *layout = new Layout;
    layout->labelSize = CharMapFontSizes::labelSize(state.size, device);
    layout->labelFont = CharMapFontSizes::rawFont(CharMapFontSizes::labelFont(layout->labelSize),
                                                  layout->labelSize, device);
    layout->labelHeight = GlyphText::lineHeight(layout->labelFont);

    // The size comes from the regular face although the cells are drawn with the styled one.
    // Switching the style thus keeps the point size, and a styled glyph may turn out wider than
    // the bound.
    layout->glyphSize = CharMapFontSizes::glyphSize(state.regularFace, state.size, device);
    const QRawFont glyphFont = CharMapFontSizes::rawFont(state.face, layout->glyphSize, device);
    layout->glyphHeight = GlyphText::lineHeight(glyphFont);
    QString codes;
    for (int i = 0; i < CellCount; ++i)
        codes += stringFromCodePage1252(quint8(CharMapGeometry::FirstCode + i));
    const double glyphPixels = devicePixels(glyphFont, device);
    // A sound face keeps every cell at one check; a damaged one is asked cell by cell.
    const bool allDrawn =
        !m_guard || m_guard(state.faceFile, state.faceIndex, glyphPixels, codes) == codes;
    // When the check of all 224 characters together changed anything, each character is asked for
    // alone, so that a refused one affects just its own cell.
    for (int i = 0; i < CellCount; ++i) {
        const QString text = stringFromCodePage1252(quint8(CharMapGeometry::FirstCode + i));
        layout->glyphs[i] = GlyphText(
            glyphFont,
            allDrawn ? text : m_guard(state.faceFile, state.faceIndex, glyphPixels, text),
            state.FontStyle & FontStyleBits::Underline, state.FontStyle & FontStyleBits::StrikeOut);
    }
    // The cache takes ownership here. QCache deletes an object at once if its cost exceeds the
    // whole capacity; at cost 1 of 8 that cannot happen, so the pointer is still good on the next
    // line.
    m_cache->layouts.insert(key, layout);
    return *layout;
}

// Goes through the same cached layout as paint(), so asking for the sizes also prepares the next
// paint of that state. The preview size stays 0 when no character is chosen.
CharMapPainter::FontSizes CharMapPainter::fontSizes(const QPaintDevice &device,
                                                    const CharMapState &state)
{
    Layout &layout = layoutFor(device, state);
    FontSizes sizes{layout.labelSize, layout.glyphSize, 0};
    if (state.SelectedChar != -1) {
        const quint8 style = state.CharNumbering != 0 ? 0 : state.FontStyle;
        sizes.preview =
            layout.previewOf(state, quint8(state.SelectedChar & 0xFF), style, device, m_guard).size;
    }
    return sizes;
}

QList<QGlyphRun> CharMapPainter::familyGlyphRuns(const QPaintDevice &device,
                                                 const CharMapState &state)
{
    Layout &layout = layoutFor(device, state);
    QList<QGlyphRun> runs;
    for (const GlyphText &glyph : layout.glyphs)
        runs.append(glyph.run());
    if (state.SelectedChar != -1) {
        // This has to follow the same rule as paint(): with labels on, the preview is unstyled.
        // Otherwise the runs returned here would belong to a preview that is not drawn.
        const quint8 style = state.CharNumbering != 0 ? 0 : state.FontStyle;
        runs.append(
            layout.previewOf(state, quint8(state.SelectedChar & 0xFF), style, device, m_guard)
                .text.run());
    }
    return runs;
}

void CharMapPainter::paint(QPainter &painter, const CharMapState &state)
{
    const QPaintDevice &device = *painter.device();
    const CharMapGeometry geometry(state.size);
    Layout &layout = layoutFor(device, state);
    const QColor textColor = colorFromValue(state.TextColor);
    const QColor backgroundColor = colorFromValue(state.BackgroundColor);
    // -1 means no choice. 0 matches no cell either, as the codes begin at 32, but it still passes
    // the test for the preview further down.
    const int selected = state.SelectedChar;

    // Opaque text first fills its extent with the brush colour.
    auto drawOpaque = [&painter](QPoint at, const GlyphText &text, qreal height, QColor brush) {
        painter.fillRect(QRectF(at, QSizeF(text.width(), height)), brush);
        text.draw(painter, at);
    };

    // The background, the grid and the chosen cell's fill are laid out in device pixels: at a
    // fractional scale, logical lines would land on alternately one and two device pixels, and
    // the fill would leave a seam beside one line and cover the next.
    const qreal ratio = device.devicePixelRatioF();
    // The same grid a second time, in device pixels. A box of 320 by 280 at ratio 1.5 becomes 480
    // by 420, its first vertical line moves from 20 to 30, and lines are 2 pixels wide.
    const CharMapGeometry deviceGrid(CharMapGeometry::deviceBox(state.size, ratio));
    const int lineWidth = CharMapGeometry::gridLineWidth(ratio);
    auto fillDevicePixels = [&painter, ratio](const QRect &rect, const QColor &color) {
        // The scale cancels the device ratio, making one unit one device pixel. It must be undone
        // after each fill, because the text that follows is placed in logical pixels.
        painter.save();
        painter.scale(1 / ratio, 1 / ratio);
        painter.fillRect(rect, color);
        painter.restore();
    };

    painter.save();
    // With antialiasing on, edges that miss a pixel boundary by a rounding error would be blended.
    // The surrounding save() and restore() give the caller back its hints and pen.
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QSize deviceSize = deviceGrid.box();
    fillDevicePixels(QRect(QPoint(0, 0), deviceSize), backgroundColor);
    // Lines run between cells only, 15 down and 13 across; the outer edge of the box gets none.
    for (int i = 1; i < CharMapGeometry::Columns; ++i) {
        fillDevicePixels(QRect(deviceGrid.verticalLineX(i), 0, lineWidth, deviceSize.height()),
                         GridColor);
    }
    for (int j = 1; j < CharMapGeometry::Rows; ++j) {
        fillDevicePixels(QRect(0, deviceGrid.horizontalLineY(j), deviceSize.width(), lineWidth),
                         GridColor);
    }

    for (int i = 0; i < CellCount; ++i) {
        const int code = CharMapGeometry::FirstCode + i;
        const GlyphText &glyph = layout.glyphs[i];
        // Each glyph is centred by its own width but by the height shared by the whole face, so
        // the characters of a row stand on one baseline.
        const QPoint at = geometry.glyphPosition(code, QSizeF(glyph.width(), layout.glyphHeight));
        if (code == selected) {
            // The chosen cell is inverted: its interior takes the text colour, its glyph the
            // background colour.
            fillDevicePixels(deviceGrid.cellInterior(code, lineWidth), textColor);
            painter.setPen(backgroundColor);
            drawOpaque(at, glyph, layout.glyphHeight, textColor);
        } else {
            painter.setPen(textColor);
            drawOpaque(at, glyph, layout.glyphHeight, backgroundColor);
        }
    }

    if (state.CharNumbering != 0) {
        const CellTexts &labels = layout.labelsOf(state.CharNumbering);
        for (int i = 0; i < CellCount; ++i) {
            const int code = CharMapGeometry::FirstCode + i;
            const QPoint at = geometry.labelPosition(code);
            if (labels[i].text().isEmpty())
                continue;
            // Elsewhere the label's background wipes out the part of the glyph beneath it. In the
            // chosen cell the label is drawn without that fill, over the inverted interior and
            // whatever the glyph left there.
            if (code == selected) {
                painter.setPen(backgroundColor);
                labels[i].draw(painter, at);
            } else {
                painter.setPen(textColor);
                drawOpaque(at, labels[i], layout.labelHeight, backgroundColor);
            }
        }
    }

    if (selected != -1) {
        // The preview keeps the style the steps before left: regular once labels were set up.
        const quint8 style = state.CharNumbering != 0 ? 0 : state.FontStyle;
        const Layout::Preview &preview =
            layout.previewOf(state, quint8(selected & 0xFF), style, device, m_guard);
        // The preview is drawn without a background of its own, so the grid and the cells stay
        // visible around its strokes.
        painter.setPen(textColor);
        preview.text.draw(painter,
                          geometry.previewPosition(QSizeF(preview.text.width(), preview.height)));
    }
    painter.restore();
}
