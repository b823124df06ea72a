// The health check of every installed font file, as the program runs it after its first paint:
// on the job's thread, in batches, its results handed to the interface thread. First with an
// empty cache (every file read, opened and every glyph rendered at the check's sizes), then with
// the cache that run left (nothing read but the cache); files per second and the longest the
// interface thread went without answering meanwhile. Then the cost of loading that cache.
//
// usage: FONTCONFIG_FILE=<farm>/fonts.conf health_bench [--runs N] [--cache-home DIR]
// The farm comes from bench/font_farm.sh (bench/README.md); the program folder, the user's
// folders and the cache are temporary (the cache in DIR when given, left there for another
// benchmark to start on). The cold check runs once (at 10,000 files it takes a
// while); the cached one N times (default 5), medians printed.
#include "printedmessages.h"

#include "context/fontcontext.h"
#include "context/fonthealthservice.h"
#include "fontmodel/fonthealthcache.h"
#include "platform/familynamecache.h"
#include "platform/fonttable.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

struct Run
{
    double ms = 0;
    int files = 0;
    int damaged = 0;
    double longestGapMs = 0; // the interface thread's longest wait between two timer ticks
};

// Checks every installed file with the context's service and runs the event loop until it
// ends; a timer ticks every millisecond to see how long the interface thread stays free.
Run checkAll(FontContext &context)
{
    FontHealthService &health = context.fontHealth();
    Run run;
    QElapsedTimer clock;
    QElapsedTimer sinceTick;
    QEventLoop loop;
    QTimer tick;
    tick.setInterval(1);
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        run.longestGapMs = std::max(run.longestGapMs, sinceTick.nsecsElapsed() / 1e6);
        sinceTick.restart();
        if (!health.isChecking())
            loop.quit();
    });
    clock.start();
    sinceTick.start();
    health.checkInTheBackground();
    tick.start();
    loop.exec();
    run.ms = clock.nsecsElapsed() / 1e6;
    run.files = health.checkedFiles();
    run.damaged = int(health.damagedFamilies().size());
    return run;
}

void print(const char *name, const Run &run)
{
    std::printf("%s_ms %.1f\n", name, run.ms);
    std::printf("%s_files_per_s %.0f\n", name, run.files / (run.ms / 1000));
    std::printf("%s_longest_interface_wait_ms %.1f\n", name, run.longestGapMs);
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    for (const char *variable : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
        qputenv(variable, home.filePath(QString::fromLatin1(variable)).toUtf8());
    // --cache-home DIR keeps the caches there, to start another benchmark on them.
    for (int i = 1; i + 1 < argc; ++i)
        if (qstrcmp(argv[i], "--cache-home") == 0)
            qputenv("XDG_CACHE_HOME", argv[i + 1]);
    qputenv("XDG_RUNTIME_DIR", home.path().toUtf8()); // the user's alone, as the folder must be
    QGuiApplication app(argc, argv);
    int runs = 5;
    const QStringList arguments = app.arguments();
    if (const qsizetype at = arguments.indexOf(QStringLiteral("--runs"));
        at >= 0 && at + 1 < arguments.size())
        runs = std::max(1, arguments.at(at + 1).toInt());

    PrintedMessages messages;
    FormEnvironment environment;
    environment.programFolder = home.path() + QLatin1Char('/');
    environment.messages = &messages;

    {
        FontContext context(environment);
        const Run cold = checkAll(context);
        std::printf("# %d families, %d files checked, %d families damaged\n",
                    context.fontTable().count(), cold.files, cold.damaged);
        print("cold", cold);
    }
    std::vector<double> ms, perSecond, gaps;
    for (int i = 0; i < runs; ++i) {
        FontContext context(environment);
        const Run cached = checkAll(context);
        ms.push_back(cached.ms);
        perSecond.push_back(cached.files / (cached.ms / 1000));
        gaps.push_back(cached.longestGapMs);
    }
    std::printf("cached_ms %.1f\n", median(ms));
    std::printf("cached_files_per_s %.0f\n", median(perSecond));
    std::printf("cached_longest_interface_wait_ms %.1f\n", median(gaps));

    // What a start would pay to read the whole cache before its first paint.
    std::vector<double> loads;
    int entries = 0;
    for (int i = 0; i < runs; ++i) {
        FontHealthCache cache(userFontHealthCacheFile());
        QElapsedTimer clock;
        clock.start();
        cache.load();
        loads.push_back(clock.nsecsElapsed() / 1e6);
        entries = int(cache.size());
    }
    std::printf("# cache: %d entries\n", entries);
    std::printf("cache_load_ms %.2f\n", median(loads));
    return 0;
}
