// The HTML font table over the installed families: the writer alone, and the whole command as
// the "</>" button runs it (inputs collected, the progress window shown, moved and hidden, the
// checked save), from the click to the end of the export, and the time the interface thread
// spends in the click. For comparison, the cost of moving the bar to every position in turn.

#include "paintclock.h"
#include "printedmessages.h"

#include "app/mainwindow.h"
#include "context/fontcontext.h"
#include "fontmodel/htmltablewriter.h"
#include "lists/htmlexport.h"
#include "lists/installedpage.h"
#include "pageframe/tprogressform.h"
#include "platform/applicationfont.h"
#include "platform/fonttable.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QProgressBar>
#include <QScreen>
#include <QTemporaryDir>

#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

namespace {

constexpr int runs = 15;

// Processor time of this thread: on a shared machine the wall clock also counts the waits for
// a processor.
double threadCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// Wall and processor milliseconds of one call.
template <typename F> std::pair<double, double> timed(F &&f)
{
    QElapsedTimer timer;
    const double cpu = threadCpuMs();
    timer.start();
    f();
    return {timer.nsecsElapsed() / 1e6, threadCpuMs() - cpu};
}

struct Figures
{
    std::vector<double> wall, cpu;
    void add(std::pair<double, double> t)
    {
        wall.push_back(t.first);
        cpu.push_back(t.second);
    }
    // name_ms and name_cpu_ms, the medians.
    void print(const std::string &name) const
    {
        PaintClock::printFigure((name + "_ms").c_str(), PaintClock::median(wall), 2);
        PaintClock::printFigure((name + "_cpu_ms").c_str(), PaintClock::median(cpu), 2);
    }
};

void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setFont(resolvedApplicationFont()); // as the program does
    QTemporaryDir programFolder;
    const QString folder = programFolder.path() + QLatin1Char('/');
    PrintedMessages messages;
    TForm1 form(FormEnvironment{folder, &messages, nullptr});
    form.setWindowState(Qt::WindowNoState);
    form.resize(1600, 1000);
    form.show();
    form.createSecondaryWindows();
    settle();

    const QStringList families = form.context().fontTable().families();
    std::printf("# %lld families, platform %s, screen refresh %.0f Hz, median of %d runs\n",
                qlonglong(families.size()), qPrintable(QGuiApplication::platformName()),
                form.screen()->refreshRate(), runs);

    HtmlTableLook look;
    look.sampleText = QStringLiteral("The quick brown fox jumps over the lazy dog");
    form.context().samples().setTestText(look.sampleText);
    const QString path = folder + QStringLiteral("TableOfFonts.html");

    Figures writer;
    for (int i = 0; i < runs; ++i)
        writer.add(timed([&] {
            if (const QString error = HtmlTableWriter(look).save(path, families); !error.isEmpty())
                std::printf("# error: %s\n", qPrintable(error));
        }));
    writer.print("writer");
    PaintClock::printFigure("file_kb", QFileInfo(path).size() / 1024.0, 0);

    QProgressBar *bar = form.ProgressForm->ProgressBar1;
    PaintClock::PaintCounter counter(bar);
    HtmlExport &exporter = *form.page<InstalledPage>().htmlExport();
    Figures whole;
    Figures click;
    std::vector<double> paints;
    for (int i = 0; i < runs; ++i) {
        counter.paints = 0;
        QEventLoop loop;
        QObject::connect(&exporter, &HtmlExport::finished, &loop, &QEventLoop::quit);
        whole.add(timed([&] {
            click.add(timed([&] {
                if (!exporter.SaveHTMLfileExecute())
                    std::printf("# the export did not start\n");
            }));
            loop.exec();
        }));
        paints.push_back(counter.paints);
        settle();
    }
    whole.print("export");
    click.print("export_click");
    PaintClock::printFigure("export_bar_paints", PaintClock::median(paints), 0);

    // The bar moved to every position in turn, as a loop without the frame limit would move it.
    Figures everyStep;
    std::vector<double> everyStepPaints;
    for (int i = 0; i < runs; ++i) {
        bar->setRange(0, int(families.size()) - 1);
        bar->setValue(0);
        form.ProgressForm->show();
        settle();
        counter.paints = 0;
        everyStep.add(timed([&] {
            for (int position = 0; position < families.size(); ++position)
                bar->setValue(position);
        }));
        everyStepPaints.push_back(counter.paints);
        form.ProgressForm->hide();
        settle();
    }
    everyStep.print("every_step_bar");
    PaintClock::printFigure("every_step_bar_paints", PaintClock::median(everyStepPaints), 0);
    return 0;
}
