#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

// The Unicode name of every offered code point, kept in one block of text for a fast search by
// words. Building it asks ICU for each of the 1.1 million code points, so it is built once, off
// the interface thread, and shared.
class CharacterNameIndex
{
public:
    // Reads every name. `cancelled`, when given, is asked every few thousand code points; once
    // it says true the build stops and gives nothing.
    static std::shared_ptr<const CharacterNameIndex>
    build(const std::function<bool()> &cancelled = {});

    qsizetype size() const { return qsizetype(m_codes.size()); }
    // Code points whose name holds each word of `query` at the start of one of its words
    // ("arrow left" finds "LEFTWARDS ARROW"), best first: names where more of the words are
    // whole ("LEFT" counts as whole in "LEFTWARDS"), then shorter names, then lower code points.
    // Case does not matter.
    QList<char32_t> findByName(const QString &query) const;

private:
    // "\nNAME\nNAME...\n": each name between two line ends, in upper case.
    QByteArray m_text;
    std::vector<quint32> m_starts; // where each name starts in m_text
    std::vector<char32_t> m_codes;
};

// The search of the Characters page: by code point ("U+20AC", "0x20ac", "20AC"), by the
// character itself, and by words of the name. Results come best first, each once; nothing for
// an empty query or a code point beyond U+10FFFF, and never a surrogate or a non-character.
class CharacterSearch
{
public:
    // Without an index (while it is being built) only code points and characters are found.
    static QList<char32_t> find(const QString &query, const CharacterNameIndex *index);
};
