/*
 * Checks the text of a font family's info page, from the family index to the finished lines.
 * Several tests write small fonts made by SfntBuilder to a temporary folder, scan it into a
 * TFontCorrespondenceCol and pass that to buildInfoLines; the scan has to come first, as the page
 * finds its files through the index. Two tests fill the index by hand, for files that need not
 * exist. The result goes through render, so that text and emphasis are compared together as plain
 * strings.
 */
#include "fontfiles/infolines.h"
#include "fontmodel/fontfolderscanner.h"
#include "fontmodel/tfontcorrespondencecol.h"
#include "sfntbuilder.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using Record = SfntBuilder::NameRecord;

namespace {

// Lines as text, emphasis marked, so that a difference shows as one readable line.
QStringList render(const InfoLines &lines)
{
    // Empty lines stay in the list as empty strings, so a position in it is also the position on
    // the page. The tests below count on that for their offsets.
    QStringList out;
    for (const InfoLine &line : lines) {
        switch (line.emphasis) {
        case InfoLine::Emphasis::None:
            out << line.text;
            break;
        case InfoLine::Emphasis::Navy:
            out << QStringLiteral("[navy] ") + line.text;
            break;
        case InfoLine::Emphasis::Black:
            out << QStringLiteral("[black] ") + line.text;
            break;
        }
    }
    return out;
}

// A font file of exactly `size` bytes (zeros after the tables) holding these name records.
QByteArray fontOfSize(const QList<Record> &records, int size)
{
    QByteArray bytes = SfntBuilder::font(records);
    // Resizing a larger font downwards would cut off its tables, so the run ends here instead of
    // going on with a damaged fixture.
    if (bytes.size() > size)
        qFatal("fixture larger than %d bytes", size);
    bytes.resize(size, '\0');
    return bytes;
}

Record mac(quint16 nameId, const QString &text)
{
    Record record = SfntBuilder::english(nameId, text);
    // Platform 1 with encoding 0 and language 0 is Macintosh, Roman, English: the platform, not
    // the language, is what has to keep this record off the page.
    record.platformId = 1;
    record.encodingId = 0;
    record.languageId = 0;
    return record;
}

Record french(quint16 nameId, const QString &text)
{
    Record record = SfntBuilder::english(nameId, text);
    // 0x040C is the Windows language ID for French (France). Nothing else differs from the English
    // record, so the language alone decides whether the entry is left out.
    record.languageId = 0x040C;
    return record;
}

void addItem(TFontCorrespondenceCol &index, const QString &folder, const QString &file,
             const QString &family, qint32 size)
{
    // Fills an index entry directly, with no file on disk. The folder must end in a slash, because
    // the page shows folder and file name joined as they are.
    TFontCorrespondence *item = index.Add();
    item->setFolder(folder);
    item->setFileName(file);
    item->setFontFamily(family);
    item->setFontSubFamily(QStringLiteral("Regular"));
    item->setFileSize(size);
}

// The lines after a file's "File size" entry: its naming-table entries.
QStringList entriesAfterFileSize(const QStringList &rendered)
{
    // The 3 skips the heading, the size and the empty line after it. A missing heading gives a
    // text that no row expects; an empty list would let the row without entries pass by mistake.
    const qsizetype fileSize = rendered.indexOf(QStringLiteral("[black] File size"));
    return fileSize < 0 ? QStringList{QStringLiteral("no File size line")}
                        : rendered.mid(fileSize + 3);
}

} // namespace

// Tests that need an index or a folder make their own, and QTemporaryDir deletes its files when
// the test function returns.
class TstInfoLines : public QObject
{
    Q_OBJECT

private slots:
    void kilobytes_data();
    void kilobytes();
    void familyOfOneFile();
    void familyAcrossFolders();
    void nameEntries_data();
    void nameEntries();
    void listsAtMostTwentyFilesInIndexOrder();
    void notAvailable_data();
    void notAvailable();
    void variableFontListsAxesAndInstances();
};

void TstInfoLines::kilobytes_data()
{
    // The rows build qint64 values explicitly, since Qt Test requires the streamed type to match
    // the column's. Halves go to the even neighbour: 1536 / 1024 is 1.5 and gives 2, and 2560 /
    // 1024 is 2.5 and gives 2 as well.
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << qint64(0) << "0 KB";
    QTest::newRow("under a half") << qint64(511) << "0 KB";
    QTest::newRow("half of zero goes to 0") << qint64(512) << "0 KB";
    QTest::newRow("over a half") << qint64(513) << "1 KB";
    QTest::newRow("one") << qint64(1024) << "1 KB";
    QTest::newRow("just under 1.5") << qint64(1535) << "1 KB";
    QTest::newRow("1.5 goes up to 2") << qint64(1536) << "2 KB";
    QTest::newRow("2.5 goes down to 2") << qint64(2560) << "2 KB";
    QTest::newRow("3.5 goes up to 4") << qint64(3584) << "4 KB";
    // 2147483647 / 1024 is just under 2097152 and rounds up to it. Rounding by adding to the value
    // in 32 bits would overflow here.
    QTest::newRow("largest 32-bit size") << qint64(2147483647) << "2097152 KB";
    QTest::newRow("-1.5 goes to -2") << qint64(-1536) << "-2 KB";
    QTest::newRow("-2.5 goes to -2") << qint64(-2560) << "-2 KB";
}

void TstInfoLines::kilobytes()
{
    QFETCH(qint64, bytes);
    QFETCH(QString, text);
    QCOMPARE(InfoText::kilobytesText(bytes), text);
}

void TstInfoLines::familyOfOneFile()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(SfntBuilder::write(
        folder.filePath("solo.ttf"),
        fontOfSize({SfntBuilder::english(0, "(c) Nobody"), SfntBuilder::english(1, "Solo"),
                    SfntBuilder::english(2, "Book"), SfntBuilder::english(5, "Version 2.0")},
                   1536)));
    // Another family in the same folder stays out of the page.
    QVERIFY(SfntBuilder::write(folder.filePath("other.ttf"),
                               SfntBuilder::font({SfntBuilder::english(1, "Solo Serif")})));
    TFontCorrespondenceCol index;
    scanFontFolder(folder.path(), index);
    // Both fonts must be in the index, or the absence of "Solo Serif" from the page would prove
    // nothing. Its name begins with "Solo", so a match on the prefix would let it in.
    QCOMPARE(index.Count(), 2);
    const QString path = folder.filePath("solo.ttf");

    // The names with IDs 1 and 2 appear only in the headings, while IDs 0 and 5 get entries of
    // their own. Of the three empty lines after the file list, the first ends the summary and the
    // other two begin the subfamily's block.
    const QStringList expected = {
        "[navy] Summary of \"Solo\" Font Family",
        "",
        "Quantity of font subfamilies - 1",
        "Family size - 2 KB",
        "Files:",
        "    - " + path,
        "",
        "",
        "",
        "[navy] Font Subfamily - Book",
        "",
        "[black] File",
        path,
        "",
        "[black] File size",
        "2 KB",
        "",
        "[black] Copyright",
        "(c) Nobody",
        "",
        "[black] Version",
        "Version 2.0",
        "",
    };
    QCOMPARE(render(InfoText::buildInfoLines(index, "Solo")), expected);
}

void TstInfoLines::familyAcrossFolders()
{
    // One family with a file in the user's folder and two in a system folder, one of those in a
    // subfolder: every file is named by its full path and read from its own folder.
    QTemporaryDir user, system;
    QVERIFY(user.isValid() && system.isValid());
    QVERIFY(QDir(system.path()).mkdir("sub"));
    const QString bold = user.filePath("Duo-Bold.ttf");
    const QString regular = system.filePath("Duo.ttf");
    const QString italic = system.filePath("sub/duo-italic.ttf");
    QVERIFY(SfntBuilder::write(
        bold, fontOfSize({SfntBuilder::english(1, "Duo"), SfntBuilder::english(2, "Bold"),
                          SfntBuilder::english(5, "Bold 1.0")},
                         1024)));
    QVERIFY(SfntBuilder::write(
        regular, fontOfSize({SfntBuilder::english(1, "Duo"), SfntBuilder::english(2, "Regular"),
                             SfntBuilder::english(5, "Regular 1.0")},
                            2048)));
    QVERIFY(SfntBuilder::write(
        italic, fontOfSize({SfntBuilder::english(1, "Duo"), SfntBuilder::english(2, "Italic"),
                            SfntBuilder::english(5, "Italic 1.0")},
                           1024)));
    TFontCorrespondenceCol index;
    // The scan settles the name order across both folders; buildInfoLines keeps the order of the
    // index, as the test with twenty files shows.
    scanFontFolders({user.path(), system.path()}, index);

    // The family size is the sum over both folders: 1024 + 2048 + 1024 bytes give 4 KB.
    const QStringList page = render(InfoText::buildInfoLines(index, "Duo"));
    // Name order without regard to case: "Duo-Bold", "Duo.ttf", "duo-italic" ('-' before '.').
    QCOMPARE(page.mid(0, 9),
             (QStringList{"[navy] Summary of \"Duo\" Font Family", "",
                          "Quantity of font subfamilies - 3", "Family size - 4 KB",
                          "Files:", "    - " + bold, "    - " + italic, "    - " + regular, ""}));
    for (const auto &[path, version] :
         {std::pair{bold, "Bold 1.0"}, std::pair{italic, "Italic 1.0"},
          std::pair{regular, "Regular 1.0"}}) {
        // Position 9 is the first line after the summary checked above. The search compares whole
        // strings, so it finds the path standing alone under "File", not the list line with its
        // dash.
        const qsizetype file = page.indexOf(path, 9);
        QVERIFY2(file > 9, qPrintable(path));
        QCOMPARE(page.at(file - 1), QStringLiteral("[black] File"));
        // After the path come an empty line, "File size", the size and another empty line, which
        // puts "Version" at + 5. Each fixture has its own version text, so reading the wrong file
        // would show.
        QCOMPARE(page.mid(file + 5, 2), (QStringList{"[black] Version", version}));
    }
}

void TstInfoLines::nameEntries_data()
{
    // Every row needs "Fam" as its ID 1, because nameEntries asks for that family.
    QTest::addColumn<QList<Record>>("records");
    QTest::addColumn<QStringList>("entries");

    QTest::newRow("IDs 1, 2 and 18 only")
        << QList<Record>{SfntBuilder::english(1, "Fam"), SfntBuilder::english(2, "Regular"),
                         SfntBuilder::english(18, "Compat")}
        << QStringList{};
    QTest::newRow("same ID twice gives two entries")
        << QList<Record>{SfntBuilder::english(1, "Fam"), SfntBuilder::english(4, "Fam Short", 1),
                         SfntBuilder::english(4, "Fam Full", 10)}
        << QStringList{"[black] Full font name", "Fam Short", "",
                       "[black] Full font name", "Fam Full",  ""};
    // IDs 20, 3, 19 and 17 stay, in the order of the records and not of their numbers. The
    // Macintosh record, the French one and IDs 1 and 21 give no entry.
    QTest::newRow("record order, other platforms, languages and IDs left out")
        << QList<Record>{SfntBuilder::english(20, "CID"),    mac(0, "Mac copyright"),
                         SfntBuilder::english(1, "Fam"),     french(3, "Identifiant"),
                         SfntBuilder::english(3, "Unique"),  SfntBuilder::english(21, "Beyond"),
                         SfntBuilder::english(19, "Sample"), SfntBuilder::english(17, "Wide")}
        << QStringList{"[black] PostScript CID findfont name",
                       "CID",
                       "",
                       "[black] Unique font identifier",
                       "Unique",
                       "",
                       "[black] Sample text",
                       "Sample",
                       "",
                       "[black] Preferred subfamily",
                       "Wide",
                       ""};
}

void TstInfoLines::nameEntries()
{
    QFETCH(QList<Record>, records);
    QFETCH(QStringList, entries);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(SfntBuilder::write(folder.filePath("fam.ttf"), SfntBuilder::font(records)));
    TFontCorrespondenceCol index;
    scanFontFolder(folder.path(), index);

    // The family has a single file, so its entries run to the end of the page and one entry too
    // many fails as well.
    QCOMPARE(entriesAfterFileSize(render(InfoText::buildInfoLines(index, "Fam"))), entries);
}

void TstInfoLines::listsAtMostTwentyFilesInIndexOrder()
{
    // Files of other families in between; the listed files do not exist, so the blocks have no
    // name entries.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString prefix = folder.path() + QLatin1Char('/');
    TFontCorrespondenceCol index;
    // The numbers run down from many-24 to many-00, so the index order is the reverse of the name
    // order and a page that sorted its files would fail.
    for (int i = 0; i < 25; ++i) {
        addItem(index, prefix, QStringLiteral("many-%1.ttf").arg(24 - i, 2, 10, QLatin1Char('0')),
                QStringLiteral("Many"), 1024);
        if (i % 5 == 0)
            addItem(index, prefix, QStringLiteral("other-%1.ttf").arg(i),
                    QStringLiteral("Many Other"), 4096);
    }
    const QStringList page = render(InfoText::buildInfoLines(index, "Many"));

    QStringList listed;
    for (int i = 0; i < 20; ++i)
        listed << QStringLiteral("    - ") + prefix +
                      QStringLiteral("many-%1.ttf").arg(24 - i, 2, 10, QLatin1Char('0'));
    // Quantity and size cover the listed files only: 20 files of 1024 bytes give 20 KB, not the 25
    // of the whole family.
    QCOMPARE(page.mid(0, 5),
             (QStringList{"[navy] Summary of \"Many\" Font Family", "",
                          "Quantity of font subfamilies - 20", "Family size - 20 KB", "Files:"}));
    QCOMPARE(page.mid(5, 20), listed);
    QCOMPARE(page.at(25), QString());

    // Twenty blocks of ten lines follow, the last one for the twentieth file, and nothing more.
    QCOMPARE(page.size(), 26 + 20 * 10);
    QCOMPARE(page.count(QStringLiteral("[navy] Font Subfamily - Regular")), 20);
    // The twentieth file has i = 19, and 24 - 19 gives many-05. Its size can only come from the
    // index entry, as there is no file to measure.
    QCOMPARE(page.mid(page.size() - 10),
             (QStringList{"", "", "[navy] Font Subfamily - Regular", "", "[black] File",
                          prefix + "many-05.ttf", "", "[black] File size", "1 KB", ""}));
}

void TstInfoLines::notAvailable_data()
{
    QTest::addColumn<QString>("family");
    QTest::newRow("differs only in case") << "solo sans";
    QTest::newRow("not in the index") << "Missing";
    // Files without a family name belong to no family, not even to an empty name.
    QTest::newRow("empty name") << "";
}

void TstInfoLines::notAvailable()
{
    QFETCH(QString, family);
    TFontCorrespondenceCol index;
    addItem(index, QStringLiteral("/fonts/"), QStringLiteral("solo.ttf"),
            QStringLiteral("Solo Sans"), 2048);
    // The "empty name" row depends on this entry: a plain comparison of names would match it and
    // build a page for it.
    addItem(index, QStringLiteral("/fonts/"), QStringLiteral("broken.ttf"), QString(), 100);

    // The heading repeats the name as it was asked for, so "solo sans" stays in lower case
    // although the index holds "Solo Sans".
    const QStringList expected = {
        QStringLiteral("[navy] Info about \"%1\" font family is not available").arg(family),
        "",
        "[black] Font info available only for TrueType & OpenType files.",
        "",
    };
    QCOMPARE(render(InfoText::buildInfoLines(index, family)), expected);
}

void TstInfoLines::variableFontListsAxesAndInstances()
{
    // Debian's fonts-inter-variable: weight and slant, eighteen named instances.
    const QString inter = QStringLiteral("/usr/share/fonts/truetype/inter-vf/Inter.var.ttf");
    if (!QFile::exists(inter))
        QSKIP("fonts-inter-variable is not installed");
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // Working on a copy in an empty folder keeps the other installed fonts out of the scan.
    QVERIFY(QFile::copy(inter, folder.filePath("Inter.var.ttf")));
    QVERIFY(SfntBuilder::write(folder.filePath("fixed.ttf"),
                               SfntBuilder::font({SfntBuilder::english(1, "Fixed")})));
    TFontCorrespondenceCol index;
    scanFontFolder(folder.path(), index);

    const QStringList lines = render(InfoText::buildInfoLines(index, "Inter"));
    const qsizetype axes = lines.indexOf("[black] Design axes");
    // indexOf gives -1 for a missing heading, so this fails too when there are no axes, and then
    // prints the whole page.
    QVERIFY2(axes > lines.indexOf("[black] File size"), qPrintable(lines.join('\n')));
    QCOMPARE(lines.mid(axes + 1, 3),
             (QStringList{"wght - Weight: minimum 100, default 400, maximum 900",
                          "slnt - Slant: minimum -10, default 0, maximum 0", ""}));
    const qsizetype instances = lines.indexOf("[black] Named instances");
    // The axes heading, two axes and an empty line make four lines, so the instances follow
    // directly.
    QCOMPARE(instances, axes + 4);
    const QStringList named = lines.mid(instances + 1);
    // Coordinates are written in the order of the axes, wght before slnt.
    QVERIFY(named.contains("Thin: wght 100, slnt 0"));
    QVERIFY(named.contains("Black Italic: wght 900, slnt -10"));
    // The first empty line at position 18 means that the eighteen instances fill positions 0 to
    // 17.
    QCOMPARE(named.indexOf(""), 18);
    QCOMPARE(named.size(), 19); // the file's block ends the page

    // A face with no axes lists none.
    QVERIFY(!render(InfoText::buildInfoLines(index, "Fixed")).contains("[black] Design axes"));
}

QTEST_GUILESS_MAIN(TstInfoLines)
#include "tst_infolines.moc"
