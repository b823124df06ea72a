/*
 * Fills one folder with fonts of several formats and follows them through the program: format
 * detection, reading names, the folder index, and the plans for installing and uninstalling.
 * initTestCase() writes the folder once and the tests afterwards only read it, so a file added
 * there also changes the list the index test expects. Format and registry name are expected to
 * follow a file's content and not its extension. The .woff2 file depends on outside tools, and the
 * tests that would use it adapt when it could not be made.
 */
#include "fontmodel/fontfileformat.h"
#include "fontmodel/fontfilenames.h"
#include "fontmodel/fontfolderscanner.h"
#include "fontmodel/installplan.h"
#include "fontmodel/tfontcorrespondencecol.h"
#include "formatfixtures.h"
#include "sfntbuilder.h"

#include <QTemporaryDir>
#include <QTest>

using namespace FormatFixtures;

// What the program makes of each format's files: what they are, the names read from them, the
// index's items, and what installing and uninstalling plan.
class TstFontFileFormat : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void formatByFirstBytes_data();
    void formatByFirstBytes();
    void namesOfEveryFormat_data();
    void namesOfEveryFormat();
    void indexHasEveryFaceOfEveryFormat();
    void installSkipsWebFontsAndTextFiles();
    void uninstallMovesACollectionOnce();

private:
    // Plain joining: `m_folder` already ends in a slash, and is empty until initTestCase() has
    // run.
    QString path(const QString &name) const { return m_folder + name; }

    QTemporaryDir m_dir;
    QString m_folder;
    // Whether the .woff2 file was made; the names test skips its row and the index test expects
    // one item fewer when it was not.
    bool m_hasWoff2 = false;
};

// Qt Test runs this before the other tests and runs none of them if it fails.
void TstFontFileFormat::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_folder = m_dir.path() + QLatin1Char('/');
    QVERIFY(FormatFixtures::write(m_folder));
    // Kept as a flag rather than verified, because missing tools are no failure.
    m_hasWoff2 = writeWoff2(m_folder);
    // The extension says nothing: an OpenType file named ".ttf", a TrueType one named ".woff".
    QVERIFY(QFile::copy(path(OpenTypeFile), path("named-wrong.ttf")));
    QVERIFY(QFile::copy(path(CollectionFile), path("named-wrong.woff")));
}

void TstFontFileFormat::formatByFirstBytes_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<FontFileFormat>("format");
    QTest::addColumn<bool>("trueTypeOutlines");
    QTest::newRow("otf") << OpenTypeFile << FontFileFormat::OpenType << false;
    QTest::newRow("t1") << Type1File << FontFileFormat::Type1 << false;
    QTest::newRow("ttc") << CollectionFile << FontFileFormat::Collection << true;
    QTest::newRow("woff") << WoffFile << FontFileFormat::Woff << false;
    // A file of unknown format counts as having TrueType outlines, so "(True Type)" is the
    // fallback suffix.
    QTest::newRow("text named otf") << TextOtfFile << FontFileFormat::Unknown << true;
    QTest::newRow("otf named ttf") << "named-wrong.ttf" << FontFileFormat::OpenType << false;
    QTest::newRow("ttc named woff") << "named-wrong.woff" << FontFileFormat::Collection << true;
    // A file that cannot be opened gets the same answers as one that is not a font.
    QTest::newRow("missing") << "missing.otf" << FontFileFormat::Unknown << true;
}

void TstFontFileFormat::formatByFirstBytes()
{
    QFETCH(QString, file);
    QFETCH(FontFileFormat, format);
    QFETCH(bool, trueTypeOutlines);
    QCOMPARE(fontFileFormat(path(file)), format);
    QCOMPARE(hasTrueTypeOutlines(path(file)), trueTypeOutlines);
    // The suffix follows the outlines found in the file: named-wrong.ttf holds an OpenType font
    // and gives "Some Font (OpenType)" in spite of its extension.
    const QString suffix = trueTypeOutlines ? " (True Type)" : " (OpenType)";
    QCOMPARE(registryValueName("Some Font", path(file)), "Some Font" + suffix);
}

void TstFontFileFormat::namesOfEveryFormat_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("face");
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("subfamily");
    QTest::newRow("otf") << OpenTypeFile << 0 << OpenTypeFamily << "Italic";
    QTest::newRow("t1") << Type1File << 0 << Type1Family << "Italic";
    QTest::newRow("ttc face 0") << CollectionFile << 0 << CollectionFirstFamily << "Regular";
    QTest::newRow("ttc face 1") << CollectionFile << 1 << CollectionSecondFamily << "Regular";
    // The collection has faces 0 and 1. Asking for face 2 must give no names, not those of another
    // face.
    QTest::newRow("ttc past its faces") << CollectionFile << 2 << QString() << QString();
    QTest::newRow("woff") << WoffFile << 0 << WoffFamily << "Bold";
    QTest::newRow("woff2") << Woff2File << 0 << Woff2Family << "Book";
    QTest::newRow("woff has one face") << WoffFile << 1 << QString() << QString();
    QTest::newRow("text named otf") << TextOtfFile << 0 << QString() << QString();
}

void TstFontFileFormat::namesOfEveryFormat()
{
    QFETCH(QString, file);
    QFETCH(int, face);
    QFETCH(QString, family);
    QFETCH(QString, subfamily);
    // The row is always listed, so a run without the tools reports it as skipped instead of
    // leaving it out silently.
    if (file == Woff2File && !m_hasWoff2)
        QSKIP("no font tools to make a .woff2 with");
    // Both stay empty when the reader returns nothing, which is what the rows with empty names
    // expect.
    QString readFamily, readSubfamily;
    for (const NameTableString &s :
         ReadFontNames(path(file), NameTable::indexIds(), NameTable::IndexLargestString, face)) {
        if (s.nameId == 1)
            readFamily = s.text;
        else if (s.nameId == 2)
            readSubfamily = s.text;
    }
    QCOMPARE(readFamily, family);
    QCOMPARE(readSubfamily, subfamily);
}

void TstFontFileFormat::indexHasEveryFaceOfEveryFormat()
{
    TFontCorrespondenceCol index;
    scanFontFolder(m_folder, index);
    QStringList items;
    for (int i = 0; i < index.Count(); ++i) {
        const TFontCorrespondence *item = index.Items(i);
        // Family and subfamily go into one arg() call, so a "%" sign inside the family name cannot
        // be taken for the next place marker. A finished item reads "formats.ttc 1: Format
        // Collection Second Regular".
        items << QStringLiteral("%1 %2: %3 %4")
                     .arg(item->FileName())
                     .arg(item->FaceIndex())
                     .arg(item->FontFamily(), item->FontSubFamily());
    }
    // Items come in name order without regard to case, so "named-wrong" stands before
    // "NimbusMonoPS", with the faces of a file in sequence. The text file notes.otf still gets one
    // item; its two empty names leave the two spaces at the end.
    QStringList expected{
        "formats.ttc 0: Format Collection First Regular",
        "formats.ttc 1: Format Collection Second Regular",
        "named-wrong.ttf 0: Nimbus Mono PS Italic",
        "named-wrong.woff 0: Format Collection First Regular",
        "named-wrong.woff 1: Format Collection Second Regular",
        "NimbusMonoPS-Italic.otf 0: Nimbus Mono PS Italic",
        "NimbusMonoPS-Italic.t1 0: Nimbus Mono PS Italic",
        "notes.otf 0:  ",
        "webfont.woff 0: Format Woff Bold",
    };
    // Appending keeps the order, as "." sorts before "2" and webfont.woff therefore comes first.
    if (m_hasWoff2)
        expected << "webfont2.woff2 0: Format Woff Two Book";
    QCOMPARE(items, expected);
    // A Type 1 font's version and notice stand in for the naming table's.
    const NameTableStrings type1 =
        ReadFontNames(path(Type1File), NameTable::infoIds(), NameTable::InfoLargestString);
    QStringList ids;
    for (const NameTableString &s : type1)
        ids << QString::number(s.nameId);
    // The comparison is exact: these four IDs in rising order, and no empty entries for others. It
    // also makes sure that first() below is the notice, ID 0.
    QCOMPARE(ids, QStringList({"0", "4", "5", "6"}));
    QVERIFY(type1.first().text.contains("Copyright"));
}

void TstFontFileFormat::installSkipsWebFontsAndTextFiles()
{
    QList<BrowserItem> items;
    for (const QString &name : {OpenTypeFile, CollectionFile, WoffFile, TextOtfFile, Type1File})
        items.append({path(name), true});
    // The plan gets its name reader and a two-string check as functions. The check here always
    // answers false, so nothing outside the test folder affects the result.
    const InstallPlan plan = planInstall(items, &readFontFileNames,
                                         [](const QString &, const QString &) { return false; });
    QStringList steps, skipped;
    for (const InstallStep &step : plan.steps)
        steps << step.fileName + " = " + step.valueName;
    // Only the part after the last slash is kept, because the temporary folder's name differs on
    // each run.
    for (const SkippedFile &skip : plan.skipped)
        skipped << skip.path.section('/', -1) + ": " + skip.reason;
    // The Type 1 file is not offered for installing at all.
    QCOMPARE(steps, QStringList({"NimbusMonoPS-Italic.otf = NimbusMonoPS-Italic (OpenType)",
                                 "formats.ttc = Format Collection First Regular (True Type)"}));
    // Skipped files keep the order in which they were given, each with its own reason. The Type 1
    // file appears in neither list.
    QCOMPARE(skipped, QStringList({"webfont.woff: " + webFontReason(),
                                   "notes.otf: Not a font file that can be read"}));
}

void TstFontFileFormat::uninstallMovesACollectionOnce()
{
    const QString fonts = m_folder;
    // Three index rows but only two files: the collection has one row for each of its faces.
    const QList<IndexedFontFile> index{
        {CollectionFile, fonts, "Pair", "Pair Regular"},
        {CollectionFile, fonts, "Pair", "Pair Bold"},
        {OpenTypeFile, fonts, "Pair", "Pair Italic"},
    };
    // Only the plan is examined and nothing is moved, so "/gone/" need not exist.
    const UninstallPlan plan = planUninstall("Pair", index, fonts, "/gone/");
    QCOMPARE(plan.moves.size(), 2);
    QCOMPARE(plan.moves[0].target, "/gone/" + CollectionFile);
    // The collection's first row supplies the value name; "Pair Bold" from its second row leads to
    // no move of its own.
    QCOMPARE(plan.moves[0].valueName, QStringLiteral("Pair Regular (True Type)"));
    // The uninstall folder keeps the file's own extension, the Fonts key its kind.
    QCOMPARE(plan.moves[1].target, "/gone/" + OpenTypeFile);
    QCOMPARE(plan.moves[1].valueName, QStringLiteral("Pair Italic (OpenType)"));
}

// Gives the tests a core application without a GUI, so no display is needed.
QTEST_GUILESS_MAIN(TstFontFileFormat)
#include "tst_fontfileformat.moc"
