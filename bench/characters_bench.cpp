// The Characters page over a family of about 65,000 characters: how soon it shows, how long a
// warm grid takes to paint one scroll step, and how long a search takes per keystroke.
//
//   characters_bench ["family"]     (default "Noto Sans CJK JP", a face of a .ttc collection)
#include "characters/charactergrid.h"
#include "characters/characterlistmodel.h"
#include "characters/characternameindex.h"
#include "characters/charactersview.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QScrollBar>

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdio>

namespace {
double ms(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

void printSpread(const char *what, std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    std::printf("%-44s median %7.2f ms  p95 %7.2f ms  max %7.2f ms  (n=%zu)\n", what,
                times[times.size() / 2], times[times.size() * 95 / 100], times.back(),
                times.size());
}

// The face fontconfig gives the family: its file and its index in a collection.
FamilyFace faceOf(const QString &family)
{
    FamilyFace face;
    FcPattern *pattern = FcNameParse(reinterpret_cast<const FcChar8 *>(
        QStringLiteral("%1:style=Regular").arg(family).toUtf8().constData()));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern *match = FcFontMatch(nullptr, pattern, &result)) {
        FcChar8 *file = nullptr;
        int index = 0;
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch)
            face.file = QString::fromUtf8(reinterpret_cast<const char *>(file));
        if (FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch)
            face.index = index;
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    face.font = QFont(family);
    face.font.setStyleStrategy(QFont::NoFontMerging);
    return face;
}
} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString family =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("Noto Sans CJK JP");
    const FamilyFace face = faceOf(family);
    std::printf("family %s: %s, face %d\n", qPrintable(family), qPrintable(face.file), face.index);

    QElapsedTimer timer;
    timer.start();
    const FamilyCharacters read = FamilyCharacters::read(face.file, face.index);
    std::printf("%-44s %7.2f ms  (%zu characters, %lld blocks)\n", "read the character map",
                ms(timer), read.characters().size(), qlonglong(read.blocks().size()));

    CharactersView view;
    view.resize(1200, 800);
    view.show();
    QCoreApplication::processEvents();

    // Shown: the family set and the whole view painted once.
    timer.restart();
    view.setFamily(family, face);
    view.repaint();
    std::printf("%-44s %7.2f ms  (%d cells)\n", "page shown (cold: map read, laid out, painted)",
                ms(timer), view.Grid->characters()->rowCount());
    std::vector<double> shows;
    for (int i = 0; i < 5; ++i) {
        view.setFamily(QStringLiteral("other"), FamilyFace{});
        view.repaint();
        timer.restart();
        view.setFamily(family, face);
        view.repaint();
        shows.push_back(ms(timer));
    }
    printSpread("page shown again (map read again)", shows);

    // Warm scrolling: one line and one page at a time, each step painted at once.
    QScrollBar *bar = view.Grid->verticalScrollBar();
    for (const auto &[what, step] : {std::pair{"scroll one line, paint", 48},
                                     std::pair{"scroll one page, paint", bar->pageStep()}}) {
        bar->setValue(0);
        view.Grid->viewport()->repaint();
        std::vector<double> paints;
        for (int i = 0; i < 200 && bar->value() < bar->maximum(); ++i) {
            timer.restart();
            bar->setValue(bar->value() + step);
            view.Grid->viewport()->repaint();
            paints.push_back(ms(timer));
        }
        printSpread(what, paints);
    }
    std::vector<double> jumps;
    for (int i = 0; i < 50; ++i) {
        timer.restart();
        bar->setValue(int(qint64(bar->maximum()) * ((i * 37) % 50) / 50));
        view.Grid->viewport()->repaint();
        jumps.push_back(ms(timer));
    }
    printSpread("jump anywhere, paint", jumps);

    timer.restart();
    const std::shared_ptr<const CharacterNameIndex> index = CharacterNameIndex::build();
    std::printf("%-44s %7.2f ms  (%lld names)\n", "name index built (off the interface thread)",
                ms(timer), qlonglong(index->size()));
    view.setNameIndex(index);

    // Per keystroke: the search alone, and the search with the grid refilled and painted.
    for (const QString &typed : {QStringLiteral("euro"), QStringLiteral("arrow left"),
                                 QStringLiteral("ideograph"), QStringLiteral("u+4e00")}) {
        std::vector<double> searches, keystrokes;
        for (int length = 1; length <= typed.size(); ++length) {
            const QString query = typed.left(length);
            timer.restart();
            const QList<char32_t> found = CharacterSearch::find(query, index.get());
            searches.push_back(ms(timer));
            timer.restart();
            view.SearchField->setText(query);
            view.repaint();
            keystrokes.push_back(ms(timer));
            std::printf("  \"%s\": %lld found, search %.2f ms, search and paint %.2f ms\n",
                        qPrintable(query), qlonglong(found.size()), searches.back(),
                        keystrokes.back());
        }
        view.SearchField->clear();
    }
    return 0;
}
