#include "lineshaper.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MULTIPLE_MASTERS_H
#include FT_OUTLINE_H
#include <hb-ot.h>

#include <algorithm>
#include <cmath>
#include <vector>

struct LineShaper::Shaped
{
    ShapingFace *face = nullptr;
    long size = 0; // device pixels in 26.6
    std::vector<float> coords;
    std::vector<hb_glyph_info_t> infos;
    std::vector<hb_glyph_position_t> positions;
    double scale = 1; // device pixels in 26.6 to device-independent pixels
};

namespace {

constexpr double Unit = 64; // 26.6 fixed point

hb_tag_t hbTag(const QByteArray &tag)
{
    return hb_tag_from_string(tag.constData(), int(tag.size()));
}

// The FreeType load flags and render mode for fontconfig's settings, as fontconfig's users
// read them. Antialiased text is drawn in grey, never in subpixels: the line is an image with
// an alpha channel that Qt blends onto any background and may scale, so a colour-per-subpixel
// mask would fringe; Qt itself draws grey into such images.
struct Loading
{
    FT_Int32 flags = FT_LOAD_DEFAULT;
    FT_Render_Mode mode = FT_RENDER_MODE_NORMAL;
    bool wholePixels = false; // full hinting places glyphs on whole pixels
};

Loading loadingFor(const FaceRendering &r)
{
    Loading l;
    if (!r.embeddedBitmap)
        l.flags |= FT_LOAD_NO_BITMAP;
    if (!r.antialias) {
        l.flags |= FT_LOAD_TARGET_MONO;
        l.mode = FT_RENDER_MODE_MONO;
    }
    if (!r.hinting || r.hintStyle == FC_HINT_NONE) {
        l.flags |= FT_LOAD_NO_HINTING;
    } else {
        if (r.antialias)
            l.flags |= r.hintStyle == FC_HINT_SLIGHT ? FT_LOAD_TARGET_LIGHT : FT_LOAD_TARGET_NORMAL;
        l.wholePixels = !r.antialias || r.hintStyle >= FC_HINT_MEDIUM;
        if (r.autohint)
            l.flags |= FT_LOAD_FORCE_AUTOHINT;
    }
    return l;
}

// Adds a glyph's coverage to the line's, as blending one glyph over another would. `alpha` is
// the line's coverage, `stride` bytes a row.
void blend(uchar *alpha, int width, int height, qsizetype stride, const FT_Bitmap &bitmap, int left,
           int top)
{
    const int rows = int(bitmap.rows);
    const int pitch = std::abs(bitmap.pitch);
    // The glyph's columns and rows inside the line.
    const int firstColumn = std::max(0, -left);
    const int endColumn = std::min(int(bitmap.width), width - left);
    const int firstRow = std::max(0, -top);
    const int endRow = std::min(rows, height - top);
    for (int r = firstRow; r < endRow; ++r) {
        const unsigned char *src =
            bitmap.buffer + (bitmap.pitch < 0 ? rows - 1 - r : r) * std::ptrdiff_t(pitch);
        uchar *dst = alpha + (top + r) * stride + left;
        for (int c = firstColumn; c < endColumn; ++c) {
            const int coverage = bitmap.pixel_mode == FT_PIXEL_MODE_MONO
                                     ? ((src[c >> 3] & (0x80 >> (c & 7))) ? 255 : 0)
                                     : src[c];
            if (coverage == 0)
                continue;
            // d + c - d * c / 255, rounded, without a division.
            const int product = dst[c] * coverage + 128;
            dst[c] = uchar(dst[c] + coverage - ((product + (product >> 8)) >> 8));
        }
    }
}

} // namespace

bool LineShaper::shape(const LineRequest &request, Shaped &shaped)
{
    ShapingFace *face = m_cache.face(request.file, request.index);
    if (!face || !(request.pixelSize > 0) || !(request.devicePixelRatio > 0))
        return false;
    shaped.face = face;
    const double devicePixels = request.pixelSize * request.devicePixelRatio;
    // Sizes beyond any screen's would only cost memory.
    shaped.size = std::lround(std::min(devicePixels, 4096.0) * Unit);
    if (shaped.size < 1)
        return false;
    shaped.scale = 1 / (Unit * request.devicePixelRatio);

    shaped.coords.assign(face->startCoords.cbegin(), face->startCoords.cend());
    for (const AxisValue &value : request.axes) {
        hb_ot_var_axis_info_t info;
        if (!hb_ot_var_find_axis_info(face->hbFace, hbTag(value.tag), &info) ||
            info.axis_index >= shaped.coords.size())
            continue;
        FaceAxis axis;
        axis.minimum = info.min_value;
        axis.defaultValue = info.default_value;
        axis.maximum = info.max_value;
        shaped.coords[info.axis_index] = float(clampAxisValue(axis, value.value));
    }

    hb_font_t *font = face->hbFont;
    hb_font_set_scale(font, int(shaped.size), int(shaped.size));
    hb_font_set_var_coords_design(font, shaped.coords.data(), unsigned(shaped.coords.size()));

    std::vector<hb_feature_t> features;
    for (const FeatureSetting &setting : request.features)
        features.push_back(
            {hbTag(setting.tag), setting.value, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END});

    hb_buffer_t *buffer = hb_buffer_create();
    const auto *text = reinterpret_cast<const uint16_t *>(request.text.utf16());
    hb_buffer_add_utf16(buffer, text, int(request.text.size()), 0, int(request.text.size()));
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(font, buffer, features.data(), unsigned(features.size()));
    unsigned int count = 0;
    const hb_glyph_info_t *infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t *positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    shaped.infos.assign(infos, infos + count);
    shaped.positions.assign(positions, positions + count);
    hb_buffer_destroy(buffer);
    return true;
}

QList<ShapedGlyph> LineShaper::shape(const LineRequest &request)
{
    Shaped shaped;
    return shape(request, shaped) ? glyphsOf(shaped) : QList<ShapedGlyph>();
}

QList<ShapedGlyph> LineShaper::glyphsOf(const Shaped &shaped)
{
    QList<ShapedGlyph> glyphs;
    long pen = 0;
    for (size_t i = 0; i < shaped.infos.size(); ++i) {
        const hb_glyph_position_t &p = shaped.positions[i];
        glyphs.append({shaped.infos[i].codepoint, shaped.infos[i].cluster,
                       (pen + p.x_offset) * shaped.scale, -p.y_offset * shaped.scale,
                       p.x_advance * shaped.scale});
        pen += p.x_advance;
    }
    return glyphs;
}

namespace {
[[nodiscard]] bool setSize(FT_Face ft, long size)
{
    if (FT_IS_SCALABLE(ft))
        return FT_Set_Char_Size(ft, 0, size, 72, 72) == 0;
    if (ft->num_fixed_sizes <= 0)
        return false;
    // A bitmap-only face draws at its strike nearest the size.
    int best = 0;
    for (int i = 1; i < ft->num_fixed_sizes; ++i)
        if (std::abs(ft->available_sizes[i].y_ppem - size) <
            std::abs(ft->available_sizes[best].y_ppem - size))
            best = i;
    return FT_Select_Size(ft, best) == 0;
}
} // namespace

namespace {
// Runs FreeType's rasteriser over the loaded outline, clipped to its own box as a render into a
// bitmap would be, but writing no pixels: it fails where the render would.
bool outlineRenders(FT_GlyphSlot slot)
{
    FT_Outline &outline = slot->outline;
    FT_BBox box;
    FT_Outline_Get_CBox(&outline, &box);
    FT_Raster_Params params{};
    params.source = &outline;
    params.flags = FT_RASTER_FLAG_AA | FT_RASTER_FLAG_DIRECT | FT_RASTER_FLAG_CLIP;
    params.gray_spans = [](int, int, const FT_Span *, void *) {};
    params.clip_box = {box.xMin >> 6, box.yMin >> 6, (box.xMax + 63) >> 6, (box.yMax + 63) >> 6};
    return FT_Outline_Render(slot->library, &outline, &params) == 0;
}

// Glyph verdicts a face keeps before it forgets them all at once.
constexpr qsizetype KeptGlyphVerdicts = 1 << 16;
} // namespace

int LineShaper::undrawableGlyphs(const LineRequest &request)
{
    Shaped shaped;
    if (!shape(request, shaped))
        return -1;
    ShapingFace &face = *shaped.face;
    FT_Face ft = face.ftFace;
    if (!FT_IS_SCALABLE(ft))
        return 0; // bitmaps are not rasterised
    if (face.rendersGlyph.size() > KeptGlyphVerdicts)
        face.rendersGlyph.clear();
    bool sized = false;
    int undrawable = 0;
    std::vector<quint32> tried;
    for (const hb_glyph_info_t &info : shaped.infos) {
        if (std::find(tried.cbegin(), tried.cend(), info.codepoint) != tried.cend())
            continue;
        tried.push_back(info.codepoint);
        const quint64 key = quint64(shaped.size) << 32 | info.codepoint;
        const auto known = face.rendersGlyph.constFind(key);
        if (known != face.rendersGlyph.cend()) {
            undrawable += *known ? 0 : 1;
            continue;
        }
        if (!sized && !setSize(ft, shaped.size))
            return -1;
        sized = true;
        // Unhinted: the hinter moves points by a pixel or two at most, and costs more than the
        // rasteriser.
        bool renders = true;
        if (FT_Load_Glyph(ft, info.codepoint, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) == 0 &&
            ft->glyph->format == FT_GLYPH_FORMAT_OUTLINE)
            renders = outlineRenders(ft->glyph);
        face.rendersGlyph.insert(key, renders);
        undrawable += renders ? 0 : 1;
    }
    return undrawable;
}

ShapedLine LineShaper::draw(const LineRequest &request)
{
    ShapedLine line;
    Shaped shaped;
    if (!shape(request, shaped))
        return line;
    ShapingFace &face = *shaped.face;
    const Loading loading = loadingFor(m_cache.rendering(face, shaped.size / Unit));

    FT_Face ft = face.ftFace;
    if (face.axisCount > 0 &&
        face.ftCoords != QList<float>(shaped.coords.cbegin(), shaped.coords.cend())) {
        std::vector<FT_Fixed> fixed;
        for (float c : shaped.coords)
            fixed.push_back(FT_Fixed(std::lround(c * 65536.0)));
        if (FT_Set_Var_Design_Coordinates(ft, FT_UInt(fixed.size()), fixed.data()) == 0)
            face.ftCoords = QList<float>(shaped.coords.cbegin(), shaped.coords.cend());
    }
    if (!setSize(ft, shaped.size))
        return line;

    // The box: the face's ascent and descent over the advance, grown to every glyph's ink.
    hb_font_extents_t extents{};
    hb_font_get_h_extents(face.hbFont, &extents);
    const double ascent = std::max<double>(extents.ascender, 0);
    const double descent = std::max<double>(-extents.descender, 0);
    double left = 0, right = 0, top = -ascent, bottom = descent;
    long pen = 0;
    for (size_t i = 0; i < shaped.infos.size(); ++i) {
        const hb_glyph_position_t &p = shaped.positions[i];
        hb_glyph_extents_t ink;
        if (hb_font_get_glyph_extents(face.hbFont, shaped.infos[i].codepoint, &ink)) {
            const double x = pen + p.x_offset + ink.x_bearing;
            const double y = -(p.y_offset + ink.y_bearing);
            left = std::min({left, x, x + ink.width});
            right = std::max({right, x, x + ink.width});
            top = std::min({top, y, y - ink.height});
            bottom = std::max({bottom, y, y - ink.height});
        }
        pen += p.x_advance;
    }
    right = std::max<double>(right, pen);
    // Hinting and rounding may move ink by a pixel or two.
    const int margin = 2;
    const int originX = int(std::ceil(-left / Unit)) + margin;
    const int originY = int(std::ceil(-top / Unit)) + margin;
    const int width = originX + int(std::ceil(right / Unit)) + margin;
    const int height = originY + int(std::ceil(bottom / Unit)) + margin;
    if (width <= 0 || height <= 0 || qint64(width) * height > 64 * 1024 * 1024)
        return line;

    QImage alpha(width, height, QImage::Format_Alpha8);
    alpha.fill(0);
    pen = 0;
    for (size_t i = 0; i < shaped.infos.size(); ++i) {
        const hb_glyph_position_t &p = shaped.positions[i];
        long x = pen + p.x_offset;
        long y = p.y_offset;
        pen += p.x_advance;
        if (loading.wholePixels) {
            x = (x + 32) & ~63L;
            y = (y + 32) & ~63L;
        }
        if (FT_Load_Glyph(ft, shaped.infos[i].codepoint, loading.flags) != 0)
            continue;
        FT_GlyphSlot slot = ft->glyph;
        // Whole pixels go into the bitmap's place, the rest into the outline.
        const long fractionX = x & 63;
        const long fractionY = y & 63;
        if (slot->format == FT_GLYPH_FORMAT_OUTLINE)
            FT_Outline_Translate(&slot->outline, fractionX, fractionY);
        if (slot->format != FT_GLYPH_FORMAT_BITMAP && FT_Render_Glyph(slot, loading.mode) != 0) {
            ++line.undrawnGlyphs;
            continue;
        }
        if (slot->bitmap.pixel_mode != FT_PIXEL_MODE_GRAY &&
            slot->bitmap.pixel_mode != FT_PIXEL_MODE_MONO)
            continue;
        blend(alpha.bits(), width, height, alpha.bytesPerLine(), slot->bitmap,
              originX + int((x - fractionX) / 64) + slot->bitmap_left,
              originY - int((y - fractionY) / 64) - slot->bitmap_top);
    }

    // The coverage in the colour, premultiplied: one pixel for each of the 256 coverages, worked
    // out once rather than for every pixel of a line thousands of pixels long.
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    const QRgb color = request.color.rgba();
    const int ca = qAlpha(color);
    QRgb shades[256];
    for (int coverage = 0; coverage < 256; ++coverage) {
        const int a = coverage * ca / 255;
        shades[coverage] =
            qRgba(qRed(color) * a / 255, qGreen(color) * a / 255, qBlue(color) * a / 255, a);
    }
    for (int r = 0; r < height; ++r) {
        const uchar *src = alpha.constScanLine(r);
        auto *dst = reinterpret_cast<QRgb *>(image.scanLine(r));
        for (int c = 0; c < width; ++c)
            dst[c] = shades[src[c]];
    }
    const double dpr = request.devicePixelRatio;
    image.setDevicePixelRatio(dpr);
    line.image = image;
    line.origin = QPointF(originX / dpr, originY / dpr);
    line.advance = pen * shaped.scale;
    line.ascent = ascent * shaped.scale;
    line.descent = descent * shaped.scale;
    // From the face's post and OS/2 tables (varied with the axes), else HarfBuzz's guesses.
    const auto metric = [&](hb_ot_metrics_tag_t tag) {
        hb_position_t position = 0;
        hb_ot_metrics_get_position_with_fallback(face.hbFont, tag, &position);
        return position * shaped.scale;
    };
    line.underlineThickness = metric(HB_OT_METRICS_TAG_UNDERLINE_SIZE);
    line.underlinePosition =
        -metric(HB_OT_METRICS_TAG_UNDERLINE_OFFSET) + line.underlineThickness / 2;
    line.strikeOutThickness = metric(HB_OT_METRICS_TAG_STRIKEOUT_SIZE);
    line.strikeOutPosition =
        metric(HB_OT_METRICS_TAG_STRIKEOUT_OFFSET) - line.strikeOutThickness / 2;
    line.glyphs = glyphsOf(shaped);
    return line;
}
