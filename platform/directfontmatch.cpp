#include "platform/directfontmatch.h"

#include <fontconfig/fontconfig.h>

#include <atomic>
#include <cstring>

#include <dlfcn.h>

namespace {

using MatchFunction = FcPattern *(*)(FcConfig *, FcPattern *, FcResult *);

std::atomic<bool> enabled{false};
std::atomic<std::uint64_t> directCount{0};
std::atomic<std::uint64_t> searchedCount{0};

MatchFunction fontconfigMatch()
{
    static const auto function = reinterpret_cast<MatchFunction>(dlsym(RTLD_NEXT, "FcFontMatch"));
    return function;
}

const char *patternFile(const FcPattern *pattern)
{
    FcChar8 *file = nullptr;
    if (FcPatternGetString(pattern, FC_FILE, 0, &file) != FcResultMatch)
        return nullptr;
    return reinterpret_cast<const char *>(file);
}

// The one face of the configuration that comes from `file`, or nullptr when none or several
// do. A pass over the font sets comparing file names costs a small part of a full match, and
// nothing is kept between calls, so fonts added or removed at any time are seen.
FcPattern *uniqueFace(FcConfig *config, const char *file)
{
    FcPattern *found = nullptr;
    for (const FcSetName which : {FcSetSystem, FcSetApplication}) {
        const FcFontSet *set = FcConfigGetFonts(config, which);
        for (int i = 0; set && i < set->nfont; ++i) {
            const char *faceFile = patternFile(set->fonts[i]);
            if (!faceFile || std::strcmp(faceFile, file) != 0)
                continue;
            if (found)
                return nullptr;
            found = set->fonts[i];
        }
    }
    return found;
}

} // namespace

void enableDirectFontMatch()
{
    enabled = true;
}

DirectFontMatchCounts directFontMatchCounts()
{
    return {directCount.load(), searchedCount.load()};
}

extern "C" FcPattern *FcFontMatch(FcConfig *config, FcPattern *pattern, FcResult *result)
{
    // One file value and nothing that lets another face outrank it: a second file value
    // would let a face of that file win.
    FcChar8 *second = nullptr;
    const char *file = enabled && pattern ? patternFile(pattern) : nullptr;
    if (file && FcPatternGetString(pattern, FC_FILE, 1, &second) != FcResultMatch) {
        if (FcConfig *current = FcConfigReference(config)) {
            FcPattern *prepared = nullptr;
            if (FcPattern *face = uniqueFace(current, file))
                prepared = FcFontRenderPrepare(current, pattern, face);
            FcConfigDestroy(current);
            if (prepared) {
                ++directCount;
                if (result)
                    *result = FcResultMatch;
                return prepared;
            }
        }
    }
    ++searchedCount;
    return fontconfigMatch()(config, pattern, result);
}
