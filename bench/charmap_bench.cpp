// Times full paints of the character map into a 1920 x 1080 image: the first paint of a new
// painter (font size searches included) and the median of repeated paints of the same state.
// Usage: charmap_bench [family] [repeats]

#include "fontmodel/readnametable.h"
#include "platform/fonttable.h"
#include "views/charmappainter.h"
#include "views/charmapstate.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
// Measures how long a character map takes to paint, from the creation of the QPainter to its end,
// so that work finished at end() is counted. main builds one state and changes it step by step
// between runs, so a setting stays until it is overwritten. Each run paints that state with a new
// CharMapPainter, once cold and then repeatedly, and finally paints it with other chosen
// characters. All paints of a run share the painter and the image.
double paintMs(CharMapPainter &charMap, QImage &image, const CharMapState &state)
{
    QElapsedTimer timer;
    timer.start();
    QPainter painter(&image);
    charMap.paint(painter, state);
    painter.end();
    return timer.nsecsElapsed() / 1e6;
}

// Sorts its own copy and needs at least one value. An even count averages the middle two: for 50
// values, those at 24 and 25.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void run(const char *name, const CharMapState &state, int repeats)
{
    QImage image(state.size, QImage::Format_ARGB32_Premultiplied);
    // Only the painter is new in each run; font data Qt caches for the whole process carries over
    // from earlier runs.
    CharMapPainter charMap;
    const double cold = paintMs(charMap, image, state);
    std::vector<double> warm;
    for (int i = 0; i < repeats; ++i)
        warm.push_back(paintMs(charMap, image, state));
    std::printf("%-36s cold %8.2f ms   warm median %6.2f ms  (min %.2f, max %.2f, n=%d)\n", name,
                cold, median(warm), *std::min_element(warm.begin(), warm.end()),
                *std::max_element(warm.begin(), warm.end()), repeats);

    // Choosing another character reuses the layout but searches a new preview size.
    CharMapState other = state;
    std::vector<double> choose;
    // Ten different codes, none equal to the 65 or -1 that main passes, so each paint has a newly
    // chosen character.
    for (int code = 200; code < 210; ++code) {
        other.SelectedChar = qint16(code);
        choose.push_back(paintMs(charMap, image, other));
    }
    std::printf("%-36s new chosen char: median %6.2f ms (max %.2f, n=%zu)\n", "", median(choose),
                *std::max_element(choose.begin(), choose.end()), choose.size());
}
} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString family =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("DejaVu Sans");
    // atoi gives 0 for text that is no number; the lower bound of 1 keeps the warm list from being
    // empty.
    const int repeats = argc > 2 ? std::max(1, std::atoi(argv[2])) : 50;

    FontTable table(&ReadFamilyName);
    CharMapState state;
    state.size = QSize(1920, 1080);
    // Both faces start as the same font; only face is replaced for the styled run, and regularFace
    // stays unstyled.
    state.face = state.regularFace = table.sampleFont(family, 0, 12);
    std::printf("character map, %d x %d, family \"%s\"\n", state.size.width(), state.size.height(),
                qPrintable(family));

    state.CharNumbering = 0;
    state.SelectedChar = -1;
    run("labels off, no chosen char", state, repeats);

    state.SelectedChar = 65;
    run("labels off, chosen 65", state, repeats);

    state.CharNumbering = 2;
    run("decimal labels, chosen 65", state, repeats);

    state.CharNumbering = 1;
    state.FontStyle = 1 | 2;
    // Setting FontStyle does not change the font already stored, so the face is fetched again with
    // the combined value 1 | 2 = 3.
    state.face = table.sampleFont(family, state.FontStyle, 12);
    run("char labels, bold italic, chosen 65", state, repeats);
    return 0;
}
