/*
 * Finds which languages and scripts a font's characters serve, named in the language of a given
 * locale. For languages, the character set is intersected with each orthography fontconfig knows;
 * for scripts, the listed characters are counted by the script ICU assigns them. The two halves
 * share nothing but the locale, so a null character set empties the language list and leaves the
 * script counts as they are. Both lists come back sorted for display.
 */
#include "fontmodel/languagecoverage.h"

#include <QCollator>
#include <QHash>
#include <QLocale>

#include <unicode/uloc.h>
#include <unicode/uscript.h>

#include <algorithm>
#include <map>
#include <memory>

namespace {

struct StrSetDeleter
{
    void operator()(FcStrSet *set) const { FcStrSetDestroy(set); }
};
struct StrListDeleter
{
    void operator()(FcStrList *list) const { FcStrListDone(list); }
};

QString fromIcu(const UChar *text, int32_t length)
{
    // The length is passed on because ICU leaves out the terminating zero when a name exactly
    // fills the buffer.
    return QString::fromUtf16(reinterpret_cast<const char16_t *>(text), length);
}

// ICU's name of a language in `locale`; the tag itself when ICU has none.
QString languageName(const QByteArray &tag, const QByteArray &locale)
{
    QByteArray id = tag;
    // ICU separates the parts of a locale ID with underscores: "zh-tw" is looked up as "zh_tw".
    id.replace('-', '_');
    UChar text[160];
    UErrorCode error = U_ZERO_ERROR;
    const int32_t length = uloc_getDisplayName(id.constData(), locale.constData(), text,
                                               int32_t(std::size(text)), &error);
    // A name too long for the buffer counts as a failure too, so the tag is shown and not a
    // cut-off name.
    if (U_FAILURE(error) || length <= 0)
        return QString::fromLatin1(tag);
    return fromIcu(text, std::min<int32_t>(length, int32_t(std::size(text))));
}

// ICU's name of a script in `locale`, else its English name ("Common" for Zyyy).
QString scriptName(UScriptCode script, const QByteArray &locale)
{
    const QByteArray code = uscript_getShortName(script);
    // ICU reads the script out of a whole locale ID, so the code needs a language before it:
    // "Latn" becomes "und_Latn", with "und" for an undetermined language.
    const QByteArray id = "und_" + code;
    UChar text[160];
    UErrorCode error = U_ZERO_ERROR;
    const int32_t length = uloc_getDisplayScript(id.constData(), locale.constData(), text,
                                                 int32_t(std::size(text)), &error);
    QString name;
    if (U_SUCCESS(error) && length > 0)
        name = fromIcu(text, std::min<int32_t>(length, int32_t(std::size(text))));
    // A result equal to the code means ICU had no real name. The English names join words with
    // underscores, so "Old_Italic" is shown as "Old Italic".
    if (name.isEmpty() || name == QLatin1String(code))
        name = QString::fromLatin1(uscript_getName(script))
                   .replace(QLatin1Char('_'), QLatin1Char(' '));
    return name;
}

QList<LanguageShare> languageShares(const FcCharSet *charset, const QByteArray &locale)
{
    QList<LanguageShare> shares;
    if (!charset)
        return shares;
    // The set and the iterator over it both belong to the caller; the deleters release them on
    // leaving the function. The orthographies fetched in the loop stay fontconfig's own and are
    // not freed.
    const std::unique_ptr<FcStrSet, StrSetDeleter> langs(FcGetLangs());
    const std::unique_ptr<FcStrList, StrListDeleter> list(FcStrListCreate(langs.get()));
    while (const FcChar8 *lang = FcStrListNext(list.get())) {
        const FcCharSet *orthography = FcLangGetCharSet(lang);
        if (!orthography)
            continue;
        LanguageShare share;
        share.language = reinterpret_cast<const char *>(lang);
        share.total = int(FcCharSetCount(orthography));
        share.covered = int(FcCharSetIntersectCount(orthography, charset));
        // A language of which the font has no character at all is left out; one covered in part
        // stays.
        if (share.covered == 0 || share.total == 0)
            continue;
        share.name = languageName(share.language, locale);
        shares.append(share);
    }
    // Two of fontconfig's orthographies can share a name ("ro" and "mo"): the tag tells them
    // apart.
    QHash<QString, int> names;
    // Counted in full before a name changes: adding tags in the same pass would leave the first of
    // two equal names without one.
    for (const LanguageShare &share : shares)
        ++names[share.name];
    for (LanguageShare &share : shares)
        if (names.value(share.name) > 1)
            share.name += QStringLiteral(" (%1)").arg(QString::fromLatin1(share.language));
    QCollator collator{QLocale(QString::fromLatin1(locale))};
    std::sort(shares.begin(), shares.end(), [&](const LanguageShare &a, const LanguageShare &b) {
        if (a.complete() != b.complete())
            return a.complete();
        const int order = collator.compare(a.name, b.name);
        // The collator can rank two names as equal, so the tag settles the order and keeps the
        // result repeatable.
        return order != 0 ? order < 0 : a.language < b.language;
    });
    return shares;
}

QList<ScriptCount> scriptCounts(const QList<char32_t> &characters, const QByteArray &locale)
{
    // Ordered by ICU's script number, which the stable sort below keeps among scripts with equal
    // counts. A character listed twice counts twice.
    std::map<int, int> counts;
    for (const char32_t c : characters) {
        UErrorCode error = U_ZERO_ERROR;
        const UScriptCode script = uscript_getScript(UChar32(c), &error);
        if (U_SUCCESS(error))
            ++counts[int(script)];
    }
    QList<ScriptCount> scripts;
    for (const auto &[script, count] : counts) {
        ScriptCount entry;
        entry.code = uscript_getShortName(UScriptCode(script));
        entry.name = scriptName(UScriptCode(script), locale);
        entry.characters = count;
        scripts.append(entry);
    }
    std::stable_sort(
        scripts.begin(), scripts.end(),
        [](const ScriptCount &a, const ScriptCount &b) { return a.characters > b.characters; });
    return scripts;
}

} // namespace

LanguageCoverage LanguageCoverage::of(const FcCharSet *charset, const QList<char32_t> &characters,
                                      const QString &locale)
{
    const QByteArray name = locale.toLatin1();
    return {languageShares(charset, name), scriptCounts(characters, name)};
}
