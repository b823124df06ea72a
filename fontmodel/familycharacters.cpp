#include "fontmodel/familycharacters.h"

#include "fontmodel/unicodecharacter.h"

#include <QFile>
#include <QFileInfo>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <unicode/uchar.h>

#include <algorithm>
#include <memory>

namespace {
// The range of the block that holds `member`. Blocks start on a multiple of 16 and are a
// multiple of 16 long, so the ends are found by steps of 16; ICU's set of a block's characters
// costs a scan of its whole table for each block.
std::pair<char32_t, char32_t> blockRange(int block, char32_t member)
{
    char32_t first = member & ~char32_t(0xF);
    while (first >= 16 && UnicodeCharacter::block(first - 16) == block)
        first -= 16;
    char32_t last = member | 0xF;
    while (last + 16 <= UnicodeCharacter::LastCodePoint &&
           UnicodeCharacter::block(last + 16) == block)
        last += 16;
    return {first, last};
}
} // namespace

FamilyCharacters FamilyCharacters::read(const QString &file, int index)
{
    FamilyCharacters result;
    const QFileInfo info(file);
    if (file.isEmpty() || !info.isFile())
        return result;
    result.m_status = Status::Unreadable;

    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        return result;
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> libraryOwner(library,
                                                                              &FT_Done_FreeType);
    FT_Face face = nullptr;
    if (FT_New_Face(library, QFile::encodeName(info.absoluteFilePath()).constData(), index,
                    &face) != 0)
        return result;
    std::unique_ptr<FT_FaceRec_, decltype(&FT_Done_Face)> faceOwner(face, &FT_Done_Face);
    if (FT_Select_Charmap(face, FT_ENCODING_UNICODE) != 0)
        return result;
    // Without a usable "cmap" table FreeType makes up a map from the glyph names, which no
    // drawing of the face follows: the face has no characters to offer.
    if (FT_IS_SFNT(face) && FT_Get_CMap_Format(face->charmap) < 0)
        return result;

    FT_UInt glyph = 0;
    for (FT_ULong code = FT_Get_First_Char(face, &glyph); glyph != 0;
         code = FT_Get_Next_Char(face, code, &glyph)) {
        if (UnicodeCharacter::isOffered(char32_t(code)))
            result.m_characters.push_back(char32_t(code));
        if (code >= UnicodeCharacter::LastCodePoint)
            break;
    }
    // A damaged map may list codes out of order or twice.
    std::sort(result.m_characters.begin(), result.m_characters.end());
    result.m_characters.erase(std::unique(result.m_characters.begin(), result.m_characters.end()),
                              result.m_characters.end());
    result.m_status = result.m_characters.empty() ? Status::Empty : Status::Read;
    result.groupByBlock();
    return result;
}

void FamilyCharacters::groupByBlock()
{
    for (const char32_t code : m_characters) {
        const int block = UnicodeCharacter::block(code);
        if (!m_blocks.isEmpty() && m_blocks.last().block == block &&
            (block == UBLOCK_NO_BLOCK || code <= m_blocks.last().last)) {
            // Codes outside every block gather in one run until the next block.
            if (block == UBLOCK_NO_BLOCK)
                m_blocks.last().last = code;
            ++m_blocks.last().count;
            continue;
        }
        CharacterBlock next;
        next.block = block;
        next.name = UnicodeCharacter::blockName(block);
        std::tie(next.first, next.last) =
            block == UBLOCK_NO_BLOCK ? std::pair{code, code} : blockRange(block, code);
        next.count = 1;
        m_blocks << next;
    }
}

bool FamilyCharacters::contains(char32_t code) const
{
    return std::binary_search(m_characters.begin(), m_characters.end(), code);
}

qsizetype FamilyCharacters::blockOf(char32_t code) const
{
    const auto it = std::partition_point(m_blocks.begin(), m_blocks.end(),
                                         [code](const CharacterBlock &b) { return b.last < code; });
    return it != m_blocks.end() && it->first <= code ? qsizetype(it - m_blocks.begin()) : -1;
}

std::vector<char32_t> FamilyCharacters::shownCharacters(bool withLacking) const
{
    if (!withLacking)
        return m_characters;
    std::vector<char32_t> shown;
    for (const CharacterBlock &block : m_blocks) {
        if (block.block == UBLOCK_NO_BLOCK) {
            // Codes outside every block: only the family's own.
            for (auto it = std::lower_bound(m_characters.begin(), m_characters.end(), block.first);
                 it != m_characters.end() && *it <= block.last; ++it)
                shown.push_back(*it);
            continue;
        }
        for (char32_t code = block.first; code <= block.last; ++code)
            if (UnicodeCharacter::isAssigned(code) || contains(code))
                shown.push_back(code);
    }
    return shown;
}
