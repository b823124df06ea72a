/*
 * Drives the Browser page through the real window with simulated clicks and keys, and checks the
 * list, the preview, the status bar, the popup menu and moving between folders. Before each test
 * init fills a fresh folder with fonts and other entries, and the fixture shows it in the window.
 * A click on a file leads to a preview whose text the helpers at the top read back, while the font
 * table shows which face is loaded. At most one previewed file is loaded at a time, and much of
 * the checking is about when it is released.
 */
#include "browserfixture.h"
#include "fontfiles/filefacetextobject.h"
#include "nonregularfiles.h"
#include "pageframe/statusbar.h"
#include "platform/colorcontrast.h"
#include "platform/familylist.h"
#include "platform/fonttable.h"
#include "sfntbuilder.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QRawFont>
#include <QSignalSpy>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

#include <fontconfig/fontconfig.h>

namespace {
// The lines of the preview, a sample drawn from a file's face written as its text.
QStringList lines(const QTextEdit *edit)
{
    // Gives one string per text block, empty blocks included, so that the tests can address
    // preview lines by number.
    QStringList out;
    for (QTextBlock b = edit->document()->begin(); b.isValid(); b = b.next()) {
        QString line;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // A drawn sample sits in the document as a single object character, with its text kept
            // in the character format. The fragment's own text would be that placeholder.
            line += fragment.charFormat().objectType() == FileFaceTextObject::Type
                        ? FileFaceTextObject::text(fragment.charFormat())
                        : fragment.text();
        }
        out << line;
    }
    return out;
}

// The format of the character at `offset` in line `line`.
QTextCharFormat formatAt(const QTextEdit *edit, int line, int offset)
{
    QTextCursor cursor(edit->document()->findBlockByNumber(line));
    // A cursor's charFormat describes the character before it, hence the 1: for offset 0 the
    // cursor stands after the first character.
    cursor.setPosition(cursor.block().position() + offset + 1);
    return cursor.charFormat();
}

QString keyFile()
{
    return TestEnvironment::instance()->root() + QStringLiteral("/config/quillory/fonts.json");
}

// Liberation Mono registered as installed under the name FONT.TTF, with that file in the user's
// font folder.
void registerMono()
{
    // The folder has to exist first, since writeFile creates only the file and stops the program
    // when it cannot.
    QDir().mkpath(QFileInfo(keyFile()).path());
    writeFile(keyFile(), "{\"Liberation Mono (True Type)\": \"FONT.TTF\"}");
    // Shares its name with the file in the browsed folder but not its bytes: this one holds a line
    // of text. A file reported as installed can therefore not have been recognised by equal
    // contents.
    writeFile(TestEnvironment::instance()->fontFolder() + "FONT.TTF", "the installed copy");
}
} // namespace

class TstBrowserPage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void listShowsFoldersAndFontFiles();
    void previewLoadsOneFileAtATime();
    void installedFileIsNotLoaded();
    void fileThatIsNoUsableFont_data();
    void fileThatIsNoUsableFont();
    void nonFilesAreListedWithTheirKindButNeverOpened();
    void popupInstallState_data();
    void popupInstallState();
    void keysOfTheList();
    void keysMoveBetweenFolders_data();
    void keysMoveBetweenFolders();
    void keysActOnTheFolderShownOnly();
    void locationFieldOpensWhatIsTyped();
    void reloadReadsTheFolderAgain();
    void escapeInARenameEndsTheRenameOnly();
    void sampleTextRebuildsThePreview();
    void pathGivenToTheProgram();
    void pathThatCannotBeOpened();

private:
    BrowserFixture f;
    // Made in init and dropped in cleanup, so each test and each data row gets an untouched
    // folder. path() may only be called between the two.
    std::unique_ptr<QTemporaryDir> m_browse;
    QString path(const QString &name) const { return m_browse->filePath(name); }
};

void TstBrowserPage::init()
{
    m_browse = std::make_unique<QTemporaryDir>();
    QDir(m_browse->path()).mkdir(QStringLiteral("sub"));
    copyFile(BrowserFonts::Mono, path("FONT.TTF"));
    copyFile(BrowserFonts::SerifCondensed, path("serif.ttf"));
    // Hidden by its leading dot, yet the list is expected to show it.
    copyFile(BrowserFonts::SerifCondensed, path(".hidden.ttf"));
    // The bytes are those of a real TrueType font, so if this file is left out of the list, it is
    // because of its name.
    copyFile(BrowserFonts::Mono, path("font.pfb"));
    writeFile(path("notes.txt"), "not a font");
}

void TstBrowserPage::cleanup()
{
    // The window is finished first, before the files and the folder it works on are taken away.
    f.finish();
    // Undoes registerMono. In tests that did not call it there is nothing to remove; QFile::remove
    // then just returns false, which is ignored.
    QFile::remove(keyFile());
    QFile::remove(TestEnvironment::instance()->fontFolder() + "FONT.TTF");
    m_browse.reset();
}

// Covers the first showing, when no folder has been chosen yet, and then the listing of a chosen
// folder. Of the six entries made in init, "notes.txt" and "font.pfb" must not appear.
void TstBrowserPage::listShowsFoldersAndFontFiles()
{
    TForm1 &form = f.start();
    form.PageControl1->setActivePage(TForm1::PageInstaller);
    // The first showing opens the tree at the home folder.
    auto *folders =
        static_cast<QFileSystemModel *>(form.page<BrowserPage>().ShellTreeView1->model());
    QCOMPARE(folders->filePath(form.page<BrowserPage>().ShellTreeView1->currentIndex()),
             QDir::homePath());
    QVERIFY(form.page<BrowserPage>().ShellTreeView1->isExpanded(
        form.page<BrowserPage>().ShellTreeView1->currentIndex()));
    QCOMPARE(form.page<BrowserPage>().StatusBarInstaller->panelText(0), QDir::homePath());

    f.showFolder(m_browse->path());
    QStringList names = f.names();
    QCOMPARE(names.first(), QStringLiteral("sub")); // folders first
    // Sorting takes the display order out of the comparison. It goes by character code: the dot,
    // then capitals, then small letters.
    names.sort();
    QCOMPARE(names, QStringList({".hidden.ttf", "FONT.TTF", "serif.ttf", "sub"}));
    QCOMPARE(form.page<BrowserPage>().StatusBarInstaller->panelText(0), m_browse->path());
    f.saveScreenshot(QStringLiteral("browserpage"));
}

// Follows one preview through everything that replaces or releases it. The family count taken at
// the start is the measure: one more while a file is loaded, whichever it is, and the same again
// once it is released.
void TstBrowserPage::previewLoadsOneFileAtATime()
{
    TForm1 &form = f.openBrowser(m_browse->path());
    FontTable &table = form.context().fontTable();
    const int families = table.count();
    // Watches the whole test. Previewed files go into the program's own font table, and Qt's font
    // database must not hear of them.
    QSignalSpy qtDatabaseChanged(qGuiApp, &QGuiApplication::fontDatabaseChanged);

    f.click("FONT.TTF");
    QVERIFY(form.page<BrowserPage>().PreviewLoaded);
    QCOMPARE(form.page<BrowserPage>().PreviewFile, path("FONT.TTF"));
    QCOMPARE(form.page<BrowserPage>().StatusBarInstaller->panelText(0), path("FONT.TTF"));
    QVERIFY(table.families().contains("Liberation Mono")); // usable at once
    QStringList shown = lines(form.page<BrowserPage>().RichEdit2);
    QCOMPARE(shown.mid(0, 3), QStringList({"Font: Liberation Mono", "Status: Not installed",
                                           "Version: Version 2.1.5"}));
    QVERIFY(shown.at(3).contains("copyright", Qt::CaseInsensitive));
    // The samples begin after the line holding a single space; looking for that line keeps the
    // test independent of how many header lines a font gives. Without such a line the index is -1
    // and sample becomes 0, and the comparison below fails on the header.
    const int sample = shown.indexOf(" ") + 1;
    // Four sizes, each followed by an empty line, make eight lines. The 60 point sample is
    // therefore at sample + 6, which the format checks below use.
    QCOMPARE(shown.mid(sample, 8),
             QStringList(
                 {"12  " + form.context().testText(), "", "18  " + form.context().testText(), "",
                  "36  " + form.context().testText(), "", "60  " + form.context().testText(), ""}));
    // Header lines in the text colour at 12 points; the label in Arial 8; the sample in the
    // file's own face, from the file itself, at the line's size.
    QCOMPARE(formatAt(form.page<BrowserPage>().RichEdit2, 0, 0).foreground().color(),
             QColor(0x00, 0x0C, 0x95));
    QCOMPARE(formatAt(form.page<BrowserPage>().RichEdit2, 0, 0).fontPointSize(), 12.0);
    const QTextCharFormat label = formatAt(form.page<BrowserPage>().RichEdit2, sample + 6, 0);
    QCOMPARE(label.fontFamilies().toStringList(), QStringList{"Arial"});
    QCOMPARE(label.fontPointSize(), 8.0);
    // Offset 4 skips the label "60  ", two digits and two spaces, and lands on the sample itself.
    const QTextCharFormat face = formatAt(form.page<BrowserPage>().RichEdit2, sample + 6, 4);
    QCOMPARE(face.objectType(), int(FileFaceTextObject::Type));
    const QRawFont raw = FileFaceTextObject::font(face);
    QCOMPARE(raw.familyName(), QStringLiteral("Liberation Mono"));
    // The family name alone says little about where a face came from, so the whole name table is
    // compared with that of the file opened directly. The size 12 plays no part in it.
    QCOMPARE(raw.fontTable("name"), QRawFont(path("FONT.TTF"), 12).fontTable("name"));
    QFont sixty;
    sixty.setPointSize(60);
    // How many pixels 60 points make depends on the screen, so the expected number comes from Qt's
    // own conversion. The raw size can be a fraction and is rounded to compare.
    QCOMPARE(qRound(raw.pixelSize()), QFontInfo(sixty).pixelSize());
    QCOMPARE(face.foreground().color(), QColor(0x00, 0x0C, 0x95));

    // Copied, a sample is its text.
    form.page<BrowserPage>().RichEdit2->selectAll();
    form.page<BrowserPage>().RichEdit2->copy();
    QVERIFY(QGuiApplication::clipboard()->text().contains("60  " + form.context().testText()));

    // The same file again: still the one file, loaded once.
    f.click("FONT.TTF");
    QCOMPARE(form.page<BrowserPage>().PreviewFile, path("FONT.TTF"));
    // Still one more than at the start: a second click on the same file must not add its family
    // again.
    QCOMPARE(table.count(), families + 1);

    // Another file takes its place.
    f.click("serif.ttf");
    QCOMPARE(form.page<BrowserPage>().PreviewFile, path("serif.ttf"));
    // The old family has to be gone as well as the new one present; if only the new one were
    // added, the count would rise to families + 2.
    QVERIFY(!table.families().contains("Liberation Mono"));
    QVERIFY(table.families().contains("DejaVu Serif Condensed"));
    QCOMPARE(table.count(), families + 1);

    // A folder releases it and clears the preview.
    f.click("sub");
    QVERIFY(!form.page<BrowserPage>().PreviewLoaded);
    QVERIFY(form.page<BrowserPage>().PreviewFile.isEmpty());
    QVERIFY(form.page<BrowserPage>().RichEdit2->toPlainText().isEmpty());
    QCOMPARE(form.page<BrowserPage>().StatusBarInstaller->panelText(0), path("sub"));
    QCOMPARE(table.count(), families);

    // With nothing selected a click changes nothing.
    f.click("FONT.TTF");
    form.page<BrowserPage>().ShellListView1->selectionModel()->clearSelection();
    // Calls the handler directly, because a real mouse click would select a row again.
    form.page<BrowserPage>().ShellListView1Click();
    // The preview from the click before is still there: an empty selection is not treated like a
    // folder, which would clear it.
    QCOMPARE(form.page<BrowserPage>().PreviewFile, path("FONT.TTF"));

    // Another folder in the tree releases it.
    f.showFolder(path("sub"));
    QVERIFY(!form.page<BrowserPage>().PreviewLoaded);
    QVERIFY(form.page<BrowserPage>().RichEdit2->toPlainText().isEmpty());
    QCOMPARE(form.page<BrowserPage>().StatusBarInstaller->panelText(0), path("sub"));

    // So does the user's change of page.
    f.showFolder(m_browse->path());
    f.click("serif.ttf");
    QVERIFY(form.page<BrowserPage>().PreviewLoaded);
    QTabBar *tabs = form.PageControl1->tabBar();
    // Clicks the tab itself instead of calling setActivePage, since it is the user's change of
    // page that must release the font.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
    QCOMPARE(form.PageControl1->activePageIndex(), int(TForm1::PageAll));
    QVERIFY(!form.page<BrowserPage>().PreviewLoaded);
    QVERIFY(!table.families().contains("DejaVu Serif Condensed"));

    // Qt's font database never changed, and every row still draws in its own face.
    QCOMPARE(qtDatabaseChanged.count(), 0);
    for (const QString &family : table.families()) {
        if (family == QLatin1String(DefaultFamily))
            continue;
        const QFont font = table.sampleFont(family, 0, 12);
        // QFontInfo names the font really used, so a row that had fallen back to a substitute
        // would show a family other than the one asked for.
        QCOMPARE(QFontInfo(font).family(), font.family());
    }
}

// There are two ways to count as installed: the file's name is registered in the key file, or the
// file lies in the font folder. In both cases the header is still shown, but the face is not
// loaded.
void TstBrowserPage::installedFileIsNotLoaded()
{
    // Installed by this program: its value is in the Fonts key.
    registerMono();
    // The key file is written before the window starts, so the program finds the entry from the
    // beginning.
    TForm1 &form = f.openBrowser(m_browse->path());
    f.click("FONT.TTF");
    QVERIFY(!form.page<BrowserPage>().PreviewLoaded);
    // value(1) gives an empty string when there are fewer than two lines, so a missing status
    // fails the comparison instead of reading past the end.
    QCOMPARE(lines(form.page<BrowserPage>().RichEdit2).value(1),
             QStringLiteral("Status: Installed"));
    // Red, in the shade nearest to it that can be read on the white background.
    const QColor status = formatAt(form.page<BrowserPage>().RichEdit2, 1, 0).foreground().color();
    QCOMPARE(status, QColor(0xE6, 0, 0));
    // 4.5 is the WCAG minimum for text of normal size. Pure red on white reaches only about 4.0,
    // while the shade above comes to about 4.8.
    QVERIFY(contrastRatio(status, Qt::white) >= 4.5);

    // A file of the font folder itself, with no value.
    f.showFolder(TestEnvironment::instance()->fontFolder());
    f.click("DejaVuSerif.ttf");
    QVERIFY(!form.page<BrowserPage>().PreviewLoaded);
    QCOMPARE(lines(form.page<BrowserPage>().RichEdit2).value(1),
             QStringLiteral("Status: Installed"));
}

void TstBrowserPage::fileThatIsNoUsableFont_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    // The name is nothing but the extension, and also hidden by its dot; the file must still be
    // listed and can be clicked.
    QTest::newRow("text") << ".ttf" << QByteArray("This is not a font\n")
                          << "Not a font file that can be read";
    // The tables are there, but none with names, which gives the same reason as a file of plain
    // text.
    QTest::newRow("no naming table") << "tables.ttf" << SfntBuilder().addOrdinaryTables().build()
                                     << "Not a font file that can be read";
    // This one can be read as a font, but its naming table has only entry 4, the full name. That
    // is not used in place of the family name, so the reason differs.
    QTest::newRow("no family name")
        << "nameless.ttf" << SfntBuilder::font({SfntBuilder::english(4, "Full Name Only")})
        << "The font has no family name";
}

void TstBrowserPage::fileThatIsNoUsableFont()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    writeFile(path(name), bytes);
    TForm1 &form = f.openBrowser(m_browse->path());
    // A good font is loaded first, so that the last check can tell whether the bad file released
    // it.
    f.click("serif.ttf");
    QVERIFY(form.page<BrowserPage>().PreviewLoaded);
    // No sample is drawn in some other face; the font loaded before is released.
    f.click(name);
    // The message is the only line: neither a header nor samples may follow it.
    QCOMPARE(lines(form.page<BrowserPage>().RichEdit2),
             QStringList{QStringLiteral("This file is not a usable font. %1.").arg(reason)});
    QVERIFY(!form.page<BrowserPage>().PreviewLoaded);
}

// Entries that are no regular files carry a font's extension here, so the list shows them and they
// can be clicked. A click must put the path in the status bar and clear the preview without the
// entry being opened.
void TstBrowserPage::nonFilesAreListedWithTheirKindButNeverOpened()
{
    QVERIFY(SpecialFiles::makeFifo(path("pipe.ttf")));
    QVERIFY(SpecialFiles::makeSocket(path("socket.ttf")));
    QVERIFY(QFile::link(path("serif.ttf"), path("link.ttf")));
    QList<std::pair<QString, QString>> kinds = {{"pipe.ttf", "FIFO"}, {"socket.ttf", "Socket"}};
    // Making a device node needs privileges, so this kind joins the checks only where it works.
    if (SpecialFiles::makeDevice(path("device.ttf")))
        kinds.append({QStringLiteral("device.ttf"), QStringLiteral("Device")});
    // Set up before the browser opens, so that an open made while the folder is being listed is
    // recorded too, not only one caused by a click.
    SpecialFiles::OpenWatch watch(m_browse->path());
    TForm1 &form = f.openBrowser(m_browse->path());

    // Chosen after a font: the font's preview goes, and the window goes on at once.
    f.click("serif.ttf");
    QVERIFY(form.page<BrowserPage>().PreviewLoaded);
    for (const auto &[name, kind] : kinds) {
        // Opening a FIFO for reading waits until something opens it for writing, so a single open
        // would hang the window. Each entry gets a new watchdog, and with it its own five seconds.
        const SpecialFiles::FifoWatchdog watchdog(path("pipe.ttf"), std::chrono::seconds(5));
        f.click(name);
        QVERIFY2(!watchdog.fired(), qPrintable(name + " blocked the window"));
        QCOMPARE(form.page<BrowserPage>().StatusBarInstaller->panelText(0), path(name));
        QVERIFY(!form.page<BrowserPage>().PreviewLoaded);
        QVERIFY(form.page<BrowserPage>().RichEdit2->toPlainText().isEmpty());
    }
    const QSet<QString> opened = watch.opened();
    for (const auto &[name, kind] : kinds)
        QVERIFY2(!opened.contains(name), qPrintable(name));
    // Shows that the watch records opens at all; with an empty record the loop above would pass
    // without meaning anything.
    QVERIFY(opened.contains(QStringLiteral("serif.ttf")));

    // The kind in the type column, and no size.
    for (const auto &[name, kind] : kinds) {
        const QModelIndex item = f.item(name);
        QCOMPARE(item.siblingAtColumn(BrowserListModel::TypeColumn).data().toString(), kind);
        QCOMPARE(item.siblingAtColumn(BrowserListModel::SizeColumn).data().toString(), QString());
    }
    // The expected text is formatted with the system's locale, as the column's is, so the test
    // does not depend on the machine's language.
    QCOMPARE(f.item("serif.ttf").siblingAtColumn(BrowserListModel::SizeColumn).data().toString(),
             QLocale::system().formattedDataSize(QFileInfo(path("serif.ttf")).size()));
    // A symbolic link is a "Link", with its target's size.
    QCOMPARE(f.item("link.ttf").siblingAtColumn(BrowserListModel::TypeColumn).data().toString(),
             QStringLiteral("Link"));
    QCOMPARE(f.item("link.ttf").siblingAtColumn(BrowserListModel::SizeColumn).data().toString(),
             QLocale::system().formattedDataSize(QFileInfo(path("serif.ttf")).size()));
}

// Install is offered for one file that is not installed yet, and not for one that is or for a
// folder. With several files chosen it stays available even though the first is installed, since
// the others may still need it.
void TstBrowserPage::popupInstallState_data()
{
    QTest::addColumn<QStringList>("selected");
    QTest::addColumn<bool>("monoRegistered");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("one file") << QStringList{"FONT.TTF"} << false << true;
    QTest::newRow("one installed file") << QStringList{"FONT.TTF"} << true << false;
    QTest::newRow("folder") << QStringList{"sub"} << false << false;
    QTest::newRow("several, the first installed")
        << QStringList{"FONT.TTF", "serif.ttf"} << true << true;
}

void TstBrowserPage::popupInstallState()
{
    QFETCH(QStringList, selected);
    QFETCH(bool, monoRegistered);
    QFETCH(bool, enabled);
    // Done before the browser opens, so the window starts with the file already registered.
    if (monoRegistered)
        registerMono();
    TForm1 &form = f.openBrowser(m_browse->path());
    f.select(selected);
    // The state of the item is worked out when the menu is about to show. Sending the signal by
    // hand triggers that without opening a menu, which would wait for input.
    emit form.page<BrowserPage>().PopupMenuInstall->aboutToShow();
    QCOMPARE(form.page<BrowserPage>().installItem()->isEnabled(), enabled);
}

void TstBrowserPage::keysOfTheList()
{
    TForm1 &form = f.openBrowser(m_browse->path());
    focusControl(form.page<BrowserPage>().ShellListView1);
    f.click("FONT.TTF");
    // Any key released in the list refreshes the preview: Down moves to the next file.
    QTest::keyClick(form.page<BrowserPage>().ShellListView1, Qt::Key_Down);
    // keyClick presses and releases: the press moves the current row, and the release brings the
    // preview up to date.
    QCOMPARE(form.page<BrowserPage>().PreviewFile, path("serif.ttf"));

    // Ctrl+A takes the files only: "sub" is in the list but must be missing from the selection
    // below.
    QTest::keyClick(form.page<BrowserPage>().ShellListView1, Qt::Key_A, Qt::ControlModifier);
    QStringList selected;
    for (const QModelIndex &index :
         form.page<BrowserPage>().ShellListView1->selectionModel()->selectedRows())
        selected << index.data().toString();
    selected.sort();
    QCOMPARE(selected, QStringList({".hidden.ttf", "FONT.TTF", "serif.ttf"}));
}

void TstBrowserPage::keysMoveBetweenFolders_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("shown"); // "browse", "parent" or "sub"
    // Key and modifiers are packed into one int, so that a row can mix them with plain keys, which
    // are the same number without modifiers.
    const int back = QKeyCombination(Qt::ALT, Qt::Key_Left).toCombined();
    const int forward = QKeyCombination(Qt::ALT, Qt::Key_Right).toCombined();
    const int up = QKeyCombination(Qt::ALT, Qt::Key_Up).toCombined();
    const int backspace = Qt::Key_Backspace;
    QTest::newRow("Backspace: the parent") << QList<int>{backspace} << "parent";
    QTest::newRow("Alt+Up: the parent") << QList<int>{up} << "parent";
    QTest::newRow("Alt+Left: back") << QList<int>{backspace, back} << "browse";
    QTest::newRow("Alt+Right: forward") << QList<int>{backspace, back, forward} << "parent";
    QTest::newRow("into a folder and back") << QList<int>{Qt::Key_Return, back} << "browse";
    // Return opens "sub", back returns to the browsed folder, and up goes to the parent. That last
    // step is a new way, so the forward entry for "sub" is dropped and the final key has nowhere
    // to go. Had it been kept, the list would end in "sub".
    QTest::newRow("back, then a new way drops forward")
        << QList<int>{Qt::Key_Return, back, up, forward} << "parent";
}

void TstBrowserPage::keysMoveBetweenFolders()
{
    QFETCH(QList<int>, keys);
    QFETCH(QString, shown);
    TForm1 &form = f.openBrowser(m_browse->path());
    BrowserPage &page = form.page<BrowserPage>();
    focusControl(page.ShellListView1);
    page.ShellListView1->setCurrentIndex(f.item("sub")); // Return opens it
    for (const int key : keys) {
        const QKeyCombination pressed = QKeyCombination::fromCombined(key);
        // Packed values are taken apart again here; a plain key yields no modifiers.
        QTest::keyClick(page.ShellListView1, pressed.key(), pressed.keyboardModifiers());
        // Lets the change of folder finish, so that the next key acts on the new folder.
        QCoreApplication::processEvents();
    }
    const QString expected = shown == u"sub"      ? path("sub")
                             : shown == u"parent" ? QFileInfo(m_browse->path()).absolutePath()
                                                  : m_browse->path();
    QCOMPARE(page.shownFolder(), expected);
    // The page's own idea of the folder and what the list really shows are separate, so both are
    // compared.
    QCOMPARE(f.list()->rootIndex(), f.model()->folderIndex(expected));
    QCOMPARE(form.PageControl1->activePageIndex(), int(TForm1::PageInstaller));
}

void TstBrowserPage::keysActOnTheFolderShownOnly()
{
    // The entry chosen in a folder stays behind when the list moves on: Return and F2 in the
    // next folder act on nothing of the one before.
    TForm1 &form = f.openBrowser(m_browse->path());
    BrowserPage &page = form.page<BrowserPage>();
    focusControl(page.ShellListView1);
    page.ShellListView1->setCurrentIndex(f.item("sub"));
    QTest::keyClick(page.ShellListView1, Qt::Key_Up, Qt::AltModifier);
    const QString parent = QFileInfo(m_browse->path()).absolutePath();
    QCOMPARE(page.shownFolder(), parent);
    const QModelIndex current = page.ShellListView1->currentIndex();
    // Either nothing is current, or something in the folder now shown. An entry of the folder left
    // behind would be acted on by the next key, although the user no longer sees it.
    QVERIFY(!current.isValid() || current.parent() == page.ShellListView1->rootIndex());
    QTest::keyClick(page.ShellListView1, Qt::Key_Return);
    // Had "sub" stayed the current entry, Return would have opened it.
    QCOMPARE(page.shownFolder(), parent);

    // Into the folder, whose own entry was the one chosen: F2 there renames nothing.
    f.showFolder(m_browse->path());
    page.ShellListView1->setCurrentIndex(f.item("sub"));
    QTest::keyClick(page.ShellListView1, Qt::Key_Return);
    QCOMPARE(page.shownFolder(), path("sub"));
    QTest::keyClick(page.ShellListView1, Qt::Key_F2);
    // The keys go to whatever has the focus. If F2 had opened an editor, they would complete a
    // rename; without one they end up in the list and must do no harm.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("renamed"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCoreApplication::processEvents();
    // Checked on the disk, since a rename would change the folder itself and not just the text in
    // the list.
    QVERIFY(QFileInfo(path("sub")).isDir());
    QVERIFY(!QFileInfo::exists(path("renamed")));
    QCOMPARE(page.shownFolder(), path("sub"));
}

// Follows the field through its whole life: opened with Ctrl+L, kept open after a path that fails,
// closed by a path that works or by Esc. After a file is opened the focus must be back in the
// list, so that the next keys work there.
void TstBrowserPage::locationFieldOpensWhatIsTyped()
{
    TForm1 &form = f.openBrowser(m_browse->path());
    BrowserPage &page = form.page<BrowserPage>();
    // The key works anywhere on the page, the tab strip too (a click on a tab leaves it there).
    focusControl(form.PageControl1->tabBar());
    QTest::keyClick(form.PageControl1->tabBar(), Qt::Key_L, Qt::ControlModifier);
    QVERIFY(page.locationEdit()->isVisible());
    QVERIFY(page.locationEdit()->hasFocus());
    // The field starts with the folder shown, so the user can edit that path instead of typing all
    // of it.
    QCOMPARE(page.locationEdit()->text(), m_browse->path());
    QCOMPARE(page.locationEdit()->accessibleName(), QStringLiteral("Location"));

    // A path that is not there is reported; the field stays for a correction.
    page.locationEdit()->setText(path("missing"));
    QTest::keyClick(page.locationEdit(), Qt::Key_Return);
    // Counts the errors since the start of the test, so this is also the proof that opening the
    // field reported none.
    QCOMPARE(f.messages.errors.size(), 1);
    QVERIFY2(f.messages.errors.first().contains(path("missing")),
             qPrintable(f.messages.errors.first()));
    QVERIFY(page.locationEdit()->isVisible());
    QCOMPARE(page.shownFolder(), m_browse->path());

    // A file, relative to the folder shown: its folder opens with the file chosen.
    page.locationEdit()->setText(QStringLiteral("serif.ttf"));
    // A relative name is looked up in the folder shown, not in the working directory of the
    // process, where no such file is expected.
    QTest::keyClick(page.locationEdit(), Qt::Key_Return);
    QVERIFY(!page.locationEdit()->isVisible());
    QVERIFY(page.ShellListView1->hasFocus());
    // Waits, because the file can be chosen only after the list has read its folder.
    QTRY_COMPARE(page.PreviewFile, path("serif.ttf"));

    // Esc closes the field and stays on the page.
    QTest::keyClick(page.ShellListView1, Qt::Key_L, Qt::ControlModifier);
    page.locationEdit()->setText(path("sub"));
    // The field holds a valid folder at this moment. Esc must drop it without going there, and
    // must not reach the window either, where it switches to the first page.
    QTest::keyClick(page.locationEdit(), Qt::Key_Escape);
    QVERIFY(!page.locationEdit()->isVisible());
    QCOMPARE(page.shownFolder(), m_browse->path());
    QCOMPARE(form.PageControl1->activePageIndex(), int(TForm1::PageInstaller));

    // A folder typed with the home sign.
    QTest::keyClick(page.ShellListView1, Qt::Key_L, Qt::ControlModifier);
    page.locationEdit()->setText(QStringLiteral("~"));
    QTest::keyClick(page.locationEdit(), Qt::Key_Return);
    QCOMPARE(page.shownFolder(), QDir::homePath());

    // On another page the key does nothing.
    form.PageControl1->setActivePage(TForm1::PageAll);
    focusControl(form.page<InstalledPage>().ListView1);
    // Sent to the list of the other page, which has the focus, to show that the key is tied to the
    // Browser page.
    QTest::keyClick(form.page<InstalledPage>().ListView1, Qt::Key_L, Qt::ControlModifier);
    QVERIFY(!page.locationEdit()->isVisible());
}

void TstBrowserPage::reloadReadsTheFolderAgain()
{
    TForm1 &form = f.openBrowser(m_browse->path());
    BrowserPage &page = form.page<BrowserPage>();
    focusControl(page.ShellListView1);
    // One file is added and one removed behind the window's back, so a reload that only adds, or
    // only drops, entries would be noticed.
    copyFile(BrowserFonts::SerifCondensed, path("added.ttf"));
    QFile::remove(path("FONT.TTF"));
    QTest::keyClick(page.ShellListView1, Qt::Key_F5);
    // Reading runs in the background, so the new file is waited for. Once it is listed, the
    // removed one must be gone with the same read.
    QTRY_VERIFY_WITH_TIMEOUT(f.names().contains(QStringLiteral("added.ttf")), 5000);
    QVERIFY(!f.names().contains(QStringLiteral("FONT.TTF")));
    QCOMPARE(page.shownFolder(), m_browse->path());
    // The list goes on working on the new read.
    f.click("added.ttf");
    QCOMPARE(page.PreviewFile, path("added.ttf"));
}

// Esc has two meanings here: it cancels a rename in the list, and elsewhere on the page it leads
// to the first page. One key press must do only one of these.
void TstBrowserPage::escapeInARenameEndsTheRenameOnly()
{
    TForm1 &form = f.openBrowser(m_browse->path());
    BrowserPage &page = form.page<BrowserPage>();
    focusControl(page.ShellListView1);
    f.click("serif.ttf");
    QTest::keyClick(page.ShellListView1, Qt::Key_F2);
    QWidget *editor = QApplication::focusWidget();
    // Without an editor the text typed next would go to the list, and the test would pass without
    // any rename having begun.
    QVERIFY(editor && editor != page.ShellListView1);
    QTest::keyClicks(editor, QStringLiteral("renamed"));
    QTest::keyClick(editor, Qt::Key_Escape);
    QCoreApplication::processEvents();
    QCOMPARE(form.PageControl1->activePageIndex(), int(TForm1::PageInstaller));
    QVERIFY(QFileInfo::exists(path("serif.ttf")));
    QVERIFY(!QFileInfo::exists(path("renamed")));
    // A second Esc, in the list, goes to the first page as before.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(form.PageControl1->activePageIndex(), int(TForm1::PageAll));
}

void TstBrowserPage::sampleTextRebuildsThePreview()
{
    TForm1 &form = f.openBrowser(m_browse->path());
    f.click("serif.ttf");
    // Setting the text here must reach the field on the other page and the preview alike, both
    // without waiting. The file is not clicked again.
    form.page<BrowserPage>().ComboBox5->setEditText(QStringLiteral("Sphinx of black quartz"));
    QCOMPARE(form.page<InstalledPage>().ComboBox1->currentText(),
             QStringLiteral("Sphinx of black quartz"));
    QVERIFY(lines(form.page<BrowserPage>().RichEdit2)
                .contains(QStringLiteral("36  Sphinx of black quartz")));
}

// Opens three kinds of path in the same window: a listed file, a folder, and a file the list
// leaves out. The messages are collected over all three, so the checks after the first need both
// lists still empty.
void TstBrowserPage::pathGivenToTheProgram()
{
    // The Browser tab was hidden: opening a file shows it.
    ::Settings settings = ::Settings::defaults(TestEnvironment::instance()->programFolder());
    settings.ShowBrowserTab = 0;
    TForm1 &form = f.start(settings);
    // Makes sure that the tab really starts hidden; otherwise its being visible later would say
    // nothing.
    QVERIFY(!form.PageControl1->isTabVisible(TForm1::PageInstaller));

    form.openInBrowser(path("serif.ttf"));
    QCOMPARE(form.PageControl1->activePageIndex(), int(TForm1::PageInstaller));
    QVERIFY(form.PageControl1->isTabVisible(TForm1::PageInstaller));
    // The setting changes along with the tab, so the two do not disagree when the settings are
    // saved.
    QCOMPARE(form.context().settings().ShowBrowserTab, quint8(1));
    auto *folders =
        static_cast<QFileSystemModel *>(form.page<BrowserPage>().ShellTreeView1->model());
    QCOMPARE(folders->filePath(form.page<BrowserPage>().ShellTreeView1->currentIndex()),
             m_browse->path());
    // Chosen once the list has read the folder, with its preview.
    QTRY_COMPARE_WITH_TIMEOUT(form.page<BrowserPage>().PreviewFile, path("serif.ttf"), 5000);
    QCOMPARE(form.page<BrowserPage>().ShellListView1->currentIndex().data().toString(),
             QStringLiteral("serif.ttf"));
    // Being the current row is not enough: the file must be selected as well, and alone.
    QCOMPARE(f.list()->selectionModel()->selectedRows().size(), 1);
    QCOMPARE(lines(form.page<BrowserPage>().RichEdit2).value(0),
             QStringLiteral("Font: DejaVu Serif Condensed"));
    QCOMPARE(form.page<BrowserPage>().StatusBarInstaller->panelText(0), path("serif.ttf"));
    QVERIFY(f.messages.errors.isEmpty());
    QVERIFY(f.messages.informations.isEmpty());

    // A folder opens in the tree and the list, with nothing chosen.
    form.openInBrowser(path("sub"));
    QCOMPARE(folders->filePath(form.page<BrowserPage>().ShellTreeView1->currentIndex()),
             path("sub"));
    QCOMPARE(f.model()->path(f.list()->rootIndex()), path("sub"));
    // The preview of the file opened before is released too.
    QVERIFY(!form.page<BrowserPage>().PreviewLoaded);

    // A file the list does not show: its folder, and the reason nothing is chosen.
    form.openInBrowser(path("font.pfb"));
    QCOMPARE(f.model()->path(f.list()->rootIndex()), m_browse->path());
    // An information and not an error: the file exists and its folder is shown, it just has no row
    // to choose.
    QCOMPARE(f.messages.informations.size(), 1);
    QVERIFY(f.messages.informations.first().contains(path("font.pfb")));
    QVERIFY(!form.page<BrowserPage>().PreviewLoaded);
}

void TstBrowserPage::pathThatCannotBeOpened()
{
    // Only start() is used, without opening the Browser page, so the window is still on its first
    // page when the path fails.
    TForm1 &form = f.start();
    form.openInBrowser(path("missing.ttf"));
    // Comparing the whole list also shows that the failure is reported once, with the full path
    // and the system's reason.
    QCOMPARE(f.messages.errors,
             QStringList{QStringLiteral("Cannot open \"%1\": No such file or directory")
                             .arg(path("missing.ttf"))});
    // The program goes on as started.
    QCOMPARE(form.PageControl1->activePageIndex(), int(TForm1::PageAll));
    QVERIFY(form.isVisible());
}

QUILLORY_TEST_MAIN(TstBrowserPage)
#include "tst_browserpage.moc"
