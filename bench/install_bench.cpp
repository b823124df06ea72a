// Installing a folder of font files at once from the Browser page: the time from Install to
// the installed list showing every new family, how the progress bar moved meanwhile, and the
// longest time the interface thread handled no event.
//
//     python3 bench/make_font_farm.py /tmp/farm500 500
//     QT_QPA_PLATFORM=offscreen build/bench/install_bench /tmp/farm500/fonts
//
// The program makes its own user font folder, configuration and fontconfig cache in a
// temporary folder, so nothing of the machine's own fonts is touched.

#include "printedmessages.h"

#include "app/mainwindow.h"
#include "context/fontcontext.h"
#include "fontfiles/browserlistmodel.h"
#include "fontfiles/browserpage.h"
#include "lists/installedpage.h"
#include "pageframe/pagecontrol.h"
#include "pageframe/tprogressform.h"
#include "platform/fonttable.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileSystemModel>
#include <QProgressBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>

#include <algorithm>
#include <cstdio>
#include <vector>

#include <sys/resource.h>

namespace {
// True only if the file opened and the write took the whole array.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Runs the event loop until `done` holds or the time is up; false on time-out. The loop sleeps
// between its looks, so that the processor time is the program's own.
template <typename Done> bool spinUntil(Done done, int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    QEventLoop loop;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (done() || timer.elapsed() > milliseconds)
            loop.quit();
    });
    look.start(5);
    if (!done())
        loop.exec();
    return done();
}

// The longest time the interface thread handled no event while it was meant to: a timer
// that should fire every millisecond notes the longest gap between its firings.
class StallClock
{
public:
    StallClock()
    {
        QObject::connect(&m_tick, &QTimer::timeout, &m_tick, [this] {
            if (m_since.isValid())
                m_longest = std::max(m_longest, m_since.nsecsElapsed());
            m_since.start();
        });
        m_tick.setTimerType(Qt::PreciseTimer);
    }
    void start()
    {
        m_since.start();
        m_tick.start(1);
    }
    qint64 stop()
    {
        m_tick.stop();
        // The time since the last firing counts too: the interface may not have come back.
        return std::max(m_longest, m_since.nsecsElapsed());
    }

private:
    QTimer m_tick;
    QElapsedTimer m_since;
    qint64 m_longest = 0;
};
} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: install_bench FOLDER_OF_TTF_FILES\n");
        return 2;
    }
    const QString source = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    QTemporaryDir root;
    QDir(root.path()).mkpath("data/fonts");
    QDir(root.path()).mkpath("config");
    QDir(root.path()).mkpath("cache");
    QDir(root.path()).mkpath("program");
    const QString userFonts = root.filePath("data/fonts");
    // One face for the window itself.
    QFile::copy("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", userFonts + "/DejaVuSans.ttf");
    const QByteArray conf = "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                            "<fontconfig><dir>" +
                            userFonts.toUtf8() + "</dir><cachedir>" +
                            root.filePath("cache").toUtf8() +
                            "</cachedir><include ignore_missing=\"yes\">/etc/fonts/conf.d"
                            "</include></fontconfig>\n";
    writeFile(root.filePath("fonts.conf"), conf);
    qputenv("FONTCONFIG_FILE", root.filePath("fonts.conf").toUtf8());
    qputenv("XDG_DATA_HOME", root.filePath("data").toUtf8());
    qputenv("XDG_CONFIG_HOME", root.filePath("config").toUtf8());
    qputenv("XDG_CACHE_HOME", root.filePath("cache").toUtf8());

    QApplication app(argc, argv);
    PrintedMessages messages;
    TForm1 form(FormEnvironment{root.filePath("program") + "/", &messages, nullptr});
    form.show();
    form.createSecondaryWindows();
    form.context().settingsStore().set(&Settings::ConfirmUninstall, 0);
    form.PageControl1->setActivePage(TForm1::PageInstaller);

    auto *folders =
        static_cast<QFileSystemModel *>(form.page<BrowserPage>().ShellTreeView1->model());
    auto *items = static_cast<BrowserListModel *>(form.page<BrowserPage>().ShellListView1->model());
    form.page<BrowserPage>().ShellTreeView1->setCurrentIndex(folders->index(source));
    const int files = QDir(source).entryList({"*.ttf"}, QDir::Files).size();
    if (!spinUntil(
            [&] {
                return items->rowCount(form.page<BrowserPage>().ShellListView1->rootIndex()) >=
                       files;
            },
            30000)) {
        std::fprintf(stderr, "the list did not show the folder\n");
        return 1;
    }
    form.page<BrowserPage>().SelectAllClick();
    const int before = form.page<InstalledPage>().ListView1->model()->rowCount();

    // Every move of the bar, with the time since Install.
    QElapsedTimer clock;
    std::vector<qint64> moves;
    QProgressBar *bar = form.ProgressForm->ProgressBar1;
    bool barShown = false;
    QObject::connect(bar, &QProgressBar::valueChanged, bar, [&] {
        moves.push_back(clock.nsecsElapsed());
        barShown = barShown || form.ProgressForm->isVisible();
    });

    struct rusage startUsage;
    getrusage(RUSAGE_SELF, &startUsage);
    StallClock stalls;
    stalls.start();
    clock.start();
    form.page<BrowserPage>().ToolButtonInstallClick();
    const qint64 installReturned = clock.nsecsElapsed();
    const bool listed = spinUntil(
        [&] {
            return !form.context().isBusy() &&
                   form.page<InstalledPage>().ListView1->model()->rowCount() >= before + files;
        },
        60000);
    const qint64 allListed = clock.nsecsElapsed();
    const qint64 longestStall = stalls.stop();

    struct rusage endUsage;
    getrusage(RUSAGE_SELF, &endUsage);
    const auto seconds = [](const timeval &t) { return double(t.tv_sec) + t.tv_usec / 1e6; };
    const double cpu = seconds(endUsage.ru_utime) - seconds(startUsage.ru_utime) +
                       seconds(endUsage.ru_stime) - seconds(startUsage.ru_stime);
    qint64 longestStill = 0;
    for (size_t i = 1; i < moves.size(); ++i)
        longestStill = std::max(longestStill, moves[i] - moves[i - 1]);
    std::printf("files selected            %d\n", files);
    std::printf(
        "files installed           %lld\n",
        static_cast<long long>(QDir(userFonts).entryList({"*.ttf"}, QDir::Files).size() - 1));
    std::printf("errors reported           %d\n", messages.errors);
    std::printf("install returned          %.3f s\n", installReturned / 1e9);
    std::printf("all families listed       %s %.3f s\n", listed ? "after" : "NOT within",
                allListed / 1e9);
    std::printf("processor time used       %.3f s\n", cpu);
    std::printf("progress window shown     %s\n", barShown ? "yes" : "no");
    std::printf("progress bar moves        %zu\n", moves.size());
    std::printf("longest time bar still    %.3f s\n", longestStill / 1e9);
    std::printf("longest interface stall   %.3f s\n", longestStall / 1e9);
    return listed ? 0 : 1;
}
