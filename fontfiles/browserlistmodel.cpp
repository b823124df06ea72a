#include "fontfiles/browserlistmodel.h"

#include "platform/filekind.h"

#include <QFileSystemModel>
#include <QItemSelectionModel>

#include <algorithm>
#include <vector>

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
    // A folder the filter rejects, or one the file model cannot find, gives an invalid index,
    // which a view takes as the model's top level.
    return mapFromSource(m_files->index(folder));
}

QList<BrowserItem> BrowserListModel::items(const QModelIndex &root,
                                           const QItemSelectionModel *selection) const
{
    // The folder's path once and each entry's own name: a path built for every row, or the
    // selection asked row by row, would cost a large folder seconds.
    QString folder = path(root);
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    const int rows = rowCount(root);
    std::vector<bool> chosen(size_t(qMax(0, rows)), false);
    for (const auto &[first, last] : selectedRuns(root, selection))
        std::fill(chosen.begin() + first, chosen.begin() + last + 1, true);
    QList<BrowserItem> all;
    all.reserve(rows);
    for (int row = 0; row < rows; ++row) {
        const QModelIndex entry = mapToSource(index(row, 0, root));
        // The file model's own record: no call to the system.
        all.append({folder + m_files->data(entry, QFileSystemModel::FileNameRole).toString(),
                    chosen[size_t(row)], m_files->fileInfo(entry).isSymLink()});
    }
    return all;
}

QString BrowserListModel::fileName(const QModelIndex &index) const
{
    return m_files->data(mapToSource(index), QFileSystemModel::FileNameRole).toString();
}

QList<std::pair<int, int>>
BrowserListModel::selectedRuns(const QModelIndex &root, const QItemSelectionModel *selection) const
{
    // A selected row is one whose every column is selected, as QItemSelectionModel counts it;
    // the list selects whole rows, so a range that covers only some columns is rare and is
    // asked row by row.
    const int rows = rowCount(root);
    const int lastColumn = columnCount(root) - 1;
    QList<std::pair<int, int>> runs;
    for (const QItemSelectionRange &range : selection->selection()) {
        if (range.parent() != root || range.top() < 0 || range.bottom() >= rows)
            continue;
        if (range.left() == 0 && range.right() == lastColumn) {
            runs.append({range.top(), range.bottom()});
            continue;
        }
        for (int row = range.top(); row <= range.bottom(); ++row)
            if (selection->isRowSelected(row, root))
                runs.append({row, row});
    }
    std::sort(runs.begin(), runs.end());
    // Overlapping and touching runs become one.
    QList<std::pair<int, int>> merged;
    for (const auto &run : std::as_const(runs)) {
        if (!merged.isEmpty() && run.first <= merged.last().second + 1)
            merged.last().second = std::max(merged.last().second, run.second);
        else
            merged.append(run);
    }
    return merged;
}

QModelIndex BrowserListModel::firstSelectedItem(const QModelIndex &root,
                                                const QItemSelectionModel *selection) const
{
    const QList<std::pair<int, int>> runs = selectedRuns(root, selection);
    return runs.isEmpty() ? QModelIndex() : index(runs.first().first, 0, root);
}

int BrowserListModel::selectedCount(const QModelIndex &root,
                                    const QItemSelectionModel *selection) const
{
    int count = 0;
    for (const auto &[first, last] : selectedRuns(root, selection))
        count += last - first + 1;
    return count;
}

QItemSelection BrowserListModel::fontFileRows(const QModelIndex &root) const
{
    // One range for each run of font files: a range for every row would make each later look
    // at the selection as slow as the folder is long.
    QItemSelection fonts;
    const int rows = rowCount(root);
    const int lastColumn = columnCount(root) - 1;
    int runStart = -1;
    for (int row = 0; row <= rows; ++row) {
        const bool font = row < rows && isFontFile(fileName(index(row, 0, root)));
        if (font && runStart < 0)
            runStart = row;
        if (!font && runStart >= 0) {
            fonts.append(
                QItemSelectionRange(index(runStart, 0, root), index(row - 1, lastColumn, root)));
            runStart = -1;
        }
    }
    return fonts;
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
    // Mapping through the proxy here would ask for the very rows still being filtered.
    const QModelIndex entry = m_files->index(sourceRow, 0, sourceParent);
    return m_filter(m_files->filePath(entry), m_files->isDir(entry));
}
