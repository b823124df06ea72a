#include "lists/samplecelldelegate.h"

#include "lists/fontlistmodel.h"
#include "pageframe/guardedtext.h"

#include <QPainter>

SampleCellDelegate::SampleCellDelegate(FaceSource face, AppearanceSource appearance,
                                       FontHealthService &health, QObject *parent)
    : QStyledItemDelegate(parent), m_face(std::move(face)), m_health(health),
      m_appearance(std::move(appearance))
{
}

void SampleCellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                               const QModelIndex &index) const
{
    if (index.column() == 0) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const Appearance look = m_appearance();
    painter->fillRect(option.rect, look.background);
    // Rows the list no longer has, and an empty sample, draw nothing.
    const QString text = index.data(Qt::DisplayRole).toString();
    if (text.isEmpty())
        return;
    const FamilyFace face = m_face(index.data(FontListModel::FamilyRole).toString());
    Qt::Alignment horizontal = Qt::AlignLeft;
    if (look.alignment == 1)
        horizontal = Qt::AlignRight;
    else if (look.alignment == 2)
        horizontal = Qt::AlignHCenter;
    // In the direction of the sample's own text, so that a right-to-left sample runs from the
    // right, and aligned as the settings say whatever that direction.
    const int direction =
        text.isRightToLeft() ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight;
    painter->save();
    painter->setPen(look.text);
    painter->setClipRect(option.rect);
    GuardedText::draw(
        *painter, m_health, face, option.rect.adjusted(2, 0, -2, 0),
        horizontal | Qt::AlignAbsolute | Qt::AlignVCenter | Qt::TextSingleLine | direction, text);
    painter->restore();
}

QFont SampleCellDelegate::sampleFont(const QModelIndex &index) const
{
    return m_face(index.data(FontListModel::FamilyRole).toString()).font;
}
