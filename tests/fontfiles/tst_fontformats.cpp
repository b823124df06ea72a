/*
 * Runs the whole program on OpenType, collection, web font and Type 1 files, and on a text file
 * named like a font. Before each test the sample files are written to a new folder, which the
 * Browser then previews or installs from. The results are read from the pages' text, the messages
 * the fixture collected, the font folder and the file of registry values. Cleanup brings the font
 * folder back to the list taken at the start, so that no test sees another's fonts.
 */
#include "browserfixture.h"
#include "fontfiles/filefacetextobject.h"
#include "fontfiles/infopage.h"
#include "fontmodel/installplan.h"
#include "formatfixtures.h"
#include "lists/fontlistview.h"
#include "lists/installedpage.h"
#include "pageframe/statusbar.h"
#include "platform/fontsregistry.h"
#include "platform/fonttable.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>

#include <fontconfig/fontconfig.h>

using namespace FormatFixtures;

namespace {
QString fontFolder()
{
    return TestEnvironment::instance()->fontFolder();
}

QJsonObject keyValues()
{
    // A missing or unreadable file gives an empty object, the same as one with no values.
    return QJsonDocument::fromJson(readFile(FontsRegistry::defaultPath())).object();
}

// The lines of a text control, a sample drawn from a file's face written as its text.
QStringList lines(const QTextEdit *edit)
{
    QStringList out;
    for (QTextBlock b = edit->document()->begin(); b.isValid(); b = b.next()) {
        QString line;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            // A sample drawn from a file's face is an inline object, which the document holds as a
            // placeholder character. Its words have to come from the character format, or the line
            // would show only the placeholder.
            const QTextFragment fragment = it.fragment();
            line += fragment.charFormat().objectType() == FileFaceTextObject::Type
                        ? FileFaceTextObject::text(fragment.charFormat())
                        : fragment.text();
        }
        out << line;
    }
    return out;
}

// The families the preview's samples are drawn in, in order, each once: a sample read from the
// file's own bytes counts as "own face". A sample line begins with its size and two spaces.
QStringList sampleFaces(const QTextEdit *edit)
{
    QStringList faces;
    static const QRegularExpression sizePrefix(QStringLiteral("^\\d+  "));
    for (QTextBlock b = edit->document()->begin(); b.isValid(); b = b.next()) {
        if (!sizePrefix.match(b.text()).hasMatch())
            continue;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            // A size of two digits and two spaces take four characters, as in "12  ". A fragment
            // that starts before them is the size label, whose font is not a sample's, so it is
            // passed over. QFontInfo gives the family really used, so a fallback font shows up as
            // a wrong name.
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.objectType() == FileFaceTextObject::Type)
                faces << QStringLiteral("own face");
            else if (it.fragment().position() >= b.position() + 4)
                faces << QFontInfo(format.font()).family();
        }
    }
    // Keeps the first of each name, so the order of first use stays: own face at several sizes,
    // then a second family, gives two entries.
    faces.removeDuplicates();
    return faces;
}
} // namespace

// The Browser, the installer, the Info page and the command line with files of every format.
class TstFontFormats : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void browserListsEveryOfferedFormat();
    void previewOfEveryFormat_data();
    void previewOfEveryFormat();
    void fileGivenToTheProgram_data();
    void fileGivenToTheProgram();
    void installAndUninstall();
    void infoPageOfACollectionFaceAndAType1Font();

private:
    QString path(const QString &name) const { return m_browse->path() + '/' + name; }

    BrowserFixture f;
    // Made anew for each test and data row, and deleted at the end of cleanup().
    std::unique_ptr<QTemporaryDir> m_browse;
    // The names in the font folder before the first test. Cleanup keeps these and removes the
    // others.
    QStringList m_defaultFonts;
    // Set by init(). False when the .woff2 sample could not be made, and then the tests leave that
    // file out or skip its row.
    bool m_hasWoff2 = false;
};

void TstFontFormats::initTestCase()
{
    // Has to run before a test installs something, or cleanup() would take that font for one of
    // the defaults. initTestCase() runs once, ahead of the others.
    m_defaultFonts = QDir(fontFolder()).entryList(QDir::Files);
}

void TstFontFormats::init()
{
    // init() also runs before each data row, so a row never meets files that an earlier one
    // changed.
    m_browse = std::make_unique<QTemporaryDir>();
    QVERIFY(FormatFixtures::write(m_browse->path() + '/'));
    m_hasWoff2 = writeWoff2(m_browse->path() + '/');
}

void TstFontFormats::cleanup()
{
    // The program is finished first, before the fonts, values and folders it works with are taken
    // away.
    f.finish();
    f.clearProgramFolder();
    for (const QString &name : QDir(fontFolder()).entryList(QDir::Files))
        if (!m_defaultFonts.contains(name))
            QFile::remove(fontFolder() + name);
    QFile::remove(FontsRegistry::defaultPath());
    QDir(f.programFile("Uninstalled Fonts/")).removeRecursively();
    // Fontconfig keeps its list of fonts in memory. Loading it again after the removals stops the
    // next test from seeing fonts whose files are gone.
    FcInitReinitialize();
    m_browse.reset();
}

void TstFontFormats::browserListsEveryOfferedFormat()
{
    f.openBrowser(m_browse->path());
    QStringList names = f.names();
    // Both lists are sorted, so the check is about which files are offered and not about their
    // order in the view.
    names.sort();
    QStringList expected{CollectionFile, OpenTypeFile, TextOtfFile, WoffFile};
    if (m_hasWoff2)
        expected << Woff2File;
    expected.sort();
    // The Type 1 file is not offered: the Browser installs none.
    QCOMPARE(names, expected);
    f.saveScreenshot(QStringLiteral("browser-formats"));
}

void TstFontFormats::previewOfEveryFormat_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("firstLines");
    QTest::addColumn<QStringList>("faces");
    QTest::newRow("otf") << OpenTypeFile << QStringList{"Font: NimbusMonoPS-Italic"}
                         << QStringList{"own face"};
    QTest::newRow("woff") << WoffFile << QStringList{"Font: Format Woff Bold"}
                          << QStringList{"own face"};
    QTest::newRow("woff2") << Woff2File << QStringList{"Font: Format Woff Two Book"}
                           << QStringList{"own face"};
    // Face 0 from the file's bytes, face 1 by its family from the file the preview loaded.
    QTest::newRow("ttc") << CollectionFile << QStringList{"Font: Format Collection First Regular"}
                         << QStringList{"own face", CollectionSecondFamily};
    // The empty list of faces marks an unusable file: no sample is drawn, and the test expects
    // PreviewLoaded to be false.
    QTest::newRow("text named otf")
        << TextOtfFile
        << QStringList{"This file is not a usable font. Not a font file that can be read."}
        << QStringList{};
}

void TstFontFormats::previewOfEveryFormat()
{
    QFETCH(QString, file);
    QFETCH(QStringList, firstLines);
    QFETCH(QStringList, faces);
    if (file == Woff2File && !m_hasWoff2)
        QSKIP("no font tools to make a .woff2 with");
    TForm1 &form = f.openBrowser(m_browse->path());
    f.click(file);
    QTextEdit *preview = form.page<BrowserPage>().RichEdit2;
    const QStringList shown = lines(preview);
    // Only as many lines are compared as the row gives, since the rest of the preview differs by
    // format.
    QCOMPARE(shown.mid(0, firstLines.size()), firstLines);
    // A row that expects faces expects a loaded preview, and a row without them expects none.
    QCOMPARE(form.page<BrowserPage>().PreviewLoaded, !faces.isEmpty());
    if (file == CollectionFile) {
        // Faces are numbered from 0, as in the collection file itself, and both must be named
        // although only the first gives the heading.
        QVERIFY2(shown.contains("Face 0: Format Collection First Regular"),
                 qPrintable(shown.join('\n')));
        QVERIFY(shown.contains("Face 1: Format Collection Second Regular"));
        f.saveScreenshot(QStringLiteral("browser-collection"));
    }
    QCOMPARE(sampleFaces(preview), faces);
}

void TstFontFormats::fileGivenToTheProgram_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("firstLine"); // empty: the file is not chosen
    QTest::newRow("otf") << OpenTypeFile << "Font: NimbusMonoPS-Italic";
    QTest::newRow("ttc") << CollectionFile << "Font: Format Collection First Regular";
    QTest::newRow("woff2") << Woff2File << "Font: Format Woff Two Book";
    QTest::newRow("text named otf")
        << TextOtfFile << "This file is not a usable font. Not a font file that can be read.";
    // The Browser does not offer this format, so the row takes the early way out of the test, with
    // a message instead of a preview.
    QTest::newRow("type 1") << Type1File << QString();
}

void TstFontFormats::fileGivenToTheProgram()
{
    QFETCH(QString, file);
    QFETCH(QString, firstLine);
    if (file == Woff2File && !m_hasWoff2)
        QSKIP("no font tools to make a .woff2 with");
    TForm1 &form = f.start();
    form.openInBrowser(path(file));
    QCOMPARE(form.PageControl1->activePageIndex(), int(TForm1::PageInstaller));
    // The Browser goes to the file's folder even when the file itself cannot be chosen, so this
    // comes before the two cases part.
    QCOMPARE(f.model()->path(f.list()->rootIndex()), m_browse->path());
    // A file that is not offered gives one information naming its full path, and no preview is
    // loaded.
    if (firstLine.isEmpty()) {
        QCOMPARE(f.messages.informations.size(), 1);
        QVERIFY(f.messages.informations.first().contains(path(file)));
        QVERIFY(!form.page<BrowserPage>().PreviewLoaded);
        return;
    }
    // The file is chosen some time after the folder opens, so the test waits up to five seconds
    // for its path in the status bar. The preview is read only after that.
    QTRY_COMPARE_WITH_TIMEOUT(form.page<BrowserPage>().StatusBarInstaller->panelText(0), path(file),
                              5000);
    QCOMPARE(lines(form.page<BrowserPage>().RichEdit2).value(0), firstLine);
    QVERIFY(f.messages.informations.isEmpty());
    QVERIFY(f.messages.errors.isEmpty());
}

void TstFontFormats::installAndUninstall()
{
    TForm1 &form = f.openBrowser(m_browse->path());
    // Two files that can be installed and two that cannot, in one selection: the bad ones must not
    // stop the good ones.
    f.select({OpenTypeFile, CollectionFile, WoffFile, TextOtfFile});
    QTest::mouseClick(form.findChild<QToolButton *>("ToolButtonInstall"), Qt::LeftButton);
    // The installation goes on after the click, so the folder and the messages are looked at only
    // once the program is no longer busy.
    QTRY_VERIFY_WITH_TIMEOUT(!form.context().isBusy(), 20000);

    // Each file keeps its own name and extension; the web font and the text file are left out,
    // in one message with the reasons.
    QCOMPARE(readFile(fontFolder() + OpenTypeFile), readFile(path(OpenTypeFile)));
    QCOMPARE(readFile(fontFolder() + CollectionFile), readFile(path(CollectionFile)));
    QVERIFY(!QFile::exists(fontFolder() + WoffFile));
    QVERIFY(!QFile::exists(fontFolder() + TextOtfFile));
    // The collection has two families but gets one value, named after its first face. Comparing
    // the whole object also shows that no value was written for the refused files.
    QCOMPARE(keyValues(),
             QJsonObject({{"NimbusMonoPS-Italic (OpenType)", OpenTypeFile},
                          {"Format Collection First Regular (True Type)", CollectionFile}}));
    QCOMPARE(f.messages.errors.size(), 1);
    // The message has one line per refused file, so whole lines are compared and their order does
    // not matter.
    const QStringList told = f.messages.errors.first().split('\n');
    QVERIFY2(told.contains(QStringLiteral("\"%1\": %2").arg(path(WoffFile), webFontReason())),
             qPrintable(told.join('\n')));
    QVERIFY(told.contains(
        QStringLiteral("\"%1\": Not a font file that can be read").arg(path(TextOtfFile))));

    // Both faces of the collection are installed families; uninstalling the second moves the
    // file, under its own name, and takes its value out of the key.
    form.RefreshExecute();
    // The row in the page's list is taken from the position in this table, so the refresh above
    // has to come first: it brings in the fonts just installed.
    const QStringList families = form.context().fontTable().families();
    QVERIFY(families.contains(CollectionFirstFamily));
    const int row = families.indexOf(CollectionSecondFamily);
    QVERIFY(row >= 0);
    // With the confirmation off, the Delete key starts the job without a question that the test
    // would have to answer.
    form.context().settingsStore().set(&Settings::ConfirmUninstall, 0);
    form.PageControl1->setActivePage(TForm1::PageAll);
    selectRow(form.page<InstalledPage>().ListView1, row);
    focusControl(form.page<InstalledPage>().ListView1);
    QTest::keyClick(form.page<InstalledPage>().ListView1, Qt::Key_Delete);
    QTRY_VERIFY_WITH_TIMEOUT(!form.context().isBusy(), 20000);
    // Still the one message from the installation: uninstalling added none.
    QCOMPARE(f.messages.errors.size(), 1);
    QVERIFY(!QFile::exists(fontFolder() + CollectionFile));
    // The moved file is compared with the sample in the browse folder, since the installed copy is
    // gone by now.
    QCOMPARE(readFile(f.programFile("Uninstalled Fonts/") + CollectionFile),
             readFile(path(CollectionFile)));
    QVERIFY(QFile::exists(fontFolder() + OpenTypeFile));
    // The one value of the collection goes although only its second family was chosen, and the
    // other font's value stays.
    QCOMPARE(keyValues(), QJsonObject({{"NimbusMonoPS-Italic (OpenType)", OpenTypeFile}}));
}

void TstFontFormats::infoPageOfACollectionFaceAndAType1Font()
{
    // The files are copied directly because the Browser would not install the Type 1 font.
    // Fontconfig then has to be loaded again before the program starts, or it would not know them.
    for (const QString &file : {CollectionFile, OpenTypeFile, Type1File})
        copyFile(path(file), fontFolder() + file);
    FcInitReinitialize();
    TForm1 &form = f.start();
    form.context().completeFontIndex();
    QTabBar *tabs = form.PageControl1->tabBar();
    // The name is set before the tab is clicked, so the page opens for the second family of the
    // collection.
    form.context().setCurrentFontName(CollectionSecondFamily);
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(TForm1::PageInfo).center());
    QTextEdit *edit = form.page<InfoPage>().RichEditInfo;
    QStringList shown = lines(edit);
    QVERIFY2(shown.contains("    - " + fontFolder() + CollectionFile),
             qPrintable(shown.join('\n')));
    QVERIFY(shown.contains("Face 1 of the collection"));
    QVERIFY(shown.contains("Format Collection Second Regular")); // its full name, not face 0's
    QVERIFY(!shown.contains("Format Collection First Regular"));
    f.saveScreenshot(QStringLiteral("info-collection-face"));

    // The OpenType file and the Type 1 file of one family, each with what it says of itself.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(TForm1::PageAll).center());
    form.context().setCurrentFontName(OpenTypeFamily);
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(TForm1::PageInfo).center());
    shown = lines(edit);
    // One family in two files, an OpenType and a Type 1 font, counts as two subfamilies.
    QVERIFY2(shown.contains("Quantity of font subfamilies - 2"), qPrintable(shown.join('\n')));
    for (const QString &file : {OpenTypeFile, Type1File})
        QVERIFY(shown.contains("    - " + fontFolder() + file));
    // The list's indexOf() compares whole lines, so the indented "    - " entry with the same path
    // does not match. Starting at the line "File" finds the path among the details further down.
    const qsizetype type1 = shown.indexOf(fontFolder() + Type1File, shown.indexOf("File"));
    QVERIFY(type1 > 0);
    const QStringList type1Block = shown.mid(type1 - 3);
    QCOMPARE(type1Block.first(), QStringLiteral("Font Subfamily - Italic"));
    // These are checked as labels only, since it is enough that the Type 1 file supplied such
    // entries. The full name below is compared by its value.
    for (const char *label : {"Copyright", "Full font name", "Version", "Postscript name"})
        QVERIFY2(type1Block.contains(label), label);
    QVERIFY(type1Block.contains("Nimbus Mono PS Italic"));
    f.saveScreenshot(QStringLiteral("info-type1"));
}

QUILLORY_TEST_MAIN(TstFontFormats)
#include "tst_fontformats.moc"
