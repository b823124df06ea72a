#include "shapingfacecache.h"

#include "platform/filekind.h"

#include <QFile>
#include <QFileInfo>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MULTIPLE_MASTERS_H
#include <fontconfig/fontconfig.h>
// After fontconfig.h, which it needs.
#include <fontconfig/fcfreetype.h>
#include <hb-ot.h>

#include <algorithm>
#include <cmath>

ShapingFace::~ShapingFace()
{
    if (pattern)
        FcPatternDestroy(pattern);
    hb_font_destroy(hbFont);
    hb_face_destroy(hbFace);
    if (ftFace)
        FT_Done_Face(ftFace);
}

ShapingFaceCache::ShapingFaceCache(int capacity) : m_capacity(std::max(1, capacity))
{
    if (FT_Init_FreeType(&m_library) != 0)
        m_library = nullptr;
}

ShapingFaceCache::~ShapingFaceCache()
{
    m_faces.clear(); // before the library that made them
    if (m_library)
        FT_Done_FreeType(m_library);
}

ShapingFace *ShapingFaceCache::face(const QString &file, int index)
{
    const QFileInfo info(file);
    const auto found = std::find_if(m_faces.begin(), m_faces.end(), [&](const auto &face) {
        return face->file == file && face->index == index;
    });
    if (found != m_faces.end()) {
        // A font installed again over the same name must not be drawn from the old bytes.
        if ((*found)->fileSize == info.size() && (*found)->modified == info.lastModified()) {
            std::rotate(m_faces.begin(), found, found + 1);
            return m_faces.front().get();
        }
        m_faces.erase(found);
    }
    std::unique_ptr<ShapingFace> face = open(file, index);
    if (!face)
        return nullptr;
    face->fileSize = info.size();
    face->modified = info.lastModified();
    if (int(m_faces.size()) >= m_capacity)
        m_faces.pop_back();
    m_faces.insert(m_faces.begin(), std::move(face));
    return m_faces.front().get();
}

std::unique_ptr<ShapingFace> ShapingFaceCache::open(const QString &file, int index)
{
    // A FIFO or device could block the reader or never end.
    if (!m_library || fileKind(file) != FileKind::Regular)
        return nullptr;
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return nullptr;
    auto face = std::make_unique<ShapingFace>();
    face->file = file;
    face->index = index;
    // Read whole, not mapped: a file cut short on disk while mapped would end the program.
    face->bytes = in.readAll();
    if (face->bytes.isEmpty())
        return nullptr;

    const auto *data = reinterpret_cast<const FT_Byte *>(face->bytes.constData());
    if (FT_New_Memory_Face(m_library, data, FT_Long(face->bytes.size()), FT_Long(index),
                           &face->ftFace) != 0) {
        face->ftFace = nullptr;
        return nullptr;
    }
    hb_blob_t *blob = hb_blob_create(face->bytes.constData(), unsigned(face->bytes.size()),
                                     HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    face->hbFace = hb_face_create(blob, unsigned(index) & 0xffff);
    hb_blob_destroy(blob);
    face->hbFont = hb_font_create(face->hbFace);

    // Axes only when both libraries read the same ones from the face.
    const unsigned int hbAxes = hb_ot_var_get_axis_count(face->hbFace);
    FT_MM_Var *mm = nullptr;
    if (hbAxes > 0 && FT_HAS_MULTIPLE_MASTERS(face->ftFace) &&
        FT_Get_MM_Var(face->ftFace, &mm) == 0) {
        if (mm->num_axis == hbAxes) {
            face->axisCount = int(hbAxes);
            std::vector<FT_Fixed> coords(hbAxes);
            // FreeType opened the face at the instance its index names, if any.
            if (FT_Get_Var_Design_Coordinates(face->ftFace, FT_UInt(hbAxes), coords.data()) != 0)
                for (unsigned int i = 0; i < hbAxes; ++i)
                    coords[i] = mm->axis[i].def;
            for (FT_Fixed c : coords)
                face->startCoords.append(float(c) / 65536.f);
        }
        FT_Done_MM_Var(m_library, mm);
    }
    const QByteArray path = QFile::encodeName(file);
    face->pattern =
        FcFreeTypeQueryFace(face->ftFace, reinterpret_cast<const FcChar8 *>(path.constData()),
                            unsigned(index), nullptr);
    return face;
}

FaceRendering ShapingFaceCache::rendering(ShapingFace &face, double pixelSize)
{
    const int key = int(std::lround(pixelSize * 64));
    if (const auto found = face.renderings.constFind(key); found != face.renderings.constEnd())
        return *found;

    FaceRendering result;
    // The face's rendering-prepared pattern, as fontconfig makes it for a match of the face at
    // this size: the request's settings from the configuration's rules, merged with the face.
    // Built from the face itself rather than matched, so that a file fontconfig does not list
    // (the Browser page's) gets the same rules.
    FcPattern *request = FcPatternCreate();
    FcChar8 *family = nullptr;
    if (face.pattern && FcPatternGetString(face.pattern, FC_FAMILY, 0, &family) == FcResultMatch)
        FcPatternAddString(request, FC_FAMILY, family);
    FcPatternAddDouble(request, FC_PIXEL_SIZE, pixelSize);
    FcConfigSubstitute(nullptr, request, FcMatchPattern);
    FcDefaultSubstitute(request);
    FcPattern *prepared =
        face.pattern ? FcFontRenderPrepare(nullptr, request, face.pattern) : nullptr;
    const FcPattern *source = prepared ? prepared : request;

    FcBool value;
    int number;
    if (FcPatternGetBool(source, FC_ANTIALIAS, 0, &value) == FcResultMatch)
        result.antialias = value;
    if (FcPatternGetBool(source, FC_HINTING, 0, &value) == FcResultMatch)
        result.hinting = value;
    if (FcPatternGetInteger(source, FC_HINT_STYLE, 0, &number) == FcResultMatch)
        result.hintStyle = number;
    if (FcPatternGetBool(source, FC_AUTOHINT, 0, &value) == FcResultMatch)
        result.autohint = value;
    if (FcPatternGetBool(source, FC_EMBEDDED_BITMAP, 0, &value) == FcResultMatch)
        result.embeddedBitmap = value;
    if (FcPatternGetInteger(source, FC_RGBA, 0, &number) == FcResultMatch)
        result.rgba = number;
    if (FcPatternGetInteger(source, FC_LCD_FILTER, 0, &number) == FcResultMatch)
        result.lcdFilter = number;
    if (prepared)
        FcPatternDestroy(prepared);
    FcPatternDestroy(request);
    face.renderings.insert(key, result);
    return result;
}
