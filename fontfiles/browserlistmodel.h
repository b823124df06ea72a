#pragma once

#include "fontmodel/installplan.h"

#include <QItemSelection>
#include <QSortFilterProxyModel>

#include <utility>

class QFileSystemModel;
class QItemSelectionModel;

// The browser list's items: a folder's entries from a QFileSystemModel, in its order, with only
// the entries the filter lets through. The filter gets an entry's path and whether it is a
// folder.
class BrowserListModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    using Filter = bool (*)(const QString &path, bool isFolder);
    BrowserListModel(QFileSystemModel *files, Filter filter, QObject *parent = nullptr);

    QFileSystemModel *files() const { return m_files; }
    // Shows the entries of another file model (a fresh read of the folders); the old one is the
    // caller's.
    void setFiles(QFileSystemModel *files);
    // The entry's full path.
    QString path(const QModelIndex &index) const;
    bool isFolder(const QModelIndex &index) const;
    // The list's root for a folder.
    QModelIndex folderIndex(const QString &folder) const;

    // The entry's name inside its folder.
    QString fileName(const QModelIndex &index) const;

    // Every entry under `root` in list order, with whether it is selected. Each of these reads
    // the selection by its ranges, never row by row: they answer at once in a folder of a
    // hundred thousand files.
    QList<BrowserItem> items(const QModelIndex &root, const QItemSelectionModel *selection) const;
    // The first selected entry under `root` in list order; invalid when none is.
    QModelIndex firstSelectedItem(const QModelIndex &root,
                                  const QItemSelectionModel *selection) const;
    int selectedCount(const QModelIndex &root, const QItemSelectionModel *selection) const;
    // Every font file under `root` (by its name, as isFontFile() tells), as whole rows, one range
    // for each run of them.
    QItemSelection fontFileRows(const QModelIndex &root) const;

    // The file model's columns: name, size, type, date.
    enum Column { NameColumn, SizeColumn, TypeColumn, DateColumn };
    // For an entry that is neither a folder nor a regular file the type column names its kind
    // ("FIFO", "Device", "Socket") and the size column stays empty: the file model would show
    // "Unknown" and "-1 bytes". A symbolic link's type is "Link".
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    // The selected rows under `root` as runs of first and last row, in order, none touching.
    QList<std::pair<int, int>> selectedRuns(const QModelIndex &root,
                                            const QItemSelectionModel *selection) const;

    QFileSystemModel *m_files;
    Filter m_filter;
};
