/*
 * Keeps an ordered list of families whose entries report a change of name through the list's own
 * signal. Each entry has its own heap allocation, so a pointer from Add stays good while the list
 * grows and ends only when that entry is deleted.
 */
#include "fontmodel/tfontselectedcol.h"

#include "platform/familycollation.h"

#include <algorithm>

void TFontSelected::setFontFamily(const QString &family)
{
    if (family == m_fontFamily)
        return;
    m_fontFamily = family;
    // Emitted after the store, so a handler already reads the new name.
    if (m_collection)
        emit m_collection->itemChanged(this);
}

TFontSelected *TFontSelectedCol::Add()
{
    m_items.push_back(std::make_unique<TFontSelected>(this));
    return m_items.back().get();
}

void TFontSelectedCol::Delete(int index)
{
    m_items.erase(m_items.begin() + index);
}

QStringList TFontSelectedCol::families() const
{
    QStringList out;
    out.reserve(Count());
    for (const auto &item : m_items)
        out << item->FontFamily();
    return out;
}

bool TFontSelectedCol::contains(const QString &family) const
{
    const FamilyCollation collation;
    return std::any_of(m_items.cbegin(), m_items.cend(), [&](const auto &item) {
        return collation.compare(item->FontFamily(), family) == 0;
    });
}
