#include "platform/scriptsamples.h"

#include <QFile>
#include <QHash>

#include <fontconfig/fontconfig.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include <bit>

namespace {

// Characters that draw nothing, or nothing without a letter before them, cannot stand for a
// face: spaces, controls and invisible format characters, marks, and code points without a
// character.
bool drawsAlone(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_NotAssigned:
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return false;
    default:
        return true;
    }
}

bool needsGlyph(char32_t c)
{
    const QChar::Category category = QChar::category(c);
    return !QChar::isSpace(c) && category != QChar::Other_Format &&
           category != QChar::Other_Control;
}

int scriptOf(char32_t c)
{
    UErrorCode error = U_ZERO_ERROR;
    const UScriptCode script = uscript_getScript(UChar32(c), &error);
    return U_SUCCESS(error) ? int(script) : int(USCRIPT_UNKNOWN);
}

// Scripts whose characters every script uses (digits, punctuation, symbols, marks).
bool isSharedScript(int script)
{
    return script == USCRIPT_COMMON || script == USCRIPT_INHERITED || script == USCRIPT_UNKNOWN;
}

// Calls `visit` with each character of `charset` in code point order, as long as it says true.
template <typename Visit> void forEachCharacter(const FcCharSet *charset, Visit visit)
{
    FcChar32 map[FC_CHARSET_MAP_SIZE];
    FcChar32 next = 0;
    for (FcChar32 base = FcCharSetFirstPage(charset, map, &next); base != FC_CHARSET_DONE;
         base = FcCharSetNextPage(charset, map, &next)) {
        for (int word = 0; word < FC_CHARSET_MAP_SIZE; ++word) {
            for (FcChar32 bits = map[word]; bits; bits &= bits - 1) {
                const char32_t c = base + FcChar32(word) * 32 + FcChar32(std::countr_zero(bits));
                if (!visit(c))
                    return;
            }
        }
    }
}

// The first characters of `charset` that draw alone and that `wanted` takes.
template <typename Wanted> QString firstCharacters(const FcCharSet *charset, Wanted wanted)
{
    QString text;
    int count = 0;
    forEachCharacter(charset, [&](char32_t c) {
        if (drawsAlone(c) && wanted(c)) {
            text.append(QString::fromUcs4(&c, 1));
            ++count;
        }
        return count < ScriptSamples::FirstCharacters;
    });
    return text;
}

// The characters that show what a face of symbols is: the digits, punctuation and signs of
// ASCII and Latin-1 that faces of every kind carry, and the dotted circle that carries a lone
// mark, show nothing of it.
bool showsSymbols(char32_t c)
{
    return c > 0xFF && c != 0x25CC;
}

} // namespace

bool coversText(const FcCharSet *charset, QStringView text)
{
    if (!charset)
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        if (needsGlyph(c) && !FcCharSetHasChar(charset, c))
            return false;
    }
    return true;
}

const ScriptSamples &ScriptSamples::builtIn()
{
    static const ScriptSamples table = [] {
        QFile file(QStringLiteral(":/platform/scriptsamples.txt"));
        if (!file.open(QIODevice::ReadOnly))
            qFatal("The table of script samples is missing from the program");
        return fromText(file.readAll());
    }();
    return table;
}

ScriptSamples ScriptSamples::fromText(const QByteArray &text)
{
    ScriptSamples table;
    for (const QByteArray &line : text.split('\n')) {
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QList<QByteArray> fields = line.trimmed().split('\t');
        if (fields.size() != 3 || fields[2].isEmpty())
            continue;
        const int script = u_getPropertyValueEnum(UCHAR_SCRIPT, fields[0].constData());
        if (script == UCHAR_INVALID_CODE)
            continue;
        table.m_samples.append({QString::fromLatin1(fields[0]), QString::fromUtf8(fields[1]),
                                QString::fromUtf8(fields[2]), script});
    }
    return table;
}

const ScriptSample *ScriptSamples::find(QStringView code) const
{
    for (const ScriptSample &sample : m_samples)
        if (sample.code == code)
            return &sample;
    return nullptr;
}

DrawnSample ScriptSamples::sampleFor(const FcCharSet *charset) const
{
    if (!charset)
        return {};
    QList<const ScriptSample *> fitting;
    for (const ScriptSample &sample : m_samples)
        if (coversText(charset, sample.text))
            fitting.append(&sample);
    if (fitting.size() == 1)
        return {fitting.first()->text, fitting.first()->code};

    // How many characters the face has of each script, those every script uses apart.
    QHash<int, int> counts;
    int shared = 0;
    forEachCharacter(charset, [&](char32_t c) {
        if (drawsAlone(c)) {
            const int script = scriptOf(c);
            if (!isSharedScript(script))
                ++counts[script];
            else if (showsSymbols(c))
                ++shared;
        }
        return true;
    });

    if (!fitting.isEmpty()) {
        const ScriptSample *best = fitting.first();
        for (const ScriptSample *sample : std::as_const(fitting))
            if (counts.value(sample->script) > counts.value(best->script))
                best = sample;
        return {best->text, best->code};
    }

    int bestScript = -1;
    int bestCount = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > bestCount || (it.value() == bestCount && it.key() < bestScript)) {
            bestScript = it.key();
            bestCount = it.value();
        }
    }
    // A face of symbols with a few letters of some script is still a face of symbols.
    if (bestCount > 0 && bestCount >= shared) {
        return {firstCharacters(charset,
                                [bestScript](char32_t c) { return scriptOf(c) == bestScript; }),
                QString::fromLatin1(uscript_getShortName(UScriptCode(bestScript)))};
    }
    QString first = firstCharacters(charset, showsSymbols);
    if (first.isEmpty())
        first = firstCharacters(charset, [](char32_t) { return true; });
    if (first.isEmpty())
        return {};
    return {first, QStringLiteral("Zsym")};
}
