#include "platform/directfontlist.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>

#include <dlfcn.h>

namespace {

using ListFunction = FcFontSet *(*)(FcConfig *, FcPattern *, FcObjectSet *);

std::atomic<bool> enabled{false};
std::atomic<std::uint64_t> directCount{0};
std::atomic<std::uint64_t> passedOnCount{0};

ListFunction fontconfigList()
{
    static const auto function = reinterpret_cast<ListFunction>(dlsym(RTLD_NEXT, "FcFontList"));
    return function;
}

bool contains(const FcObjectSet *objects, const char *object)
{
    for (int i = 0; i < objects->nobject; ++i)
        if (std::strcmp(objects->objects[i], object) == 0)
            return true;
    return false;
}

// Language tags compared as fontconfig compares them: ASCII letters in either case, "-" ends
// the language part, and "und" (undetermined) equals nothing.
FcLangResult compareLanguages(const FcChar8 *s1, const FcChar8 *s2)
{
    const auto lower = [](FcChar8 c) -> FcChar8 { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    const auto ends = [](FcChar8 c) { return c == '-' || c == '\0'; };
    const FcChar8 *const start = s1;
    bool undetermined = lower(s1[0]) == 'u' && lower(s1[1]) == 'n' && lower(s1[2]) == 'd' &&
                        ends(s1[3]);
    FcLangResult result = FcLangDifferentLang;
    for (;;) {
        const FcChar8 c1 = lower(*s1++);
        const FcChar8 c2 = lower(*s2++);
        if (c1 != c2) {
            if (!undetermined && ends(c1) && ends(c2))
                result = FcLangDifferentTerritory;
            return result;
        }
        if (!c1)
            return undetermined ? result : FcLangEqual;
        if (c1 == '-' && !undetermined)
            result = FcLangDifferentTerritory;
        if (undetermined && s1 - start == 4) // something follows "und-"
            undetermined = false;
    }
}

// Which of the face's names a listing puts first: the one in the user's language, else one of
// the same language in another territory, else the English one, else the first.
int nameInLanguage(FcPattern *face, const char *languageObject, const FcChar8 *language)
{
    int sameLanguage = -1, english = -1;
    FcValue value;
    for (int i = 0; FcPatternGet(face, languageObject, i, &value) == FcResultMatch; ++i) {
        if (value.type != FcTypeString)
            continue;
        const FcLangResult result = compareLanguages(value.u.s, language);
        if (result == FcLangEqual)
            return i;
        if (result == FcLangDifferentTerritory && sameLanguage < 0)
            sameLanguage = i;
        if (english < 0 &&
            compareLanguages(value.u.s, reinterpret_cast<const FcChar8 *>("en")) == FcLangEqual)
            english = i;
    }
    return sameLanguage > 0 ? sameLanguage : english > 0 ? english : 0;
}

std::string defaultLanguage()
{
    std::string language;
    if (FcStrSet *languages = FcGetDefaultLangs()) {
        if (FcStrList *list = FcStrListCreate(languages)) {
            FcStrListFirst(list);
            if (const FcChar8 *first = FcStrListNext(list))
                language = reinterpret_cast<const char *>(first);
            FcStrListDone(list);
        }
        FcStrSetDestroy(languages);
    }
    return language;
}

// The face's pattern as a listing gives it: only the listed objects, each name in the user's
// language moved first.
FcPattern *listedPattern(FcPattern *face, const FcObjectSet *objects, const FcChar8 *language)
{
    FcPattern *listed = FcPatternCreate();
    if (!listed)
        return nullptr;
    int family = -1, fullName = -1, style = -1;
    for (int o = 0; o < objects->nobject; ++o) {
        const char *object = objects->objects[o];
        int first = 0;
        if (!std::strcmp(object, FC_FAMILY) || !std::strcmp(object, FC_FAMILYLANG)) {
            if (family < 0)
                family = nameInLanguage(face, FC_FAMILYLANG, language);
            first = family;
        } else if (!std::strcmp(object, FC_FULLNAME) || !std::strcmp(object, FC_FULLNAMELANG)) {
            if (fullName < 0)
                fullName = nameInLanguage(face, FC_FULLNAMELANG, language);
            first = fullName;
        } else if (!std::strcmp(object, FC_STYLE) || !std::strcmp(object, FC_STYLELANG)) {
            if (style < 0)
                style = nameInLanguage(face, FC_STYLELANG, language);
            first = style;
        }
        FcValue value;
        for (int i = 0; FcPatternGet(face, object, i, &value) == FcResultMatch; ++i) {
            if (!FcPatternAdd(listed, object, value, first != i)) {
                FcPatternDestroy(listed);
                return nullptr;
            }
        }
    }
    return listed;
}

// Whether every value of `object` in `a` is among those of `b`.
bool valuesAmong(FcPattern *a, FcPattern *b, const char *object)
{
    FcValue va, vb;
    for (int i = 0; FcPatternGet(a, object, i, &va) == FcResultMatch; ++i) {
        bool found = false;
        for (int j = 0; !found && FcPatternGet(b, object, j, &vb) == FcResultMatch; ++j)
            found = FcValueEqual(va, vb);
        if (!found)
            return false;
    }
    return true;
}

// Whether two faces give the same listed pattern: the same values of every listed object, in
// any order, as fontconfig's listing compares them.
bool sameListing(FcPattern *a, FcPattern *b, const FcObjectSet *objects)
{
    for (int o = 0; o < objects->nobject; ++o) {
        const char *object = objects->objects[o];
        if (!valuesAmong(a, b, object) || !valuesAmong(b, a, object))
            return false;
    }
    return true;
}

// A face's file and index; the file's text is the font set's own.
struct FaceKey
{
    std::string_view file;
    int index = 0;
    bool operator==(const FaceKey &) const = default;
};

struct FaceKeyHash
{
    std::size_t operator()(const FaceKey &key) const
    {
        return std::hash<std::string_view>()(key.file) ^ (std::size_t(key.index) * 0x9e3779b9u);
    }
};

enum class Outcome { Listed, Failed, NotForHere };

// Lists every face of the configuration's sets; NotForHere when a face has other than one
// file and one index, which only fontconfig's comparison of every value can handle.
Outcome listEveryFace(FcConfig *config, const FcObjectSet *objects, FcFontSet *out)
{
    const std::string language = defaultLanguage();
    const auto *lang = reinterpret_cast<const FcChar8 *>(language.c_str());
    // The faces listed so far by file and index: only those can give an equal pattern.
    std::unordered_multimap<FaceKey, FcPattern *, FaceKeyHash> listedFaces;
    FcFontSet *const sets[] = {FcConfigGetFonts(config, FcSetSystem),
                               FcConfigGetFonts(config, FcSetApplication)};
    for (FcFontSet *set : sets) {
        if (!set)
            continue;
        listedFaces.reserve(listedFaces.size() + set->nfont);
        for (int f = 0; f < set->nfont; ++f) {
            FcPattern *face = set->fonts[f];
            FcChar8 *file = nullptr, *secondFile = nullptr;
            int index = 0, secondIndex = 0;
            if (FcPatternGetString(face, FC_FILE, 0, &file) != FcResultMatch ||
                FcPatternGetInteger(face, FC_INDEX, 0, &index) != FcResultMatch ||
                FcPatternGetString(face, FC_FILE, 1, &secondFile) == FcResultMatch ||
                FcPatternGetInteger(face, FC_INDEX, 1, &secondIndex) == FcResultMatch)
                return Outcome::NotForHere;
            const FaceKey key{reinterpret_cast<const char *>(file), index};
            const auto [first, last] = listedFaces.equal_range(key);
            if (std::any_of(first, last, [&](const auto &earlier) {
                    return sameListing(earlier.second, face, objects);
                }))
                continue;
            FcPattern *pattern = listedPattern(face, objects, lang);
            if (!pattern)
                return Outcome::Failed;
            if (!FcFontSetAdd(out, pattern)) {
                FcPatternDestroy(pattern);
                return Outcome::Failed;
            }
            listedFaces.emplace(key, face);
        }
    }
    return Outcome::Listed;
}

} // namespace

void enableDirectFontList()
{
    enabled = true;
}

DirectFontListCounts directFontListCounts()
{
    return {directCount.load(), passedOnCount.load()};
}

FcFontSet *fontconfigFontList(FcConfig *config, FcPattern *pattern, FcObjectSet *objects)
{
    return fontconfigList()(config, pattern, objects);
}

extern "C" FcFontSet *FcFontList(FcConfig *config, FcPattern *pattern, FcObjectSet *objects)
{
    if (!enabled || !pattern || FcPatternObjectCount(pattern) != 0 || !objects ||
        !contains(objects, FC_FILE) || !contains(objects, FC_INDEX)) {
        ++passedOnCount;
        return fontconfigList()(config, pattern, objects);
    }
    if (!config && !FcInitBringUptoDate())
        return nullptr;
    config = FcConfigReference(config);
    if (!config)
        return nullptr;
    FcFontSet *out = FcFontSetCreate();
    const Outcome outcome = out ? listEveryFace(config, objects, out) : Outcome::Failed;
    if (outcome != Outcome::Listed && out) {
        FcFontSetDestroy(out);
        out = nullptr;
    }
    if (outcome == Outcome::NotForHere) {
        ++passedOnCount;
        out = fontconfigList()(config, pattern, objects);
    } else if (outcome == Outcome::Listed) {
        ++directCount;
    }
    FcConfigDestroy(config);
    return out;
}
