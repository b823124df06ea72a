#pragma once

// Clocks for the list benchmarks: time since the process began, the end of a widget's first
// paint on that scale, and the duration of a synchronous repaint. Linux only.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QWidget>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

namespace PaintClock {

namespace Detail {
// The seconds-and-nanoseconds type is the one clock_gettime() is declared with.
template <typename Time>
std::int64_t readClockNs(clockid_t clock, int (*getTime)(clockid_t, Time *))
{
    Time now{};
    getTime(clock, &now);
    return std::int64_t(now.tv_sec) * 1000000000 + now.tv_nsec;
}
} // namespace Detail

// Nanoseconds on the clock the kernel stamps process starts with.
inline std::int64_t bootTimeNs()
{
    return Detail::readClockNs(CLOCK_BOOTTIME, &clock_gettime);
}

namespace Detail {
// Taken while the program's static objects are built, long before main(): the process is
// known to have begun no later than this.
inline const std::int64_t firstSeenNs = bootTimeNs();

// Field 22 of /proc/<pid>/stat, in clock ticks since boot; -1 when it cannot be read. The
// command name (field 2) may hold spaces and parentheses, so fields are counted after its
// closing parenthesis, the last one on the line.
inline std::int64_t startTicksFromStat(const std::string &statLine)
{
    const auto close = statLine.rfind(')');
    if (close == std::string::npos)
        return -1;
    std::istringstream fields(statLine.substr(close + 1));
    std::string field;
    for (int index = 3; index <= 22; ++index) {
        if (!(fields >> field))
            return -1;
    }
    try {
        return std::stoll(field);
    } catch (...) {
        return -1;
    }
}
} // namespace Detail

// When the process began, as a range on the bootTimeNs() scale. The kernel keeps the start
// in nanoseconds but shows it only in whole clock ticks (10 ms at the usual 100 Hz), rounded
// down; the moment the static objects were built narrows the range when it falls inside it.
struct ProcessStart
{
    std::int64_t earliestNs = 0;
    std::int64_t latestNs = 0;
    std::int64_t estimateNs() const { return earliestNs + (latestNs - earliestNs) / 2; }
    double uncertaintyMs() const { return (latestNs - earliestNs) / 2e6; }
};

inline ProcessStart processStart()
{
    static const ProcessStart start = [] {
        std::ifstream stat("/proc/self/stat");
        std::string line;
        std::getline(stat, line);
        const std::int64_t ticks = Detail::startTicksFromStat(line);
        const std::int64_t tickNs = 1000000000 / sysconf(_SC_CLK_TCK);
        if (ticks < 0) // no /proc: all that is known is the upper bound
            return ProcessStart{Detail::firstSeenNs, Detail::firstSeenNs};
        const std::int64_t earliest = ticks * tickNs;
        return ProcessStart{earliest, std::min(earliest + tickNs, Detail::firstSeenNs)};
    }();
    return start;
}

// Milliseconds from the middle of the start range to now; off by at most
// processStart().uncertaintyMs().
inline double msSinceProcessStart()
{
    return (bootTimeNs() - processStart().estimateNs()) / 1e6;
}

// Paints the widget at once (QWidget::repaint) and returns how long that took, in ms. For a
// scroll area, pass its viewport().
inline double repaintMs(QWidget *widget)
{
    QElapsedTimer timer;
    timer.start();
    widget->repaint();
    return timer.nsecsElapsed() / 1e6;
}

// One figure line, "name value", as the benchmark scripts read them.
inline void printFigure(const char *name, double value, int decimals)
{
    std::printf("%s %.*f\n", name, decimals, value);
    std::fflush(stdout);
}

// The process's peak resident memory.
inline double maxRssMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0; // kilobytes on Linux
}

inline double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const auto mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// Installed on a widget (for a scroll area, its viewport), notes when the widget's first
// paint event has been handled, in ms since the process began, and calls back once.
class FirstPaintRecorder : public QObject
{
public:
    using Callback = std::function<void(double msSinceStart)>;

    explicit FirstPaintRecorder(QWidget *target, Callback onFirstPaint = {})
        : QObject(target), m_onFirstPaint(std::move(onFirstPaint))
    {
        processStart(); // read /proc now rather than inside the paint
        target->installEventFilter(this);
    }

    bool hasPainted() const { return m_firstPaintMs >= 0; }
    double firstPaintMs() const { return m_firstPaintMs; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint || m_delivering || hasPainted())
            return false;
        // A filter sees the event before the widget paints. Deliver it from here, through the
        // filters installed before this one (a scroll area paints its viewport from such a
        // filter), then read the clock and stop the event from being delivered twice.
        m_delivering = true;
        QCoreApplication::sendEvent(watched, event);
        m_delivering = false;
        m_firstPaintMs = msSinceProcessStart();
        watched->removeEventFilter(this);
        if (m_onFirstPaint)
            m_onFirstPaint(m_firstPaintMs);
        return true;
    }

private:
    Callback m_onFirstPaint;
    double m_firstPaintMs = -1;
    bool m_delivering = false;
};

// Counts the paint events of a widget.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

} // namespace PaintClock
