/*
 * Exercises a cache on disk that gives a font file's family name back only while the file's stamp,
 * its modification time and size, is unchanged. The usual path is to insert and save through one
 * object, then load and find through a second one, so that an answer can only have come from the
 * file. Most tests share one cache file in the temporary folder of the test object, so one that
 * needs a clean start removes that file first. The last test goes through the font table instead,
 * with a reader that records each font file it opens.
 */
#include "fontmodel/readnametable.h"
#include "platform/familynamecache.h"
#include "platform/fonttable.h"
#include "testenvironment.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <utime.h>

namespace {
// Sets a file's modification time, as a program that rewrites it in place would.
bool touch(const QString &path, time_t seconds)
{
    // The first member is the access time and the second the modification time, both in whole
    // seconds.
    const utimbuf times{seconds, seconds};
    return ::utime(QFile::encodeName(path).constData(), &times) == 0;
}
} // namespace

class TstFamilyNameCache : public QObject
{
    Q_OBJECT
private slots:
    void namesComeBackOnlyForUnchangedFiles();
    void damagedFilesAreReadAsEmpty_data();
    void damagedFilesAreReadAsEmpty();
    void oversizedFileIsRebuiltUnread_data();
    void oversizedFileIsRebuiltUnread();
    void savingKeepsOnlyThisPassesFiles();
    void failedSaveIsReported();
    void startReadsOnlyNewOrChangedFiles();

private:
    QTemporaryDir m_dir;
    // The folder "cache" does not exist at first. The save in the first test has to create it,
    // while tests that write the file themselves call mkpath() before.
    QString cacheFile() const { return m_dir.filePath(QStringLiteral("cache/family-names")); }
};

void TstFamilyNameCache::namesComeBackOnlyForUnchangedFiles()
{
    QFile::remove(cacheFile());
    // Names and paths with the characters the file format uses itself.
    const QString odd = QStringLiteral("/fonts/tab\there/line\nbreak %41.ttf");
    // A raw tab or line break would split a field or a line of the file. The "%41" in the path
    // would come back as "A" if the percent sign were not escaped too.
    const QString name = QStringLiteral("Caf\u00e9 \t100%\nSans");
    FamilyNameCache cache(cacheFile());
    cache.load();
    QCOMPARE(cache.find(odd, {5, 10}), std::nullopt);
    cache.insert(odd, {5, 10}, name);
    cache.insert(QStringLiteral("/fonts/b.ttf"), {7, 20}, QString()); // a file without a name
    // An empty stamp cannot tell an unchanged file from a changed one, so this entry must not be
    // given back, not even when it is looked up with the same empty stamp below.
    cache.insert(QStringLiteral("/fonts/unstamped.ttf"), {}, QStringLiteral("Never"));
    QCOMPARE(cache.save(), QString());

    FamilyNameCache again(cacheFile());
    again.load();
    QCOMPARE(again.find(odd, {5, 10}), std::optional<QString>(name));
    // An empty name is an answer and differs from nullopt. Without that difference a font file
    // without a name would be read again at each start.
    QCOMPARE(again.find(QStringLiteral("/fonts/b.ttf"), {7, 20}), std::optional<QString>(""));
    QCOMPARE(again.find(odd, {6, 10}), std::nullopt); // another time
    QCOMPARE(again.find(odd, {5, 11}), std::nullopt); // another size
    QCOMPARE(again.find(odd, {}), std::nullopt);      // the file is gone
    QCOMPARE(again.find(QStringLiteral("/fonts/unstamped.ttf"), {}), std::nullopt);
}

void TstFamilyNameCache::damagedFilesAreReadAsEmpty_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("empty") << QByteArray();
    // The line under the header is well formed and matches the lookup for "/a.ttf" with {1, 2}, so
    // only the 2 in the header can make it be ignored.
    QTest::newRow("another header") << QByteArray("quillory family names 2\n1\t2\t%2Fa.ttf\tA\n");
    // The length is given because the bytes start with a zero, at which a plain C string would
    // end.
    QTest::newRow("binary") << QByteArray("\x00\xff\x10\n\t\t\t\n", 8);
    // The lines have, in order, a missing name, a time that is no number, a negative size, an
    // empty path and a field too many.
    QTest::newRow("short and bad lines")
        << QByteArray("quillory family names 1\n1\t2\t%2Fa.ttf\n"
                      "x\t2\t%2Fa.ttf\tA\n1\t-2\t%2Fa.ttf\tA\n1\t2\t\tA\n1\t2\t%2Fa.ttf\tA\tB\n");
}

void TstFamilyNameCache::damagedFilesAreReadAsEmpty()
{
    QFETCH(QByteArray, content);
    QDir().mkpath(QFileInfo(cacheFile()).path());
    writeFile(cacheFile(), content);
    FamilyNameCache cache(cacheFile());
    cache.load();
    QCOMPARE(cache.find(QStringLiteral("/a.ttf"), {1, 2}), std::nullopt);
    // A good line after the damage is kept.
    writeFile(cacheFile(), "quillory family names 1\n1\t2\t%2Fa\tA\n" + content);
    // The same object loads a second time. The content now stands behind a valid header and one
    // good line, and whatever is wrong in it must not cost that line.
    cache.load();
    QCOMPARE(cache.find(QStringLiteral("/a"), {1, 2}), std::optional<QString>("A"));
}

void TstFamilyNameCache::oversizedFileIsRebuiltUnread_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("read");
    // 10,000 families of four files each write about 5 MB.
    QTest::newRow("10,000 families") << qint64(6) * 1024 * 1024 << true;
    // The good line stands at the very start, so not finding it shows that the file is left unread
    // as a whole, not read up to a limit.
    QTest::newRow("45 MB") << qint64(45) * 1024 * 1024 << false;
}

void TstFamilyNameCache::oversizedFileIsRebuiltUnread()
{
    QFETCH(qint64, size);
    QFETCH(bool, read);
    QDir().mkpath(QFileInfo(cacheFile()).path());
    // A good line, then a hole of zero bytes up to the size, which takes no room on the disk.
    writeFile(cacheFile(), "quillory family names 1\n1\t2\t%2Fa.ttf\tA\n");
    QVERIFY(QFile::resize(cacheFile(), size));

    FamilyNameCache cache(cacheFile());
    cache.load();
    QCOMPARE(cache.find(QStringLiteral("/a.ttf"), {1, 2}).has_value(), read);
    if (read)
        return;
    // Rebuilt from what this pass found.
    cache.insert(QStringLiteral("/b.ttf"), {3, 4}, QStringLiteral("B"));
    QCOMPARE(cache.save(), QString());
    // The save replaces the file. Appending to it would leave the 45 MB in place.
    QVERIFY(QFileInfo(cacheFile()).size() < 1024);
    FamilyNameCache reread(cacheFile());
    reread.load();
    QCOMPARE(reread.find(QStringLiteral("/b.ttf"), {3, 4}), std::optional<QString>("B"));
}

void TstFamilyNameCache::savingKeepsOnlyThisPassesFiles()
{
    QFile::remove(cacheFile());
    FamilyNameCache cache(cacheFile());
    cache.load();
    cache.insert(QStringLiteral("/gone.ttf"), {1, 1}, QStringLiteral("Gone"));
    cache.insert(QStringLiteral("/kept.ttf"), {1, 1}, QStringLiteral("Kept"));
    cache.insert(QStringLiteral("/known.ttf"), {1, 1}, QStringLiteral("Known"));
    QCOMPARE(cache.save(), QString());

    cache.beginPass();
    // The lookup does more than answer: a hit also marks the entry as seen in this pass. keep()
    // does the same without asking for the name, and "/gone.ttf", which gets neither, is dropped
    // by the save.
    QVERIFY(cache.find(QStringLiteral("/kept.ttf"), {1, 1}));
    cache.keep(QStringLiteral("/known.ttf"));
    QCOMPARE(cache.save(), QString());
    FamilyNameCache reread(cacheFile());
    reread.load();
    QCOMPARE(reread.find(QStringLiteral("/gone.ttf"), {1, 1}), std::nullopt);
    QCOMPARE(reread.find(QStringLiteral("/kept.ttf"), {1, 1}), std::optional<QString>("Kept"));
    QCOMPARE(reread.find(QStringLiteral("/known.ttf"), {1, 1}), std::optional<QString>("Known"));

    // A pass that changes nothing writes nothing.
    QVERIFY(QFile::remove(cacheFile()));
    cache.beginPass();
    cache.keep(QStringLiteral("/kept.ttf"));
    cache.keep(QStringLiteral("/known.ttf"));
    QCOMPARE(cache.save(), QString());
    QVERIFY(!QFile::exists(cacheFile()));
}

void TstFamilyNameCache::failedSaveIsReported()
{
    const QString blocker = m_dir.filePath(QStringLiteral("not-a-folder"));
    writeFile(blocker, "x");
    FamilyNameCache cache(blocker + QStringLiteral("/family-names"));
    // The entry gives the save something to write, as a save without changes would not touch the
    // disk.
    cache.insert(QStringLiteral("/a.ttf"), {1, 1}, QStringLiteral("A"));
    // The message names the folder and gives the system's reason.
    const QString error = cache.save();
    QVERIFY2(error.startsWith(QStringLiteral("Cannot create the folder \"%1\": ").arg(blocker)),
             qPrintable(error));
    QVERIFY2(error.endsWith(QStringLiteral("Not a directory")), qPrintable(error));
}

void TstFamilyNameCache::startReadsOnlyNewOrChangedFiles()
{
    QFile::remove(cacheFile());
    // All three tables below share this list through the reader, so it has to be cleared between
    // the first start and the second.
    QStringList reads;
    const auto reader = [&reads](const QString &file) {
        reads << file;
        return ReadFamilyName(file);
    };
    QStringList families;
    {
        FontTable first(reader);
        first.keepFamilyNamesIn(cacheFile());
        families = first.families();
        QVERIFY(families.size() > 5);
        QVERIFY(!reads.isEmpty());
        QCOMPARE(first.saveFamilyNames(), QString());
    }

    // The next start reads no file and lists the same families.
    reads.clear();
    {
        FontTable next(reader);
        next.keepFamilyNamesIn(cacheFile());
        // The families are asked for before the list of reads is checked, so that the table has
        // done its work by then.
        QCOMPARE(next.families(), families);
        QCOMPARE(reads, QStringList());
        QCOMPARE(next.saveFamilyNames(), QString());
    }

    // A file rewritten in place is read again, and only that one.
    const QString changed =
        TestEnvironment::instance()->fontFolder() + QStringLiteral("DejaVuSans.ttf");
    // Only the time changes; content and size stay the same. The family list must therefore be
    // equal while the file still counts as changed.
    QVERIFY(touch(changed, 1000000000));
    FontTable after(reader);
    after.keepFamilyNamesIn(cacheFile());
    QCOMPARE(after.families(), families);
    QCOMPARE(reads, QStringList{changed});
}

QUILLORY_TEST_GUILESS_MAIN(TstFamilyNameCache)
#include "tst_familynamecache.moc"
