/*
 * Checks how a folder of font files becomes an index of file names, font names and sizes. The
 * tests write small built fonts and other files to a temporary folder, run scanFontFolder() on it
 * and read the index back by position. The same index is passed to several scans in a row, so what
 * an earlier scan left in it is part of the test.
 */
#include "fontfiles/fontfolderscanner.h"
#include "fontfiles/tfontcorrespondencecol.h"
#include "namefixtures.h"
#include "sfntbuilder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray font(const QString &family, const QString &subfamily)
{
    // In a font's name table, ID 1 is the family, 2 the subfamily and 4 the full name. For "Alpha"
    // and "Bold" the full name is "Alpha Bold".
    return SfntBuilder::font({SfntBuilder::english(1, family), SfntBuilder::english(2, subfamily),
                              SfntBuilder::english(4, family + QLatin1Char(' ') + subfamily)});
}

void put(const QDir &dir, const QString &name, const QByteArray &bytes)
{
    // A failing QVERIFY returns from this helper only. The failure is recorded, but the calling
    // test goes on.
    QVERIFY(SfntBuilder::write(dir.filePath(name), bytes));
}

QStringList fileNames(const TFontCorrespondenceCol &index)
{
    QStringList names;
    for (int i = 0; i < index.Count(); ++i)
        names.append(index.Items(i)->FileName());
    return names;
}

} // namespace

class TstFontFolderScanner : public QObject
{
    Q_OBJECT

private slots:
    void indexesTtfFilesInFolderOrder();
    void whichFilesCount_data();
    void whichFilesCount();
};

void TstFontFolderScanner::indexesTtfFilesInFolderOrder()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QDir dir(temp.path());
    put(dir, "alpha.ttf", NameFixtures::nameEntryLast());
    put(dir, "ALPHA-BOLD.TTF", font("Alpha", "Bold"));
    put(dir, "twice.Ttf", NameFixtures::sameIdTwice());
    put(dir, "garbage.ttf", NameFixtures::notAFont());
    // These two hold the bytes of a good font, so only their extensions can keep them out of the
    // index.
    put(dir, "other.otf", font("Other", "Regular"));
    put(dir, "collection.ttc", font("Other", "Regular"));
    put(dir, "notes.txt", "text");
    // A folder named like a font must not be listed, and the font inside it shows that the scan
    // does not go into subfolders.
    QVERIFY(dir.mkdir("folder.ttf"));
    put(QDir(dir.filePath("folder.ttf")), "inner.ttf", font("Inner", "Regular"));
    // Over 4 GiB: only the low 32 bits are kept, as a signed number. Sparse, so it costs nothing.
    QFile huge(dir.filePath("huge.ttf"));
    // The size is 7 GiB. Its low 32 bits are 0xC0000000, which as a signed number is -1073741824,
    // the value expected below.
    QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(0x1C0000000LL));
    huge.close();

    TFontCorrespondenceCol index;
    // An entry from before the scan, which must be gone afterwards.
    index.Add()->setFileName("stale.ttf");
    scanFontFolder(temp.path() + QLatin1Char('/'), index);

    // The folder's own order, as an unsorted listing gives it.
    QStringList expected = QDir(temp.path(), "*.ttf", QDir::Unsorted, QDir::Files).entryList();
    // The five are alpha, ALPHA-BOLD, twice, garbage and huge: the filter matches "TTF" and "Ttf"
    // as well. Without this check, two equally wrong lists could agree.
    QCOMPARE(expected.size(), 5);
    QCOMPARE(fileNames(index), expected);

    // The folder's order differs between file systems, so the items are looked up by name. The
    // pointers belong to the index and are used only before the next scan changes it.
    QHash<QString, const TFontCorrespondence *> byName;
    for (int i = 0; i < index.Count(); ++i)
        byName.insert(index.Items(i)->FileName(), index.Items(i));

    struct Expected
    {
        const char *file;
        const char *family;
        const char *subfamily;
        const char *fullName;
        qint32 size;
    };
    // A file with no readable names is still listed, with empty names and its size, as garbage.ttf
    // and huge.ttf show.
    const QList<Expected> items{
        {"alpha.ttf", "Alpha", "Regular", "Alpha Regular",
         qint32(NameFixtures::nameEntryLast().size())},
        {"ALPHA-BOLD.TTF", "Alpha", "Bold", "Alpha Bold", qint32(font("Alpha", "Bold").size())},
        // Two records with ID 1: the later one wins.
        {"twice.Ttf", "Twice Full", "Book", "", qint32(NameFixtures::sameIdTwice().size())},
        {"garbage.ttf", "", "", "", qint32(NameFixtures::notAFont().size())},
        {"huge.ttf", "", "", "", qint32(0xC0000000u)},
    };
    for (const Expected &e : items) {
        const TFontCorrespondence *item = byName.value(QString::fromLatin1(e.file));
        QVERIFY2(item, e.file);
        QCOMPARE(item->FontFamily(), QString::fromLatin1(e.family));
        QCOMPARE(item->FontSubFamily(), QString::fromLatin1(e.subfamily));
        QCOMPARE(item->FullFontName(), QString::fromLatin1(e.fullName));
        QCOMPARE(item->FileSize(), e.size);
    }

    // A rescan rebuilds rather than appends; the folder may also be given without a slash.
    scanFontFolder(temp.path(), index);
    QCOMPARE(fileNames(index), expected);
    // A folder that cannot be read leaves the index empty.
    scanFontFolder(dir.filePath("missing/"), index);
    QCOMPARE(index.Count(), 0);
}

void TstFontFolderScanner::whichFilesCount_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("indexed");
    QTest::newRow("a single file") << QStringList{"only.ttf"} << QStringList{"only.ttf"};
    // None of these ends in ".ttf": "d.ttf.bak" only contains it, and "ttf" has no dot.
    QTest::newRow("no ttf file") << QStringList{"a.otf", "b.ttc", "c.fon", "d.ttf.bak", "ttf"}
                                 << QStringList{};
    QTest::newRow("empty folder") << QStringList{} << QStringList{};
}

void TstFontFolderScanner::whichFilesCount()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, indexed);
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    for (const QString &name : files)
        put(QDir(temp.path()), name, font("Some", "Regular"));

    TFontCorrespondenceCol index;
    scanFontFolder(temp.path() + QLatin1Char('/'), index);
    QCOMPARE(fileNames(index), indexed);
    // Item 0 exists only where a file was expected, so the other rows must not ask for it.
    if (!indexed.isEmpty())
        QCOMPARE(index.Items(0)->FontFamily(), QStringLiteral("Some"));
}

QTEST_GUILESS_MAIN(TstFontFolderScanner)
#include "tst_fontfolderscanner.moc"
