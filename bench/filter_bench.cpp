// The installed list's filters: when the families' traits are ready after the first paint, what
// reading them costs, the repaint of the list after each change of the filter, and the peak
// memory with the traits held.

#include "paintclock.h"
#include "printedmessages.h"

#include "app/mainwindow.h"
#include "context/fontcontext.h"
#include "fontmodel/familytraits.h"
#include "lists/installedfilter.h"
#include "lists/installedpage.h"
#include "platform/applicationfont.h"
#include "platform/fontdatabasewarmup.h"
#include "platform/fonttable.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int runs = 5;

// The process's peak resident memory as the kernel counts it (VmHWM), in megabytes.
double peakResidentMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return -1;
}

double msOf(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e6;
}

// One change of the filter as the user makes it, and the list's repaint that shows it: the
// median of several runs, each undone before the next.
void measureChange(TForm1 &form, const char *name, const std::function<void()> &change,
                   const std::function<void()> &undo)
{
    QTableView *view = form.page<InstalledPage>().ListView1;
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        times.push_back(msOf([&] {
            change();
            view->viewport()->repaint();
        }));
        if (i == 0)
            std::printf("# %s: %d rows shown\n", name, form.context().lists().installedRowCount());
        undo();
        view->viewport()->repaint();
    }
    std::printf("filter_change_%s_ms %.2f\n", name, PaintClock::median(times));
}

void measure(TForm1 &form, double traitsReadyMs)
{
    FontContext &context = form.context();
    PaintClock::printFigure("filter_data_ready_ms", traitsReadyMs, 1);

    // What the background thread does, timed here on this one.
    std::vector<double> snapshot, collect;
    for (int i = 0; i < 3; ++i) {
        FontTable::FaceSnapshot faces;
        snapshot.push_back(msOf([&] { faces = context.fontTable().faceSnapshot(); }));
        collect.push_back(msOf([&] { FamilyTraits::collect(faces); }));
    }
    PaintClock::printFigure("filter_data_snapshot_ms", PaintClock::median(snapshot), 2);
    PaintClock::printFigure("filter_data_build_ms", PaintClock::median(collect), 1);
    // The second pass, which reads each family's regular face from its file (file caches warm
    // by now: the background pass has begun on them).
    const std::shared_ptr<const FamilyTraits> traits = context.fontIndexService().familyTraits();
    PaintClock::printFigure("filter_details_build_ms",
                            msOf([&] { FamilyTraits::withDetails(traits); }), 1);
    std::printf("# %zu languages\n", context.fontIndexService().familyTraits()->languages().size());

    InstalledFilter &filter = *form.page<InstalledPage>().installedFilter();
    const auto toggle = [](QAction *item) {
        return std::pair{[item] { item->trigger(); }, [item] { item->trigger(); }};
    };
    for (const auto &[name, item] : {std::pair{"monospaced", filter.monospacedItem()},
                                     std::pair{"covers_sample", filter.coversSampleItem()},
                                     std::pair{"bold_italic", filter.boldItalicItem()}}) {
        const auto [on, off] = toggle(item);
        measureChange(form, name, on, off);
    }
    const QList<QAction *> languages = filter.languageMenu()->actions();
    if (!languages.isEmpty()) {
        // The most common language keeps the most rows.
        const auto [on, off] = toggle(languages.first());
        measureChange(form, "language", on, off);
    }
    for (const auto &[name, text] : {std::pair{"contains_letter", QStringLiteral("g")},
                                     std::pair{"contains_missing", QStringLiteral("\u014B")}}) {
        measureChange(
            form, name, [&filter, text = text] { filter.containsEdit()->setText(text); },
            [&filter] { filter.containsEdit()->clear(); });
    }
    filter.monospacedItem()->trigger();
    measureChange(
        form, "clear", [&filter] { filter.ClearFilterClick(); },
        [&filter] { filter.monospacedItem()->trigger(); });

    PaintClock::printFigure("peak_resident_vmhwm_mb", peakResidentMb(), 1);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const FontDatabaseWarmUp fontDatabase; // as the program does
    QApplication::setFont(resolvedApplicationFont());
    QTemporaryDir programFolder;
    PrintedMessages messages;
    TForm1 form(FormEnvironment{programFolder.path() + QLatin1Char('/'), &messages, nullptr});
    form.setWindowState(Qt::WindowNoState);
    form.resize(1600, 1000);

    bool painted = false;
    new PaintClock::FirstPaintRecorder(form.page<InstalledPage>().ListView1->viewport(),
                                       [&](double ms) {
                                           PaintClock::printFigure("first_paint_ms", ms, 1);
                                           painted = true;
                                       });
    // The traits are read on another thread after the first paint; measure once they are here.
    bool measured = false;
    QObject::connect(&form.context(), &FontContext::familyTraitsChanged, &form, [&] {
        if (measured)
            return;
        measured = true;
        const double ready = PaintClock::msSinceProcessStart();
        if (!painted)
            std::printf("# the traits arrived before the first paint\n");
        QTimer::singleShot(0, &form, [&form, ready] {
            measure(form, ready);
            form.close();
            QCoreApplication::quit();
        });
    });
    std::printf("# %d families, window 1600x1000, platform %s\n",
                form.context().fontTable().count(), qPrintable(QGuiApplication::platformName()));
    form.show();
    return app.exec();
}
