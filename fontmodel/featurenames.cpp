/*
 * Turns four-letter OpenType tags into text for the interface, using fixed tables of tags and
 * English names. feature() tries the font's own name, then the numbered sets and variants, then
 * the table, and falls back to the tag itself; axis() has a small table of its own and no such
 * fallback. The tables hold untranslated literals, and the translation is looked up at each call,
 * so a change of language shows the next time a name is asked for. No state is kept between calls,
 * and onByDefault() is a plain membership test that does not depend on the names.
 */
#include "featurenames.h"

#include <QCoreApplication>

#include <algorithm>
#include <cctype>
#include <iterator>

namespace {

// One row of a name table. Both pointers refer to string literals, so a row can be constexpr and a
// name handed out by find() stays valid for the life of the program.
struct Name
{
    // Compared byte for byte, so case counts: "KERN" does not find "kern".
    const char *tag;
    // The English source text. QT_TRANSLATE_NOOP only marks it for the translation tools and
    // leaves the literal unchanged; the translation happens where the name is used, and must use
    // the same "FeatureNames" context or the lookup misses and the English text is shown.
    const char *name;
};

// The registered features a user may meet, by tag.
constexpr Name Features[] = {
    {"aalt", QT_TRANSLATE_NOOP("FeatureNames", "Access all alternates")},
    {"abvf", QT_TRANSLATE_NOOP("FeatureNames", "Above-base forms")},
    {"abvm", QT_TRANSLATE_NOOP("FeatureNames", "Above-base mark positioning")},
    {"abvs", QT_TRANSLATE_NOOP("FeatureNames", "Above-base substitutions")},
    {"afrc", QT_TRANSLATE_NOOP("FeatureNames", "Alternative fractions")},
    {"akhn", QT_TRANSLATE_NOOP("FeatureNames", "Akhand")},
    {"blwf", QT_TRANSLATE_NOOP("FeatureNames", "Below-base forms")},
    {"blwm", QT_TRANSLATE_NOOP("FeatureNames", "Below-base mark positioning")},
    {"blws", QT_TRANSLATE_NOOP("FeatureNames", "Below-base substitutions")},
    {"c2pc", QT_TRANSLATE_NOOP("FeatureNames", "Petite capitals from capitals")},
    {"c2sc", QT_TRANSLATE_NOOP("FeatureNames", "Small capitals from capitals")},
    {"calt", QT_TRANSLATE_NOOP("FeatureNames", "Contextual alternates")},
    {"case", QT_TRANSLATE_NOOP("FeatureNames", "Case-sensitive forms")},
    {"ccmp", QT_TRANSLATE_NOOP("FeatureNames", "Glyph composition and decomposition")},
    {"cfar", QT_TRANSLATE_NOOP("FeatureNames", "Conjunct form after ro")},
    {"cjct", QT_TRANSLATE_NOOP("FeatureNames", "Conjunct forms")},
    {"clig", QT_TRANSLATE_NOOP("FeatureNames", "Contextual ligatures")},
    {"cpct", QT_TRANSLATE_NOOP("FeatureNames", "Centred CJK punctuation")},
    {"cpsp", QT_TRANSLATE_NOOP("FeatureNames", "Capital spacing")},
    {"cswh", QT_TRANSLATE_NOOP("FeatureNames", "Contextual swash")},
    {"curs", QT_TRANSLATE_NOOP("FeatureNames", "Cursive positioning")},
    {"dist", QT_TRANSLATE_NOOP("FeatureNames", "Distances")},
    {"dlig", QT_TRANSLATE_NOOP("FeatureNames", "Discretionary ligatures")},
    {"dnom", QT_TRANSLATE_NOOP("FeatureNames", "Denominators")},
    {"expt", QT_TRANSLATE_NOOP("FeatureNames", "Expert forms")},
    {"falt", QT_TRANSLATE_NOOP("FeatureNames", "Final glyph on line alternates")},
    {"fin2", QT_TRANSLATE_NOOP("FeatureNames", "Terminal forms #2")},
    {"fin3", QT_TRANSLATE_NOOP("FeatureNames", "Terminal forms #3")},
    {"fina", QT_TRANSLATE_NOOP("FeatureNames", "Terminal forms")},
    {"frac", QT_TRANSLATE_NOOP("FeatureNames", "Fractions")},
    {"fwid", QT_TRANSLATE_NOOP("FeatureNames", "Full widths")},
    {"half", QT_TRANSLATE_NOOP("FeatureNames", "Half forms")},
    {"haln", QT_TRANSLATE_NOOP("FeatureNames", "Halant forms")},
    {"halt", QT_TRANSLATE_NOOP("FeatureNames", "Alternate half widths")},
    {"hist", QT_TRANSLATE_NOOP("FeatureNames", "Historical forms")},
    {"hkna", QT_TRANSLATE_NOOP("FeatureNames", "Horizontal kana alternates")},
    {"hlig", QT_TRANSLATE_NOOP("FeatureNames", "Historical ligatures")},
    {"hngl", QT_TRANSLATE_NOOP("FeatureNames", "Hangul")},
    {"hwid", QT_TRANSLATE_NOOP("FeatureNames", "Half widths")},
    {"init", QT_TRANSLATE_NOOP("FeatureNames", "Initial forms")},
    {"isol", QT_TRANSLATE_NOOP("FeatureNames", "Isolated forms")},
    {"ital", QT_TRANSLATE_NOOP("FeatureNames", "Italics")},
    {"jalt", QT_TRANSLATE_NOOP("FeatureNames", "Justification alternates")},
    {"jp78", QT_TRANSLATE_NOOP("FeatureNames", "JIS78 forms")},
    {"jp83", QT_TRANSLATE_NOOP("FeatureNames", "JIS83 forms")},
    {"jp90", QT_TRANSLATE_NOOP("FeatureNames", "JIS90 forms")},
    {"jp04", QT_TRANSLATE_NOOP("FeatureNames", "JIS2004 forms")},
    {"kern", QT_TRANSLATE_NOOP("FeatureNames", "Kerning")},
    {"lfbd", QT_TRANSLATE_NOOP("FeatureNames", "Left bounds")},
    {"liga", QT_TRANSLATE_NOOP("FeatureNames", "Standard ligatures")},
    {"ljmo", QT_TRANSLATE_NOOP("FeatureNames", "Leading jamo forms")},
    {"lnum", QT_TRANSLATE_NOOP("FeatureNames", "Lining figures")},
    {"locl", QT_TRANSLATE_NOOP("FeatureNames", "Localized forms")},
    {"ltra", QT_TRANSLATE_NOOP("FeatureNames", "Left-to-right alternates")},
    {"ltrm", QT_TRANSLATE_NOOP("FeatureNames", "Left-to-right mirrored forms")},
    {"mark", QT_TRANSLATE_NOOP("FeatureNames", "Mark positioning")},
    {"med2", QT_TRANSLATE_NOOP("FeatureNames", "Medial forms #2")},
    {"medi", QT_TRANSLATE_NOOP("FeatureNames", "Medial forms")},
    {"mgrk", QT_TRANSLATE_NOOP("FeatureNames", "Mathematical Greek")},
    {"mkmk", QT_TRANSLATE_NOOP("FeatureNames", "Mark to mark positioning")},
    {"mset", QT_TRANSLATE_NOOP("FeatureNames", "Mark positioning via substitution")},
    {"nalt", QT_TRANSLATE_NOOP("FeatureNames", "Alternate annotation forms")},
    {"nukt", QT_TRANSLATE_NOOP("FeatureNames", "Nukta forms")},
    {"numr", QT_TRANSLATE_NOOP("FeatureNames", "Numerators")},
    {"onum", QT_TRANSLATE_NOOP("FeatureNames", "Oldstyle figures")},
    {"opbd", QT_TRANSLATE_NOOP("FeatureNames", "Optical bounds")},
    {"ordn", QT_TRANSLATE_NOOP("FeatureNames", "Ordinals")},
    {"ornm", QT_TRANSLATE_NOOP("FeatureNames", "Ornaments")},
    {"palt", QT_TRANSLATE_NOOP("FeatureNames", "Proportional alternate widths")},
    {"pcap", QT_TRANSLATE_NOOP("FeatureNames", "Petite capitals")},
    {"pkna", QT_TRANSLATE_NOOP("FeatureNames", "Proportional kana")},
    {"pnum", QT_TRANSLATE_NOOP("FeatureNames", "Proportional figures")},
    {"pref", QT_TRANSLATE_NOOP("FeatureNames", "Pre-base forms")},
    {"pres", QT_TRANSLATE_NOOP("FeatureNames", "Pre-base substitutions")},
    {"pstf", QT_TRANSLATE_NOOP("FeatureNames", "Post-base forms")},
    {"psts", QT_TRANSLATE_NOOP("FeatureNames", "Post-base substitutions")},
    {"pwid", QT_TRANSLATE_NOOP("FeatureNames", "Proportional widths")},
    {"qwid", QT_TRANSLATE_NOOP("FeatureNames", "Quarter widths")},
    {"rand", QT_TRANSLATE_NOOP("FeatureNames", "Randomize")},
    {"rclt", QT_TRANSLATE_NOOP("FeatureNames", "Required contextual alternates")},
    {"rkrf", QT_TRANSLATE_NOOP("FeatureNames", "Rakar forms")},
    {"rlig", QT_TRANSLATE_NOOP("FeatureNames", "Required ligatures")},
    {"rphf", QT_TRANSLATE_NOOP("FeatureNames", "Reph form")},
    {"rtbd", QT_TRANSLATE_NOOP("FeatureNames", "Right bounds")},
    {"rtla", QT_TRANSLATE_NOOP("FeatureNames", "Right-to-left alternates")},
    {"rtlm", QT_TRANSLATE_NOOP("FeatureNames", "Right-to-left mirrored forms")},
    {"ruby", QT_TRANSLATE_NOOP("FeatureNames", "Ruby notation forms")},
    {"rvrn", QT_TRANSLATE_NOOP("FeatureNames", "Required variation alternates")},
    {"salt", QT_TRANSLATE_NOOP("FeatureNames", "Stylistic alternates")},
    {"sinf", QT_TRANSLATE_NOOP("FeatureNames", "Scientific inferiors")},
    {"size", QT_TRANSLATE_NOOP("FeatureNames", "Optical size")},
    {"smcp", QT_TRANSLATE_NOOP("FeatureNames", "Small capitals")},
    {"smpl", QT_TRANSLATE_NOOP("FeatureNames", "Simplified forms")},
    {"ssty", QT_TRANSLATE_NOOP("FeatureNames", "Math script style alternates")},
    {"stch", QT_TRANSLATE_NOOP("FeatureNames", "Stretching glyph decomposition")},
    {"subs", QT_TRANSLATE_NOOP("FeatureNames", "Subscript")},
    {"sups", QT_TRANSLATE_NOOP("FeatureNames", "Superscript")},
    {"swsh", QT_TRANSLATE_NOOP("FeatureNames", "Swash")},
    {"titl", QT_TRANSLATE_NOOP("FeatureNames", "Titling")},
    {"tjmo", QT_TRANSLATE_NOOP("FeatureNames", "Trailing jamo forms")},
    {"tnam", QT_TRANSLATE_NOOP("FeatureNames", "Traditional name forms")},
    {"tnum", QT_TRANSLATE_NOOP("FeatureNames", "Tabular figures")},
    {"trad", QT_TRANSLATE_NOOP("FeatureNames", "Traditional forms")},
    {"twid", QT_TRANSLATE_NOOP("FeatureNames", "Third widths")},
    {"unic", QT_TRANSLATE_NOOP("FeatureNames", "Unicase")},
    {"valt", QT_TRANSLATE_NOOP("FeatureNames", "Alternate vertical metrics")},
    {"vatu", QT_TRANSLATE_NOOP("FeatureNames", "Vattu variants")},
    {"vert", QT_TRANSLATE_NOOP("FeatureNames", "Vertical writing")},
    {"vhal", QT_TRANSLATE_NOOP("FeatureNames", "Alternate vertical half metrics")},
    {"vjmo", QT_TRANSLATE_NOOP("FeatureNames", "Vowel jamo forms")},
    {"vkna", QT_TRANSLATE_NOOP("FeatureNames", "Vertical kana alternates")},
    {"vkrn", QT_TRANSLATE_NOOP("FeatureNames", "Vertical kerning")},
    {"vpal", QT_TRANSLATE_NOOP("FeatureNames", "Proportional alternate vertical metrics")},
    {"vrt2", QT_TRANSLATE_NOOP("FeatureNames", "Vertical alternates and rotation")},
    {"vrtr", QT_TRANSLATE_NOOP("FeatureNames", "Vertical alternates for rotation")},
    {"zero", QT_TRANSLATE_NOOP("FeatureNames", "Slashed zero")},
};

// What HarfBuzz applies to horizontal text of its own accord, for every script or for the
// scripts that need them (joining forms, Indic reordering forms).
constexpr const char *DefaultFeatures[] = {
    "abvf", "abvm", "abvs", "akhn", "blwf", "blwm", "blws", "calt", "ccmp", "cfar", "cjct", "clig",
    "curs", "dist", "fin2", "fin3", "fina", "half", "haln", "init", "isol", "kern", "liga", "ljmo",
    "locl", "ltra", "ltrm", "mark", "med2", "medi", "mkmk", "mset", "nukt", "pref", "pres", "pstf",
    "psts", "rclt", "rkrf", "rlig", "rphf", "rtla", "rtlm", "rvrn", "tjmo", "vatu", "vjmo",
};

// Kept apart from the features because the two kinds of tag overlap: "ital" is "Italics" as a
// feature but "Italic" as an axis, so a merged table would give one of them the wrong name.
constexpr Name Axes[] = {
    {"ital", QT_TRANSLATE_NOOP("FeatureNames", "Italic")},
    {"opsz", QT_TRANSLATE_NOOP("FeatureNames", "Optical size")},
    {"slnt", QT_TRANSLATE_NOOP("FeatureNames", "Slant")},
    {"wdth", QT_TRANSLATE_NOOP("FeatureNames", "Width")},
    {"wght", QT_TRANSLATE_NOOP("FeatureNames", "Weight")},
};

// Looks a tag up in either table; the array's length is deduced from the argument, so adding a row
// needs no change here. Gives the untranslated name, or null for a tag that is not listed, and
// callers must test for null before translating.
template <size_t N> const char *find(const Name (&names)[N], const QByteArray &tag)
{
    // A linear search, which puts no demand on the order of the rows. The feature table is not
    // strictly sorted ("jp04" stands after "jp90"), so a binary search could miss entries.
    const auto it = std::find_if(std::begin(names), std::end(names),
                                 [&](const Name &n) { return tag == n.tag; });
    return it == std::end(names) ? nullptr : it->name;
}

// The number of "ss01" .. "ss20" or "cv01" .. "cv99"; 0 for other tags.
int numbered(const QByteArray &tag, const char *prefix, int last)
{
    // The length is tested first, which makes reading bytes 2 and 3 valid. `prefix` must be two
    // characters long, as the digits are expected right behind it. The cast to quint8 matters
    // because std::isdigit is undefined for negative values, which a byte above 127 would be where
    // char is signed.
    if (tag.size() != 4 || !tag.startsWith(prefix) || !std::isdigit(quint8(tag[2])) ||
        !std::isdigit(quint8(tag[3])))
        return 0;
    // For "ss07" this is 0 * 10 + 7 = 7, and for "cv42" it is 4 * 10 + 2 = 42.
    const int n = (tag[2] - '0') * 10 + (tag[3] - '0');
    // With `last` 20, "ss20" gives 20 while "ss21" and "ss00" both give 0. As 0 is outside the
    // valid range, it can stand for "not numbered" and the callers can test the result directly as
    // a condition.
    return n >= 1 && n <= last ? n : 0;
}

} // namespace

// The order of the cases is the order of preference, and the first that fits returns. A name made
// only of spaces counts as none, so "ss01" with the name "  " becomes "Stylistic set 1 (ss01)",
// and with " Open digits " it becomes "Open digits (ss01)".
QString FeatureNames::feature(const QByteArray &tag, const QString &fontName)
{
    // Latin-1 maps each byte to one character, so even a tag with bytes outside ASCII can be
    // shown.
    const QString tagText = QString::fromLatin1(tag);
    // The font's name is its own and needs no translation; it is shown with the tag, too.
    if (!fontName.trimmed().isEmpty())
        return QCoreApplication::translate("FeatureNames", "%1 (%2)")
            .arg(fontName.trimmed(), tagText);
    // Chained arg() calls are fine here because the first value is a number and cannot bring in a
    // place marker. The font's name above goes through the two-argument arg(), which fills both
    // markers in one pass: a name such as "Set %2" stays as it is, where chained calls would put
    // the tag into it.
    if (const int n = numbered(tag, "ss", 20))
        return QCoreApplication::translate("FeatureNames", "Stylistic set %1 (%2)")
            .arg(n)
            .arg(tagText);
    // The numbered tags are not in the table, so without these two cases they would end up as bare
    // tags.
    if (const int n = numbered(tag, "cv", 99))
        return QCoreApplication::translate("FeatureNames", "Character variant %1 (%2)")
            .arg(n)
            .arg(tagText);
    // Two lookups are made: one for the name and one for the pattern around it, so a translation
    // can also change the order or the brackets. "smcp" becomes "Small capitals (smcp)" when no
    // translation is installed.
    if (const char *name = find(Features, tag))
        return QCoreApplication::translate("FeatureNames", "%1 (%2)")
            .arg(QCoreApplication::translate("FeatureNames", name), tagText);
    // Reached for private or unlisted tags, which stay recognisable to the user as they are; an
    // empty tag gives an empty text.
    return tagText;
}

// True only for tags in the list above, so "kern" and "liga" give true, while "smcp", "ss01" and
// unknown tags give false. The list is about horizontal text, which is why "vert" is not in it.
bool FeatureNames::onByDefault(const QByteArray &tag)
{
    // Comparing a QByteArray with a C string compares the contents, not the pointers.
    return std::any_of(std::begin(DefaultFeatures), std::end(DefaultFeatures),
                       [&](const char *t) { return tag == t; });
}

// Unlike feature(), the result does not carry the tag: "wght" gives "Weight" alone. An axis
// outside the table gives an empty text, so a caller that needs a label must supply one itself.
QString FeatureNames::axis(const QByteArray &tag)
{
    const char *name = find(Axes, tag);
    // The null test has to come before translate(), since an unlisted axis has no source text to
    // look up.
    return name ? QCoreApplication::translate("FeatureNames", name) : QString();
}
