#include "fontfiles/browserlistmodel.h"

#include "platform/filekind.h"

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

void BrowserListModel::setFiles(QFileSystemModel *files)
{
    m_files = files;
    setSourceModel(files);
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

QVariant BrowserListModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || (index.column() != SizeColumn && index.column() != TypeColumn))
        return QSortFilterProxyModel::data(index, role);
    // The file model's own record says whether the entry is a file or folder: only the rare
    // other entries are looked at again.
    const QFileInfo info = m_files->fileInfo(mapToSource(index));
    // A symbolic link is called what it is here, not by another system's word.
    if (index.column() == TypeColumn && info.isSymLink())
        return tr("Link");
    if (info.isFile() || info.isDir())
        return QSortFilterProxyModel::data(index, role);
    QString kind;
    switch (fileKind(info.filePath())) {
    case FileKind::Fifo:
        kind = tr("FIFO");
        break;
    case FileKind::Device:
        kind = tr("Device");
        break;
    case FileKind::Socket:
        kind = tr("Socket");
        break;
    default:
        return QSortFilterProxyModel::data(index, role);
    }
    return index.column() == TypeColumn ? QVariant(kind) : QVariant(QString());
}

bool BrowserListModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const QModelIndex entry = m_files->index(sourceRow, 0, sourceParent);
    return m_filter(m_files->filePath(entry), m_files->isDir(entry));
}
