#pragma once

#include "tfontcorrespondence.h"

#include <QObject>

#include <memory>
#include <vector>

// The font folder index: owns its TFontCorrespondence items, in the order they were added.
class TFontCorrespondenceCol : public QObject
{
    Q_OBJECT

public:
    explicit TFontCorrespondenceCol(QObject *parent = nullptr);
    ~TFontCorrespondenceCol() override;

    // Removes and deletes every item.
    void Clear();
    // Appends a new, empty item and returns it; it lives until Clear() or the collection's end.
    TFontCorrespondence *Add();
    int Count() const;
    // The item at a 0-based position; nullptr outside 0 .. Count() - 1.
    TFontCorrespondence *Items(int index) const;

signals:
    // An item's property took a new value.
    void itemChanged(TFontCorrespondence *item);

private:
    std::vector<std::unique_ptr<TFontCorrespondence>> m_items;
};
