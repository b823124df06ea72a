#pragma once

#include <QList>
#include <QString>

#include <vector>

// A run of the Unicode block list that a family has characters in.
struct CharacterBlock
{
    int block = 0; // ICU's block value
    QString name;
    char32_t first = 0; // the block's range
    char32_t last = 0;
    int count = 0; // the family's characters in it
};

// The characters one face maps to glyphs, read from its Unicode character map with FreeType,
// in code order and grouped by Unicode block. Surrogates, non-characters and codes beyond
// U+10FFFF that a damaged map lists are left out.
class FamilyCharacters
{
public:
    enum class Status { Read, NoFile, Unreadable, Empty };

    FamilyCharacters() = default;
    // The face at `index` of the font file; only a regular file is opened.
    static FamilyCharacters read(const QString &file, int index);

    [[nodiscard]] Status status() const { return m_status; }
    const std::vector<char32_t> &characters() const { return m_characters; }
    bool contains(char32_t code) const;
    const QList<CharacterBlock> &blocks() const { return m_blocks; }
    // The block that holds `code`, as an index into blocks(); -1 when none does.
    qsizetype blockOf(char32_t code) const;

    // The characters to show: the family's own, or with `withLacking` every assigned character
    // of the blocks the family has characters in.
    std::vector<char32_t> shownCharacters(bool withLacking) const;

private:
    void groupByBlock();

    Status m_status = Status::NoFile;
    std::vector<char32_t> m_characters;
    QList<CharacterBlock> m_blocks;
};
