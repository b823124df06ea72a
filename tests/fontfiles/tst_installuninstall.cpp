/*
 * Drives the main window through installs and uninstalls and checks what they leave behind: files
 * in the font folder, values in the Fonts key, the index, the lists on the pages and the messages
 * told. A test prepares its files, opens the window through the fixture, presses a button or key
 * and waits until the context is no longer busy before it looks. The tests share one font folder
 * and one key file, so cleanup takes away what a test added. Fontconfig keeps its font list in
 * memory, so set-ups that rely on it seeing new files call FcInitReinitialize after copying them.
 */
#include "browserfixture.h"
#include "fontfiles/tconfform.h"
#include "fontmodel/tfontcorrespondencecol.h"
#include "fontmodel/tfontselectedcol.h"
#include "lists/fontlistmodel.h"
#include "pageframe/tprogressform.h"
#include "platform/fontsregistry.h"
#include "platform/fonttable.h"
#include "sfntbuilder.h"

#include <QCheckBox>
#include <QItemSelectionModel>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLockFile>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRawFont>
#include <QScopeGuard>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include <fontconfig/fontconfig.h>

namespace {
const QString Mono = QStringLiteral("Liberation Mono");

// Callers append a file name straight to this, so it has to end with a slash.
QString fontFolder()
{
    return TestEnvironment::instance()->fontFolder();
}

QString keyFile()
{
    return FontsRegistry::defaultPath();
}

// Content that is not a JSON object gives an empty object as well, so tests that care whether the
// key file exists ask for the file itself.
QJsonObject keyValues()
{
    return QJsonDocument::fromJson(readFile(keyFile())).object();
}

// Refreshes the list before reading it, so the rows show the present state and not what was last
// on the screen. The text of column 0 is compared with family names.
QStringList installedRows(TForm1 &form)
{
    form.RefreshExecute();
    QStringList rows;
    QAbstractItemModel *model = form.page<InstalledPage>().ListView1->model();
    for (int row = 0; row < model->rowCount(); ++row)
        rows << model->index(row, 0).data().toString();
    return rows;
}

// Reads the index as it stands, without a refresh, so a test sees what the command itself left
// there. The files come in index order.
QStringList indexedFamilyFiles(TForm1 &form, const QString &family)
{
    QStringList files;
    for (int i = 0; i < form.context().fontIndex().Count(); ++i)
        if (form.context().fontIndex().Items(i)->FontFamily() == family)
            files << form.context().fontIndex().Items(i)->FileName();
    return files;
}

// A new process reads the font folders for itself, so this shows what other programs would find
// and not what this one remembers. The text is returned whole, for a search by family name.
QString otherProcessFamilies()
{
    QProcess fcList;
    fcList.start(QStringLiteral("fc-list"), {QStringLiteral(":"), QStringLiteral("family")});
    fcList.waitForFinished(30000);
    return QString::fromUtf8(fcList.readAllStandardOutput());
}

// Records a value in the Fonts key, as an earlier install did.
void registerFont(const QString &valueName, const QString &fileName)
{
    // A failure here ends the whole test program through qFatal: a test that went on without its
    // value would fail later for a misleading reason.
    FontsRegistry key;
    QString error = key.open();
    if (error.isEmpty())
        error = key.setValue(valueName, fileName);
    if (!error.isEmpty())
        qFatal("cannot register %s: %s", qPrintable(valueName), qPrintable(error));
}

// The three faces of Liberation Mono, installed in the user's font folder before the window
// starts; the regular and the bold one registered in the Fonts key.
void installMonoFamily()
{
    copyFile(BrowserFonts::Mono, fontFolder() + "LiberationMono-Regular.ttf");
    copyFile(BrowserFonts::MonoBold, fontFolder() + "LiberationMono-Bold.ttf");
    // The italic face gets no value below, so an uninstall of this family also meets a file that
    // the key does not know.
    copyFile(BrowserFonts::MonoItalic, fontFolder() + "LiberationMono-Italic.ttf");
    registerFont("Liberation Mono (True Type)", "LiberationMono-Regular.ttf");
    registerFont("Liberation Mono Bold (True Type)", "LiberationMono-Bold.ttf");
    // Has to follow the copies, or fontconfig would go on with the list it made before they were
    // there.
    FcInitReinitialize();
}

// An install or an uninstall runs on a job of its own: this waits until it has ended and told
// its results.
void waitForTheCommand(TForm1 &form)
{
    // The macro keeps the event loop turning, which the job needs to hand its results to the
    // window. Twenty seconds outlast the ten that a value waits for the key's lock. On a time-out
    // only this helper returns: the test is marked as failed, but its next lines still run.
    QTRY_VERIFY_WITH_TIMEOUT(!form.context().isBusy(), 20000);
}

// A small font file with a family and a full name; fontconfig cannot draw it, the naming-table
// reader reads it.
QByteArray namedFont(const QString &family, const QString &fullName)
{
    return SfntBuilder::font({SfntBuilder::english(1, family), SfntBuilder::english(4, fullName)});
}

// Answers No to the uninstall question whenever it comes, and counts how often it came.
class NoToTheQuestion : public QObject
{
public:
    explicit NoToTheQuestion(TConfForm *dialog) : m_dialog(dialog)
    {
        dialog->installEventFilter(this);
    }
    // The tests that use this class expect 0. Answering No keeps an unexpected question from
    // holding up the run or moving files.
    int asked = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            ++asked;
            // The dialog is still being shown when this event arrives, so the click waits for the
            // next turn of the event loop. With the dialog as context, the click is dropped if the
            // dialog goes first.
            QTimer::singleShot(0, m_dialog,
                               [this] { QTest::mouseClick(m_dialog->BitBtnNo, Qt::LeftButton); });
        }
        // The dialog must still handle the event itself, so nothing is filtered out.
        return false;
    }

private:
    TConfForm *m_dialog;
};

// These names have to match the ones under which installMonoFamily stores its copies.
const QStringList MonoFiles = {"LiberationMono-Regular.ttf", "LiberationMono-Bold.ttf",
                               "LiberationMono-Italic.ttf"};
} // namespace

class TstInstallUninstall : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void installCopiesRegistersAndLists();
    void installWithNothingSelected();
    void installedFileIsPreviewedInItsOwnFace_data();
    void installedFileIsPreviewedInItsOwnFace();
    void installKeepsAnotherFontOfTheSameName_data();
    void installKeepsAnotherFontOfTheSameName();
    void fontInTheUserFolderCountsAsInstalled_data();
    void fontInTheUserFolderCountsAsInstalled();
    void valueOfAFileThatLeftIsNotInstalled();
    void progressWindow_data();
    void progressWindow();
    void windowStaysLiveWhileAnInstallRuns();
    void waitForALockShowsProgressAndCancels_data();
    void waitForALockShowsProgressAndCancels();
    void uninstallWaitingForALockCancels();
    void selectAllAndInstallInALargeFolder();
    void failedCopyIsReportedAndSkipped();
    void onlyFontsAreInstalled();
    void uninstallMovesTheWholeFamily();
    void confirmation_data();
    void confirmation();
    void familyWithoutFontFiles();
    void failedMoveKeepsTheFontInstalled();
    void uninstallFolderThatCannotBeMade();
    void uninstallKeepsEarlierUninstalledFonts_data();
    void uninstallKeepsEarlierUninstalledFonts();
    void unreadableKeyIsReportedAndKept();
    void familyInstalledForAllUsersIsLeftAlone();

private:
    QString uninstallFolder() const { return f.programFile("Uninstalled Fonts/"); }
    // Selects the family's row on the Installed page and presses Del there; then waits for the
    // uninstall to end, unless told not to.
    void pressDelOn(TForm1 &form, const QString &family, bool wait = true);

    BrowserFixture f;
    std::unique_ptr<QTemporaryDir> m_browse;
    // The files that belong in the font folder; cleanup removes every other file from it.
    QStringList m_defaultFonts;
};

void TstInstallUninstall::init()
{
    // Taken before the first test adds a font. Taken later, the list could include a leftover,
    // which cleanup would then keep.
    if (m_defaultFonts.isEmpty())
        m_defaultFonts = QDir(fontFolder()).entryList(QDir::Files);
    // Four entries go in: a folder, two fonts and a text file. The tests on the progress window
    // count on that number.
    m_browse = std::make_unique<QTemporaryDir>();
    QDir(m_browse->path()).mkdir("sub");
    copyFile(BrowserFonts::Mono, m_browse->filePath("FONT.TTF"));
    copyFile(BrowserFonts::SerifCondensed, m_browse->filePath("serif.ttf"));
    writeFile(m_browse->filePath("notes.txt"), "not a font");
}

void TstInstallUninstall::cleanup()
{
    // The window has to finish first, because the settings it saves would otherwise land in a
    // folder that was already cleared.
    f.finish();
    f.clearProgramFolder(); // the settings the window saved
    for (const QString &name : QDir(fontFolder()).entryList(QDir::Files))
        if (!m_defaultFonts.contains(name))
            QFile::remove(fontFolder() + name);
    QFile::remove(keyFile());
    QDir(uninstallFolder()).removeRecursively();
    // Follows the removals, so that the next window does not start with fonts whose files are
    // gone.
    FcInitReinitialize();
    m_browse.reset();
}

void TstInstallUninstall::pressDelOn(TForm1 &form, const QString &family, bool wait)
{
    // The row is the family's place in the font table, which is right only while the page lists
    // the families in the same order.
    const int row = form.context().fontTable().families().indexOf(family);
    QVERIFY(row >= 0);
    selectRow(form.page<InstalledPage>().ListView1, row);
    focusControl(form.page<InstalledPage>().ListView1);
    // If the uninstall asks its question, this call does not return until the dialog is answered,
    // so a caller that expects the question must arrange the answer beforehand.
    QTest::keyClick(form.page<InstalledPage>().ListView1, Qt::Key_Delete);
    if (wait)
        waitForTheCommand(form);
}

void TstInstallUninstall::installCopiesRegistersAndLists()
{
    TForm1 &form = f.openBrowser(m_browse->path());
    // Without this the check after the install would prove nothing, as the family might have been
    // there already.
    QVERIFY(!installedRows(form).contains(Mono));
    // A folder and a font file in one selection: only the font file is installed.
    f.select({"sub", "FONT.TTF"});
    auto *install = form.findChild<QToolButton *>("ToolButtonInstall");
    QTest::mouseClick(install, Qt::LeftButton);
    waitForTheCommand(form);

    QVERIFY2(f.messages.errors.isEmpty(), qPrintable(f.messages.errors.join('\n')));
    QCOMPARE(readFile(fontFolder() + "FONT.TTF"), readFile(BrowserFonts::Mono));
    QVERIFY(!QFile::exists(fontFolder() + "notes.txt"));
    QCOMPARE(keyValues(), QJsonObject({{"Liberation Mono (True Type)", "FONT.TTF"}}));
    // Read before installedRows refreshes the list, so the entry comes from the install itself.
    QCOMPARE(indexedFamilyFiles(form, Mono), QStringList{"FONT.TTF"});
    QVERIFY(installedRows(form).contains(Mono));
    // QFontInfo names the family that Qt really found. Had the new file not been loaded, it would
    // name a substitute.
    QCOMPARE(QFontInfo(form.context().fontTable().sampleFont(Mono, 0, 16)).family(), Mono);
    QVERIFY(otherProcessFamilies().contains(Mono));

    // Installing it again copies and writes nothing.
    const QDateTime copied = QFileInfo(fontFolder() + "FONT.TTF").lastModified();
    const QDateTime written = QFileInfo(keyFile()).lastModified();
    // Lets the clock move on, so that a second copy or write would show as a later time instead of
    // falling on the same tick.
    QTest::qWait(20);
    QTest::mouseClick(install, Qt::LeftButton);
    waitForTheCommand(form);
    QCOMPARE(QFileInfo(fontFolder() + "FONT.TTF").lastModified(), copied);
    QCOMPARE(QFileInfo(keyFile()).lastModified(), written);
    QVERIFY(f.messages.errors.isEmpty());
}

void TstInstallUninstall::installWithNothingSelected()
{
    TForm1 &form = f.openBrowser(m_browse->path());
    const QStringList before = QDir(fontFolder()).entryList(QDir::Files);
    // Emptied by hand, so that the entries counted at the end can only come from a new search of
    // the folder.
    form.context().fontIndex().Clear();
    form.page<BrowserPage>().ToolButtonInstallClick();
    waitForTheCommand(form);
    QCOMPARE(QDir(fontFolder()).entryList(QDir::Files), before);
    QVERIFY(!QFile::exists(keyFile()));
    // Compares entries with files, which relies on each file in the folder giving one index entry.
    QCOMPARE(form.context().fontIndex().Count(), before.size()); // the folder was indexed again
}

void TstInstallUninstall::installedFileIsPreviewedInItsOwnFace_data()
{
    // DejaVu Sans has its Book and Bold faces in the user's folder from the start.
    QTest::addColumn<QString>("source");
    QTest::newRow("bold oblique") << "/usr/share/fonts/truetype/dejavu/DejaVuSans-BoldOblique.ttf";
    QTest::newRow("oblique") << "/usr/share/fonts/truetype/dejavu/DejaVuSans-Oblique.ttf";
}

// The family already has other faces in the folder, so a sample asked for by family name alone
// could be drawn in one of those. The test therefore compares font tables and not names.
void TstInstallUninstall::installedFileIsPreviewedInItsOwnFace()
{
    QFETCH(QString, source);
    const QString name = QFileInfo(source).fileName();
    copyFile(source, m_browse->filePath(name));
    TForm1 &form = f.openBrowser(m_browse->path());
    f.click(name);
    focusControl(f.list());
    QTest::keyClick(f.list(), Qt::Key_Insert);
    waitForTheCommand(form);
    QVERIFY2(f.messages.errors.isEmpty(), qPrintable(f.messages.errors.join('\n')));
    QVERIFY(QFile::exists(fontFolder() + name));

    // Chosen again once installed, as after the next start: every sample in the file's face.
    f.click("serif.ttf");
    f.click(name);
    const QTextEdit *preview = form.page<BrowserPage>().RichEdit2;
    QVERIFY2(preview->toPlainText().contains("Status: Installed"),
             qPrintable(preview->toPlainText()));
    // The head table holds a checksum over the whole font file, so even close relatives of one
    // family differ in it. The pixel size given here has no effect on the tables.
    const QByteArray head = QRawFont(source, 12).fontTable("head");
    int samples = 0;
    for (QTextBlock block = preview->document()->begin(); block.isValid(); block = block.next()) {
        if (!block.text().startsWith(QLatin1String("12  ")) &&
            !block.text().startsWith(QLatin1String("60  ")))
            continue;
        QTextCursor cursor(block);
        // The label "12  " fills positions 0 to 3, and charFormat describes the character before
        // the cursor. At 5 that is the character at 4, the first one of the sample.
        cursor.setPosition(block.position() + 5);
        const QFont font = cursor.charFormat().font();
        QVERIFY2(QRawFont::fromFont(font).fontTable("head") == head,
                 qPrintable(QFontInfo(font).styleName()));
        ++samples;
    }
    // Without the count, a preview with no such lines would pass because the loop had compared
    // nothing.
    QCOMPARE(samples, 2);
}

void TstInstallUninstall::installKeepsAnotherFontOfTheSameName_data()
{
    QTest::addColumn<bool>("sameFont");
    QTest::newRow("another font") << false;
    QTest::newRow("the same font") << true;
}

void TstInstallUninstall::installKeepsAnotherFontOfTheSameName()
{
    QFETCH(bool, sameFont);
    const QByteArray alpha = namedFont("Alpha", "Alpha Regular");
    const QByteArray beta = namedFont("Beta", "Beta Regular");
    // The user's folder holds a file of the chosen file's name: another font that was installed
    // (and registered), or this very font, copied by hand.
    writeFile(fontFolder() + "Name.ttf", sameFont ? beta : alpha);
    // The copy made by hand has no value, and the key file must still be absent at the end of that
    // case.
    if (!sameFont)
        registerFont("Alpha Regular (True Type)", "Name.ttf");
    const QDateTime before = QFileInfo(fontFolder() + "Name.ttf").lastModified();
    writeFile(m_browse->filePath("Name.ttf"), beta);
    TForm1 &form = f.openBrowser(m_browse->path());
    f.select({"Name.ttf"});
    // Keeps the install apart from the time noted above, so that rewriting the file would be
    // noticed.
    QTest::qWait(20);
    QTest::mouseClick(form.findChild<QToolButton *>("ToolButtonInstall"), Qt::LeftButton);
    waitForTheCommand(form);

    QVERIFY2(f.messages.errors.isEmpty(), qPrintable(f.messages.errors.join('\n')));
    // In both cases the file that was there first keeps its content.
    QCOMPARE(readFile(fontFolder() + "Name.ttf"), sameFont ? beta : alpha);
    if (sameFont) {
        QCOMPARE(QFileInfo(fontFolder() + "Name.ttf").lastModified(), before);
        QVERIFY(!QFile::exists(fontFolder() + "Name-2.ttf"));
        // A font that is already in the folder needs no install, and so gets no value either.
        QVERIFY(!QFile::exists(keyFile()));
    } else {
        // The new font takes a free name, and the key records that name.
        QCOMPARE(readFile(fontFolder() + "Name-2.ttf"), beta);
        QCOMPARE(keyValues(), QJsonObject({{"Alpha Regular (True Type)", "Name.ttf"},
                                           {"Beta Regular (True Type)", "Name-2.ttf"}}));
        QCOMPARE(indexedFamilyFiles(form, "Alpha"), QStringList{"Name.ttf"});
        QCOMPARE(indexedFamilyFiles(form, "Beta"), QStringList{"Name-2.ttf"});
    }
}

void TstInstallUninstall::fontInTheUserFolderCountsAsInstalled_data()
{
    QTest::addColumn<bool>("sameBytes");
    QTest::newRow("same bytes, another file name") << true;
    QTest::newRow("same full name, other bytes") << false;
}

void TstInstallUninstall::fontInTheUserFolderCountsAsInstalled()
{
    QFETCH(bool, sameBytes);
    // Put into the user's folder by another program; this one never registered it.
    const QByteArray mono = readFile(BrowserFonts::Mono);
    // Four zero bytes after the end change the bytes but not the names inside, so in that case
    // only the full name can match.
    writeFile(fontFolder() + "copied-by-hand.ttf", sameBytes ? mono : mono + QByteArray(4, '\0'));
    FcInitReinitialize();
    TForm1 &form = f.openBrowser(m_browse->path());
    const QStringList before = QDir(fontFolder()).entryList(QDir::Files);

    f.click("FONT.TTF");
    const QString preview = form.page<BrowserPage>().RichEdit2->toPlainText();
    QVERIFY2(preview.contains("Status: Installed"), qPrintable(preview));
    QVERIFY(!form.page<BrowserPage>().PreviewLoaded);
    focusControl(f.list());
    QTest::keyClick(f.list(), Qt::Key_Insert);
    waitForTheCommand(form);
    QVERIFY(f.messages.errors.isEmpty());
    // The install finds nothing to do: no second file under the browsed name, and no value for the
    // one that is there.
    QCOMPARE(QDir(fontFolder()).entryList(QDir::Files), before);
    QVERIFY(!QFile::exists(keyFile()));

    // Among several chosen files it is left out too.
    f.select({"FONT.TTF", "serif.ttf"});
    QTest::keyClick(f.list(), Qt::Key_Insert);
    waitForTheCommand(form);
    QVERIFY(f.messages.errors.isEmpty());
    // The new name is added at the end, wherever the folder listing would place it, so both lists
    // are sorted before they are compared.
    QStringList expected = QStringList(before) << "serif.ttf";
    QStringList after = QDir(fontFolder()).entryList(QDir::Files);
    expected.sort();
    after.sort();
    QCOMPARE(after, expected);
    // Only the file that was really copied gets a value; FONT.TTF stays unregistered although it
    // was among those chosen.
    QCOMPARE(keyValues(), QJsonObject({{"DejaVu Serif Condensed (True Type)", "serif.ttf"}}));
}

void TstInstallUninstall::valueOfAFileThatLeftIsNotInstalled()
{
    // An uninstall stopped after the file left the font folder, before its value went.
    writeFile(fontFolder() + "FONT.TTF", "");
    FontsRegistry key;
    QCOMPARE(key.open(), QString());
    QCOMPARE(key.setValue("Liberation Mono (True Type)", "FONT.TTF"), QString());
    QVERIFY(QFile::remove(fontFolder() + "FONT.TTF"));

    TForm1 &form = f.openBrowser(m_browse->path());
    f.click("FONT.TTF");
    // Block 1 is the second line of the preview. A value alone does not make a font installed once
    // its file is gone.
    QCOMPARE(form.page<BrowserPage>().RichEdit2->document()->findBlockByNumber(1).text(),
             QStringLiteral("Status: Not installed"));
    form.page<BrowserPage>().ToolButtonInstallClick();
    waitForTheCommand(form);
    QVERIFY2(f.messages.errors.isEmpty(), qPrintable(f.messages.errors.join('\n')));
    QCOMPARE(readFile(fontFolder() + "FONT.TTF"), readFile(BrowserFonts::Mono));
    // The new value has the same name as the stale one and takes its place, so there is one entry
    // and not two.
    QCOMPARE(keyValues(), QJsonObject({{"Liberation Mono (True Type)", "FONT.TTF"}}));
    QVERIFY(installedRows(form).contains(Mono));
}

void TstInstallUninstall::progressWindow_data()
{
    QTest::addColumn<int>("items");
    QTest::addColumn<bool>("shown");
    // All items of the folder count, not just the selected ones: one file is selected in either
    // row, and only the length of the list differs.
    QTest::newRow("25 items") << 25 << false;
    QTest::newRow("26 items") << 26 << true;
}

void TstInstallUninstall::progressWindow()
{
    QFETCH(int, items);
    QFETCH(bool, shown);
    // FONT.TTF, serif.ttf and folders up to the count; one file selected.
    for (int i = 0; i < items - 3; ++i)
        QDir(m_browse->path()).mkdir(QStringLiteral("folder%1").arg(i));
    QFile::remove(m_browse->filePath("notes.txt"));
    TForm1 &form = f.openBrowser(m_browse->path());
    QCOMPARE(f.names().size(), items);
    f.select({"FONT.TTF"});

    bool seen = false;
    QProgressBar *bar = form.ProgressForm->ProgressBar1;
    // The window may open and close between two looks from the test, so its visibility is noted at
    // each step of the bar.
    QObject::connect(bar, &QProgressBar::valueChanged, bar,
                     [&] { seen = seen || form.ProgressForm->isVisible(); });
    form.page<BrowserPage>().ToolButtonInstallClick();
    waitForTheCommand(form);
    QCOMPARE(seen, shown);
    // The maximum is one less than the number of items: 25 for a list of 26.
    if (shown)
        QCOMPARE(bar->maximum(), items - 1);
    QVERIFY(!form.ProgressForm->isVisible());
    QVERIFY(QFile::exists(fontFolder() + "FONT.TTF"));
}

void TstInstallUninstall::windowStaysLiveWhileAnInstallRuns()
{
    // Enough items for the progress window.
    for (int i = 0; i < 24; ++i)
        QDir(m_browse->path()).mkdir(QStringLiteral("folder%1").arg(i));
    QFile::remove(m_browse->filePath("notes.txt"));
    TForm1 &form = f.openBrowser(m_browse->path());
    f.select({"FONT.TTF", "serif.ttf"});
    int ticks = 0;
    QObject::connect(form.Timer2, &QTimer::timeout, &form, [&] { ++ticks; });

    // Another instance is changing the Fonts key: the install's first value waits for it.
    QVERIFY(QDir().mkpath(QFileInfo(keyFile()).absolutePath()));
    QLockFile otherInstance(keyFile() + ".lock");
    // A wait of 0 fails at once if the lock is already taken, instead of holding up the test.
    QVERIFY(otherInstance.tryLock(0));
    form.page<BrowserPage>().ToolButtonInstallClick();
    QVERIFY(form.context().isBusy());
    QVERIFY(form.ProgressForm->isVisible());
    // The file is copied before its value is written, so its arrival shows that the install is at
    // the lock or about to reach it.
    QTRY_VERIFY(QFile::exists(fontFolder() + "FONT.TTF"));

    // Meanwhile the window takes what comes: the refresh timer's ticks, a search of the font
    // folders that reports the folders as they were, a refresh of the list, a second install
    // and an uninstall, both refused while the progress window stays.
    FontIndexService &index = form.context().fontIndexService();
    index.startFontIndex();
    index.indexEveryFolderInTheBackground();
    QTRY_VERIFY(index.isFontIndexComplete());
    QTRY_VERIFY(ticks >= 1);
    form.context().RefreshExecute();
    form.page<BrowserPage>().ToolButtonInstallClick();
    QVERIFY(form.ProgressForm->isVisible());
    NoToTheQuestion question(form.ConfForm);
    // The window was opened on the Browser page, and the key press below is meant for the list of
    // installed fonts.
    form.PageControl1->setActivePage(TForm1::PageAll);
    // Must not wait here: the first install stays busy until the lock is released further down, so
    // waiting would only run into the time-out.
    pressDelOn(form, "DejaVu Sans", false);
    QCOMPARE(question.asked, 0);
    QVERIFY(form.context().isBusy());
    // Checked while the lock is still held; the copied file alone must not lead to a value.
    QVERIFY(!keyValues().contains("Liberation Mono (True Type)"));

    otherInstance.unlock();
    waitForTheCommand(form);
    QVERIFY(!form.ProgressForm->isVisible());
    QVERIFY2(f.messages.errors.isEmpty(), qPrintable(f.messages.errors.join('\n')));
    QCOMPARE(keyValues(), QJsonObject({{"Liberation Mono (True Type)", "FONT.TTF"},
                                       {"DejaVu Serif Condensed (True Type)", "serif.ttf"}}));
    // The search made during the install saw the folders without a finished install, and its
    // result must not have replaced the new entry.
    QCOMPARE(indexedFamilyFiles(form, Mono), QStringList{"FONT.TTF"});
    QVERIFY(installedRows(form).contains(Mono));
    QVERIFY(QFile::exists(fontFolder() + "serif.ttf"));
}

void TstInstallUninstall::waitForALockShowsProgressAndCancels_data()
{
    // The text picks a branch in the test; the three ways must all end in the same result.
    QTest::addColumn<QString>("how");
    QTest::newRow("Cancel") << "button";
    QTest::newRow("Esc in the progress window") << "Esc there";
    QTest::newRow("Esc in the main window") << "Esc here";
}

void TstInstallUninstall::waitForALockShowsProgressAndCancels()
{
    QFETCH(QString, how);
    TForm1 &form = f.openBrowser(m_browse->path());
    f.select({"FONT.TTF", "serif.ttf"});
    // Another instance is changing the Fonts key, and does not let go (a stopped process).
    QVERIFY(QDir().mkpath(QFileInfo(keyFile()).absolutePath()));
    QLockFile otherInstance(keyFile() + ".lock");
    QVERIFY(otherInstance.tryLock(0));
    form.page<BrowserPage>().ToolButtonInstallClick();
    // A short list shows no progress at once; the wait shows it after half a second.
    QVERIFY(!form.ProgressForm->isVisible());
    QTRY_VERIFY(form.ProgressForm->isVisible());
    QVERIFY(form.context().isBusy());
    QVERIFY(form.ProgressForm->cancelButton()->isEnabled());

    if (how == "button") {
        QTest::mouseClick(form.ProgressForm->cancelButton(), Qt::LeftButton);
    } else if (how == "Esc there") {
        QTest::keyClick(form.ProgressForm, Qt::Key_Escape);
    } else {
        // Esc on the Browser's list would otherwise go back to the installed list.
        focusControl(f.list());
        QTest::keyClick(f.list(), Qt::Key_Escape);
        // The key is spent on the cancel, so the page stays where it was.
        QCOMPARE(form.PageControl1->activePageIndex(), int(TForm1::PageInstaller));
    }
    // Before the lock's ten seconds are out (the message would say so).
    waitForTheCommand(form);
    QVERIFY(!form.ProgressForm->isVisible());
    // Both files are named, although the second one had not been started when the first was
    // waiting.
    QCOMPARE(f.messages.errors,
             QStringList{"The install was cancelled; these files were not installed:\n\"" +
                         m_browse->filePath("FONT.TTF") + "\": The install was cancelled\n\"" +
                         m_browse->filePath("serif.ttf") + "\": The install was cancelled"});
    // The copy comes before the wait for the key, so a cancel has to take it away again.
    QVERIFY(!QFile::exists(fontFolder() + "FONT.TTF"));
    QVERIFY(!QFile::exists(keyFile()));

    // The next install starts with Cancel ready.
    otherInstance.unlock();
    f.messages.errors.clear();
    form.page<BrowserPage>().ToolButtonInstallClick();
    waitForTheCommand(form);
    QVERIFY2(f.messages.errors.isEmpty(), qPrintable(f.messages.errors.join('\n')));
    QVERIFY(QFile::exists(fontFolder() + "FONT.TTF"));
    // So short an install may never show the window, in which case the state of its button does
    // not matter.
    QVERIFY(form.ProgressForm->cancelButton()->isEnabled() || !form.ProgressForm->isVisible());
}

void TstInstallUninstall::uninstallWaitingForALockCancels()
{
    installMonoFamily();
    TForm1 &form = f.start();
    // Without this the key press would open the question, and nothing here answers it.
    form.context().settingsStore().set(&Settings::ConfirmUninstall, 0);
    // The key file already exists, because installMonoFamily has registered two faces, so its
    // folder need not be made first.
    QLockFile otherInstance(keyFile() + ".lock");
    QVERIFY(otherInstance.tryLock(0));
    pressDelOn(form, Mono, false);
    QTRY_VERIFY(form.ProgressForm->isVisible());
    QTest::mouseClick(form.ProgressForm->cancelButton(), Qt::LeftButton);
    waitForTheCommand(form);

    // The first file had left for the uninstall folder when its value waited: it stays there,
    // its value counts as absent; the other two stay installed and registered.
    QVERIFY(!form.ProgressForm->isVisible());
    QCOMPARE(f.messages.errors.size(), 1);
    QVERIFY2(f.messages.errors.first().contains("cancelled"),
             qPrintable(f.messages.errors.first()));
    const QStringList moved = QDir(uninstallFolder()).entryList(QDir::Files);
    QCOMPARE(moved.size(), 1);
    // The file that was moved is the one that is missing; the other two have to be in place.
    for (const QString &file : MonoFiles)
        QCOMPARE(QFile::exists(fontFolder() + file), file != moved.first());
    QStringList registered = {"Liberation Mono (True Type)", "Liberation Mono Bold (True Type)"};
    // The test does not fix which file is moved first. If it is the bold one, entry 1 goes and the
    // regular value stays; if it is the italic one, which has no value, both stay.
    if (moved.first() != "LiberationMono-Italic.ttf")
        registered.removeAt(moved.first() == "LiberationMono-Regular.ttf" ? 0 : 1);
    FontsRegistry key;
    // The lock is still held at this point, so this also shows that reading the key does not wait
    // for it.
    QCOMPARE(key.open(), QString());
    QCOMPARE(key.valueNames(), registered);
    QCOMPARE(indexedFamilyFiles(form, Mono).size(), 2);
}

void TstInstallUninstall::selectAllAndInstallInALargeFolder()
{
    // A real font first, then many files that are not fonts at all (the benchmark takes a
    // hundred thousand).
    constexpr int Empty = 10000;
    QTemporaryDir folder;
    copyFile(BrowserFonts::Mono, folder.filePath("a.ttf"));
    for (int i = 0; i < Empty; ++i)
        writeFile(folder.filePath(QStringLiteral("e%1.ttf").arg(i, 5, 10, QLatin1Char('0'))), "");
    QVERIFY(QDir(folder.path()).mkdir("sub"));
    TForm1 &form = f.openBrowser(folder.path());
    focusControl(f.list());
    QTest::keyClick(f.list(), Qt::Key_A, Qt::ControlModifier);

    // Every font file, the folder not; kept as one range, so that reading it back costs the
    // same for any number of files.
    QItemSelectionModel *selection = f.list()->selectionModel();
    QCOMPARE(selection->selection().size(), 1);
    // The 10000 empty files and a.ttf; the folder is on the list but is not selected.
    QCOMPARE(f.model()->selectedCount(f.list()->rootIndex(), selection), Empty + 1);
    const QList<BrowserItem> items = f.model()->items(f.list()->rootIndex(), selection);
    // One more than the selected files, because items also returns those that are not selected.
    // The folder comes first, and the check below starts after it.
    QCOMPARE(items.size(), Empty + 2);
    QCOMPARE(items.first().path, folder.filePath("sub"));
    QVERIFY(!items.first().selected);
    QVERIFY(std::all_of(items.cbegin() + 1, items.cend(),
                        [](const BrowserItem &item) { return item.selected; }));
    QCOMPARE(items.at(1).path, folder.filePath("a.ttf"));
    QCOMPARE(items.last().path, folder.filePath("e09999.ttf"));

    // The install shows its progress at once; its first value waits for another instance, and
    // Cancel ends it there.
    QVERIFY(QDir().mkpath(QFileInfo(keyFile()).absolutePath()));
    QLockFile otherInstance(keyFile() + ".lock");
    QVERIFY(otherInstance.tryLock(0));
    form.page<BrowserPage>().ToolButtonInstallClick();
    QVERIFY(form.ProgressForm->isVisible());
    // The cancel has to come after this copy exists, so that its removal at the end means
    // something.
    QTRY_VERIFY(QFile::exists(fontFolder() + "a.ttf"));
    QTest::mouseClick(form.ProgressForm->cancelButton(), Qt::LeftButton);
    waitForTheCommand(form);
    QCOMPARE(f.messages.errors.size(), 1);
    const QStringList lines = f.messages.errors.first().split('\n');
    QCOMPARE(
        lines.first(),
        QStringLiteral("The install was cancelled; %1 files were not installed:").arg(Empty + 1));
    // One heading and 10001 files make 10002 lines. The empty files are told as cancelled too, as
    // none of them had its turn.
    QCOMPARE(lines.size(), Empty + 2);
    QVERIFY(!QFile::exists(fontFolder() + "a.ttf"));
}

void TstInstallUninstall::failedCopyIsReportedAndSkipped()
{
    // A file that cannot be read: a link to nothing.
    QVERIFY(QFile::link(m_browse->filePath("gone.ttf"), m_browse->filePath("broken.ttf")));
    TForm1 &form = f.openBrowser(m_browse->path());
    f.select({"broken.ttf", "FONT.TTF"});
    form.page<BrowserPage>().ToolButtonInstallClick();
    waitForTheCommand(form);
    QCOMPARE(f.messages.errors.size(), 1);
    QVERIFY2(f.messages.errors.first().contains("broken.ttf") &&
                 f.messages.errors.first().contains("No such file or directory"),
             qPrintable(f.messages.errors.first()));
    // Nothing of the broken file is registered or left in the folder; the next file went on.
    QVERIFY(!QFile::exists(fontFolder() + "broken.ttf"));
    QCOMPARE(keyValues(), QJsonObject({{"Liberation Mono (True Type)", "FONT.TTF"}}));
}

void TstInstallUninstall::onlyFontsAreInstalled()
{
    // The whole name is the suffix, so this passes as a font file by name and has to be refused by
    // its content.
    writeFile(m_browse->filePath(".ttf"), "This is not a font\n");
    // Has font tables but no names from this test, and is expected to be refused as unreadable,
    // not as a font without a family.
    writeFile(m_browse->filePath("tables.ttf"), SfntBuilder().addOrdinaryTables().build());
    writeFile(m_browse->filePath("nameless.ttf"),
              SfntBuilder::font({SfntBuilder::english(4, "Full Name Only")}));
    // Has the same full name as the file before it. A repeated name is normally left out without a
    // word because the first file covers it; here the first one is refused, so the second has to
    // be reported as well.
    writeFile(m_browse->filePath("nameless-too.ttf"),
              SfntBuilder::font({SfntBuilder::english(4, "Full Name Only")}));
    TForm1 &form = f.openBrowser(m_browse->path());
    f.select({".ttf", "FONT.TTF", "nameless.ttf", "nameless-too.ttf", "tables.ttf"});
    QTest::mouseClick(form.findChild<QToolButton *>("ToolButtonInstall"), Qt::LeftButton);
    waitForTheCommand(form);

    // One message names every file that was left out, and why; the font among them went in.
    QCOMPARE(f.messages.errors.size(), 1);
    const QStringList told = f.messages.errors.first().split('\n');
    const QString notAFont = "Not a font file that can be read";
    const QString noFamily = "The font has no family name";
    // The first entry spells out std::pair, which gives the list its type; it could not be deduced
    // from bare braces.
    for (const auto &[name, reason] : {std::pair{".ttf", notAFont},
                                       {"tables.ttf", notAFont},
                                       {"nameless.ttf", noFamily},
                                       {"nameless-too.ttf", noFamily}}) {
        const QString line = QStringLiteral("\"%1\": %2").arg(m_browse->filePath(name), reason);
        // Looks for the whole line and not a part of it, so each file has to appear with its own
        // reason.
        QVERIFY2(told.contains(line), qPrintable(told.join('\n')));
        QVERIFY(!QFile::exists(fontFolder() + name));
    }
    QCOMPARE(keyValues(), QJsonObject({{"Liberation Mono (True Type)", "FONT.TTF"}}));
}

void TstInstallUninstall::uninstallMovesTheWholeFamily()
{
    installMonoFamily();
    TForm1 &form = f.start();
    form.context().settingsStore().set(&Settings::ConfirmUninstall, 0);
    QCOMPARE(indexedFamilyFiles(form, Mono).size(), 3);
    QVERIFY(installedRows(form).contains(Mono));
    // The family is put on the selected list by hand, and the grid is told its new length, so that
    // the uninstall has something to take off.
    form.context().lists().selectedFonts().Add()->setFontFamily(Mono);
    form.page<SelectedPage>().ListViewSel1Data->setRowCount(
        form.context().lists().selectedFonts().Count());

    pressDelOn(form, Mono);
    QVERIFY(f.messages.errors.isEmpty());
    QVERIFY(f.messages.informations.isEmpty());
    for (const QString &file : MonoFiles) {
        QVERIFY(!QFile::exists(fontFolder() + file));
        QVERIFY(QFile::exists(uninstallFolder() + file));
    }
    QCOMPARE(readFile(uninstallFolder() + "LiberationMono-Bold.ttf"),
             readFile(BrowserFonts::MonoBold));
    // Read before the list is refreshed, so the entries were taken out by the uninstall itself.
    QVERIFY(indexedFamilyFiles(form, Mono).isEmpty());
    QCOMPARE(keyValues(), QJsonObject());
    QVERIFY(!installedRows(form).contains(Mono));
    // The uninstall has to clear the family here as well, or the list would name a font that is no
    // longer installed.
    QCOMPARE(form.context().lists().selectedFonts().Count(), 0); // gone from the selected list too
    QVERIFY(!otherProcessFamilies().contains(Mono));
}

void TstInstallUninstall::confirmation_data()
{
    QTest::addColumn<bool>("yes");
    QTest::addColumn<bool>("tick");
    QTest::newRow("yes") << true << false;
    QTest::newRow("no") << false << false;
    QTest::newRow("no, not again") << false << true;
    QTest::newRow("yes, not again") << true << true;
}

void TstInstallUninstall::confirmation()
{
    QFETCH(bool, yes);
    QFETCH(bool, tick);
    installMonoFamily();
    TForm1 &form = f.start();
    QVERIFY(form.context().settings().ConfirmUninstall);
    selectRow(form.page<InstalledPage>().ListView1,
              form.context().fontTable().families().indexOf(Mono));
    focusControl(form.page<InstalledPage>().ListView1);
    bool asked = false;
    // Set up before the key press, which does not return while the dialog is open; the timer fires
    // in the dialog's own event loop.
    QTimer::singleShot(0, &form, [&] {
        TConfForm *dialog = form.ConfForm;
        // The result is only noted here and checked later. A failed check at this point would
        // leave the function before the click, and the dialog would stay open.
        asked = dialog->isVisible() && !dialog->CheckBoxNotShow->isChecked() &&
                dialog->Label1->text() == "Uninstall the font family \"Liberation Mono\"?";
        dialog->CheckBoxNotShow->setChecked(tick);
        QTest::mouseClick(yes ? dialog->BitBtnYes : dialog->BitBtnNo, Qt::LeftButton);
    });
    QTest::keyClick(form.page<InstalledPage>().ListView1, Qt::Key_Delete);
    waitForTheCommand(form);
    QVERIFY(asked);
    // The file is expected to stay exactly when the answer was No.
    QCOMPARE(QFile::exists(fontFolder() + "LiberationMono-Regular.ttf"), !yes);
    // The tick is kept with either answer, so "no, not again" also turns the question off.
    QCOMPARE(bool(form.context().settings().ConfirmUninstall), !tick);
}

void TstInstallUninstall::familyWithoutFontFiles()
{
    TForm1 &form = f.start();
    QVERIFY(form.context().settings().ConfirmUninstall);
    const QStringList before = installedRows(form);
    // Refused before the question, whose answer could change nothing.
    NoToTheQuestion question(form.ConfForm);
    // A row of the list that has no font file behind it.
    pressDelOn(form, "Default");
    QCOMPARE(question.asked, 0);
    QCOMPARE(f.messages.informations,
             QStringList{"You can uninstall only TrueType & OpenType files."});
    QCOMPARE(installedRows(form), before);
    // A refused uninstall leaves no empty folder behind.
    QVERIFY(!QDir(uninstallFolder()).exists());
}

void TstInstallUninstall::failedMoveKeepsTheFontInstalled()
{
    installMonoFamily();
    // The regular face's copy cannot be written: its file name is as long as a name can be, an
    // earlier font has that name in the uninstall folder, and a numbered name is too long.
    const QString longName = QString(251, 'M') + ".ttf";
    QVERIFY(QFile::rename(fontFolder() + "LiberationMono-Regular.ttf", fontFolder() + longName));
    // Registered under the same value name as before, so the key follows the renamed file instead
    // of keeping a value for the old name.
    registerFont("Liberation Mono (True Type)", longName);
    FcInitReinitialize();
    QVERIFY(QDir().mkpath(uninstallFolder()));
    // It has to be a different font: for an equal one no numbered name would be needed, and the
    // move would not fail.
    writeFile(uninstallFolder() + longName, namedFont("Alpha", "Alpha"));
    TForm1 &form = f.start();
    form.context().settingsStore().set(&Settings::ConfirmUninstall, 0);
    pressDelOn(form, Mono);

    QCOMPARE(f.messages.errors.size(), 1);
    QVERIFY2(f.messages.errors.first().contains(longName) &&
                 f.messages.errors.first().contains("File name too long"),
             qPrintable(f.messages.errors.first()));
    // That file stays in place, registered, indexed and listed; the others moved.
    QVERIFY(QFile::exists(fontFolder() + longName));
    QVERIFY(keyValues().contains("Liberation Mono (True Type)"));
    // One failure does not stop the rest of the family: the bold face is moved and loses its
    // value.
    QVERIFY(!keyValues().contains("Liberation Mono Bold (True Type)"));
    QCOMPARE(indexedFamilyFiles(form, Mono), QStringList{longName});
    QVERIFY(installedRows(form).contains(Mono));
    QVERIFY(QFile::exists(uninstallFolder() + "LiberationMono-Bold.ttf"));
    QVERIFY(!QFile::exists(fontFolder() + "LiberationMono-Bold.ttf"));
    // The earlier font must not be overwritten when no free name can be had.
    QCOMPARE(readFile(uninstallFolder() + longName), namedFont("Alpha", "Alpha"));
}

void TstInstallUninstall::uninstallFolderThatCannotBeMade()
{
    installMonoFamily();
    // No folder can be made below a plain file, so creating the one set further down is bound to
    // fail.
    writeFile(f.programFile("blocker"), "a file where a folder should be");
    TForm1 &form = f.start();
    form.context().settingsStore().set(&Settings::ConfirmUninstall, 0);
    // The setting itself is accepted; the failure comes only when the uninstall needs the folder.
    QVERIFY(form.context().settingsStore().setUninstallFolder(
        f.programFile("blocker/Uninstalled Fonts/")));
    pressDelOn(form, Mono);
    QCOMPARE(f.messages.errors.size(), 1);
    QVERIFY2(f.messages.errors.first().contains("Not a directory"),
             qPrintable(f.messages.errors.first()));
    for (const QString &file : MonoFiles)
        QVERIFY(QFile::exists(fontFolder() + file));
    // The regular and the bold face keep their values; the italic one never had any.
    QCOMPARE(keyValues().size(), 2);
    QFile::remove(f.programFile("blocker"));
}

void TstInstallUninstall::uninstallKeepsEarlierUninstalledFonts_data()
{
    QTest::addColumn<bool>("sameFont");
    QTest::newRow("another font") << false;
    QTest::newRow("the same font") << true;
}

void TstInstallUninstall::uninstallKeepsEarlierUninstalledFonts()
{
    QFETCH(bool, sameFont);
    installMonoFamily();
    // An earlier uninstall left a file of the regular face's name: another font, or this one.
    const QByteArray earlier =
        sameFont ? readFile(BrowserFonts::Mono) : namedFont("Alpha", "Alpha");
    QVERIFY(QDir().mkpath(uninstallFolder()));
    // Stored under the name that the regular face will want, so the uninstall has to compare
    // contents before it picks a name.
    writeFile(uninstallFolder() + "LiberationMono-Regular.ttf", earlier);
    TForm1 &form = f.start();
    form.context().settingsStore().set(&Settings::ConfirmUninstall, 0);
    pressDelOn(form, Mono);

    QVERIFY(f.messages.errors.isEmpty());
    // The earlier file stays as it was in both cases, and only a different font takes a numbered
    // name beside it.
    QCOMPARE(readFile(uninstallFolder() + "LiberationMono-Regular.ttf"), earlier);
    if (sameFont) // nothing to keep twice
        QVERIFY(!QFile::exists(uninstallFolder() + "LiberationMono-Regular-2.ttf"));
    else
        QCOMPARE(readFile(uninstallFolder() + "LiberationMono-Regular-2.ttf"),
                 readFile(BrowserFonts::Mono));
    // The font leaves the font folder even when an equal copy was already waiting in the uninstall
    // folder.
    for (const QString &file : MonoFiles)
        QVERIFY(!QFile::exists(fontFolder() + file));
    QCOMPARE(keyValues(), QJsonObject());
}

void TstInstallUninstall::unreadableKeyIsReportedAndKept()
{
    // Comes before the key file is spoiled, since registering a font in an unreadable key would
    // end the test program.
    installMonoFamily();
    // Plain name=value text, while the key file holds JSON.
    const QByteArray broken = "Liberation Mono (True Type)=LiberationMono-Regular.ttf\n";
    writeFile(keyFile(), broken);
    TForm1 &form = f.openBrowser(m_browse->path());
    form.context().settingsStore().set(&Settings::ConfirmUninstall, 0);

    // Nothing is installed that the key could not record...
    f.select({"serif.ttf"});
    form.page<BrowserPage>().ToolButtonInstallClick();
    waitForTheCommand(form);
    QCOMPARE(f.messages.errors.size(), 1);
    QVERIFY2(f.messages.errors.first().contains("is not a fonts registry file"),
             qPrintable(f.messages.errors.first()));
    QVERIFY(!QFile::exists(fontFolder() + "serif.ttf"));

    // ...nor uninstalled while its values cannot be removed; the file stays as it was.
    form.PageControl1->setActivePage(TForm1::PageAll);
    pressDelOn(form, Mono);
    // The messages add up over the test, so the second one belongs to the uninstall.
    QCOMPARE(f.messages.errors.size(), 2);
    for (const QString &file : MonoFiles)
        QVERIFY(QFile::exists(fontFolder() + file));
    // Neither command may replace a file it could not read, as that would lose whatever values it
    // holds.
    QCOMPARE(readFile(keyFile()), broken);
}

void TstInstallUninstall::familyInstalledForAllUsersIsLeftAlone()
{
    // A second font folder beside the user's, as the system's own folders are.
    QTemporaryDir system;
    copyFile(BrowserFonts::Mono, system.filePath("LiberationMono-Regular.ttf"));
    const QString conf = TestEnvironment::instance()->root() + "/fonts.conf";
    const QByteArray original = readFile(conf);
    QByteArray extended = original;
    // Adds the second folder just before the closing tag, beside the folders that the
    // configuration already lists.
    extended.replace("</fontconfig>", "  <dir>" + system.path().toUtf8() + "</dir>\n</fontconfig>");
    writeFile(conf, extended);
    FcInitReinitialize();
    // Runs even if a check ends the test early, so the tests that follow do not search this
    // folder. Being declared after the temporary folder, it also runs before that folder is
    // deleted.
    const auto restore = qScopeGuard([&] {
        writeFile(conf, original);
        FcInitReinitialize();
    });

    TForm1 &form = f.start();
    QVERIFY(installedRows(form).contains(Mono));
    NoToTheQuestion question(form.ConfForm);
    pressDelOn(form, Mono);
    // The refusal comes before the question, because a Yes could not move any of the family's
    // files.
    QCOMPARE(question.asked, 0);
    QCOMPARE(f.messages.informations.size(), 1);
    const QString told = f.messages.informations.first();
    // The message has to name both the folder where the font lies and the user's own folder, the
    // only one from which fonts are moved.
    QVERIFY2(told.contains(system.path() + "/") && told.contains(fontFolder()), qPrintable(told));
    QVERIFY(f.messages.errors.isEmpty());
    QVERIFY(QFile::exists(system.filePath("LiberationMono-Regular.ttf")));
    QVERIFY(installedRows(form).contains(Mono));
    QVERIFY(!QDir(uninstallFolder()).exists());
}

QUILLORY_TEST_MAIN(TstInstallUninstall)
#include "tst_installuninstall.moc"
