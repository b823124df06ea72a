/*
 * Checks a font table against real font files: loading a file from outside the font folders,
 * refreshing the font folder, telling an installed font from one that is merely loaded, and
 * turning down files that are not regular. Each test builds its own table, and the results are
 * compared not just with the table itself but with outside witnesses: Qt's font database,
 * fontconfig's application set, a separate fc-list process and the cache files on disk. The font
 * folder, the caches and Qt's database outlive a table, so a font that a test installs or gives to
 * Qt is taken away again before the test ends.
 */
#include "fontmodel/installplan.h"
#include "fontmodel/readnametable.h"
#include "nonregularfiles.h"
#include "platform/fontsregistry.h"
#include "platform/fonttable.h"
#include "testenvironment.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <fontconfig/fontconfig.h>

namespace {
const QString MonoFile =
    QStringLiteral("/usr/share/fonts/truetype/liberation2/LiberationMono-Regular.ttf");
const QString SerifCondensedFile =
    QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSerifCondensed.ttf");
const QString Mono = QStringLiteral("Liberation Mono");
const QString SerifCondensed = QStringLiteral("DejaVu Serif Condensed");

// The families another process finds through fontconfig.
QString otherProcessFamilies()
{
    // A new process reads fontconfig's configuration and caches from disk, so its answer cannot
    // come from font state held in this process. The pattern ":" matches every font, and "family"
    // limits the output to family names.
    QProcess fcList;
    fcList.start(QStringLiteral("fc-list"), {QStringLiteral(":"), QStringLiteral("family")});
    if (!fcList.waitForFinished(30000))
        return {};
    return QString::fromUtf8(fcList.readAllStandardOutput());
}

// True when one of fontconfig's cache files names the file.
bool cacheMentions(const QString &fileName)
{
    // The cache files are binary, but file names stand in them as plain bytes, so a substring
    // search over the raw content is enough.
    QDirIterator it(TestEnvironment::instance()->root() + QStringLiteral("/cache"), QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile cache(it.next());
        if (cache.open(QIODevice::ReadOnly) && cache.readAll().contains(fileName.toUtf8()))
            return true;
    }
    return false;
}
} // namespace

// Qt Test runs the slots in the order of their declaration, in one process. Several of them begin
// by requiring that Liberation Mono is absent, so a slot that left it behind would break a later
// one.
class TstFontTableResources : public QObject
{
    Q_OBJECT

private slots:
    void resourceChangesTheFamiliesAtOnce();
    void resourceLeavesQtAndFontconfigAlone();
    void folderRefreshReachesOtherProcesses();
    void installedTestKnowsTheKeyAndTheFontFolders();
    void onlyARegularFileIsLoaded();
};

void TstFontTableResources::resourceChangesTheFamiliesAtOnce()
{
    FontTable table(&ReadFamilyName);
    QVERIFY(!table.families().contains(Mono));
    QVERIFY(!table.families().contains(SerifCondensed));

    // Files outside every font folder, as the browser previews them.
    QTemporaryDir outside;
    const QString mono = outside.filePath(QStringLiteral("mono.ttf"));
    // The upper-case ending shows that loading does not depend on a lower-case ".ttf".
    const QString serif = outside.filePath(QStringLiteral("serif.TTF"));
    QVERIFY(QFile::copy(MonoFile, mono) && QFile::copy(SerifCondensedFile, serif));

    // Counts are compared with this starting value, because the number of fonts already installed
    // depends on the test environment.
    const int installed = table.count();
    QVERIFY(table.addFontResource(mono));
    QVERIFY(table.addFontResource(serif));
    table.broadcastFontChange();
    QVERIFY(table.families().contains(Mono));
    QVERIFY(table.families().contains(SerifCondensed));
    QCOMPARE(table.count(), installed + 2);
    QVERIFY(!table.isSystemFontFile(mono)); // usable, but not installed
    // A row of its family draws in its face.
    const QFont monoFont = table.sampleFont(Mono, 0, 12);
    // QFontInfo describes the font Qt really matched, not the one requested, so a silent fallback
    // to another family would fail here.
    QCOMPARE(QFontInfo(monoFont).family(), Mono);
    QCOMPARE(QFontInfo(monoFont).styleName(), QStringLiteral("Regular"));

    // An installed file added again counts once.
    QVERIFY(table.addFontResource(TestEnvironment::instance()->fontFolder() +
                                  QStringLiteral("DejaVuSans.ttf")));
    table.broadcastFontChange();
    // DejaVuSans.ttf already lies in the font folder and is part of `installed`, so the total
    // stays at the two outside files more.
    QCOMPARE(table.count(), installed + 2);

    // Removing one keeps the other; Qt forgets the face it drew.
    QVERIFY(table.removeFontResource(mono));
    table.broadcastFontChange();
    QVERIFY(!table.families().contains(Mono));
    QVERIFY(table.families().contains(SerifCondensed));
    QVERIFY(!QFontDatabase::families().contains(Mono));

    QVERIFY(table.removeFontResource(serif));
    // The first removal used up the single add, so a second one has nothing to release and reports
    // false.
    QVERIFY(!table.removeFontResource(serif));
    table.broadcastFontChange();
    QVERIFY(!table.families().contains(SerifCondensed));

    const QString notAFont = outside.filePath(QStringLiteral("text.ttf"));
    QFile text(notAFont);
    QVERIFY(text.open(QIODevice::WriteOnly) && text.write("not a font") > 0);
    // Closing flushes the buffered text; without it the loader might see an empty file instead of
    // one with the wrong content.
    text.close();
    const int count = table.count();
    QVERIFY(!table.addFontResource(notAFont));
    table.broadcastFontChange();
    QCOMPARE(table.count(), count);
}

void TstFontTableResources::resourceLeavesQtAndFontconfigAlone()
{
    // An application font of Qt's own, whose faces Qt put in fontconfig's application set.
    QTemporaryDir outside;
    const QString qtFile = outside.filePath(QStringLiteral("serif.ttf"));
    const QString mono = outside.filePath(QStringLiteral("mono.ttf"));
    QVERIFY(QFile::copy(SerifCondensedFile, qtFile) && QFile::copy(MonoFile, mono));
    const int qtFont = QFontDatabase::addApplicationFont(qtFile);
    QVERIFY(qtFont >= 0);
    // A null configuration means the current one. The set belongs to fontconfig and must not be
    // freed here, and its size is kept as a number because the set may change before the later
    // comparison.
    const FcFontSet *application = FcConfigGetFonts(nullptr, FcSetApplication);
    QVERIFY(application);
    const int applicationFaces = application->nfont;

    FontTable table(&ReadFamilyName);
    // Reading the families before the spy exists keeps anything this first read might trigger out
    // of the signal count.
    QVERIFY(!table.families().isEmpty());
    QSignalSpy qtDatabaseChanged(qGuiApp, &QGuiApplication::fontDatabaseChanged);
    // A file loaded and released again, as the Browser's preview does, that no row drew.
    QVERIFY(table.addFontResource(mono));
    table.broadcastFontChange();
    QVERIFY(table.families().contains(Mono));
    QVERIFY(table.removeFontResource(mono));
    table.broadcastFontChange();
    QVERIFY(!table.families().contains(Mono));
    // Qt's database was not rebuilt, and fontconfig still has Qt's faces.
    QCOMPARE(qtDatabaseChanged.count(), 0);
    QCOMPARE(FcConfigGetFonts(nullptr, FcSetApplication)->nfont, applicationFaces);
    QVERIFY(QFontDatabase::families().contains(SerifCondensed));
    QVERIFY(QFontDatabase::removeApplicationFont(qtFont));
}

void TstFontTableResources::folderRefreshReachesOtherProcesses()
{
    FontTable table(&ReadFamilyName);
    QVERIFY(!table.families().contains(Mono));
    QVERIFY(!otherProcessFamilies().contains(Mono));

    const QString folder = TestEnvironment::instance()->fontFolder();
    const QString path = TestEnvironment::instance()->installFont(MonoFile);
    table.refreshFontFolder(folder);
    QVERIFY(table.families().contains(Mono));
    QVERIFY(table.isSystemFontFile(path));
    // The same file spelled with an extra "/./" must be recognised too, so a plain comparison of
    // path strings would not do.
    QVERIFY(table.isSystemFontFile(folder + QStringLiteral("/./LiberationMono-Regular.ttf")));
    // Asks the table afresh on every call, so it serves both before and after the removal. A file
    // that is not listed gives an empty list.
    const auto listed = [&table, &folder, &path] {
        for (const SystemFontFile &file : table.systemFontFilesIn(folder))
            if (file.file == path)
                return file.fullNames;
        return QStringList();
    };
    // The full name of this regular face is the family name alone, without a style.
    QCOMPARE(listed(), QStringList{Mono});
    QVERIFY(otherProcessFamilies().contains(Mono));
    // The folder's cache itself is current, so no other program has to scan the folder again.
    QVERIFY(cacheMentions(QStringLiteral("LiberationMono-Regular.ttf")));

    // The file is deleted behind the table's back, so the refresh has to discover the loss from
    // the folder itself.
    QVERIFY(QFile::remove(path));
    table.refreshFontFolder(folder);
    QVERIFY(!table.families().contains(Mono));
    QVERIFY(!table.isSystemFontFile(path));
    QVERIFY(listed().isEmpty());
    QVERIFY(!otherProcessFamilies().contains(Mono));
    QVERIFY(!cacheMentions(QStringLiteral("LiberationMono-Regular.ttf")));
}

void TstFontTableResources::installedTestKnowsTheKeyAndTheFontFolders()
{
    FontTable table(&ReadFamilyName);
    const QString fontFolder = TestEnvironment::instance()->fontFolder();
    QTemporaryDir config;
    // The key counts a value whose file is in its font folder.
    QVERIFY(QDir(config.path()).mkdir(QStringLiteral("fonts")));
    QVERIFY(QFile::copy(MonoFile, config.filePath(QStringLiteral("fonts/mono.ttf"))));
    FontsRegistry key(config.filePath(QStringLiteral("fonts.json")),
                      config.filePath(QStringLiteral("fonts")));
    // Both open() and setValue() return a message, and an empty one means success.
    QCOMPARE(key.open(), QString());

    QTemporaryDir outside;
    const QString browsed = outside.filePath(QStringLiteral("mono.ttf"));
    QVERIFY(QFile::copy(MonoFile, browsed));
    QVERIFY(!isInstalledFont(browsed, Mono, key, table, fontFolder));
    // Loaded for a preview it is still not installed.
    QVERIFY(table.addFontResource(browsed));
    QVERIFY(!isInstalledFont(browsed, Mono, key, table, fontFolder));
    QVERIFY(table.removeFontResource(browsed));

    QCOMPARE(key.setValue(registryValueName(Mono), QStringLiteral("mono.ttf")), QString());
    // The browsed copy has not moved, yet the answer changes: the value for "Liberation Mono" now
    // names mono.ttf, which exists in the key's folder. The match goes by font name, so the same
    // path asked about as "Liberation Mono Bold" still counts as not installed.
    QVERIFY(isInstalledFont(browsed, Mono, key, table, fontFolder));
    QVERIFY(
        !isInstalledFont(browsed, QStringLiteral("Liberation Mono Bold"), key, table, fontFolder));

    // A file of a font folder is installed without any value in the key.
    const QString inFolder = fontFolder + QStringLiteral("DejaVuSans.ttf");
    // The default-constructed key holds no values, so a positive answer can come only from the
    // file's place in the font folder.
    QVERIFY(isInstalledFont(inFolder, QStringLiteral("DejaVu Sans"), FontsRegistry(), table,
                            fontFolder));
}

void TstFontTableResources::onlyARegularFileIsLoaded()
{
    FontTable table(&ReadFamilyName);
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("pipe.ttf"));
    QVERIFY(SpecialFiles::makeFifo(fifo));
    // The link has an ordinary name but leads to the FIFO, so the check must look at the target
    // and not at the link itself.
    QVERIFY(QFile::link(fifo, dir.filePath(QStringLiteral("link.ttf"))));
    // The watch starts before the first load attempt, or an early open would go unrecorded.
    SpecialFiles::OpenWatch watch(dir.path());
    {
        // Reading the FIFO would wait for a writer for ever: the watchdog ends such a wait.
        const SpecialFiles::FifoWatchdog watchdog(fifo, std::chrono::seconds(5));
        QVERIFY(!table.addFontResource(fifo));
        QVERIFY(!table.addFontResource(dir.filePath(QStringLiteral("link.ttf"))));
        QVERIFY2(!watchdog.fired(), "the FIFO was read");
    }
    // A false result alone could also come from opening the file and then rejecting it. The empty
    // set shows that nothing in the folder was opened at all.
    QCOMPARE(watch.opened(), QSet<QString>());
}

QUILLORY_TEST_GUILESS_MAIN(TstFontTableResources)
#include "tst_fonttableresources.moc"
