// The Info page of a large collection face: the time from asking for the page to its first
// paint, the first time (every face read) and the times after (the faces' details kept), and
// the reading of one face's details alone.
//
//   infopage_bench ["family"]     (default "Noto Sans CJK JP", faces of .ttc collections)

#include "paintclock.h"
#include "printedmessages.h"

#include "app/mainwindow.h"
#include "context/fontcontext.h"
#include "fontfiles/infolines.h"
#include "fontfiles/infopage.h"
#include "fontmodel/facedetails.h"
#include "fontmodel/tfontcorrespondencecol.h"
#include "pageframe/pagecontrol.h"
#include "platform/applicationfont.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QTemporaryDir>
#include <QTextEdit>

#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

namespace {

constexpr int runs = 15;

double threadCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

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
    QApplication::setFont(resolvedApplicationFont());
    const QString family =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("Noto Sans CJK JP");
    QTemporaryDir programFolder;
    PrintedMessages messages;
    TForm1 form(FormEnvironment{programFolder.path() + QLatin1Char('/'), &messages, nullptr});
    form.resize(1200, 900);
    form.show();
    settle();

    // The system's folders are indexed after the first paint.
    FontContext &context = form.context();
    QElapsedTimer waited;
    waited.start();
    while (InfoText::familyFiles(context.fontIndex(), family).isEmpty() &&
           waited.elapsed() < 60000) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        context.ScanFontFolder();
    }
    const QList<int> files = InfoText::familyFiles(context.fontIndex(), family);
    if (files.isEmpty()) {
        std::printf("# no files of \"%s\" in the index\n", qPrintable(family));
        return 1;
    }
    const TFontCorrespondence &first = *context.fontIndex().Items(files.first());
    const QString path = first.Folder() + first.FileName();
    FaceDetails details;
    Figures read;
    for (int i = 0; i < 5; ++i)
        read.add(
            timed([&] { details = FaceDetails::read(path, first.FaceIndex(), QLocale().name()); }));
    std::printf("# %s, %lld faces; first: %s face %d, %d characters, %lld languages\n",
                qPrintable(family), qlonglong(files.size()), qPrintable(path), first.FaceIndex(),
                details.mappedCharacters, qlonglong(details.coverage.languages.size()));
    read.print("face_details_read");

    // The page is chosen on another family first, so that the family's faces are not read yet.
    context.setCurrentFontName(QStringLiteral("DejaVu Sans"));
    form.PageControl1->setActivePage(TForm1::PageInfo);
    settle();
    context.setCurrentFontName(family);
    InfoPage &page = form.page<InfoPage>();
    const auto show = [&] {
        page.showInfo();
        page.RichEditInfo->viewport()->repaint();
    };
    Figures firstShow;
    firstShow.add(timed(show));
    firstShow.print("info_page_first");
    settle();
    Figures later;
    for (int i = 0; i < runs; ++i) {
        later.add(timed(show));
        settle();
    }
    later.print("info_page_later");
    PaintClock::printFigure("info_page_lines", page.RichEditInfo->document()->blockCount(), 0);
    return 0;
}
