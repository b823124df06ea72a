// Select All Fonts (Ctrl+A) and Install in a Browser folder of many files: the time Ctrl+A takes
// with the repaint of the list, the time the Install click takes, the time from the click to the
// first move of the progress bar in its shown window, and the time from a click on the progress
// window's Cancel button to the end of the install.
//
//     QT_QPA_PLATFORM=offscreen build/bench/selectall_bench [--files N]
//
// The folder holds N empty ".ttf" files (100,000 unless --files says otherwise), made in a
// temporary folder with the program's user font folder, configuration and fontconfig cache, so
// nothing of the machine's own fonts is touched. Empty files are what an install reads fastest
// and skips: the figures are the program's own cost per file, not the disk's.

#include "app/mainwindow.h"
#include "context/fontcontext.h"
#include "fontfiles/browserlistmodel.h"
#include "fontfiles/browserpage.h"
#include "pageframe/pagecontrol.h"
#include "pageframe/tprogressform.h"
#include "platform/messageboxes.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileSystemModel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace {
// Counts the messages instead of printing them: an install of this folder lists every file.
class CountedMessages : public MessageBoxes
{
public:
    void showError(const QString &text) override
    {
        ++errors;
        lines += int(text.count(QLatin1Char('\n'))) + 1;
        first = text.section(QLatin1Char('\n'), 0, 0);
    }
    void showInformation(const QString &) override { ++informations; }
    // The benchmark never closes the window: the default, keep it open.
    bool askAfterError(const QString &, const QString &, const QString &) override { return false; }
    int errors = 0;
    int informations = 0;
    int lines = 0;
    QString first;
};

template <typename Done> bool spinUntil(Done done, int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > milliseconds)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

void printFigure(const char *name, double value)
{
    std::printf("%s %.1f\n", name, value);
    std::fflush(stdout);
}
} // namespace

int main(int argc, char **argv)
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    int files = 100000;
    for (int i = 1; i + 1 < argc; ++i)
        if (QByteArray(argv[i]) == "--files")
            files = QByteArray(argv[i + 1]).toInt();

    QTemporaryDir root;
    for (const char *folder : {"data/fonts", "config", "cache", "program", "browse"})
        QDir(root.path()).mkpath(QString::fromLatin1(folder));
    const QString userFonts = root.filePath("data/fonts");
    QFile::copy("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", userFonts + "/DejaVuSans.ttf");
    writeFile(root.filePath("fonts.conf"),
              "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
              "<fontconfig><dir>" +
                  userFonts.toUtf8() + "</dir><cachedir>" + root.filePath("cache").toUtf8() +
                  "</cachedir></fontconfig>\n");
    qputenv("FONTCONFIG_FILE", root.filePath("fonts.conf").toUtf8());
    qputenv("XDG_DATA_HOME", root.filePath("data").toUtf8());
    qputenv("XDG_CONFIG_HOME", root.filePath("config").toUtf8());
    qputenv("XDG_CACHE_HOME", root.filePath("cache").toUtf8());

    const QString folder = root.filePath("browse");
    QElapsedTimer made;
    made.start();
    for (int i = 0; i < files; ++i) {
        const QByteArray path =
            QFile::encodeName(folder + QStringLiteral("/f%1.ttf").arg(i, 6, 10, QLatin1Char('0')));
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0) {
            std::fprintf(stderr, "cannot make %s\n", path.constData());
            return 2;
        }
        ::close(fd);
    }
    std::printf("# %d empty .ttf files made in %.1f s\n", files, made.nsecsElapsed() / 1e9);

    QApplication app(argc, argv);
    CountedMessages messages;
    TForm1 form(FormEnvironment{root.filePath("program") + "/", &messages, nullptr});
    form.resize(1200, 900);
    form.show();
    form.createSecondaryWindows();
    form.PageControl1->setActivePage(TForm1::PageInstaller);
    BrowserPage &page = form.page<BrowserPage>();
    QTreeView *list = page.ShellListView1;
    auto *folders = static_cast<QFileSystemModel *>(page.ShellTreeView1->model());
    auto *items = static_cast<BrowserListModel *>(list->model());

    QElapsedTimer loading;
    loading.start();
    page.ShellTreeView1->setCurrentIndex(folders->index(folder));
    if (!spinUntil([&] { return items->rowCount(list->rootIndex()) >= files; }, 600000)) {
        std::fprintf(stderr, "the list did not show the folder\n");
        return 1;
    }
    std::printf("# the list showed the folder after %.1f s\n", loading.nsecsElapsed() / 1e9);
    // The list as the user sees it before the key: the file model has read every entry's
    // details and sorted them (a second without a change), and the list is laid out and painted.
    QElapsedTimer quiet;
    quiet.start();
    const auto changed = [&quiet] { quiet.start(); };
    QObject::connect(items, &QAbstractItemModel::layoutChanged, items, changed);
    QObject::connect(items, &QAbstractItemModel::dataChanged, items, changed);
    QObject::connect(items, &QAbstractItemModel::rowsInserted, items, changed);
    spinUntil([&] { return quiet.elapsed() > 1000; }, 600000);
    std::printf("# the folder's details were read after %.1f s\n", loading.nsecsElapsed() / 1e9);
    list->setFocus();
    list->viewport()->repaint();
    spinUntil([] { return false; }, 100);

    // Ctrl+A as the user presses it (the key's release previews the first file), and the
    // list's repaint that shows the selection.
    QElapsedTimer selecting;
    selecting.start();
    QTest::keyClick(list, Qt::Key_A, Qt::ControlModifier);
    list->viewport()->repaint();
    printFigure("select_all_ms", selecting.nsecsElapsed() / 1e6);
    std::printf("# %lld rows selected\n",
                static_cast<long long>(list->selectionModel()->selectedRows().size()));

    TProgressForm *progress = form.ProgressForm;
    QProgressBar *bar = progress->ProgressBar1;
    qint64 firstMove = -1;
    QElapsedTimer clock;
    QObject::connect(bar, &QProgressBar::valueChanged, bar, [&] {
        if (firstMove < 0 && progress->isVisible() && bar->value() > 0)
            firstMove = clock.nsecsElapsed();
    });
    clock.start();
    page.ToolButtonInstallClick();
    printFigure("install_click_ms", clock.nsecsElapsed() / 1e6);
    if (!spinUntil([&] { return firstMove >= 0 || !form.context().isBusy(); }, 600000)) {
        std::fprintf(stderr, "the install did not end\n");
        return 1;
    }
    if (firstMove >= 0)
        printFigure("first_progress_ms", firstMove / 1e6);
    else
        std::printf("# the progress bar did not move in a shown window\n");

    auto *cancel = progress->findChild<QPushButton *>();
    if (cancel && form.context().isBusy()) {
        std::printf("# cancelled at bar position %d of %d\n", bar->value(), bar->maximum());
        QElapsedTimer cancelling;
        cancelling.start();
        QTest::mouseClick(cancel, Qt::LeftButton);
        spinUntil([&] { return !form.context().isBusy(); }, 600000);
        printFigure("cancel_to_end_ms", cancelling.nsecsElapsed() / 1e6);
    } else {
        if (!cancel)
            std::printf(
                "# the progress window has no Cancel button: the install runs to its end\n");
        spinUntil([&] { return !form.context().isBusy(); }, 600000);
    }
    printFigure("install_click_to_end_ms", clock.nsecsElapsed() / 1e6);
    std::printf("# %d error messages, %d lines; the first begins \"%s\"\n", messages.errors,
                messages.lines, qPrintable(messages.first));
    return 0;
}
