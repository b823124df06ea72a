// The Characters page over a family of about 65,000 characters: how soon it shows, how long a
// warm grid takes to paint one scroll step, and how long a search takes per keystroke.
//
//   characters_bench ["family"]     (default "Noto Sans CJK JP", a face of a .ttc collection)
#include "characters/charactergrid.h"
#include "characters/characterlistmodel.h"
#include "characters/charactersview.h"
#include "fontmodel/characternameindex.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QScrollBar>

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {
// Wall time and this thread's processor time: on a shared machine the first includes waiting
// for a core, the second only the work.
struct Clock
{
    QElapsedTimer wall;
    qint64 cpuStart = 0;

    static qint64 cpuNow()
    {
        // Counts the calling thread only, in nanoseconds; work done on other threads shows up in
        // the wall time alone.
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
    }
    void start()
    {
        wall.start();
        cpuStart = cpuNow();
    }
    void restart() { start(); }
    double wallMs() const { return double(wall.nsecsElapsed()) / 1e6; }
    double cpuMs() const { return double(cpuNow() - cpuStart) / 1e6; }
};

struct Spread
{
    // add() appends to both lists, so they have equal length and one index means one sample until
    // they are sorted.
    std::vector<double> wall, cpu;
    void add(const Clock &clock)
    {
        wall.push_back(clock.wallMs());
        cpu.push_back(clock.cpuMs());
    }
};

// Takes the spread by value, so sorting leaves the caller's samples in order. It needs at least
// one sample. Wall and processor times are sorted separately, so figures in one output line may
// come from different samples.
void printSpread(const char *what, Spread spread)
{
    for (auto *times : {&spread.wall, &spread.cpu})
        std::sort(times->begin(), times->end());
    // Indices are rounded down: 50 samples give the median at 25 and p95 at 47, while 7 samples
    // give 3 and 6, so there p95 equals the maximum.
    const auto &w = spread.wall;
    const auto &c = spread.cpu;
    std::printf("%-40s wall median %6.2f p95 %6.2f max %6.2f | cpu median %6.2f p95 %6.2f "
                "max %6.2f ms (n=%zu)\n",
                what, w[w.size() / 2], w[w.size() * 95 / 100], w.back(), c[c.size() / 2],
                c[c.size() * 95 / 100], c.back(), w.size());
}

// The clock is read in here, after the caller has built the note, so that small formatting cost is
// part of the printed time.
void printOnce(const char *what, const Clock &clock, const QString &note)
{
    std::printf("%-40s wall %7.2f ms | cpu %7.2f ms  %s\n", what, clock.wallMs(), clock.cpuMs(),
                qPrintable(note));
}

// The face fontconfig gives the family: its file and its index in a collection.
FamilyFace faceOf(const QString &family)
{
    FamilyFace face;
    FcPattern *pattern = FcNameParse(reinterpret_cast<const FcChar8 *>(
        QStringLiteral("%1:style=Regular").arg(family).toUtf8().constData()));
    // Both substitutions must precede the match: they fill in the configuration's rules and the
    // default values that fontconfig compares by.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    // fontconfig returns its nearest font, so a family that is not installed yields another font's
    // file. The file name printed by main shows which one was taken.
    if (FcPattern *match = FcFontMatch(nullptr, pattern, &result)) {
        FcChar8 *file = nullptr;
        int index = 0;
        // The string belongs to the matched pattern, so it is copied into a QString before that
        // pattern is destroyed.
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch)
            face.file = QString::fromUtf8(reinterpret_cast<const char *>(file));
        if (FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch)
            face.index = index;
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    face.font = QFont(family);
    // Without merging, Qt does not borrow missing characters from other fonts, so what is drawn
    // comes from this face.
    face.font.setStyleStrategy(QFont::NoFontMerging);
    return face;
}
} // namespace

int main(int argc, char **argv)
{
    // The platform is picked when QApplication is constructed, so the default must be in place
    // before that; a value set by the user is kept.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString family =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("Noto Sans CJK JP");
    const FamilyFace face = faceOf(family);
    std::printf("family %s: %s, face %d\n", qPrintable(family), qPrintable(face.file), face.index);

    Clock clock;
    clock.start();
    // Timed on its own; the result serves only for the counts printed below, and the view is given
    // the face, not this data.
    const FamilyCharacters read = FamilyCharacters::read(face.file, face.index);
    printOnce("read the character map", clock,
              QStringLiteral("%1 characters, %2 blocks")
                  .arg(read.characters().size())
                  .arg(read.blocks().size()));

    CharactersView view;
    view.resize(1200, 800);
    view.show();
    // Lets the pending show and layout events run first, so that they do not fall into the first
    // measurement.
    QCoreApplication::processEvents();

    // Shown: the family set and the whole view painted once.
    clock.restart();
    view.setFamily(family, face);
    // repaint() paints before it returns, whereas update() would only schedule the paint and leave
    // it out of the time.
    view.repaint();
    printOnce("page shown, first time", clock,
              QStringLiteral("%1 cells").arg(view.grid()->characters()->rowCount()));
    Spread shows;
    for (int i = 0; i < 7; ++i) {
        // Switches away outside the timed part, so each timed setFamily is a real change of
        // family.
        view.setFamily(QStringLiteral("other"), FamilyFace{});
        view.repaint();
        clock.restart();
        view.setFamily(family, face);
        view.repaint();
        shows.add(clock);
    }
    printSpread("page shown again (map read again)", shows);

    // Scrolling a warm grid: each step over lines painted once before, painted at once.
    QScrollBar *bar = view.grid()->verticalScrollBar();
    const int steps = 150;
    for (const auto &[what, step] :
         {std::pair{"warm scroll by one line, paint", 48},
          std::pair{"warm scroll by one page, paint", bar->pageStep()}}) {
        Spread paints;
        // The first pass only warms the grid; the second starts again from the top, covers the
        // same positions and is the one recorded.
        for (int pass = 0; pass < 2; ++pass) {
            bar->setValue(0);
            view.grid()->viewport()->repaint();
            // Stops at the end of the range, so a short list or large steps give fewer than 150
            // samples; the printed n tells how many.
            for (int i = 0; i < steps && bar->value() < bar->maximum(); ++i) {
                clock.restart();
                bar->setValue(bar->value() + step);
                view.grid()->viewport()->repaint();
                if (pass == 1)
                    paints.add(clock);
            }
        }
        printSpread(what, paints);
    }
    Spread jumps;
    for (int i = 0; i < 50; ++i) {
        clock.restart();
        // 37 and 50 share no factor, so the 50 jumps hit 50 different fractions of the range in
        // scattered order: 0, 37/50, 24/50, 11/50 and so on. The 64-bit product cannot overflow
        // for a long range.
        bar->setValue(int(qint64(bar->maximum()) * ((i * 37) % 50) / 50));
        view.grid()->viewport()->repaint();
        jumps.add(clock);
    }
    printSpread("cold jump anywhere, paint", jumps);

    view.lackingBox()->setChecked(true);
    // Started after the box is ticked, so what the tick does at once is not counted, only the
    // repaint.
    clock.restart();
    view.repaint();
    printOnce("with the characters it lacks, painted", clock,
              QStringLiteral("%1 cells").arg(view.grid()->characters()->rowCount()));
    view.lackingBox()->setChecked(false);

    clock.restart();
    const std::shared_ptr<const CharacterNameIndex> index = CharacterNameIndex::build();
    printOnce("name index built (off the interface thread)", clock,
              QStringLiteral("%1 names").arg(index->size()));
    // Handed over before the typing below, so the view searches with the same index as the direct
    // calls.
    view.setNameIndex(index);

    // Per keystroke: the search alone, and the search with the grid refilled and painted.
    Spread searches, keystrokes;
    for (const QString &typed : {QStringLiteral("euro"), QStringLiteral("arrow left"),
                                 QStringLiteral("ideograph"), QStringLiteral("u+4e00")}) {
        // Each prefix stands for one keystroke: "euro" is searched as "e", "eu", "eur" and "euro".
        // The four texts give 4 + 10 + 9 + 6 = 29 samples.
        for (int length = 1; length <= typed.size(); ++length) {
            const QString query = typed.left(length);
            clock.restart();
            const QList<char32_t> found = CharacterSearch::find(query, index.get());
            searches.add(clock);
            // Saved now because the same clock is restarted for the second measurement before the
            // line is printed.
            const double searchWall = clock.wallMs(), searchCpu = clock.cpuMs();
            clock.restart();
            view.searchField()->setText(query);
            view.repaint();
            keystrokes.add(clock);
            std::printf("  %-12s %6lld found: search wall %6.2f cpu %6.2f ms; search, fill and "
                        "paint wall %6.2f cpu %6.2f ms\n",
                        qPrintable(QLatin1Char('"') + query + QLatin1Char('"')),
                        qlonglong(found.size()), searchWall, searchCpu, clock.wallMs(),
                        clock.cpuMs());
        }
        // Emptied outside the timing, so the next text starts from an empty field.
        view.searchField()->clear();
    }
    printSpread("search per keystroke", searches);
    printSpread("search, fill and paint per keystroke", keystrokes);
    return 0;
}
