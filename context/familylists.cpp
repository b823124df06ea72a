/*
 * Holds the installed families with an optional filter, the families selected from them, and the
 * current place in each, and steps through whichever list is current. An installed family has two
 * numbers: its index in the font table and its row in the list as filtered; installedFamilyIndex()
 * and installedRowOf() convert between them. Where a change is announced, it is stored before the
 * signal goes out, so slots read the new state.
 */
#include "context/familylists.h"

#include "fontmodel/tfontselectedcol.h"
#include "platform/fonttable.h"

#include <algorithm>

FamilyLists::FamilyLists(FontTable &table, QObject *parent)
    : QObject(parent), m_table(table), m_selectedFonts(std::make_unique<TFontSelectedCol>())
{
}

FamilyLists::~FamilyLists() = default;

std::optional<QString> FamilyLists::selectedCaption(int row) const
{
    if (row < 0 || row >= m_selectedFonts->Count())
        return std::nullopt;
    return m_selectedFonts->Items(row)->FontFamily();
}

bool FamilyLists::IsInSelectedList() const
{
    return m_selectedFonts->contains(m_currentFontName);
}

void FamilyLists::addSelectedFamily(const QString &family)
{
    m_selectedFonts->Add()->setFontFamily(family);
    emit selectedFontsChanged();
}

void FamilyLists::addSelectedFamilies(const QStringList &families)
{
    for (const QString &family : families)
        m_selectedFonts->Add()->setFontFamily(family);
    // One signal for the whole batch, so listeners refresh once.
    emit selectedFontsChanged();
}

void FamilyLists::removeSelectedFamily(int index)
{
    m_selectedFonts->Delete(index);
    emit selectedFontsChanged();
}

void FamilyLists::setInstalledFilterRows(std::optional<QList<int>> rows)
{
    // No value means no filter, while an empty list is a filter that lets nothing through. The
    // rows must ascend, as installedRowOf() searches them by halves.
    m_installedRows = std::move(rows);
    m_installedFamilies.clear();
    if (!m_installedRows)
        return;
    const QStringList &all = m_table.families();
    m_installedFamilies.reserve(m_installedRows->size());
    // value() gives an empty name for an index outside the table, which keeps names and rows
    // parallel.
    for (const int index : std::as_const(*m_installedRows))
        m_installedFamilies.append(all.value(index));
}

int FamilyLists::installedRowCount() const
{
    return m_installedRows ? int(m_installedRows->size()) : m_table.count();
}

int FamilyLists::installedFamilyIndex(int row) const
{
    if (row < 0 || row >= installedRowCount())
        return -1;
    return m_installedRows ? m_installedRows->at(row) : row;
}

int FamilyLists::installedRowOf(int index) const
{
    if (!m_installedRows)
        return index >= 0 && index < m_table.count() ? index : -1;
    // With rows {2, 5, 9}, index 5 gives row 1, while 6 lands on 9 and gives -1.
    const auto found = std::lower_bound(m_installedRows->cbegin(), m_installedRows->cend(), index);
    return found != m_installedRows->cend() && *found == index
               ? int(found - m_installedRows->cbegin())
               : -1;
}

const QStringList &FamilyLists::installedFamilies() const
{
    return m_installedRows ? m_installedFamilies : m_table.families();
}

void FamilyLists::setCurrentFontName(const QString &family)
{
    m_currentFontName = family;
    emit currentFamilyChanged();
}

void FamilyLists::setCurrentListIsAll(bool all)
{
    m_currentListIsAll = all;
    emit currentListChanged();
}

void FamilyLists::clampCurrentFontIndex()
{
    const int count = m_table.count();
    // The lower bound comes last: an empty table first makes the index -1, then 0.
    if (m_currentFontIndex >= count)
        m_currentFontIndex = count - 1;
    if (m_currentFontIndex < 0)
        m_currentFontIndex = 0;
}

bool FamilyLists::stepCurrentFont(int step)
{
    // The list views keep their rows: the row follows the index when the user returns to the
    // list's page.
    if (m_currentListIsAll) {
        clampCurrentFontIndex();
        // Through the rows the installed list shows, filtered or not.
        const int row = installedRowOf(m_currentFontIndex);
        // A family the filter hides has no row to step from. With rows {2, 5, 9}, a step of 1 from
        // index 5 goes to row 2, index 9; one more asks for row 3 and gets -1.
        const int next = row < 0 ? -1 : installedFamilyIndex(row + step);
        if (next < 0)
            return false;
        m_currentFontIndex = next;
        setCurrentFontName(m_table.family(next));
        return true;
    }
    const int next = m_currentSelectedIndex + step;
    if (next < 0 || next >= m_selectedFonts->Count())
        return false;
    // Set before the name, whose signal may lead slots to read the index.
    m_currentSelectedIndex = next;
    setCurrentFontName(selectedCaption(next).value_or(QString()));
    return true;
}

QStringList FamilyLists::currentListFamilies() const
{
    return m_currentListIsAll ? installedFamilies() : m_selectedFonts->families();
}
