#pragma once

#include <QAbstractListModel>

#include <vector>

class FamilyCharacters;

// The characters a grid shows, one item each, in the order given: the family's own and, greyed,
// those it lacks. Names are asked of ICU only for the items a view reads.
class CharacterListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role { CodeRole = Qt::UserRole + 1, PresentRole };

    using QAbstractListModel::QAbstractListModel;

    // Shows `codes`; those the family lacks are marked as such.
    void setCharacters(std::vector<char32_t> codes, const FamilyCharacters *family);
    char32_t codeAt(int row) const { return m_codes[size_t(row)]; }
    bool isPresent(int row) const { return m_present[size_t(row)]; }
    // The row of a code point; -1 when the grid does not show it.
    int rowOf(char32_t code) const;
    // The first row of a character the family has at or after `code`; -1 when there is none.
    int firstPresentRowFrom(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    std::vector<char32_t> m_codes;
    std::vector<bool> m_present;
    bool m_sorted = true; // rowOf() searches a sorted list by halves
};
