#include "fontmodel/characternameindex.h"

#include "fontmodel/unicodecharacter.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string_view>
#include <tuple>

namespace {

// How many code points the build reads between two looks at its cancel check: a few
// milliseconds' work.
constexpr char32_t CancelCheckStep = 4096;

bool isWordStart(const char *text, qsizetype at)
{
    const char before = text[at - 1];
    return before == '\n' || before == ' ' || before == '-';
}

// Whether `word` starts a word of `name`, and whether it is one whole.
struct WordMatch
{
    bool found = false;
    bool whole = false;
};

WordMatch matchWord(std::string_view name, std::string_view word)
{
    WordMatch match;
    for (size_t at = name.find(word); at != std::string_view::npos; at = name.find(word, at + 1)) {
        if (at != 0 && name[at - 1] != ' ' && name[at - 1] != '-')
            continue;
        match.found = true;
        size_t end = at + word.size();
        // Directions are named "LEFTWARDS", "UPWARDS": "left" stands for the whole word there.
        if (name.substr(end, 5) == "WARDS")
            end += 5;
        if (end == name.size() || name[end] == ' ' || name[end] == '-') {
            match.whole = true;
            break;
        }
    }
    return match;
}

std::optional<char32_t> parseHex(QStringView digits)
{
    if (digits.isEmpty() || digits.size() > 8)
        return std::nullopt;
    bool ok = false;
    const uint value = digits.toUInt(&ok, 16);
    if (!ok)
        return std::nullopt;
    return char32_t(value);
}

} // namespace

std::shared_ptr<const CharacterNameIndex>
CharacterNameIndex::build(const std::function<bool()> &cancelled)
{
    auto index = std::make_shared<CharacterNameIndex>();
    index->m_text.reserve(4 * 1024 * 1024);
    index->m_text.append('\n');
    char buffer[128];
    for (char32_t code = 0; code <= UnicodeCharacter::LastCodePoint; ++code) {
        if (code % CancelCheckStep == 0 && cancelled && cancelled())
            return nullptr;
        if (!UnicodeCharacter::isOffered(code))
            continue;
        UErrorCode error = U_ZERO_ERROR;
        const int32_t length =
            u_charName(UChar32(code), U_UNICODE_CHAR_NAME, buffer, sizeof buffer, &error);
        if (U_FAILURE(error) || length <= 0 || length >= int32_t(sizeof buffer))
            continue;
        index->m_starts.push_back(quint32(index->m_text.size()));
        index->m_codes.push_back(code);
        index->m_text.append(buffer, length);
        index->m_text.append('\n');
    }
    index->m_text.squeeze();
    return index;
}

QList<char32_t> CharacterNameIndex::findByName(const QString &query) const
{
    std::vector<QByteArray> words;
    for (const QString &word : query.toUpper().split(u' ', Qt::SkipEmptyParts)) {
        // Names hold only letters, digits, spaces and hyphens.
        const QByteArray latin = word.toLatin1();
        if (latin.contains('\n'))
            return {};
        words.push_back(latin);
    }
    if (words.empty())
        return {};
    // The longest word is looked for through the whole text; the others only in its names.
    std::sort(words.begin(), words.end(),
              [](const QByteArray &a, const QByteArray &b) { return a.size() > b.size(); });
    const QByteArray &first = words.front();

    struct Hit
    {
        int partial = 0; // words that start a name's word without being one
        qsizetype length = 0;
        char32_t code = 0;
    };
    std::vector<Hit> hits;
    const char *text = m_text.constData();
    const qsizetype textSize = m_text.size();
    qsizetype from = 1;
    while (from < textSize) {
        const void *found =
            memmem(text + from, size_t(textSize - from), first.constData(), size_t(first.size()));
        if (!found)
            break;
        const qsizetype at = static_cast<const char *>(found) - text;
        if (!isWordStart(text, at)) {
            from = at + 1;
            continue;
        }
        const auto name = std::upper_bound(m_starts.begin(), m_starts.end(), quint32(at)) - 1;
        const qsizetype nameIndex = name - m_starts.begin();
        const qsizetype start = *name;
        const qsizetype end = nameIndex + 1 < qsizetype(m_starts.size())
                                  ? qsizetype(m_starts[size_t(nameIndex + 1)]) - 1
                                  : textSize - 1;
        const std::string_view nameText(text + start, size_t(end - start));
        Hit hit{0, end - start, m_codes[size_t(nameIndex)]};
        bool all = true;
        for (const QByteArray &word : words) {
            const WordMatch match =
                matchWord(nameText, std::string_view(word.constData(), size_t(word.size())));
            all = all && match.found;
            hit.partial += match.found && !match.whole;
        }
        if (all)
            hits.push_back(hit);
        // On to the next name: each name counts once.
        from = end + 1;
    }
    std::sort(hits.begin(), hits.end(), [](const Hit &a, const Hit &b) {
        return std::tie(a.partial, a.length, a.code) < std::tie(b.partial, b.length, b.code);
    });
    QList<char32_t> codes;
    codes.reserve(qsizetype(hits.size()));
    for (const Hit &hit : hits)
        codes << hit.code;
    return codes;
}

QList<char32_t> CharacterSearch::find(const QString &query, const CharacterNameIndex *index)
{
    const QString trimmed = query.trimmed();
    if (trimmed.isEmpty())
        return {};
    QList<char32_t> results;
    // The code point and character results, at most two, come before the names; the names are
    // each found once, so only those two need looking for again.
    qsizetype leading = 0;
    const auto add = [&results, &leading](char32_t code) {
        if (UnicodeCharacter::isOffered(code) &&
            std::find(results.cbegin(), results.cbegin() + leading, code) ==
                results.cbegin() + leading)
            results << code;
    };

    // "U+20AC" and "0x20AC" are code points and nothing else.
    for (const QLatin1String prefix : {QLatin1String("U+"), QLatin1String("0X")})
        if (trimmed.startsWith(prefix, Qt::CaseInsensitive)) {
            if (const auto code = parseHex(QStringView(trimmed).mid(2)))
                add(*code);
            return results;
        }

    // One character stands for itself first.
    const QList<uint> ucs4 = trimmed.toUcs4();
    if (ucs4.size() == 1)
        add(char32_t(ucs4.first()));

    // Bare hexadecimal digits: a code point before the names when they hold a digit ("20ac"),
    // after them when they could be a word ("face").
    const auto hex = parseHex(trimmed);
    const bool hexFirst =
        hex && std::any_of(trimmed.begin(), trimmed.end(), [](QChar c) { return c.isDigit(); });
    if (hex && hexFirst)
        add(*hex);
    leading = results.size();
    if (index)
        for (const char32_t code : index->findByName(trimmed))
            add(code);
    if (hex && !hexFirst && !results.contains(*hex))
        add(*hex);
    return results;
}
