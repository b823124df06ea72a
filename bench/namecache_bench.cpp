// The size and reading cost of the family name cache for a large installation, to choose the
// largest cache file the program still reads.
//
// usage: namecache_bench [FAMILIES] [FILES_PER_FAMILY]     (default 10000 and 4)
//
// First the fonts fontconfig lists on this machine are written as a cache, for the real length
// of a line; then a cache of FAMILIES families of FILES_PER_FAMILY files each, with paths and
// names of that kind, is written and read back. Prints one figure per line, "name value".
#include "platform/familynamecache.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <sys/resource.h>

namespace {

long peakRssKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Every font file fontconfig lists, with its first family name.
QList<std::pair<QString, QString>> systemFonts()
{
    QList<std::pair<QString, QString>> fonts;
    FcPattern *pattern = FcPatternCreate();
    FcObjectSet *objects = FcObjectSetBuild(FC_FILE, FC_FAMILY, nullptr);
    FcFontSet *set = FcFontList(nullptr, pattern, objects);
    QSet<QString> files;
    for (int i = 0; set && i < set->nfont; ++i) {
        FcChar8 *file = nullptr;
        FcChar8 *family = nullptr;
        if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) != FcResultMatch)
            continue;
        FcPatternGetString(set->fonts[i], FC_FAMILY, 0, &family);
        const QString path = QString::fromUtf8(reinterpret_cast<const char *>(file));
        if (files.contains(path))
            continue;
        files.insert(path);
        fonts.append(
            {path, family ? QString::fromUtf8(reinterpret_cast<const char *>(family)) : QString()});
    }
    if (set)
        FcFontSetDestroy(set);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return fonts;
}

qint64 writeCache(const QString &path, const QList<std::pair<QString, QString>> &fonts)
{
    QFile::remove(path);
    FamilyNameCache cache(path);
    qint64 size = 123456;
    for (const auto &[file, family] : fonts)
        cache.insert(file, {1734000000123456789LL, size++}, family);
    if (const QString error = cache.save(); !error.isEmpty()) {
        std::fprintf(stderr, "namecache_bench: %s\n", qPrintable(error));
        std::exit(1);
    }
    return QFileInfo(path).size();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int families = argc > 1 ? std::atoi(argv[1]) : 10000;
    const int perFamily = argc > 2 ? std::atoi(argv[2]) : 4;
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("family-names"));

    const auto system = systemFonts();
    QSet<QString> systemFamilies;
    for (const auto &font : system)
        systemFamilies.insert(font.second);
    const qint64 systemBytes = writeCache(file, system);
    std::printf("system_files %lld\n", qlonglong(system.size()));
    std::printf("system_families %lld\n", qlonglong(systemFamilies.size()));
    std::printf("system_cache_kb %.1f\n", double(systemBytes) / 1024);
    std::printf("system_bytes_per_file %.1f\n",
                system.isEmpty() ? 0.0 : double(systemBytes) / double(system.size()));

    // Paths and names as long as those of a large collection of real fonts.
    static const char *const styles[] = {"Regular",    "Bold",          "Italic",
                                         "BoldItalic", "SemiCondensed", "ExtraLightItalic"};
    QList<std::pair<QString, QString>> fonts;
    for (int f = 0; f < families; ++f) {
        const QString family =
            QStringLiteral("Collection Sans Family %1").arg(f, 5, 10, QChar('0'));
        QString stem = family;
        stem.remove(QLatin1Char(' '));
        for (int s = 0; s < perFamily; ++s)
            fonts.append({QStringLiteral("/usr/share/fonts/truetype/collection/%1-%2.ttf")
                              .arg(stem, QLatin1String(styles[s % 6])),
                          family});
    }
    const qint64 bytes = writeCache(file, fonts);
    std::printf("families %d\n", families);
    std::printf("files %lld\n", qlonglong(fonts.size()));
    std::printf("cache_kb %.1f\n", double(bytes) / 1024);
    std::printf("bytes_per_file %.1f\n", double(bytes) / double(fonts.size()));

    const long rssBefore = peakRssKb();
    std::vector<double> times;
    for (int run = 0; run < 5; ++run) {
        FamilyNameCache cache(file);
        QElapsedTimer timer;
        timer.start();
        cache.load();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
        if (!cache.find(fonts.last().first, {1734000000123456789LL, 123456 + fonts.size() - 1}))
            std::printf("# the last file was not read back\n");
    }
    std::sort(times.begin(), times.end());
    std::printf("load_ms %.1f\n", times[times.size() / 2]);
    std::printf("load_peak_rss_growth_mb %.1f\n", double(peakRssKb() - rssBefore) / 1024);
    return 0;
}
