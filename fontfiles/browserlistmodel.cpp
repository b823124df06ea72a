#include "fontfiles/browserlistmodel.h"

#include <QFileSystemModel>
#include <QItemSelectionModel>

#include <algorithm>

BrowserListModel::BrowserListModel(QFileSystemModel *files, Filter filter, QObject *parent)
    : QSortFilterProxyModel(parent), m_files(files), m_filter(filter)
{
    setSourceModel(files);
    // The file model keeps its own order (folders first, then names); this model only filters.
    setDynamicSortFilter(false);
}

QString BrowserListModel::path(const QModelIndex &index) const
{
    return m_files->filePath(mapToSource(index));
}

bool BrowserListModel::isFolder(const QModelIndex &index) const
{
    return m_files->isDir(mapToSource(index));
}

QModelIndex BrowserListModel::folderIndex(const QString &folder) const
{
    return mapFromSource(m_files->index(folder));
}

QList<BrowserItem> BrowserListModel::items(const QModelIndex &root,
                                           const QItemSelectionModel *selection) const
{
    QList<BrowserItem> all;
    const int rows = rowCount(root);
    all.reserve(rows);
    for (int row = 0; row < rows; ++row)
        all.append({path(index(row, 0, root)), selection->isRowSelected(row, root)});
    return all;
}

QModelIndexList BrowserListModel::selectedItems(const QModelIndex &root,
                                                const QItemSelectionModel *selection) const
{
    QModelIndexList selected;
    for (const QModelIndex &index : selection->selectedRows(0))
        if (index.parent() == root)
            selected.append(index);
    std::sort(selected.begin(), selected.end(),
              [](const QModelIndex &a, const QModelIndex &b) { return a.row() < b.row(); });
    return selected;
}

bool BrowserListModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const QModelIndex entry = m_files->index(sourceRow, 0, sourceParent);
    return m_filter(m_files->filePath(entry), m_files->isDir(entry));
}
