#include "fontmodel/tfontcorrespondencecol.h"
#include "formfixture.h"
#include "pageframe/pagecontrol.h"
#include "sfntbuilder.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QScrollBar>
#include <QTabBar>
#include <QTableView>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QtTest>

namespace {

QList<QTextBlock> blocks(const QTextEdit *edit)
{
    QList<QTextBlock> out;
    for (QTextBlock b = edit->document()->begin(); b.isValid(); b = b.next())
        out << b;
    return out;
}

// The format a line is shown in: that of its text, or the block's own for an empty line. False
// when the line's text is not in one format.
bool lineFormat(const QTextBlock &block, QTextCharFormat &format)
{
    format = block.charFormat();
    bool first = true;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextCharFormat fragment = it.fragment().charFormat();
        if (!first && fragment != format)
            return false;
        format = fragment;
        first = false;
    }
    return true;
}

QString describe(const QTextBlock &block)
{
    QTextCharFormat format;
    if (!lineFormat(block, format))
        return QStringLiteral("mixed formats: ") + block.text();
    return QStringLiteral("%1 %2: %3")
        .arg(format.fontWeight() == QFont::Bold ? "bold" : "regular",
             format.foreground().color().name(), block.text());
}

QStringList shownLines(const QTextEdit *edit)
{
    QStringList shown;
    for (const QTextBlock &block : blocks(edit))
        shown << describe(block);
    return shown;
}

// A file of exactly `size` bytes holding these name records.
void writeFixture(const QString &path, const QList<SfntBuilder::NameRecord> &records, int size)
{
    QByteArray bytes = SfntBuilder::font(records);
    QVERIFY(bytes.size() <= size);
    bytes.resize(size, '\0');
    QVERIFY(SfntBuilder::write(path, bytes));
}

// The fixture family: a bold face in the user's font folder and a regular one in a subfolder of
// the system's, named so that the folder's order and the name order are not bound to agree.
struct Fixture
{
    QString bold = TestEnvironment::instance()->fontFolder() + "QuillFixture-Bold.ttf";
    QString regular = TestEnvironment::instance()->systemFontFolder() + "quill/QuillFixture.ttf";

    void write() const
    {
        QVERIFY(QDir().mkpath(QFileInfo(regular).path()));
        writeFixture(bold,
                     {SfntBuilder::english(0, "(c) Quill"),
                      SfntBuilder::english(1, "Quill Fixture"), SfntBuilder::english(2, "Bold"),
                      SfntBuilder::english(4, "Quill Fixture Bold")},
                     1536);
        writeFixture(regular,
                     {SfntBuilder::english(1, "Quill Fixture"), SfntBuilder::english(2, "Regular"),
                      SfntBuilder::english(5, "Version 1.000")},
                     2560);
    }

    void remove() const
    {
        QFile::remove(bold);
        QFile::remove(regular);
    }

    QStringList expectedPage() const
    {
        const QString plain = QStringLiteral("regular #000000: ");
        const QString navy = QStringLiteral("bold #000080: ");
        const QString black = QStringLiteral("bold #000000: ");
        return {
            navy + "Summary of \"Quill Fixture\" Font Family",
            plain,
            plain + "Quantity of font subfamilies - 2",
            plain + "Family size - 4 KB",
            plain + "Files:",
            plain + "    - " + bold,
            plain + "    - " + regular,
            plain,
            plain,
            plain,
            navy + "Font Subfamily - Bold",
            plain,
            black + "File",
            plain + bold,
            plain,
            black + "File size",
            plain + "2 KB",
            plain,
            // The fixture's tables are filler FreeType cannot open as a face.
            black + "Details",
            plain + "The face cannot be read.",
            plain,
            black + "Copyright",
            plain + "(c) Quill",
            plain,
            black + "Full font name",
            plain + "Quill Fixture Bold",
            plain,
            plain,
            plain,
            navy + "Font Subfamily - Regular",
            plain,
            black + "File",
            plain + regular,
            plain,
            black + "File size",
            plain + "2 KB",
            plain,
            black + "Details",
            plain + "The face cannot be read.",
            plain,
            black + "Version",
            plain + "Version 1.000",
            plain,
        };
    }
};

bool indexHolds(const TFontCorrespondenceCol &index, const QString &path)
{
    for (int i = 0; i < index.Count(); ++i)
        if (index.Items(i)->Folder() + index.Items(i)->FileName() == path)
            return true;
    return false;
}

} // namespace

class TstInfoPage : public QObject
{
    Q_OBJECT
    FormFixture f;

private slots:
    void init() { f.clearProgramFolder(); }
    void cleanup() { f.finish(); }

    void infoTabDescribesTheCurrentFamilysFiles();
    void systemFoldersAreIndexedAfterTheFirstPaint();
    void infoBeforeTheSystemFoldersAreIndexed();
    void familyWithoutFilesIsNotAvailable();
    void detailsOfARealFaceAreTextWithLinks();
};

void TstInfoPage::infoTabDescribesTheCurrentFamilysFiles()
{
    const Fixture fixture;
    fixture.write();
    TForm1 &form = f.start();
    form.context().setCurrentFontName(QStringLiteral("Quill Fixture"));

    QTabBar *tabs = form.PageControl1->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(TForm1::PageInfo).center());
    QCOMPARE(form.PageControl1->activePageIndex(), int(TForm1::PageInfo));
    QTextEdit *edit = form.page<InfoPage>().RichEditInfo;
    QVERIFY(edit->isVisible());
    QVERIFY(edit->updatesEnabled());
    // Chosen on the tab strip, the page leaves the keys there for the arrows.
    QCOMPARE(form.focusWidget(), static_cast<QWidget *>(tabs));

    // Every line in its form, whatever stood before it; the files in name order with their full
    // paths, each read from its own folder.
    QCOMPARE(shownLines(edit), fixture.expectedPage());
    f.saveScreenshot(QStringLiteral("info-page"));

    // Coming back to the page after reading further down starts at the top again, the caret
    // included.
    QScrollBar *scroll = edit->verticalScrollBar();
    QVERIFY(scroll->maximum() > 0);
    scroll->setValue(scroll->maximum());
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(TForm1::PageAll).center());
    // The fixture family is not in the installed list, whose page made its row current again.
    form.context().setCurrentFontName(QStringLiteral("Quill Fixture"));
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(TForm1::PageInfo).center());
    QCOMPARE(scroll->value(), scroll->minimum());
    QCOMPARE(edit->textCursor().position(), 0);
    QVERIFY(!edit->textCursor().hasSelection());
    QCOMPARE(shownLines(edit), fixture.expectedPage());
    fixture.remove();
}

void TstInfoPage::systemFoldersAreIndexedAfterTheFirstPaint()
{
    const Fixture fixture;
    fixture.write();
    TForm1 &form = f.start();
    // Before the window has painted, the index holds the user's folder only.
    QVERIFY(indexHolds(form.context().fontIndex(), fixture.bold));
    QVERIFY(!indexHolds(form.context().fontIndex(), fixture.regular));
    QTRY_VERIFY(indexHolds(form.context().fontIndex(), fixture.regular));
    QVERIFY(indexHolds(form.context().fontIndex(), fixture.bold));
    fixture.remove();
}

void TstInfoPage::infoBeforeTheSystemFoldersAreIndexed()
{
    // Shown before the window has painted: the page searches every folder there and then.
    const Fixture fixture;
    fixture.write();
    TForm1 &form = f.start();
    QVERIFY(!indexHolds(form.context().fontIndex(), fixture.regular));
    form.context().setCurrentFontName(QStringLiteral("Quill Fixture"));
    form.findChild<QAction *>(QStringLiteral("InfoAll"))->trigger();
    QCOMPARE(shownLines(form.page<InfoPage>().RichEditInfo), fixture.expectedPage());
    fixture.remove();
}

void TstInfoPage::familyWithoutFilesIsNotAvailable()
{
    TForm1 &form = f.start();
    form.context().setCurrentFontName(QStringLiteral("DejaVu Sans"));
    form.page<InstalledPage>().InfoAllClick();
    QVERIFY(blocks(form.page<InfoPage>().RichEditInfo).size() > 4);
    form.PageControl1->setActivePage(TForm1::PageAll);

    // The page is rebuilt from nothing for a name that matches the files only without case.
    form.context().setCurrentFontName(QStringLiteral("dejavu sans"));
    form.findChild<QAction *>(QStringLiteral("InfoAll"))->trigger();
    QCOMPARE(form.PageControl1->activePageIndex(), int(TForm1::PageInfo));
    const QStringList expected = {
        "bold #000080: Info about \"dejavu sans\" font family is not available",
        "regular #000000: ",
        "bold #000000: Font info available only for TrueType & OpenType files.",
        "regular #000000: ",
    };
    QCOMPARE(shownLines(form.page<InfoPage>().RichEditInfo), expected);
}

void TstInfoPage::detailsOfARealFaceAreTextWithLinks()
{
    TForm1 &form = f.start();
    form.context().setCurrentFontName(QStringLiteral("Liberation Sans"));
    form.findChild<QAction *>(QStringLiteral("InfoAll"))->trigger();
    QTextEdit *edit = form.page<InfoPage>().RichEditInfo;
    const QStringList lines = edit->toPlainText().split(QLatin1Char('\n'));

    // The details stand above the naming-table strings of each face, the Regular's among them.
    const qsizetype regular = lines.indexOf("Font Subfamily - Regular");
    QVERIFY2(regular >= 0, qPrintable(lines.join('\n')));
    const qsizetype details = lines.indexOf("Details", regular);
    QVERIFY(details > lines.indexOf("File size", regular));
    QVERIFY(details < lines.indexOf("Copyright", regular));
    const QStringList block = lines.mid(details + 1, 22);
    for (const char *line :
         {"Format: TrueType outlines", "Version: Version 2.1.5",
          "Designer: Steve Matteson, http://www.ascendercorp.com/typedesigners.html",
          "Vendor: Ascender Corporation, http://www.ascendercorp.com/",
          "Licence: SIL Open Font License 1.1", "Licence address: http://scripts.sil.org/OFL",
          "Embedding: Installable", "Colour: none", "Variable axes: none",
          "Hinting: TrueType instructions", "Weight class: 400 (Regular)",
          "Width class: 5 (Normal)", "Slant: Upright", "Monospaced: no"})
        QVERIFY2(block.contains(QLatin1String(line)), line);
    const qsizetype languages = lines.indexOf("Languages", details);
    QVERIFY(languages > details);
    QVERIFY(lines.at(languages + 1).contains("English 100 %"));
    QCOMPARE(lines.at(languages + 3), QStringLiteral("Scripts"));
    QVERIFY(lines.at(languages + 4).startsWith("Latin "));

    // Select all and copy give the page's text, the details included.
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
    const QString copied = QGuiApplication::clipboard()->text();
    QCOMPARE(copied, edit->toPlainText());
    QVERIFY(copied.contains("Licence: SIL Open Font License 1.1"));

    // The designer's address is a link, and a click on it opens it.
    QTextCursor cursor = edit->document()->find("http://www.ascendercorp.com/typedesigners.html");
    QVERIFY(!cursor.isNull());
    QVERIFY(cursor.charFormat().isAnchor());
    QCOMPARE(cursor.charFormat().anchorHref(),
             QStringLiteral("http://www.ascendercorp.com/typedesigners.html"));
    QTextCursor inLink(edit->document());
    inLink.setPosition(cursor.selectionStart() + 3);
    edit->setTextCursor(inLink);
    edit->ensureCursorVisible();
    const QPoint at = edit->cursorRect().center() + QPoint(2, 0);
    f.shell.calls.clear();
    QTest::mouseClick(edit->viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(f.shell.calls, (QList<QPair<QString, QString>>{
                                {"Open", "http://www.ascendercorp.com/typedesigners.html"}}));
}

QUILLORY_TEST_MAIN(TstInfoPage)
#include "tst_infopage.moc"
