// Times the font folder scan over a folder of about 3,000 real fonts, against the least any scan
// must do (open, read the directory, read the naming table, close) and against fc-scan; then the
// scan the program makes, over every folder fontconfig reads plus the user's font folder, against
// the same floor.
//
// usage: scan_bench [FOLDER] [--runs N]
// Without a folder, one is built in a temporary directory from ten copies of every .ttf file of
// Debian's DejaVu, Liberation 2 and Noto packages, and removed at the end. FONTCONFIG_FILE chooses
// the folders of the second part.
#include "fontmodel/fontfolderscanner.h"
#include "fontmodel/tfontcorrespondencecol.h"
#include "platform/fontfolders.h"
#include "platform/userfontfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>

#include <fcntl.h>
#include <unistd.h>

namespace {

struct Timing
{
    double median = 0;
    double best = 0;
};

// One untimed round to warm the cache, then `runs` timed rounds, each running every piece of
// work once in turn, so that a change in the machine's load falls on all of them alike.
// Milliseconds per piece of work.
QList<Timing> measure(int runs, const QList<std::function<void()>> &works)
{
    for (const auto &work : works)
        work();
    QList<QList<double>> times(works.size());
    for (int i = 0; i < runs; ++i) {
        for (qsizetype w = 0; w < works.size(); ++w) {
            QElapsedTimer timer;
            timer.start();
            works[w]();
            times[w].append(double(timer.nsecsElapsed()) / 1e6);
        }
    }
    QList<Timing> result;
    for (QList<double> &t : times) {
        std::sort(t.begin(), t.end());
        result.append({t[t.size() / 2], t.front()});
    }
    return result;
}

int buildFolder(const QString &folder)
{
    int copied = 0;
    for (const char *package : {"dejavu", "liberation2", "noto"}) {
        QDirIterator it(QStringLiteral("/usr/share/fonts/truetype/") + QLatin1String(package),
                        {QStringLiteral("*.ttf")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString source = it.next();
            for (int copy = 0; copy < 10; ++copy) {
                const QString target =
                    folder + QStringLiteral("%1-%2").arg(copy).arg(QFileInfo(source).fileName());
                if (QFile::copy(source, target))
                    ++copied;
            }
        }
    }
    return copied;
}

quint16 u16(const unsigned char *p)
{
    return quint16(p[0] << 8 | p[1]);
}

quint32 u32(const unsigned char *p)
{
    return quint32(u16(p)) << 16 | u16(p + 2);
}

// The floor: per file, open, one read of the header and directory, one read of the naming table,
// close. Returns the number of naming tables read, so that nothing is optimised away.
int floorScan(const QList<QByteArray> &paths)
{
    static unsigned char directory[12 + 16 * 64];
    static QByteArray table(1 << 20, '\0');
    int tables = 0;
    for (const QByteArray &path : paths) {
        const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            continue;
        const ssize_t got = ::pread(fd, directory, sizeof directory, 0);
        const int numTables = got >= 6 ? u16(directory + 4) : 0;
        for (int i = 0; i < numTables && 12 + 16 * (i + 1) <= got; ++i) {
            const unsigned char *entry = directory + 12 + 16 * i;
            if (std::memcmp(entry, "name", 4) != 0)
                continue;
            const size_t length = std::min<size_t>(u32(entry + 12), size_t(table.size()));
            if (::pread(fd, table.data(), length, off_t(u32(entry + 8))) > 0)
                ++tables;
            break;
        }
        ::close(fd);
    }
    return tables;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    int runs = 7;
    if (const qsizetype at = args.indexOf(QStringLiteral("--runs"));
        at >= 0 && at + 1 < args.size()) {
        runs = std::max(1, args.at(at + 1).toInt());
        args.remove(at, 2);
    }

    QTemporaryDir temp;
    QString folder;
    if (!args.isEmpty()) {
        folder = QDir(args.first()).absolutePath() + QLatin1Char('/');
    } else {
        if (!temp.isValid()) {
            std::fprintf(stderr, "no temporary folder\n");
            return 1;
        }
        folder = temp.path() + QLatin1Char('/');
        std::printf("building the folder...\n");
        std::fflush(stdout);
        buildFolder(folder);
    }

    QList<QByteArray> paths;
    for (const QString &name :
         QDir(folder, QStringLiteral("*.ttf"), QDir::Unsorted, QDir::Files).entryList())
        paths.append(QFile::encodeName(folder + name));
    if (paths.isEmpty()) {
        std::fprintf(stderr, "no .ttf file in %s\n", qPrintable(folder));
        return 1;
    }

    TFontCorrespondenceCol index;
    int floorTables = 0;
    const QList<Timing> timings = measure(
        runs, {[&] { scanFontFolder(folder, index); }, [&] { floorTables = floorScan(paths); }});
    const Timing scan = timings[0];
    const Timing floor = timings[1];
    int named = 0;
    for (int i = 0; i < index.Count(); ++i)
        named += index.Items(i)->FontFamily().isEmpty() ? 0 : 1;

    const int fcRuns = std::max(1, runs / 2);
    bool fcScanRan = true;
    const Timing fcScan = measure(fcRuns, {[&] {
                                      QProcess process;
                                      process.setStandardOutputFile(QProcess::nullDevice());
                                      process.setStandardErrorFile(QProcess::nullDevice());
                                      process.start(QStringLiteral("fc-scan"), {folder});
                                      fcScanRan = process.waitForFinished(-1) &&
                                                  process.exitStatus() == QProcess::NormalExit &&
                                                  fcScanRan;
                                  }})
                              .first();

    std::printf("folder: %s\n", qPrintable(folder));
    std::printf("files: %lld .ttf, %d indexed, %d with a family name, %d naming tables read "
                "by the floor\n",
                static_cast<long long>(paths.size()), index.Count(), named, floorTables);
    std::printf("warm cache; median of %d runs (fc-scan: %d), best in brackets\n", runs, fcRuns);
    std::printf("  scanFontFolder  %10.1f ms  (%.1f)\n", scan.median, scan.best);
    std::printf("  floor           %10.1f ms  (%.1f)\n", floor.median, floor.best);
    std::printf("  fc-scan         %10.1f ms  (%.1f)%s\n", fcScan.median, fcScan.best,
                fcScanRan ? "" : "  [fc-scan failed]");
    std::printf("scan / floor      %.2fx\n", scan.median / floor.median);
    std::printf("fc-scan / scan    %.1fx\n", fcScan.median / scan.median);

    // The program's own scan. fontconfig loads its configuration and cache first, as Qt has done
    // by the time the window scans.
    const QString userFolder = userFontFolder();
    const int fontconfigFolders = int(fontconfigFontFolders().size());
    QStringList folders = fontIndexFolders(userFolder);
    TFontCorrespondenceCol all;
    scanFontFolders(folders, all);
    QList<QByteArray> allPaths;
    for (int i = 0; i < all.Count(); ++i)
        allPaths.append(QFile::encodeName(all.Items(i)->Folder() + all.Items(i)->FileName()));
    const QList<Timing> allTimings = measure(runs, {[&] { folders = fontIndexFolders(userFolder); },
                                                    [&] { scanFontFolders(folders, all); },
                                                    [&] { floorTables = floorScan(allPaths); }});
    std::printf("font folders: %lld searched (the user's first), of %d that fontconfig lists\n",
                static_cast<long long>(folders.size()), fontconfigFolders);
    for (const QString &f : folders)
        std::printf("  %s\n", qPrintable(f));
    std::printf("files: %d .ttf indexed, %d naming tables read by the floor\n", all.Count(),
                floorTables);
    std::printf("  fontIndexFolders %9.2f ms  (%.2f)\n", allTimings[0].median, allTimings[0].best);
    std::printf("  scanFontFolders %10.1f ms  (%.1f)\n", allTimings[1].median, allTimings[1].best);
    std::printf("  floor           %10.1f ms  (%.1f)\n", allTimings[2].median, allTimings[2].best);
    std::printf("scan / floor      %.2fx\n", allTimings[1].median / allTimings[2].median);
    return 0;
}
