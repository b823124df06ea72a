/*
 * Brings up the main window on its Browser page for the tests, drives the page's list, and offers
 * small helpers that copy, write and read files. A test calls openBrowser first, which starts the
 * window and shows a folder, and then uses item, click or select on entries of that folder. The
 * list is filled in the background, so showFolder waits until it is complete; the entry lookups do
 * not wait themselves. A missing font or a file that cannot be written ends the program through
 * qFatal.
 */
#pragma once

#include "app/mainwindow.h"
#include "fontfiles/browserlistmodel.h"
#include "formfixture.h"
#include "pageframe/pagecontrol.h"

#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QTest>
#include <QTreeView>

// Real fonts the browser tests copy around: none of them is installed at the start.
namespace BrowserFonts {
inline const QString Mono =
    QStringLiteral("/usr/share/fonts/truetype/liberation2/LiberationMono-Regular.ttf");
inline const QString MonoBold =
    QStringLiteral("/usr/share/fonts/truetype/liberation2/LiberationMono-Bold.ttf");
inline const QString MonoItalic =
    QStringLiteral("/usr/share/fonts/truetype/liberation2/LiberationMono-Italic.ttf");
inline const QString SerifCondensed =
    QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSerifCondensed.ttf");
} // namespace BrowserFonts

// The main window on its Browser page, showing a folder the test fills.
struct BrowserFixture : FormFixture
{
    QTreeView *list() const { return form->page<BrowserPage>().ShellListView1; }
    // The cast is unchecked, so it holds only while the view shows a BrowserListModel directly,
    // without a proxy in between.
    BrowserListModel *model() const { return static_cast<BrowserListModel *>(list()->model()); }

    TForm1 &openBrowser(const QString &folder)
    {
        start();
        form->PageControl1->setActivePage(TForm1::PageInstaller);
        showFolder(folder);
        return *form;
    }

    // Chooses the folder in the tree, as a click would, and waits until the list has read it.
    void showFolder(const QString &folder)
    {
        auto *folders =
            static_cast<QFileSystemModel *>(form->page<BrowserPage>().ShellTreeView1->model());
        form->page<BrowserPage>().ShellTreeView1->setCurrentIndex(folders->index(folder));
        // Two waits are needed: the list first has to move to the folder, then the file model
        // below it has to hold as many rows as the folder has entries. The count includes hidden
        // and system entries, because it is taken from the file model and not from what the list
        // lets through.
        QTRY_COMPARE_WITH_TIMEOUT(list()->rootIndex(), model()->folderIndex(folder), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(model()->files()->rowCount(model()->files()->index(folder)) ==
                                     QDir(folder)
                                         .entryList(QDir::AllEntries | QDir::NoDotAndDotDot |
                                                    QDir::Hidden | QDir::System)
                                         .size(),
                                 5000);
        QCoreApplication::processEvents();
    }

    QStringList names() const
    {
        QStringList shown;
        for (int row = 0; row < model()->rowCount(list()->rootIndex()); ++row)
            shown << model()->index(row, 0, list()->rootIndex()).data().toString();
        return shown;
    }

    // Compares the shown name and returns the first match. A name that is not there stops the
    // program, so callers can use the index unchecked.
    QModelIndex item(const QString &name) const
    {
        for (int row = 0; row < model()->rowCount(list()->rootIndex()); ++row) {
            const QModelIndex index = model()->index(row, 0, list()->rootIndex());
            if (index.data().toString() == name)
                return index;
        }
        qFatal("no item %s in the browser list", qPrintable(name));
    }

    // A click on the item's row, as the user makes it.
    void click(const QString &name, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // A row scrolled out of view has its rectangle outside the viewport, and the click would
        // miss it.
        list()->scrollTo(item(name));
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, modifiers,
                          list()->visualRect(item(name)).center());
    }

    // Selects exactly these items, from the program, without the click handler.
    void select(const QStringList &itemNames)
    {
        list()->selectionModel()->clearSelection();
        // Select adds to what is chosen, hence the clearing before the loop. Rows takes in all
        // columns, which selectedRows needs to count an entry.
        for (const QString &name : itemNames)
            list()->selectionModel()->select(item(name), QItemSelectionModel::Select |
                                                             QItemSelectionModel::Rows);
    }
};

inline void copyFile(const QString &from, const QString &to)
{
    // QFile::copy does not overwrite, so an older target has to go first.
    QFile::remove(to);
    if (!QFile::copy(from, to))
        qFatal("cannot copy %s", qPrintable(from));
}

inline void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

inline QByteArray readFile(const QString &path)
{
    QFile f(path);
    // A file that cannot be opened gives the same empty result as an empty one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
