/*
 * Presents a bare row count as a two-column table and fetches the contents on demand. For each
 * cell asked for, data() first gets the row's family from the caption source, then hands that name
 * to the sample or the damage source. Names are not cached, so after a change in the sources
 * refreshAll() or resetRows() has to make the views ask again.
 */
#include "lists/fontlistmodel.h"

#include "pageframe/toolicons.h"

FontListModel::FontListModel(CaptionSource caption, TextSource sampleText, QObject *parent)
    : QAbstractTableModel(parent), m_caption(std::move(caption)),
      m_sampleText(std::move(sampleText))
{
}

void FontListModel::setRowCount(int rows)
{
    rows = qMax(0, rows);
    if (rows > m_rows) {
        // The range names the first and last new row, both included: growing from 3 to 5 rows
        // announces 3 to 4. The count changes between begin and end, as Qt requires.
        beginInsertRows(QModelIndex(), m_rows, rows - 1);
        m_rows = rows;
        endInsertRows();
    } else if (rows < m_rows) {
        beginRemoveRows(QModelIndex(), rows, m_rows - 1);
        m_rows = rows;
        endRemoveRows();
    }
}

void FontListModel::resetRows(int rows)
{
    beginResetModel();
    m_rows = qMax(0, rows);
    endResetModel();
}

void FontListModel::refreshAll()
{
    // An empty table has no last row to build an index from, so nothing is announced.
    if (m_rows > 0)
        emit dataChanged(index(0, 0), index(m_rows - 1, 1));
}

int FontListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int FontListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant FontListModel::data(const QModelIndex &index, int role) const
{
    // A family's name, cut short in its column, shows whole in the tool tip.
    const bool nameTip = role == Qt::ToolTipRole && index.column() == 0;
    const bool mark = (role == Qt::DecorationRole || role == Qt::AccessibleTextRole) &&
                      index.column() == 0 && m_damaged;
    // Other roles are turned away before the caption source is asked, which keeps painting cheap.
    if (!index.isValid() || (role != Qt::DisplayRole && role != FamilyRole && !nameTip && !mark))
        return {};
    // A row the family source no longer has stays empty.
    const std::optional<QString> caption = m_caption(index.row());
    // The mark roles get no value here, so a vanished row shows neither icon nor accessible text.
    if (!caption)
        return mark ? QVariant() : QVariant(QString());
    if (mark) {
        if (!m_damaged(*caption))
            return {};
        if (role == Qt::DecorationRole)
            return themeIcon(QStringLiteral("dialog-warning"));
        // The icon has no words of its own, so a screen reader gets the damage with the name.
        return tr("%1, damaged").arg(*caption);
    }
    if (nameTip && m_damaged && m_damaged(*caption))
        return tr("%1 (damaged)").arg(*caption);
    return index.column() == 0 || role == FamilyRole ? *caption : m_sampleText(*caption);
}

QVariant FontListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    return section == 0 ? tr("Font") : tr("Text");
}

Qt::ItemFlags FontListModel::flags(const QModelIndex &index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}
