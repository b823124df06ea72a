#include "platform/directfontmatch.h"

#include <fontconfig/fontconfig.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <string_view>
#include <unordered_map>
#include <utility>

#include <dlfcn.h>

namespace {

using MatchFunction = FcPattern *(*)(FcConfig *, FcPattern *, FcResult *);

std::atomic<bool> enabled{false};
std::atomic<int> minimumFaces{DirectMatchMinimumFaces};
std::atomic<std::uint64_t> directCount{0};
std::atomic<std::uint64_t> searchedCount{0};

MatchFunction fontconfigMatch()
{
    static const auto function = reinterpret_cast<MatchFunction>(dlsym(RTLD_NEXT, "FcFontMatch"));
    return function;
}

// fontconfig's search as its FcFontMatch makes it, over the configuration's two sets; for when
// its FcFontMatch cannot be found.
FcPattern *searchSets(FcConfig *config, FcPattern *pattern, FcResult *result)
{
    FcConfig *current = FcConfigReference(config);
    if (!current) {
        *result = FcResultNoMatch;
        return nullptr;
    }
    FcFontSet *sets[2];
    int count = 0;
    for (const FcSetName which : {FcSetSystem, FcSetApplication})
        if (FcFontSet *set = FcConfigGetFonts(current, which))
            sets[count++] = set;
    FcPattern *match = FcFontSetMatch(current, sets, count, pattern, result);
    FcConfigDestroy(current);
    return match;
}

// The pattern's file when it names exactly one.
const char *onlyFile(const FcPattern *pattern)
{
    FcChar8 *file = nullptr;
    FcValue second;
    if (FcPatternGetString(pattern, FC_FILE, 0, &file) != FcResultMatch ||
        FcPatternGet(pattern, FC_FILE, 1, &second) == FcResultMatch)
        return nullptr;
    return reinterpret_cast<const char *>(file);
}

// A face's file, as fontconfig's match ranks it: a further file value of the face ranks below
// the same value first.
const char *firstFile(const FcPattern *face)
{
    FcChar8 *file = nullptr;
    if (FcPatternGetString(face, FC_FILE, 0, &file) != FcResultMatch)
        return nullptr;
    return reinterpret_cast<const char *>(file);
}

// The faces of one configuration's system set by file. The system set does not change while
// its configuration lives (added fonts go to the application set, which is read at each match),
// and the index holds a reference to the configuration: a new configuration, even one at the
// address of a freed one, gets an index of its own.
class FaceIndex
{
public:
    explicit FaceIndex(FcConfig *config)
        : m_config(FcConfigReference(config)), m_system(FcConfigGetFonts(config, FcSetSystem))
    {
        if (!m_system)
            return;
        m_systemCount = m_system->nfont;
        m_files.reserve(std::size_t(m_systemCount));
        for (int i = 0; i < m_systemCount; ++i) {
            FcPattern *face = m_system->fonts[i];
            const char *file = firstFile(face);
            if (!file) {
                m_everyFaceHasAFile = false;
                m_files.clear();
                return;
            }
            // The strings belong to the configuration's patterns, which outlive the index.
            auto [it, inserted] = m_files.try_emplace(std::string_view(file), face);
            if (!inserted)
                it->second = nullptr; // several faces come from this file
        }
    }
    ~FaceIndex() { FcConfigDestroy(m_config); }
    FaceIndex(const FaceIndex &) = delete;
    FaceIndex &operator=(const FaceIndex &) = delete;

    bool isFor(FcConfig *config) const
    {
        const FcFontSet *system = FcConfigGetFonts(config, FcSetSystem);
        return config == m_config && system == m_system &&
               (system ? system->nfont : 0) == m_systemCount;
    }

    bool everyFaceHasAFile() const { return m_everyFaceHasAFile; }

    // How many faces of the system set come from `file` (0, 1, or 2 for "several") and the
    // one face when it is one.
    std::pair<int, FcPattern *> facesOf(const char *file) const
    {
        const auto it = m_files.find(std::string_view(file));
        if (it == m_files.end())
            return {0, nullptr};
        return {it->second ? 1 : 2, it->second};
    }

private:
    FcConfig *m_config = nullptr;
    FcFontSet *m_system = nullptr;
    int m_systemCount = 0;
    bool m_everyFaceHasAFile = true;
    std::unordered_map<std::string_view, FcPattern *> m_files;
};

std::mutex indexMutex;
std::shared_ptr<const FaceIndex> lastIndex;

// The index of `config`'s faces, built when the last one was another configuration's. Only
// the exchange of the index is locked; building and reading it are not.
std::shared_ptr<const FaceIndex> indexOf(FcConfig *config)
{
    {
        const std::lock_guard lock(indexMutex);
        if (lastIndex && lastIndex->isFor(config))
            return lastIndex;
    }
    auto built = std::make_shared<const FaceIndex>(config);
    std::shared_ptr<const FaceIndex> previous;
    {
        const std::lock_guard lock(indexMutex);
        previous = std::exchange(lastIndex, built);
    }
    return built; // `previous` releases its configuration here, outside the lock
}

int faceCount(FcConfig *config)
{
    int count = 0;
    for (const FcSetName which : {FcSetSystem, FcSetApplication})
        if (const FcFontSet *set = FcConfigGetFonts(config, which))
            count += set->nfont;
    return count;
}

// The one face of `config` that a pattern naming `file` can match, or nullptr.
FcPattern *onlyFaceOf(FcConfig *config, const char *file)
{
    const std::shared_ptr<const FaceIndex> index = indexOf(config);
    if (!index->everyFaceHasAFile())
        return nullptr;
    auto [count, face] = index->facesOf(file);
    if (count > 1)
        return nullptr;
    // The application set is small and changes as fonts are added: read at each match.
    if (const FcFontSet *application = FcConfigGetFonts(config, FcSetApplication)) {
        for (int i = 0; i < application->nfont; ++i) {
            const char *faceFile = firstFile(application->fonts[i]);
            if (!faceFile)
                return nullptr;
            if (std::strcmp(faceFile, file) == 0 && ++count == 1)
                face = application->fonts[i];
        }
    }
    return count == 1 ? face : nullptr;
}

// fontconfig's result for a pattern naming one file, without the search; nullptr when the
// pattern is not for here.
FcPattern *matchDirectly(FcConfig *config, FcPattern *pattern)
{
    if (!enabled.load(std::memory_order_relaxed) || !pattern)
        return nullptr;
    const char *file = onlyFile(pattern);
    if (!file)
        return nullptr;
    FcConfig *current = FcConfigReference(config);
    if (!current)
        return nullptr;
    FcPattern *prepared = nullptr;
    if (faceCount(current) > minimumFaces.load(std::memory_order_relaxed)) {
        if (FcPattern *face = onlyFaceOf(current, file))
            prepared = FcFontRenderPrepare(current, pattern, face);
    }
    FcConfigDestroy(current);
    return prepared;
}

} // namespace

bool enableDirectFontMatch(int minimum)
{
    const char *setting = std::getenv("QUILLORY_DIRECT_MATCH");
    const bool ruledOut = setting && std::strcmp(setting, "0") == 0;
    // The ranking the direct answer relies on is that of the fontconfig it was built with.
    const bool sameFontconfig = FcGetVersion() == FC_VERSION;
    minimumFaces = minimum;
    enabled = !ruledOut && sameFontconfig && fontconfigMatch();
    return enabled;
}

void prepareDirectFontMatch()
{
    if (!enabled)
        return;
    if (FcConfig *current = FcConfigReference(nullptr)) {
        if (faceCount(current) > minimumFaces)
            indexOf(current);
        FcConfigDestroy(current);
    }
}

DirectFontMatchCounts directFontMatchCounts()
{
    return {directCount.load(), searchedCount.load()};
}

extern "C" FcPattern *FcFontMatch(FcConfig *config, FcPattern *pattern, FcResult *result)
{
    if (FcPattern *prepared = matchDirectly(config, pattern)) {
        ++directCount;
        if (result)
            *result = FcResultMatch;
        return prepared;
    }
    ++searchedCount;
    FcResult ignored = FcResultNoMatch;
    if (const MatchFunction search = fontconfigMatch())
        return search(config, pattern, result ? result : &ignored);
    return searchSets(config, pattern, result ? result : &ignored);
}
