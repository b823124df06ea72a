#pragma once

#include <QStyledItemDelegate>

#include <functional>

// Draws the sample cell of a font list in the row's own family with the sample style, size and
// colours; the family column is drawn as usual, in the list's own font.
class SampleCellDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    struct Appearance
    {
        QColor text;
        QColor background;
        int alignment; // 0 left, 1 right, 2 centre, as stored in the settings
    };
    using FontSource = std::function<QFont(const QString &family)>;
    using AppearanceSource = std::function<Appearance()>;

    SampleCellDelegate(FontSource font, AppearanceSource appearance, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    // The font the sample cell of the index's row is drawn in.
    QFont sampleFont(const QModelIndex &index) const;

private:
    FontSource m_font;
    AppearanceSource m_appearance;
};
