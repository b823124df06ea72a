/*
 * Turns a snapshot of the installed families into flags, character sets and language ids for each
 * family, then answers which rows of a list pass a filter. collect() builds one entry per family
 * of the snapshot; withDetails() makes a second object that shares those entries and adds what the
 * font files say. rowsMatching() turns the filter into code points and a language id once, and
 * keeps() tests one family against them. The entries hold references to fontconfig character sets,
 * which are given up when the last object sharing the entries goes.
 */
#include "fontmodel/familytraits.h"

#include "platform/familylist.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>

namespace {

// The characters a filter asks for, as code points (a character outside the Basic Multilingual
// Plane is one, not two halves), spaces left out.
std::vector<uint> codePoints(const QString &text)
{
    std::vector<uint> points;
    for (const char32_t c : text.toUcs4())
        if (!QChar::isSpace(c))
            points.push_back(c);
    std::sort(points.begin(), points.end());
    points.erase(std::unique(points.begin(), points.end()), points.end());
    return points;
}

// An empty list is met even by a null set, so a part of the filter that is not asked for passes
// without a special case in keeps().
bool hasAll(const FcCharSet *set, const std::vector<uint> &points)
{
    if (points.empty())
        return true;
    if (!set)
        return false;
    return std::all_of(points.cbegin(), points.cend(),
                       [set](uint c) { return FcCharSetHasChar(set, c); });
}

bool patternBool(const FcPattern *pattern, const char *object)
{
    FcBool value = FcFalse;
    return FcPatternGetBool(pattern, object, 0, &value) == FcResultMatch && value;
}

} // namespace

std::shared_ptr<const FamilyTraits> FamilyTraits::collect(const FontTable::FaceSnapshot &snapshot,
                                                          const std::function<bool()> &cancelled)
{
    std::shared_ptr<FamilyTraits> traits(new FamilyTraits);
    traits->m_families = snapshot.families;
    // All entries exist before the loop, with null sets, so a cancelled collection can be
    // destroyed at any row: the deleter gives up whatever was filled in so far.
    traits->m_traits.reset(new Families(size_t(snapshot.families.size())), FamiliesDeleter());
    traits->m_rows.reserve(snapshot.families.size());
    std::vector<int> languageCounts;
    for (qsizetype row = 0; row < snapshot.families.size(); ++row) {
        if (cancelled && cancelled())
            return nullptr;
        const QString &name = snapshot.families.at(row);
        traits->m_rows.insert(name, int(row));
        // The face a row draws with no style asked, chosen as the rows choose it.
        QList<FontTable::Face> faces = snapshot.faces.value(name);
        const qsizetype chosen = FontCatalogue::chooseFace(faces, 0);
        // The name is already in m_rows, but its entry keeps a null regular set and an empty file,
        // so keeps() rejects it and withDetails() passes it over.
        if (chosen < 0 || !faces.at(chosen).pattern)
            continue;
        const FontTable::Face *regular = &faces.at(chosen);
        Family &family = (*traits->m_traits)[size_t(row)];
        family.file = regular->file;
        family.index = regular->index;
        FcPattern *regularPattern = const_cast<FcPattern *>(regular->pattern);

        int spacing = FC_PROPORTIONAL;
        if (FcPatternGetInteger(regularPattern, FC_SPACING, 0, &spacing) == FcResultMatch &&
            (spacing == FC_MONO || spacing == FC_CHARCELL))
            family.flags |= Monospaced;

        // The pattern owns the set it hands out; FcCharSetCopy() takes a reference for the entry,
        // which may outlive the pattern.
        FcCharSet *regularSet = nullptr;
        if (FcPatternGetCharSet(regularPattern, FC_CHARSET, 0, &regularSet) == FcResultMatch)
            family.regular = FcCharSetCopy(regularSet);
        for (const FontTable::Face &face : faces) {
            if (!face.pattern)
                continue;
            auto *pattern = const_cast<FcPattern *>(face.pattern);
            // The upper 16 bits of a face index number a named instance of a variable font:
            // 0x20001 is instance 2 of face 1.
            if (patternBool(pattern, FC_VARIABLE) || (face.index >> 16) != 0)
                family.flags |= Variable;
            if (patternBool(pattern, FC_COLOR))
                family.flags |= Colour;
            if (face.weight >= FC_WEIGHT_BOLD)
                family.flags |= Bold;
            if (face.slant != FC_SLANT_ROMAN)
                family.flags |= Italic;
            FcCharSet *set = nullptr;
            if (FcPatternGetCharSet(pattern, FC_CHARSET, 0, &set) != FcResultMatch || !set ||
                set == regularSet)
                continue;
            // A family's faces rarely differ in their characters: the union is made only when
            // they do.
            if (!family.all) {
                // The union needs a set of its own, as family.regular is only another reference to
                // the pattern's. It starts from the regular characters because the loop skips the
                // regular face's set.
                family.all = FcCharSetCreate();
                if (family.regular)
                    FcCharSetMerge(family.all, family.regular, nullptr);
            }
            FcCharSetMerge(family.all, set, nullptr);
        }
        // No face differed, so both fields refer to one set, each with its own reference, since
        // the deleter destroys both.
        if (!family.all && family.regular)
            family.all = FcCharSetCopy(family.regular);

        FcLangSet *languages = nullptr;
        if (FcPatternGetLangSet(regularPattern, FC_LANG, 0, &languages) != FcResultMatch)
            continue;
        if (FcStrSet *codes = FcLangSetGetLangs(languages)) {
            if (FcStrList *list = FcStrListCreate(codes)) {
                while (FcChar8 *code = FcStrListNext(list)) {
                    const QString tag = QString::fromUtf8(reinterpret_cast<const char *>(code));
                    auto id = traits->m_languageIds.constFind(tag);
                    if (id == traits->m_languageIds.constEnd()) {
                        // The id is the table's size before the insertion: the first tag gets 0,
                        // the next 1. The zero pushed below keeps languageCounts indexed by the
                        // same ids.
                        id = traits->m_languageIds.insert(tag,
                                                          quint16(traits->m_languageIds.size()));
                        languageCounts.push_back(0);
                    }
                    ++languageCounts[*id];
                    family.languages.push_back(*id);
                }
                FcStrListDone(list);
            }
            FcStrSetDestroy(codes);
        }
        // keeps() finds a language by binary search, which needs this order.
        std::sort(family.languages.begin(), family.languages.end());
    }
    for (auto it = traits->m_languageIds.cbegin(); it != traits->m_languageIds.cend(); ++it)
        traits->m_languages.push_back({it.key(), languageCounts[it.value()]});
    // From here on a language's position differs from its id, so filters go through m_languageIds.
    // Ties are broken by code, which keeps the hash's iteration order out of the result.
    std::sort(traits->m_languages.begin(), traits->m_languages.end(),
              [](const Language &a, const Language &b) {
                  return a.families != b.families ? a.families > b.families : a.code < b.code;
              });
    return traits;
}

std::shared_ptr<const FamilyTraits>
FamilyTraits::withDetails(const std::shared_ptr<const FamilyTraits> &traits,
                          const std::function<bool()> &cancelled)
{
    std::shared_ptr<FamilyTraits> next(new FamilyTraits);
    next->m_families = traits->m_families;
    next->m_rows = traits->m_rows;
    next->m_traits = traits->m_traits;
    next->m_languages = traits->m_languages;
    next->m_languageIds = traits->m_languageIds;
    next->m_hasDetails = true;
    // Each row starts without details and stays so when its family has no file or the file cannot
    // be read.
    next->m_details.resize(traits->m_traits->size());
    for (size_t row = 0; row < traits->m_traits->size(); ++row) {
        if (cancelled && cancelled())
            return nullptr;
        const Family &family = (*traits->m_traits)[row];
        if (family.file.isEmpty())
            continue;
        const FaceDetails face = FaceDetails::readBuildAndLicence(family.file, family.index);
        if (!face.readable)
            continue;
        next->m_details[row] = FamilyDetails{
            face.outlines,  face.container,  face.faceIndex,
            face.faceCount, face.glyphCount, recogniseLicence(face.licence, face.licenceUrl)};
    }
    return next;
}

FamilyTraits::~FamilyTraits() = default;

// Family has no destructor that gives up its sets, so deleting the vector alone would leak them.
void FamilyTraits::FamiliesDeleter::operator()(Families *families) const
{
    for (const Family &family : *families) {
        if (family.regular)
            FcCharSetDestroy(family.regular);
        if (family.all)
            FcCharSetDestroy(family.all);
    }
    delete families;
}

std::optional<FamilyDetails> FamilyTraits::details(const QString &family) const
{
    const auto row = m_rows.constFind(family);
    // m_details is empty before withDetails(), so the size test covers that case too.
    if (row == m_rows.constEnd() || size_t(*row) >= m_details.size())
        return std::nullopt;
    return m_details[size_t(*row)];
}

QList<int> FamilyTraits::rowsMatching(const QStringList &families, const FamilyFilter &filter,
                                      const QString &sampleText,
                                      const QSet<QString> &damagedFamilies) const
{
    const std::vector<uint> sample =
        filter.coversSample ? codePoints(sampleText) : std::vector<uint>();
    const std::vector<uint> contains = codePoints(filter.contains);
    int language = -1;
    if (!filter.language.isEmpty()) {
        const auto id = m_languageIds.constFind(filter.language);
        if (id == m_languageIds.constEnd())
            return {};
        language = *id;
    }
    QList<int> rows;
    for (qsizetype row = 0; row < families.size(); ++row) {
        const QString &name = families.at(row);
        if (name == QLatin1String(DefaultFamily))
            continue;
        if (filter.damaged && !damagedFamilies.contains(name))
            continue;
        // Traits are found by name, but the position in `families` is returned, as the two lists
        // may differ: row 5 here may be entry 3.
        const auto known = m_rows.constFind(name);
        if (known != m_rows.constEnd() &&
            keeps((*m_traits)[size_t(*known)], filter, language, sample, contains))
            rows.append(int(row));
    }
    return rows;
}

bool FamilyTraits::keeps(const Family &family, const FamilyFilter &filter, int language,
                         const std::vector<uint> &sample, const std::vector<uint> &contains) const
{
    if (!family.regular)
        return false;
    // Each wanted bit must be set. Variable with bold and italic asks for 2 + 8 + 16 = 26; a
    // family with flags 10 gives 10 & 26 = 10 and is left out. Bold and Italic may come from
    // different faces.
    quint8 wanted = 0;
    if (filter.monospaced)
        wanted |= Monospaced;
    if (filter.variable)
        wanted |= Variable;
    if (filter.colour)
        wanted |= Colour;
    if (filter.boldAndItalic)
        wanted |= Bold | Italic;
    if ((family.flags & wanted) != wanted)
        return false;
    if (language >= 0 &&
        !std::binary_search(family.languages.cbegin(), family.languages.cend(), quint16(language)))
        return false;
    return hasAll(family.regular, sample) && hasAll(family.all, contains);
}
