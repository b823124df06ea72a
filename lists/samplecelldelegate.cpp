#include "lists/samplecelldelegate.h"

#include "lists/fontlistmodel.h"

#include <QPainter>
#include <QTextLayout>

SampleCellDelegate::SampleCellDelegate(FontSource font, AppearanceSource appearance,
                                       QObject *parent)
    : QStyledItemDelegate(parent), m_font(std::move(font)), m_appearance(std::move(appearance))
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
    const QFont font = sampleFont(index);
    Qt::Alignment horizontal = Qt::AlignLeft;
    if (look.alignment == 1)
        horizontal = Qt::AlignRight;
    else if (look.alignment == 2)
        horizontal = Qt::AlignHCenter;
    const QRectF box = QRectF(option.rect).adjusted(2, 0, -2, 0);
    QTextLayout layout(text, font, painter->device());
    layOutSample(layout, box.width(), horizontal);
    const qreal height = layout.lineCount() > 0 ? layout.lineAt(0).height() : 0;
    painter->save();
    painter->setPen(look.text);
    painter->setClipRect(option.rect);
    layout.draw(painter, QPointF(box.left(), box.top() + (box.height() - height) / 2));
    painter->restore();
}

void SampleCellDelegate::layOutSample(QTextLayout &layout, qreal width, Qt::Alignment alignment)
{
    QTextOption option(alignment | Qt::AlignAbsolute);
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(layout.text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    layout.setTextOption(option);
    // A line break in the sample is drawn as a space: the cell has one line.
    QString text = layout.text();
    if (text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'))) {
        text.replace(QLatin1Char('\n'), QLatin1Char(' '))
            .replace(QLatin1Char('\r'), QLatin1Char(' '));
        layout.setText(text);
    }
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid())
        line.setLineWidth(width);
    layout.endLayout();
}

QFont SampleCellDelegate::sampleFont(const QModelIndex &index) const
{
    return m_font(index.data(FontListModel::FamilyRole).toString());
}
