#pragma once

#include "fontmodel/fonthealth.h"

#include <functional>
#include <optional>

struct FT_LibraryRec_;

// The health check of one font file at a time: the sfnt structure (see sfntstructurecheck.h),
// every face opened by FreeType and every glyph of it loaded and rendered at HealthCheckSizes,
// the naming table read, and, when the command `ots-sanitize` is on the PATH, its verdict.
// Meant for a job's thread: it may take a second for a large font, and looks at `cancelled`
// between glyphs. One checker per thread.
class FontHealthChecker
{
    Q_DECLARE_TR_FUNCTIONS(FontHealthChecker)
public:
    explicit FontHealthChecker(bool useSanitizer = true);
    ~FontHealthChecker();
    FontHealthChecker(const FontHealthChecker &) = delete;
    FontHealthChecker &operator=(const FontHealthChecker &) = delete;

    // Nothing when cancelled before the end.
    std::optional<FontHealth> check(const QString &path,
                                    const std::function<bool()> &cancelled = {});

    // The sanitizer's command, empty when it is not on the PATH.
    const QString &sanitizer() const { return m_sanitizer; }

private:
    void checkFaces(const QByteArray &bytes, FontHealth &health,
                    const std::function<bool()> &cancelled);
    [[nodiscard]] bool runSanitizer(const QString &path, FontHealth &health,
                                    const std::function<bool()> &cancelled);

    FT_LibraryRec_ *m_library = nullptr;
    QString m_sanitizer;
};
