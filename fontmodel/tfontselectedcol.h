#pragma once

#include "fontmodel/tfontselected.h"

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
    // True when an entry names `family` as the family order reads names: case and accents
    // tell names apart, two spellings of one accented letter do not.
    bool contains(const QString &family) const;

signals:
    void itemChanged(TFontSelected *item);

private:
    friend class TFontSelected;
    std::vector<std::unique_ptr<TFontSelected>> m_items;
};
