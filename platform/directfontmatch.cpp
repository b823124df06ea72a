#include "platform/directfontmatch.h"

#include <fontconfig/fontconfig.h>

#include <atomic>
#include <cstring>
#include <mutex>
#include <string>
#include <unordered_map>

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

// The faces of the configuration's font sets by file. Built again whenever a set is another
// one or holds another number of faces; every hit is checked against the live set as well.
class FaceIndex
{
public:
    struct Place
    {
        FcFontSet *set = nullptr;
        int position = -1; // -1: several faces come from this file
    };

    // Builds the index again when the configuration's sets have changed.
    void update(FcConfig *config)
    {
        FcFontSet *sets[2] = {FcConfigGetFonts(config, FcSetSystem),
                              FcConfigGetFonts(config, FcSetApplication)};
        const Key key{config, sets[0], sets[0] ? sets[0]->nfont : 0, sets[1],
                      sets[1] ? sets[1]->nfont : 0};
        if (!(key == m_key)) {
            rebuild(sets);
            m_key = key;
        }
    }

    // The one face `file` holds, or nullptr when it holds none or several.
    FcPattern *uniqueFace(FcConfig *config, const char *file)
    {
        update(config);
        const auto it = m_places.find(file);
        if (it == m_places.end() || it->second.position < 0)
            return nullptr;
        FcPattern *face = it->second.set->fonts[it->second.position];
        const char *faceFile = patternFile(face);
        return faceFile && std::strcmp(faceFile, file) == 0 ? face : nullptr;
    }

private:
    struct Key
    {
        FcConfig *config = nullptr;
        FcFontSet *system = nullptr;
        int systemCount = -1;
        FcFontSet *application = nullptr;
        int applicationCount = -1;
        bool operator==(const Key &) const = default;
    };

    void rebuild(FcFontSet *const (&sets)[2])
    {
        m_places.clear();
        for (FcFontSet *set : sets) {
            if (!set)
                continue;
            for (int i = 0; i < set->nfont; ++i) {
                const char *file = patternFile(set->fonts[i]);
                if (!file)
                    continue;
                const auto [it, inserted] = m_places.try_emplace(file, Place{set, i});
                if (!inserted)
                    it->second.position = -1;
            }
        }
    }

    Key m_key;
    std::unordered_map<std::string, Place> m_places;
};

std::mutex indexMutex;
FaceIndex faceIndex;

} // namespace

void enableDirectFontMatch()
{
    enabled = true;
}

void prepareDirectFontMatch()
{
    if (!enabled)
        return;
    if (FcConfig *current = FcConfigReference(nullptr)) {
        {
            const std::lock_guard lock(indexMutex);
            faceIndex.update(current);
        }
        FcConfigDestroy(current);
    }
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
            {
                const std::lock_guard lock(indexMutex);
                if (FcPattern *face = faceIndex.uniqueFace(current, file))
                    prepared = FcFontRenderPrepare(current, pattern, face);
            }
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
