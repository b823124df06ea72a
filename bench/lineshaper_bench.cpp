// Times what moving a weight slider costs the Zoom page: the sample drawn again at the nine
// sizes of its ladder, at a new weight each time, with the face kept open; then the same with
// the page's document rebuilt around the lines, laid out and painted into a window-sized image.
// Usage: lineshaper_bench [font file] [redraws] [device pixel ratio]

#include "fontmodel/facedesign.h"
#include "fontmodel/lineshaper.h"
#include "views/zoomdocument.h"

#include <QElapsedTimer>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextDocument>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
const QString Sample = QStringLiteral("The quick brown fox jumps over the lazy dog");
constexpr int Ladder[] = {8, 12, 18, 24, 36, 48, 60, 72, 84};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// One redraw of the nine lines; returns milliseconds.
double redraw(LineShaper &shaper, const QString &file, const QList<AxisValue> &axes,
              double sizeFactor, double ratio)
{
    QElapsedTimer timer;
    timer.start();
    for (const int size : Ladder) {
        const ShapedLine line =
            shaper.draw({file, 0, size * sizeFactor, axes, {}, Sample, Qt::black, ratio});
        if (line.image.isNull())
            std::fprintf(stderr, "nothing drawn at %d\n", size);
    }
    return timer.nsecsElapsed() / 1e6;
}

void run(const char *name, const QString &file, const FaceDesign &design, int redraws,
         double sizeFactor, double ratio)
{
    LineShaper shaper;
    const double first = redraw(shaper, file, design.startValues(), sizeFactor, ratio);
    std::vector<double> times;
    for (int i = 0; i < redraws; ++i) {
        // A new value of every axis each time, as a slider's move gives.
        QList<AxisValue> axes;
        for (const FaceAxis &axis : design.axes) {
            const double step = (i * 37 % 101) / 100.0;
            axes.append({axis.tag, axis.minimum + step * (axis.maximum - axis.minimum)});
        }
        times.push_back(redraw(shaper, file, axes, sizeFactor, ratio));
    }
    std::printf("%-34s first %7.2f ms   median %6.2f ms  best %6.2f ms  worst %6.2f ms  (n=%d)\n",
                name, first, median(times), *std::min_element(times.begin(), times.end()),
                *std::max_element(times.begin(), times.end()), redraws);
}
// The whole of a slider's move on the Zoom page, but for the widget: the nine lines drawn, the
// document rebuilt with them, laid out and painted.
void runPage(const QString &file, const FaceDesign &design, int redraws, double ratio)
{
    LineShaper shaper;
    QTextDocument document;
    QFont face;
    face.setFamily(QStringLiteral("Inter"));
    QImage window(1000, 800, QImage::Format_ARGB32_Premultiplied);
    window.setDevicePixelRatio(ratio);
    std::vector<double> times;
    for (int i = 0; i <= redraws; ++i) {
        QList<AxisValue> axes;
        for (const FaceAxis &axis : design.axes) {
            const double step = (i * 37 % 101) / 100.0;
            axes.append({axis.tag, axis.minimum + step * (axis.maximum - axis.minimum)});
        }
        QElapsedTimer timer;
        timer.start();
        LineRequest request;
        request.file = file;
        request.axes = axes;
        request.text = Sample;
        request.devicePixelRatio = ratio;
        const QList<ShapedLine> lines = drawZoomLines(shaper, request, 96.0 / 72);
        rebuildZoomDocument(document, face, 0x800000, 0xffffff, Sample, lines);
        document.size(); // lays it out
        QPainter painter(&window);
        document.drawContents(&painter);
        painter.end();
        if (i > 0) // the first opens the face
            times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::printf("%-34s median %6.2f ms  best %6.2f ms  worst %6.2f ms  (n=%d)\n",
                "page: draw, rebuild, lay out, paint", median(times),
                *std::min_element(times.begin(), times.end()),
                *std::max_element(times.begin(), times.end()), redraws);
}
} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString file = argc > 1
                             ? QString::fromLocal8Bit(argv[1])
                             : QStringLiteral("/usr/share/fonts/truetype/inter-vf/Inter.var.ttf");
    const int redraws = argc > 2 ? std::max(1, std::atoi(argv[2])) : 100;
    const double ratio = argc > 3 ? std::max(0.5, std::atof(argv[3])) : 1.0;

    const FaceDesign design = FaceDesign::read(file, 0);
    std::printf("%s: %lld axes; nine lines of \"%s\", device pixel ratio %.1f\n", qPrintable(file),
                qint64(design.axes.size()), qPrintable(Sample), ratio);
    run("8 .. 84 px", file, design, redraws, 1, ratio);
    // The ladder is in points; at 96 dots per inch a point is 4/3 of a pixel.
    run("8 .. 84 pt at 96 dpi", file, design, redraws, 96.0 / 72, ratio);
    runPage(file, design, redraws, ratio);
    return 0;
}
