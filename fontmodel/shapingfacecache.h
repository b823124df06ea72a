#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

#include <memory>
#include <vector>

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct hb_face_t;
struct hb_font_t;
struct _FcPattern;

// How fontconfig would have a face drawn at one size: its rendering-prepared pattern's hinting,
// antialiasing, subpixel order and LCD filter.
struct FaceRendering
{
    bool antialias = true;
    bool hinting = true;
    int hintStyle = 1; // FC_HINT_NONE .. FC_HINT_FULL
    bool autohint = false;
    bool embeddedBitmap = true;
    int rgba = 0;      // FC_RGBA_*
    int lcdFilter = 0; // FC_LCD_*
};

// A font face opened for shaping and drawing: the file's bytes, read once, with FreeType's and
// HarfBuzz's faces over them. Owned by ShapingFaceCache.
struct ShapingFace
{
    ShapingFace() = default;
    ShapingFace(const ShapingFace &) = delete;
    ShapingFace &operator=(const ShapingFace &) = delete;
    ~ShapingFace();

    QString file;
    int index = 0;
    QByteArray bytes;
    FT_FaceRec_ *ftFace = nullptr;
    hb_face_t *hbFace = nullptr;
    hb_font_t *hbFont = nullptr;
    // The axes' count as both libraries agree on it (0 when either cannot vary the face), and
    // the design coordinates the face starts from (its named instance's, or the defaults).
    int axisCount = 0;
    QList<float> startCoords;
    QList<float> ftCoords; // what FreeType was last set to, to set it only on a change

    // fontconfig's description of the face, made from the open FreeType face.
    _FcPattern *pattern = nullptr;
    QHash<int, FaceRendering> renderings; // by size in 1/64 pixel
    // Whether FreeType renders a glyph at a size: by size in 1/64 pixel (high 32 bits) and
    // glyph, so that each glyph is tried once at each size (see LineShaper::undrawableGlyphs()).
    QHash<quint64, bool> rendersGlyph;

    // To notice a file changed on disk.
    qint64 fileSize = -1;
    QDateTime modified;
};

// Keeps the most recently used faces open, so that drawing a line again with other axis values
// or features reads nothing from disk. One thread only: FreeType's library is not shared.
class ShapingFaceCache
{
public:
    explicit ShapingFaceCache(int capacity = 8);
    ~ShapingFaceCache();
    ShapingFaceCache(const ShapingFaceCache &) = delete;
    ShapingFaceCache &operator=(const ShapingFaceCache &) = delete;

    // The face `index` of `file` (a named instance in the high 16 bits), opened on first use and
    // again when the file changed; nullptr when it is not a regular file or no face either
    // library can read. Valid until the next call.
    ShapingFace *face(const QString &file, int index);
    // fontconfig's rendering settings for the face at `pixelSize` device pixels.
    FaceRendering rendering(ShapingFace &face, double pixelSize);

    int openCount() const { return int(m_faces.size()); }

private:
    std::unique_ptr<ShapingFace> open(const QString &file, int index);

    FT_LibraryRec_ *m_library = nullptr;
    int m_capacity;
    std::vector<std::unique_ptr<ShapingFace>> m_faces; // most recently used first
};
