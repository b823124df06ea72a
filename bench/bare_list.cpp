// The installed-fonts list at its barest: every family in a QListView, each row drawn in its
// own face. Prints when the list first painted, how long a page of rows never shown before
// takes to paint, the same page again, and the peak memory, then quits. It is the yardstick
// the program's own list is held against.

#include "paintclock.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QListView>
#include <QScrollBar>
#include <QTimer>

#include <cstdio>
#include <utility>
#include <vector>

#include <sys/resource.h>

namespace {

constexpr int warmRepaints = 9;

class FamilyModel : public QAbstractListModel
{
public:
    explicit FamilyModel(QStringList families, QObject *parent = nullptr)
        : QAbstractListModel(parent), m_families(std::move(families))
    {
    }

    int rowCount(const QModelIndex &parent) const override
    {
        return parent.isValid() ? 0 : int(m_families.size());
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid())
            return {};
        const QString &family = m_families.at(index.row());
        switch (role) {
        case Qt::DisplayRole:
            return family;
        case Qt::FontRole:
            ++m_fontRequests;
            return QFont(family);
        default:
            return {};
        }
    }

    // How often a row's font was asked for: shows whether the view touched rows off screen.
    long long takeFontRequests() const { return std::exchange(m_fontRequests, 0); }

private:
    QStringList m_families;
    mutable long long m_fontRequests = 0;
};

// Scrolls one page down, so that the rows painted have never been shown, times that paint,
// then times the same page painted again.
void measurePaging(QListView &view, const FamilyModel &model)
{
    std::printf("# font requests up to the first paint: %lld\n", model.takeFontRequests());
    QScrollBar *bar = view.verticalScrollBar();
    bar->setValue(bar->value() + bar->pageStep());
    const int firstRow = view.indexAt(QPoint(1, 1)).row();
    PaintClock::printFigure("page_down_cold_ms", PaintClock::repaintMs(view.viewport()), 2);
    std::printf("# page from row %d, font requests in that paint: %lld\n", firstRow,
                model.takeFontRequests());

    std::vector<double> warm;
    for (int i = 0; i < warmRepaints; ++i)
        warm.push_back(PaintClock::repaintMs(view.viewport()));
    PaintClock::printFigure("page_warm_ms", PaintClock::median(warm), 2);
    PaintClock::printFigure("max_rss_mb", PaintClock::maxRssMb(), 1);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    bool uniform = true;
    for (const QString &argument : app.arguments().mid(1)) {
        if (argument == QLatin1String("--no-uniform")) {
            uniform = false;
        } else {
            std::fprintf(stderr, "usage: %s [--no-uniform]\n", argv[0]);
            return 2;
        }
    }

    FamilyModel model(QFontDatabase::families());
    QListView view;
    view.setUniformItemSizes(uniform);
    view.setModel(&model);
    // A fixed size rather than maximised: the offscreen platform's screen is 800x600.
    view.resize(1600, 1000);

    new PaintClock::FirstPaintRecorder(view.viewport(), [&](double ms) {
        PaintClock::printFigure("first_paint_ms", ms, 1);
        QTimer::singleShot(0, &view, [&] {
            measurePaging(view, model);
            QCoreApplication::quit();
        });
    });
    std::printf("# %lld families, uniform item sizes %s, window 1600x1000, platform %s, "
                "process start known to +-%.1f ms\n",
                static_cast<long long>(model.rowCount({})), uniform ? "on" : "off",
                qPrintable(QGuiApplication::platformName()),
                PaintClock::processStart().uncertaintyMs());
    view.show();
    return app.exec();
}
