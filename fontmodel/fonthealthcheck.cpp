#include "fontmodel/fonthealthcheck.h"

#include "fontmodel/readnametable.h"
#include "fontmodel/sfntstructurecheck.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QStandardPaths>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <optional>

namespace {

// The faces of a collection by its header; 1 when the count is none or more than any real one
// has (the structure check has said what is wrong with such a header).
int collectionFaceCount(const QByteArray &bytes)
{
    if (bytes.size() < 12)
        return 1;
    const auto *p = reinterpret_cast<const uchar *>(bytes.constData()) + 8;
    const quint32 count = quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | p[3];
    return count == 0 || count > 4096 ? 1 : int(count);
}
// A font file larger than this is not read whole; such files are not fonts anyone draws.
constexpr qint64 LargestFont = 256 * 1024 * 1024;
// How long the sanitizer may take over one file.
constexpr int SanitizerMs = 20000;
constexpr int GlyphsTold = 8;
} // namespace

FontHealthChecker::FontHealthChecker(bool useSanitizer)
{
    if (FT_Init_FreeType(&m_library) != 0)
        m_library = nullptr;
    if (useSanitizer)
        m_sanitizer = QStandardPaths::findExecutable(QStringLiteral("ots-sanitize"));
}

FontHealthChecker::~FontHealthChecker()
{
    if (m_library)
        FT_Done_FreeType(m_library);
}

std::optional<FontHealth> FontHealthChecker::check(const QString &path,
                                                   const std::function<bool()> &cancelled)
{
    FontHealth health;
    QFile file(path);
    // Only a regular file is opened: a FIFO or a device could block.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        health.problems.append(HealthProblem{HealthProblem::Unreadable, 0, -1, 0,
                                             QFileInfo(path).isFile() ? file.errorString()
                                                                      : tr("not a regular file")});
        return health;
    }
    const QByteArray bytes = file.read(LargestFont);
    if (file.error() != QFileDevice::NoError) {
        health.problems.append(
            HealthProblem{HealthProblem::Unreadable, 0, -1, 0, file.errorString()});
        return health;
    }
    file.close();
    health.problems = checkSfntStructure(bytes);
    checkFaces(bytes, health, cancelled);
    if (cancelled && cancelled())
        return std::nullopt;
    // Every face of a collection has a naming table of its own.
    if (isSfnt(bytes)) {
        const int faces =
            bytes.startsWith(QByteArrayLiteral("ttcf")) ? collectionFaceCount(bytes) : 1;
        for (int face = 0; face < faces; ++face)
            if (ReadNameTable(path, {1}, NameTable::IndexLargestString, face).isEmpty()) {
                health.problems.append(HealthProblem{HealthProblem::NamesUnreadable});
                break;
            }
    }
    if (!m_sanitizer.isEmpty() && !runSanitizer(path, health, cancelled))
        return std::nullopt;
    return health;
}

void FontHealthChecker::checkFaces(const QByteArray &bytes, FontHealth &health,
                                   const std::function<bool()> &cancelled)
{
    if (!m_library)
        return;
    const auto *data = reinterpret_cast<const FT_Byte *>(bytes.constData());
    FT_Face first = nullptr;
    if (FT_New_Memory_Face(m_library, data, FT_Long(bytes.size()), 0, &first) != 0) {
        if (!isSfnt(bytes))
            health.problems.append(HealthProblem{HealthProblem::NotAFont});
        else
            health.problems.append(HealthProblem{HealthProblem::FaceNotOpened});
        return;
    }
    const int faces = int(std::max<FT_Long>(first->num_faces, 1));
    FT_Done_Face(first);
    for (int index = 0; index < faces; ++index) {
        FT_Face face = nullptr;
        if (FT_New_Memory_Face(m_library, data, FT_Long(bytes.size()), index, &face) != 0) {
            health.problems.append(HealthProblem{HealthProblem::FaceNotOpened, index});
            continue;
        }
        FaceDrawing drawing{index, 0, 0};
        // The smallest size each glyph failed at; it is not tried at larger ones.
        QHash<FT_UInt, int> failed;
        // A face with thousands of broken glyphs is told by its first few.
        int told = 0;
        const auto tell = [&](const HealthProblem &problem) {
            if (told++ < GlyphsTold)
                health.problems.append(problem);
        };
        bool stopped = false;
        for (const int size : HealthCheckSizes) {
            if (FT_IS_SCALABLE(face) ? FT_Set_Pixel_Sizes(face, 0, FT_UInt(size)) != 0
                                     : face->num_fixed_sizes == 0 || FT_Select_Size(face, 0) != 0)
                break;
            bool sound = true;
            for (FT_Long glyph = 0; glyph < face->num_glyphs; ++glyph) {
                if ((glyph & 63) == 0 && cancelled && cancelled()) {
                    stopped = true;
                    break;
                }
                if (failed.contains(FT_UInt(glyph))) {
                    sound = false;
                    continue;
                }
                // Unhinted, without bitmaps: the outline as the rasteriser gets it; the
                // hinter moves points by a pixel or two at most. A face of bitmaps alone (colour
                // emoji) has only its strikes to load.
                if (FT_Load_Glyph(face, FT_UInt(glyph),
                                  FT_IS_SCALABLE(face) ? FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP
                                                       : FT_LOAD_COLOR) != 0) {
                    // Not loading is a fault at any size.
                    if (size == HealthCheckSizes[0])
                        tell({HealthProblem::GlyphNotLoaded, index, int(glyph), 0, {}});
                    failed.insert(FT_UInt(glyph), size);
                    sound = false;
                    continue;
                }
                if (face->glyph->format != FT_GLYPH_FORMAT_BITMAP &&
                    FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) {
                    failed.insert(FT_UInt(glyph), size);
                    tell({HealthProblem::GlyphNotDrawn, index, int(glyph), size, {}});
                    sound = false;
                }
            }
            if (stopped)
                break;
            if (!sound) {
                drawing.failsFrom = size;
                break;
            }
            drawing.soundUpTo = size;
        }
        FT_Done_Face(face);
        if (stopped)
            return;
        health.faces.append(drawing);
    }
}

bool FontHealthChecker::runSanitizer(const QString &path, FontHealth &health,
                                     const std::function<bool()> &cancelled)
{
    // On the job's thread: the wait blocks only the check.
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(m_sanitizer, {path});
    if (!process.waitForStarted(5000))
        return true; // no verdict: nothing to add
    for (int waited = 0; !process.waitForFinished(100); waited += 100) {
        if ((cancelled && cancelled()) || waited > SanitizerMs) {
            process.kill();
            process.waitForFinished(1000);
            return !(cancelled && cancelled());
        }
    }
    if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        return true;
    const QString said = QString::fromLocal8Bit(process.readAll()).trimmed();
    health.problems.append(HealthProblem{HealthProblem::SanitizerRejected, 0, -1, 0,
                                         said.section(QLatin1Char('\n'), 0, 0).left(200)});
    return true;
}
