#include "fontmodel/fontfolderscanner.h"
#include "fontmodel/tfontcorrespondencecol.h"
#include "namefixtures.h"
#include "sfntbuilder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray font(const QString &family, const QString &subfamily)
{
    return SfntBuilder::font({SfntBuilder::english(1, family), SfntBuilder::english(2, subfamily),
                              SfntBuilder::english(4, family + QLatin1Char(' ') + subfamily)});
}

void put(const QDir &dir, const QString &name, const QByteArray &bytes)
{
    QVERIFY(SfntBuilder::write(dir.filePath(name), bytes));
}

QStringList fileNames(const TFontCorrespondenceCol &index)
{
    QStringList names;
    for (int i = 0; i < index.Count(); ++i)
        names.append(index.Items(i)->FileName());
    return names;
}

QStringList paths(const TFontCorrespondenceCol &index)
{
    QStringList names;
    for (int i = 0; i < index.Count(); ++i)
        names.append(index.Items(i)->Folder() + index.Items(i)->FileName());
    return names;
}

} // namespace

class TstFontFolderScanner : public QObject
{
    Q_OBJECT

private slots:
    void indexesTtfFilesInNameOrder();
    void searchesEveryFolderOnce();
    void whichFilesCount_data();
    void whichFilesCount();
    void cancelledSearchStopsBeforeTheNextFile();
};

void TstFontFolderScanner::indexesTtfFilesInNameOrder()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QDir dir(temp.path());
    put(dir, "alpha.ttf", NameFixtures::nameEntryLast());
    put(dir, "ALPHA-BOLD.TTF", font("Alpha", "Bold"));
    put(dir, "twice.Ttf", NameFixtures::sameIdTwice());
    put(dir, "garbage.ttf", NameFixtures::notAFont());
    put(dir, "other.otf", font("Other", "Regular"));
    put(dir, "collection.ttc", font("Other", "Regular"));
    put(dir, "notes.txt", "text");
    // A folder whose name ends in ".ttf" is searched like any other.
    QVERIFY(dir.mkdir("folder.ttf"));
    put(QDir(dir.filePath("folder.ttf")), "inner.ttf", font("Inner", "Regular"));
    // Many names, so that the folder's own order is all but sure to differ from name order.
    for (int i = 0; i < 40; ++i)
        put(dir, QStringLiteral("m%1.ttf").arg((i * 17) % 40, 2, 10, QLatin1Char('0')), "x");
    // Over 4 GiB: only the low 32 bits are kept, as a signed number. Sparse, so it costs nothing.
    QFile huge(dir.filePath("huge.ttf"));
    QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(0x1C0000000LL));
    huge.close();

    TFontCorrespondenceCol index;
    index.Add()->setFileName("stale.ttf");
    scanFontFolder(temp.path() + QLatin1Char('/'), index);

    // Name order without regard to case ('-' before '.'), whatever order the folder gives.
    QStringList expected{"ALPHA-BOLD.TTF", "alpha.ttf", "collection.ttc",
                         "garbage.ttf",    "huge.ttf",  "inner.ttf"};
    for (int i = 0; i < 40; ++i)
        expected << QStringLiteral("m%1.ttf").arg(i, 2, 10, QLatin1Char('0'));
    expected << "other.otf"
             << "twice.Ttf";
    QCOMPARE(fileNames(index), expected);
    const QString prefix = temp.path() + QLatin1Char('/');
    QCOMPARE(index.Items(0)->Folder(), prefix);
    QCOMPARE(index.Items(expected.indexOf("inner.ttf"))->Folder(), prefix + "folder.ttf/");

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
    const QList<Expected> items{
        {"alpha.ttf", "Alpha", "Regular", "Alpha Regular",
         qint32(NameFixtures::nameEntryLast().size())},
        {"ALPHA-BOLD.TTF", "Alpha", "Bold", "Alpha Bold", qint32(font("Alpha", "Bold").size())},
        // Two records with ID 1: the later one wins.
        {"twice.Ttf", "Twice Full", "Book", "", qint32(NameFixtures::sameIdTwice().size())},
        {"garbage.ttf", "", "", "", qint32(NameFixtures::notAFont().size())},
        {"huge.ttf", "", "", "", qint32(0xC0000000u)},
        {"inner.ttf", "Inner", "Regular", "Inner Regular", qint32(font("Inner", "Regular").size())},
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
    QTest::newRow("every format") << QStringList{"a.otf", "b.OTC", "c.woff", "d.woff2",
                                                 "e.pfb", "f.pfa", "g.T1"}
                                  << QStringList{"a.otf", "b.OTC", "c.woff", "d.woff2",
                                                 "e.pfb", "f.pfa", "g.T1"};
    QTest::newRow("no font file") << QStringList{"c.fon", "d.ttf.bak", "ttf", "e.afm", "f.pcf"}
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
    if (!indexed.isEmpty())
        QCOMPARE(index.Items(0)->FontFamily(), QStringLiteral("Some"));
}

void TstFontFolderScanner::searchesEveryFolderOnce()
{
    // system/ holds the same file name as user/, a subfolder with a link back up, a hidden folder
    // and a link to user/.
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QDir root(temp.path());
    for (const char *folder : {"user", "system/b", "system/.hidden"})
        QVERIFY(root.mkpath(folder));
    const QString user = root.filePath("user") + QLatin1Char('/');
    const QString system = root.filePath("system") + QLatin1Char('/');
    put(QDir(user), "Same.ttf", font("Same", "Bold"));
    put(QDir(system), "same.ttf", font("Same", "Regular"));
    put(QDir(system), "Same.ttf", font("Same", "Regular"));
    put(QDir(system + "b"), "a.ttf", font("A", "Regular"));
    put(QDir(system + ".hidden"), "hidden.ttf", font("Hidden", "Regular"));
    QVERIFY(QFile::link(system, system + "b/loop"));
    QVERIFY(QFile::link(user, system + "user-link"));

    // The user's folder first: its file is indexed there and not again through the link, and the
    // system folder listed twice adds nothing. A missing folder is passed over. One name in two
    // folders sorts by folder.
    TFontCorrespondenceCol index;
    scanFontFolders({user, root.filePath("missing"), system, root.filePath("system")}, index);
    QCOMPARE(paths(index), (QStringList{system + "b/a.ttf", system + "Same.ttf", user + "Same.ttf",
                                        system + "same.ttf"}));
    QCOMPARE(index.Items(2)->FontSubFamily(), QStringLiteral("Bold"));

    // Given the other way round, the user's folder is reached through the system's link.
    scanFontFolders({system, user}, index);
    QCOMPARE(paths(index), (QStringList{system + "b/a.ttf", system + "Same.ttf",
                                        system + "user-link/Same.ttf", system + "same.ttf"}));
}

void TstFontFolderScanner::cancelledSearchStopsBeforeTheNextFile()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QDir dir(temp.path());
    QVERIFY(dir.mkdir("sub"));
    for (int i = 0; i < 5; ++i)
        put(dir, QStringLiteral("f%1.ttf").arg(i), font(QStringLiteral("F%1").arg(i), "Regular"));
    put(QDir(dir.filePath("sub")), "s.ttf", font("S", "Regular"));
    QTemporaryDir second;
    QVERIFY(second.isValid());
    put(QDir(second.path()), "t.ttf", font("T", "Regular"));
    const QStringList folders{temp.path(), second.path()};

    // Asked before every file: a search never told to stop finds all seven.
    int asked = 0;
    QCOMPARE(findFontFiles(folders,
                           [&] {
                               ++asked;
                               return false;
                           })
                 .size(),
             size_t(7));
    QVERIFY(asked >= 7);

    // Told to stop the third time it asks (the first folder, its first file, the next file): it
    // has read one file, and asks no more.
    asked = 0;
    const std::vector<FoundFontFile> found = findFontFiles(folders, [&] { return ++asked == 3; });
    QCOMPARE(found.size(), size_t(1));
    QCOMPARE(asked, 3);
}

QTEST_GUILESS_MAIN(TstFontFolderScanner)
#include "tst_fontfolderscanner.moc"
