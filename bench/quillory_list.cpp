// The program's installed-fonts list, measured as the bare list is (bare_list.cpp): when it
// first painted, a page of rows never shown before, the same page again, the peak memory, and
// one quick-search lookup over all the families.

#include "paintclock.h"
#include "printedmessages.h"

#include "app/mainwindow.h"
#include "context/fontcontext.h"
#include "fontmodel/tfontcorrespondencecol.h"
#include "lists/installedpage.h"
#include "lists/quicksearch.h"
#include "platform/applicationfont.h"
#include "platform/directfontmatch.h"
#include "platform/fontdatabasewarmup.h"
#include "platform/fonttable.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

namespace {

constexpr int warmRepaints = 9;

double currentRssMb()
{
    long pages = 0, resident = 0;
    if (FILE *f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return resident * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double prefixSearchMicroseconds(TForm1 &form, const QString &text)
{
    std::vector<double> times;
    int found = -1;
    for (int i = 0; i < 101; ++i) {
        QElapsedTimer timer;
        timer.start();
        found = form.page<InstalledPage>().quickSearch()->ListView1DataFind(text, 0);
        times.push_back(timer.nsecsElapsed() / 1000.0);
    }
    std::printf("# search \"%s\" found row %d\n", qPrintable(text), found);
    return PaintClock::median(times);
}

void measure(TForm1 &form)
{
    // The window answers again once the work queued by the first paint has run; the index of
    // every font folder is then still being read on another thread.
    PaintClock::printFigure("first_paint_work_done_ms", PaintClock::msSinceProcessStart(), 1);
    form.context().completeFontIndex();
    PaintClock::printFigure("font_index_done_ms", PaintClock::msSinceProcessStart(), 1);
    std::printf("# font index: %d files\n", form.context().fontIndex().Count());
    QTableView *view = form.page<InstalledPage>().ListView1;
    QScrollBar *bar = view->verticalScrollBar();
    bar->setValue(bar->value() + bar->pageStep());
    PaintClock::printFigure("page_down_cold_ms", PaintClock::repaintMs(view->viewport()), 2);
    std::printf("# page from row %d\n", view->rowAt(1));

    std::vector<double> warm;
    for (int i = 0; i < warmRepaints; ++i)
        warm.push_back(PaintClock::repaintMs(view->viewport()));
    PaintClock::printFigure("page_warm_ms", PaintClock::median(warm), 2);

    PaintClock::printFigure("max_rss_mb", PaintClock::maxRssMb(), 1);
    // Scrolling through every page, twice: the second pass shows whether memory keeps growing
    // or stays with what the first pass loaded.
    for (int pass = 1; pass <= 2; ++pass) {
        for (int v = 0; v <= bar->maximum(); v += bar->pageStep()) {
            bar->setValue(v);
            view->viewport()->repaint();
        }
        std::printf("rss_after_full_scroll_%d_mb %.1f\n", pass, currentRssMb());
    }

    const QString last = form.context().fontTable().family(form.context().fontTable().count() - 1);
    PaintClock::printFigure("prefix_search_last_us", prefixSearchMicroseconds(form, last), 2);
    PaintClock::printFigure("prefix_search_none_us",
                            prefixSearchMicroseconds(form, QStringLiteral("zzzz no such family")),
                            2);

    // The once-a-second refresh while nothing changes.
    std::vector<double> ticks;
    for (int i = 0; i < 101; ++i) {
        QElapsedTimer timer;
        timer.start();
        form.RefreshExecute();
        ticks.push_back(timer.nsecsElapsed() / 1000.0);
    }
    PaintClock::printFigure("refresh_tick_us", PaintClock::median(ticks), 1);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const FontDatabaseWarmUp fontDatabase; // as the program does
    // --first-paint-only stops after the first paint, for profiling the start alone.
    const bool firstPaintOnly = app.arguments().contains(QStringLiteral("--first-paint-only"));
    QApplication::setFont(resolvedApplicationFont()); // as the program does
    QTemporaryDir programFolder;
    PrintedMessages messages;
    TForm1 form(FormEnvironment{programFolder.path() + QLatin1Char('/'), &messages, nullptr});
    // The same window as the bare list's: the offscreen screen is too small to maximise into.
    form.setWindowState(Qt::WindowNoState);
    form.resize(1600, 1000);

    new PaintClock::FirstPaintRecorder(
        form.page<InstalledPage>().ListView1->viewport(), [&](double ms) {
            PaintClock::printFigure("first_paint_ms", ms, 1);
            const DirectFontMatchCounts matches = directFontMatchCounts();
            std::printf("# FcFontMatch until then: %llu answered directly, %llu searched\n",
                        static_cast<unsigned long long>(matches.direct),
                        static_cast<unsigned long long>(matches.searched));
            QTimer::singleShot(0, &form, [&] {
                if (!firstPaintOnly)
                    measure(form);
                form.close();
                QCoreApplication::quit();
            });
        });
    std::printf("# %d families, window 1600x1000, platform %s\n",
                form.context().fontTable().count(), qPrintable(QGuiApplication::platformName()));
    form.show();
    return app.exec();
}
