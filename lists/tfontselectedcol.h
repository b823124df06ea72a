#pragma once

#include "lists/tfontselected.h"

#include <QObject>

#include <memory>
#include <vector>

// The selected families, in list order. Owns its entries.
class TFontSelectedCol : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Appends a new, empty entry and returns it.
    TFontSelected *Add();
    TFontSelected *Items(int index) const { return m_items.at(size_t(index)).get(); }
    int Count() const { return int(m_items.size()); }
    // Removes the entry; later entries move up by one.
    void Delete(int index);

    QStringList families() const;

signals:
    void itemChanged(TFontSelected *item);

private:
    friend class TFontSelected;
    std::vector<std::unique_ptr<TFontSelected>> m_items;
};
