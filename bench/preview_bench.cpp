// The Browser page's preview, one file after another as a user walks a folder with the arrow
// keys: the time of each step (the click handler and the synchronous repaint of the preview),
// the once-a-second refresh that follows it, and then the first repaint of the installed list,
// which pays for whatever the previews left Qt's font database to rebuild.
//
//     FONTCONFIG_FILE=FARM/fonts.conf QT_QPA_PLATFORM=offscreen build/bench/preview_bench
//         [--steps N] [FOLDER]
//
// The installed fonts are those of FONTCONFIG_FILE (a farm, bench/make_font_farm.py). The files
// previewed are the .ttf files of FOLDER, by default copies of Debian's DejaVu and Liberation 2
// fonts, which a farm does not install: each is loaded for its preview.

#include "paintclock.h"
#include "printedmessages.h"

#include "app/mainwindow.h"
#include "context/fontcontext.h"
#include "fontfiles/browserlistmodel.h"
#include "fontfiles/browserpage.h"
#include "lists/installedpage.h"
#include "pageframe/pagecontrol.h"
#include "platform/applicationfont.h"
#include "platform/fontdatabasewarmup.h"
#include "platform/fonttable.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileSystemModel>
#include <QFontDatabase>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTreeView>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Runs the event loop until `done` holds or the time is up; false on time-out.
template <typename Done> bool spinUntil(Done done, int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > milliseconds)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// Copies of the fonts of Debian's DejaVu and Liberation 2 packages.
int copyDefaultFonts(const QString &target)
{
    int copied = 0;
    for (const QString &folder : {QStringLiteral("/usr/share/fonts/truetype/dejavu"),
                                  QStringLiteral("/usr/share/fonts/truetype/liberation2")}) {
        const QDir dir(folder);
        for (const QString &name : dir.entryList({QStringLiteral("*.ttf")}, QDir::Files))
            copied += QFile::copy(dir.filePath(name), target + QLatin1Char('/') + name);
    }
    return copied;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const FontDatabaseWarmUp fontDatabase; // as the program does
    QApplication::setFont(resolvedApplicationFont());

    int steps = 20;
    QString folder;
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--steps") && i + 1 < args.size())
            steps = args.at(++i).toInt();
        else
            folder = QDir(args.at(i)).absolutePath();
    }
    QTemporaryDir root;
    QDir(root.path()).mkpath(QStringLiteral("config"));
    QDir(root.path()).mkpath(QStringLiteral("data"));
    QDir(root.path()).mkpath(QStringLiteral("program"));
    QDir(root.path()).mkpath(QStringLiteral("browse"));
    // No font is installed by this program, so that every previewed file is loaded.
    qputenv("XDG_CONFIG_HOME", root.filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_DATA_HOME", root.filePath(QStringLiteral("data")).toUtf8());
    if (folder.isEmpty()) {
        folder = root.filePath(QStringLiteral("browse"));
        if (copyDefaultFonts(folder) == 0) {
            std::fprintf(stderr, "no font to preview: give a folder of .ttf files\n");
            return 2;
        }
    }
    const int files = int(QDir(folder).entryList({QStringLiteral("*.ttf")}, QDir::Files).size());
    if (files == 0) {
        std::fprintf(stderr, "%s holds no .ttf file\n", qPrintable(folder));
        return 2;
    }

    PrintedMessages messages;
    TForm1 form(FormEnvironment{root.filePath(QStringLiteral("program")) + QLatin1Char('/'),
                                &messages, nullptr});
    form.setWindowState(Qt::WindowNoState);
    form.resize(1600, 1000);
    form.show();
    std::printf("# %d families installed, %d files previewed in turn, platform %s\n",
                form.context().fontTable().count(), files,
                qPrintable(QGuiApplication::platformName()));
    QFontDatabase::families(); // the database read at start, outside the steps
    form.PageControl1->setActivePage(TForm1::PageInstaller);

    auto *folders =
        static_cast<QFileSystemModel *>(form.page<BrowserPage>().ShellTreeView1->model());
    auto *items = static_cast<BrowserListModel *>(form.page<BrowserPage>().ShellListView1->model());
    form.page<BrowserPage>().ShellTreeView1->setCurrentIndex(folders->index(folder));
    if (!spinUntil(
            [&] {
                return items->rowCount(form.page<BrowserPage>().ShellListView1->rootIndex()) >=
                       files;
            },
            30000)) {
        std::fprintf(stderr, "the list did not show the folder\n");
        return 1;
    }
    QList<QModelIndex> fontItems;
    const QModelIndex listRoot = form.page<BrowserPage>().ShellListView1->rootIndex();
    for (int row = 0; row < items->rowCount(listRoot); ++row)
        if (!items->isFolder(items->index(row, 0, listRoot)))
            fontItems << items->index(row, 0, listRoot);

    std::vector<double> times, refreshes;
    int loaded = 0;
    for (int step = 0; step < steps; ++step) {
        const QModelIndex item = fontItems.at(step % fontItems.size());
        QElapsedTimer timer;
        timer.start();
        form.page<BrowserPage>().ShellListView1->selectionModel()->setCurrentIndex(
            item, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        form.page<BrowserPage>()
            .ShellListView1KeyUp(); // a Down key released, as a user walks the folder
        form.page<BrowserPage>().RichEdit2->viewport()->repaint();
        times.push_back(timer.nsecsElapsed() / 1e6);
        loaded += form.page<BrowserPage>().PreviewLoaded;
        // The once-a-second refresh, which finds the list changed by the step.
        QElapsedTimer refresh;
        refresh.start();
        form.RefreshExecute();
        refreshes.push_back(refresh.nsecsElapsed() / 1e6);
        std::printf("# step %d %s %.2f ms, refresh %.2f ms\n", step + 1,
                    qPrintable(item.data().toString()), times.back(), refreshes.back());
    }
    std::printf("# %d of %d steps loaded their file for the preview\n", loaded, steps);
    PaintClock::printFigure("preview_first_step_ms", times.front(), 2);
    std::vector<double> later(times.begin() + 1, times.end());
    if (!later.empty()) {
        PaintClock::printFigure("preview_step_median_ms", PaintClock::median(later), 2);
        PaintClock::printFigure("preview_step_min_ms",
                                *std::min_element(later.begin(), later.end()), 2);
        PaintClock::printFigure("preview_step_max_ms",
                                *std::max_element(later.begin(), later.end()), 2);
        PaintClock::printFigure("refresh_after_step_median_ms",
                                PaintClock::median({refreshes.begin() + 1, refreshes.end()}), 2);
    }

    // Back to the installed list: the page change releases the preview, and the list's first
    // repaint pays for what that release costs.
    QElapsedTimer back;
    back.start();
    form.PageControl1->setActivePage(TForm1::PageAll);
    form.RefreshExecute();
    form.page<InstalledPage>().ListView1->viewport()->repaint();
    PaintClock::printFigure("back_to_list_ms", back.nsecsElapsed() / 1e6, 2);
    form.close();
    return messages.errors == 0 ? 0 : 1;
}
