/*
 * Serves a list of code points as one item per character, with its text, name and presence in the
 * family given out by role. setCharacters() replaces the whole list under a model reset and
 * settles what the lookups rely on: a presence flag for each row and whether the codes ascend. A
 * row is a position in that list, so it holds good only until the next setCharacters().
 */
#include "characters/characterlistmodel.h"

#include "fontmodel/familycharacters.h"
#include "fontmodel/unicodecharacter.h"

#include <algorithm>

void CharacterListModel::setCharacters(std::vector<char32_t> codes, const FamilyCharacters *family)
{
    beginResetModel();
    m_codes = std::move(codes);
    m_present.assign(m_codes.size(), false);
    // Reads m_codes, since the parameter has been moved from. Without a family each row counts as
    // lacking.
    for (size_t i = 0; i < m_codes.size(); ++i)
        m_present[i] = family && family->contains(m_codes[i]);
    m_sorted = std::is_sorted(m_codes.begin(), m_codes.end());
    endResetModel();
}

int CharacterListModel::rowOf(char32_t code) const
{
    if (m_sorted) {
        // lower_bound gives the first code not below the one sought, so it must still be compared:
        // in {0x41, 0x61, 0x3B1}, 0x61 gives row 1, while 0x62 lands on 0x3B1 and gives -1.
        const auto it = std::lower_bound(m_codes.begin(), m_codes.end(), code);
        return it != m_codes.end() && *it == code ? int(it - m_codes.begin()) : -1;
    }
    const auto it = std::find(m_codes.begin(), m_codes.end(), code);
    return it != m_codes.end() ? int(it - m_codes.begin()) : -1;
}

int CharacterListModel::firstPresentRowFrom(int row) const
{
    // A negative start counts as row 0.
    for (size_t i = size_t(qMax(0, row)); i < m_present.size(); ++i)
        if (m_present[i])
            return int(i);
    return -1;
}

int CharacterListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_codes.size());
}

QVariant CharacterListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const char32_t code = m_codes[size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return UnicodeCharacter::text(code);
    case Qt::AccessibleTextRole:
        return UnicodeCharacter::name(code);
    case Qt::ToolTipRole:
        return UnicodeCharacter::codePointText(code) + u' ' + UnicodeCharacter::name(code);
    case CodeRole:
        return uint(code);
    case PresentRole:
        return bool(m_present[size_t(index.row())]);
    default:
        return {};
    }
}

Qt::ItemFlags CharacterListModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // A character the family lacks can be looked at but not copied in this family.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}
