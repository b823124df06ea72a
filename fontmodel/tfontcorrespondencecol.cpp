/*
 * Owns the index items and hands out plain pointers to them, which stay valid while the vector
 * grows because each item is allocated separately.
 */
#include "tfontcorrespondencecol.h"

TFontCorrespondenceCol::TFontCorrespondenceCol(QObject *parent) : QObject(parent) {}

TFontCorrespondenceCol::~TFontCorrespondenceCol() = default;

// Pointers from Add() and Items() dangle afterwards; no signal is emitted.
void TFontCorrespondenceCol::Clear()
{
    m_items.clear();
}

TFontCorrespondence *TFontCorrespondenceCol::Add()
{
    // The constructor is private to the item; the collection is its friend.
    m_items.emplace_back(new TFontCorrespondence(this));
    return m_items.back().get();
}

int TFontCorrespondenceCol::Count() const
{
    return int(m_items.size());
}

TFontCorrespondence *TFontCorrespondenceCol::Items(int index) const
{
    if (index < 0 || index >= Count())
        return nullptr;
    return m_items[size_t(index)].get();
}
