#pragma once

#include <QStyledItemDelegate>

class QTextLayout;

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
    // Lays out a sample on one line of `width` as a cell draws it: in the layout's font alone,
    // aligned as `alignment` says whatever its direction, and in the direction of its own text,
    // so that a right-to-left sample runs from the right.
    static void layOutSample(QTextLayout &layout, qreal width, Qt::Alignment alignment);

private:
    FontSource m_font;
    AppearanceSource m_appearance;
};
