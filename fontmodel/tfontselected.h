#pragma once

#include <QString>

class TFontSelectedCol;

// One entry of the selected list.
class TFontSelected
{
public:
    explicit TFontSelected(TFontSelectedCol *collection) : m_collection(collection) {}

    const QString &FontFamily() const { return m_fontFamily; }
    // Stores only a differing value, and then tells the collection.
    void setFontFamily(const QString &family);

private:
    TFontSelectedCol *m_collection;
    QString m_fontFamily;
};
