// How soon the shared context ends when the window closes while its background work runs: the
// font folder index and the families' traits, each closed once it has looked at a tenth of the
// files or families; beside them, the same work left to finish, and the context's end when
// nothing runs. Milliseconds, medians of several runs.
//
// usage: FONTCONFIG_FILE=<farm>/fonts.conf close_bench [--runs N]
// The farm comes from bench/font_farm.sh (bench/README.md); the program folder, the user's
// folders and its caches are temporary.
#include "printedmessages.h"

#include "context/fontcontext.h"
#include "platform/fonttable.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <memory>
#include <semaphore>
#include <vector>

namespace {

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

double msOf(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e6;
}

enum class Work { Index, Traits };

void start(FontContext &context, Work work)
{
    if (work == Work::Index)
        context.fontIndexService().indexEveryFolderInTheBackground();
    else
        context.fontIndexService().collectFamilyTraitsInTheBackground();
}

struct Run
{
    double closeMs = 0; // from the destructor's call to its return
    int looks = 0;      // files or families the work had looked at when it ended
};

// Starts the work, waits until it has looked at `closeAfter` files or families (never, when 0:
// the work then runs to its end first), and times the context's destructor.
Run closeDuring(const FormEnvironment &environment, Work work, int closeAfter)
{
    auto context = std::make_unique<FontContext>(environment);
    std::atomic_int looks = 0;
    std::binary_semaphore reached(0);
    context->fontIndexService().setProbe([&](const JobControl &) {
        if (++looks == closeAfter)
            reached.release();
    });
    start(*context, work);
    if (closeAfter > 0)
        reached.acquire();
    else
        context->fontIndexService().join();
    Run run;
    run.closeMs = msOf([&] { context.reset(); });
    run.looks = looks;
    return run;
}

// The whole work, from its start to its thread's end.
double fullWorkMs(const FormEnvironment &environment, Work work, int &looks)
{
    FontContext context(environment);
    std::atomic_int counted = 0;
    context.fontIndexService().setProbe([&](const JobControl &) { ++counted; });
    const double ms = msOf([&] {
        start(context, work);
        context.fontIndexService().join();
    });
    looks = counted;
    return ms;
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    for (const char *variable : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
        qputenv(variable, home.filePath(QString::fromLatin1(variable)).toUtf8());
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
        std::printf("# %d families\n", context.fontTable().count());
    }

    for (const auto &[work, name] :
         {std::pair{Work::Index, "index"}, std::pair{Work::Traits, "traits"}}) {
        int total = 0;
        std::vector<double> full;
        for (int i = 0; i < runs; ++i)
            full.push_back(fullWorkMs(environment, work, total));
        const int closeAfter = std::max(1, total / 10);
        std::vector<double> during, idle;
        int lastLooks = 0;
        for (int i = 0; i < runs; ++i) {
            const Run run = closeDuring(environment, work, closeAfter);
            during.push_back(run.closeMs);
            lastLooks = run.looks;
            idle.push_back(closeDuring(environment, work, 0).closeMs);
        }
        std::printf("# %s: %d looks in all; closed after %d, it had looked at %d\n", name, total,
                    closeAfter, lastLooks);
        std::printf("%s_full_ms %.1f\n", name, median(full));
        std::printf("close_during_%s_ms %.2f\n", name, median(during));
        std::printf("close_after_%s_ms %.2f\n", name, median(idle));
    }
    return messages.errors == 0 ? 0 : 1;
}
