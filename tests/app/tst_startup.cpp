/*
 * Starts the whole main window on prepared state files and checks what it shows, what it writes on
 * closing and what it leaves alone. Each case begins with a cleared program folder, writes the
 * files it needs, and only then calls start(), because the window reads them while starting.
 * Errors and questions go to the fixture's recorder, where a case sets the answer beforehand and
 * counts the boxes afterwards. A close through the fixture saves the state, which the cases then
 * read back from disk. The last cases cover work that waits for the first paint and a path handed
 * over by another start.
 */
#include "app/singleinstance.h"
#include "context/statefiles.h"
#include "fontmodel/tfontcorrespondencecol.h"
#include "fontmodel/tfontselectedcol.h"
#include "formfixture.h"
#include "nonregularfiles.h"
#include "pageframe/pagecontrol.h"
#include "pageframe/statusbar.h"
#include "pageframe/tprogressform.h"
#include "platform/familynamecache.h"
#include "platform/fonttable.h"
#include "testfiles.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QTableView>
#include <QTextEdit>
#include <QThread>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <unistd.h>

class TstStartup : public QObject
{
    Q_OBJECT
    FormFixture f;

    // The style buttons that are down; the Zoom page's button of its panel, down unless the
    // user put the panel away, is not one of them.
    QStringList checkedButtons(TForm1 &form) const
    {
        QStringList down;
        for (QToolButton *b : form.findChildren<QToolButton *>())
            if (b->isChecked() && b->objectName() != QLatin1String("ToolButtonDesign4"))
                down << b->objectName();
        // Sorted because findChildren() follows the object tree; the expected lists below are
        // therefore in alphabetical order.
        down.sort();
        return down;
    }

private slots:
    void init() { f.clearProgramFolder(); }
    void cleanup() { f.finish(); }

    void firstRunStartState();
    void storedSettingsSetButtonsAndMenus();
    void sampleTexts_data();
    void sampleTexts();
    void selectedListOfThreeLinesIsLoadedAndWrittenBack();
    void stateFileThatCannotBeWrittenLetsTheUserChoose_data();
    void stateFileThatCannotBeWrittenLetsTheUserChoose();
    void oversizedProgramSettingsAreLeftAsTheyAre();
    void truncatedSettingsFileIsReportedAndLosesNothing();
    void applySettingsReachesEveryPage();
    void familyNamesAreKeptForTheNextStart();
    void startOnTheBrowserStillDoesTheWorkAfterThePaint();
    void anotherStartBringsTheWindowForwardWithItsPath();
};

void TstStartup::firstRunStartState()
{
    TForm1 &form = f.start();
    QVERIFY(f.messages.errors.isEmpty());
    QCOMPARE(form.windowTitle(), QStringLiteral("Quillory 1.9"));
    QVERIFY(form.windowState() & Qt::WindowMaximized);

    // Pages: Installed active, Selected hidden, the other four shown; tool bar 1 alone.
    QCOMPARE(form.PageControl1->activePageIndex(), 0);
    // Indexed by page number, so the single false stands for page 1, the Selected page.
    const bool expected[] = {true, false, true, true, true, true};
    for (int i = 0; i < 6; ++i)
        QCOMPARE(form.PageControl1->isTabVisible(i), expected[i]);
    QVERIFY(form.page<InstalledPage>().ToolBar1->isVisible());
    for (QToolBar *bar : {form.page<CharMapPage>().ToolBar2, form.page<InfoPage>().ToolBar3,
                          form.page<ZoomPage>().ToolBar4, form.page<BrowserPage>().ToolBar5})
        QVERIFY(!bar->isVisible());

    // Status texts, the first family selected and current.
    const int families = form.context().fontTable().count();
    QVERIFY(form.context().fontTable().families().contains(QStringLiteral("Default")));
    QCOMPARE(form.page<InstalledPage>().StatusBarAll->panelText(0),
             QStringLiteral("Quantity %1").arg(families));
    QCOMPARE(form.page<InstalledPage>().StatusBarAll->panelText(1), QStringLiteral("Size 16"));
    // The panel's text begins with a space before the family name.
    QCOMPARE(form.page<InstalledPage>().StatusBarAll->panelText(2),
             QLatin1Char(' ') + form.context().fontTable().family(0));
    QCOMPARE(form.page<SelectedPage>().StatusBarSel->panelText(0), QStringLiteral("Selected 0"));
    QCOMPARE(form.page<InstalledPage>().ListView1->model()->rowCount(), families);
    QCOMPARE(form.page<InstalledPage>().ListView1->selectionModel()->selectedRows().size(), 1);
    QCOMPARE(form.page<InstalledPage>().ListView1->selectionModel()->selectedRows().first().row(),
             0);
    QCOMPARE(form.context().currentFontName(), form.context().fontTable().family(0));
    QCOMPARE(form.context().testText(),
             QStringLiteral("The quick brown fox jumps over the lazy dog"));
    QCOMPARE(form.page<InstalledPage>().ComboBox1->count(), 5);

    // The refresh runs once a second from the start.
    QVERIFY(form.Timer2->isActive());
    QCOMPARE(form.Timer2->interval(), 1000);

    // No style button down, "Off" checked.
    QVERIFY(checkedButtons(form).isEmpty());
    QVERIFY(form.findChild<QToolButton *>(QStringLiteral("ToolButtonDesign4"))->isChecked());
    QVERIFY(form.findChild<QAction *>(QStringLiteral("Off1"))->isChecked());

    // The files of a first run.
    QCOMPARE(f.readProgramFile("QLV.cfg"), QByteArray());
    // Checked on its own, as the content expected above is empty.
    QVERIFY(QFile::exists(f.programFile("QLV.cfg")));
    QVERIFY(QFile::exists(f.programFile("Selected.cfg")));
    // join() puts line ends only between the texts, so the last one is added by hand.
    QCOMPARE(f.readProgramFile("TestText.txt"),
             StateFiles::defaultSampleTexts().join(QLatin1String("\r\n")).toUtf8() + "\r\n");
    f.saveScreenshot(QStringLiteral("installed-page"));

    QVERIFY(f.close());
    // The empty file of the start has become a full record of defaults with the first close,
    // although the user changed nothing.
    QCOMPARE(f.readProgramFile("QLV.cfg"),
             Settings::defaults(TestEnvironment::instance()->programFolder()).toRecord());
    QCOMPARE(f.readProgramFile("Selected.cfg"), QByteArray());
}

void TstStartup::storedSettingsSetButtonsAndMenus()
{
    Settings stored = Settings::defaults(TestEnvironment::instance()->programFolder());
    // 5 is 1 + 4, bold and underline, which is why just these two buttons are down on each of the
    // five bars below.
    stored.FontStyle = 5;
    // Numbering 3 is the hexadecimal entry of the menu, checked below in place of "Off".
    stored.CharNumbering = 3;
    stored.FontSize = 20;
    stored.ShowSelectedTab = 1;
    stored.ShowInfoTab = 0;
    f.writeProgramFile("QLV.cfg", stored.toRecord());
    TForm1 &form = f.start();

    QCOMPARE(
        checkedButtons(form),
        QStringList({"ToolButtonBold1", "ToolButtonBold2", "ToolButtonBold4", "ToolButtonBold5",
                     "ToolButtonBold6", "ToolButtonUnderLine1", "ToolButtonUnderLine2",
                     "ToolButtonUnderLine4", "ToolButtonUnderLine5", "ToolButtonUnderLine6"}));
    QVERIFY(form.findChild<QAction *>(QStringLiteral("Hexadecimal1"))->isChecked());
    QVERIFY(!form.findChild<QAction *>(QStringLiteral("Off1"))->isChecked());
    QCOMPARE(form.page<InstalledPage>().StatusBarAll->panelText(1), QStringLiteral("Size 20"));
    QCOMPARE(form.page<InstalledPage>().ListView1->font().pointSize(), 20);
    QVERIFY(form.PageControl1->isTabVisible(TForm1::PageSel));
    QVERIFY(!form.PageControl1->isTabVisible(TForm1::PageInfo));
    QVERIFY(f.close());
    // With nothing changed by the user, loading and saving must give back the same bytes.
    QCOMPARE(f.readProgramFile("QLV.cfg"), stored.toRecord());
}

void TstStartup::sampleTexts_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("testText");
    const QString long400 = QString(400, QLatin1Char('w'));
    // An empty file still yields one entry, an empty one, so the boxes have an item to select at
    // index 0.
    QTest::newRow("empty file") << QByteArray() << QStringList{""} << QString();
    // The blank line is dropped from the list and does not end the reading.
    QTest::newRow("empty second line") << QByteArray("first\r\n\r\nabc\r\n")
                                       << QStringList{"first", "abc"} << QStringLiteral("first");
    // The list keeps all 400 characters, while the text in use is cut to the first 298.
    QTest::newRow("400 characters")
        << long400.toUtf8() << QStringList{long400} << long400.left(298);
}

void TstStartup::sampleTexts()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, entries);
    QFETCH(QString, testText);
    f.writeProgramFile("TestText.txt", file);
    TForm1 &form = f.start();
    // The three pages have boxes of their own that must hold the same entries in the same order.
    for (QComboBox *box : {form.page<InstalledPage>().ComboBox1, form.page<ZoomPage>().ComboBox4,
                           form.page<BrowserPage>().ComboBox5}) {
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items << box->itemText(i);
        QCOMPARE(items, entries);
        QCOMPARE(box->currentIndex(), 0);
    }
    QCOMPARE(form.context().testText(), testText);
    QVERIFY(f.close());
    QCOMPARE(f.readProgramFile("TestText.txt"), file); // the close never writes sample texts
}

void TstStartup::selectedListOfThreeLinesIsLoadedAndWrittenBack()
{
    // Three lines, the middle one blank, the last one a repeat of the first and without a line
    // end. Unlike the sample texts, blank and repeated lines count here, which gives the 3 below.
    const QByteArray content("DejaVu Serif\r\n\r\nDejaVu Serif");
    f.writeProgramFile("Selected.cfg", content);
    TForm1 &form = f.start();
    QCOMPARE(form.page<SelectedPage>().StatusBarSel->panelText(0), QStringLiteral("Selected 3"));
    QCOMPARE(form.page<SelectedPage>().ListViewSel1->model()->rowCount(), 3);
    // Items() counts from 0, so this is the blank line, kept as an entry without a family.
    QCOMPARE(form.context().lists().selectedFonts().Items(1)->FontFamily(), QString());
    QVERIFY(f.close());
    // Saving ends each line with CR LF, so the file differs from the original only by the line end
    // after the last entry.
    QCOMPARE(f.readProgramFile("Selected.cfg"), content + "\r\n");
}

void TstStartup::stateFileThatCannotBeWrittenLetsTheUserChoose_data()
{
    QTest::addColumn<QString>("kind"); // what stands in the place of QLV.cfg
    // The way the user leaves the program: the key, the window's close button or the Exit item.
    QTest::addColumn<QString>("leave");
    // The answer to the question: true closes and drops the changes, false keeps the window open.
    QTest::addColumn<bool>("withoutSaving");
    QTest::newRow("folder, Ctrl+Q, kept open") << "folder"
                                               << "Ctrl+Q" << false;
    QTest::newRow("folder, Ctrl+Q, closed without saving") << "folder"
                                                           << "Ctrl+Q" << true;
    QTest::newRow("FIFO, close button, kept open") << "fifo"
                                                   << "close" << false;
    QTest::newRow("FIFO, close button, closed without saving") << "fifo"
                                                               << "close" << true;
    QTest::newRow("FIFO, tray's Exit, closed without saving") << "fifo"
                                                              << "Exit" << true;
    QTest::newRow("read-only, tray's Exit, kept open") << "read-only"
                                                       << "Exit" << false;
    QTest::newRow("read-only, Ctrl+Q, closed without saving") << "read-only"
                                                              << "Ctrl+Q" << true;
}

void TstStartup::stateFileThatCannotBeWrittenLetsTheUserChoose()
{
    QFETCH(QString, kind);
    QFETCH(QString, leave);
    QFETCH(bool, withoutSaving);
    // A read or write that opens the FIFO would wait for good: the alarm ends the test instead.
    alarm(60);
    const QString settingsFile = f.programFile("QLV.cfg");
    const QString programSettingsFile = ProgramSettings::defaultPath();
    // Removed so that its mere existence at the end tells whether the program settings were saved.
    QFile::remove(programSettingsFile);
    // What stands in the file's place goes with the test, whatever its end.
    const auto removeNode = qScopeGuard([&] {
        // The window is finished before the node goes, so that a late write cannot create the file
        // anew. The calls after it cover every kind: rmdir() does nothing to a file or FIFO, and
        // remove() nothing to a folder. The write permission comes back for the read-only kind.
        alarm(0);
        f.finish();
        QDir().rmdir(settingsFile);
        QFile::setPermissions(settingsFile, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QFile::remove(settingsFile);
        QFile::remove(programSettingsFile);
    });
    const QByteArray selected("DejaVu Sans\r\n");
    f.writeProgramFile("Selected.cfg", selected);
    // The record stays valid for the read-only kind, so the start reads it without an error and
    // only the later save is blocked.
    const QByteArray record = FormFixture::defaultSettings().toRecord();
    if (kind == u"folder")
        QVERIFY(QDir().mkdir(settingsFile));
    else if (kind == u"fifo")
        QVERIFY(SpecialFiles::makeFifo(settingsFile));
    else
        f.writeProgramFile("QLV.cfg", record);
    TForm1 &form = f.start();
    const bool readable = kind == u"read-only";
    // A folder or a FIFO cannot be read as settings, which costs one message at the start. The
    // file of the third kind is made read-only only after this point.
    QCOMPARE(f.messages.errors.size(), readable ? 0 : 1); // the read at start
    if (readable)
        QVERIFY(QFile::setPermissions(settingsFile, QFileDevice::ReadOwner));
    const QString node = SpecialFiles::identity(settingsFile);
    // One change for each of the three state files: the settings record, the selected list and the
    // program settings. A partial save would therefore show in at least one of them.
    form.context().settingsStore().set(&Settings::FontSize, 40);
    form.context().lists().addSelectedFamily(QStringLiteral("Liberation Sans"));
    form.context().programSettings().setBoolValue(QStringLiteral("zoom/designPanel"), false);

    // Set before leaving, because the question is answered while the close is still under way.
    f.messages.chooseOther = withoutSaving;
    if (leave == u"Ctrl+Q") {
        // The key goes to the list that has the focus, so the shortcut is tested as the user
        // reaches it.
        focusControl(form.page<InstalledPage>().ListView1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::ControlModifier);
    } else if (leave == u"Exit") {
        form.Exit1->trigger();
    } else {
        // close() reports whether the window went, which is the case only if the user gave up the
        // saving.
        QCOMPARE(f.close(), withoutSaving);
    }
    QCOMPARE(form.isVisible(), !withoutSaving);
    QCOMPARE(f.messages.questions.size(), 1);
    const RecordingMessageBoxes::Question &question = f.messages.questions.first();
    QVERIFY2(question.text.contains(QLatin1String("QLV.cfg")), qPrintable(question.text));
    QCOMPARE(question.defaultChoice, QStringLiteral("Keep the window open"));
    QCOMPARE(question.otherChoice, QStringLiteral("Close without saving"));
    QCOMPARE(f.messages.errors.size(), readable ? 0 : 1); // the question is the only box
    // Nothing was written, whatever the answer.
    QCOMPARE(SpecialFiles::identity(settingsFile), node);
    if (readable)
        QCOMPARE(f.readProgramFile("QLV.cfg"), record);
    // This file could have been written without trouble. It must stay as it was, because the state
    // is saved as a whole or not at all.
    QCOMPARE(f.readProgramFile("Selected.cfg"), selected);
    QVERIFY(!QFile::exists(programSettingsFile));

    if (!withoutSaving) {
        // The program keeps running; once the file is put right, a close saves everything.
        if (kind == u"folder")
            QVERIFY(QDir().rmdir(settingsFile));
        else if (kind == u"fifo")
            QVERIFY(QFile::remove(settingsFile));
        else
            QVERIFY(QFile::setPermissions(settingsFile,
                                          QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        // The changes made before the refused close are still in memory and are saved now. The
        // count of questions stays at 1, so this close did not ask again.
        QVERIFY(f.close());
        QCOMPARE(f.messages.questions.size(), 1);
        Settings saved;
        QVERIFY(Settings::fromRecord(f.readProgramFile("QLV.cfg"), saved));
        QCOMPARE(saved.FontSize, quint16(40));
        QCOMPARE(f.readProgramFile("Selected.cfg"), selected + "Liberation Sans\r\n");
        QVERIFY(QFile::exists(programSettingsFile));
    }
}

void TstStartup::oversizedProgramSettingsAreLeftAsTheyAre()
{
    // 2 MB of settings, a known key among them: none of it is used, and none of it is lost.
    const QString path = ProgramSettings::defaultPath();
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    // The stored value is false while the query below passes true as its default, so a program
    // that used the file after all would be noticed.
    QByteArray content = "zoom/designPanel=false\n";
    // The current size is part of each key, which makes the keys unique: the first line has 23
    // bytes, so the next key is "other/key23". The loop ends once 2097152 bytes are reached.
    while (content.size() < 2 * 1024 * 1024)
        content +=
            "other/key" + QByteArray::number(content.size()) + "=" + QByteArray(60, 'v') + "\n";
    writeFile(path, content);
    TForm1 &form = f.start();
    QCOMPARE(f.messages.errors.size(), 1);
    const QString error = f.messages.errors.first();
    QVERIFY2(error.contains(path) && error.contains(QLatin1String("left as it is")),
             qPrintable(error));
    // The defaults for this run.
    QVERIFY(form.context().programSettings().boolValue(QStringLiteral("zoom/designPanel"), true));
    // Changes are accepted for this run even though they will not reach the file.
    QVERIFY(
        form.context().programSettings().setBoolValue(QStringLiteral("zoom/designPanel"), false));
    QVERIFY(form.context().programSettings().setIntValue(QStringLiteral("lists/width"), 300));
    QVERIFY(f.close());
    // The count is still that of the start: the close neither reports the file again nor asks a
    // question.
    QCOMPARE(f.messages.errors.size(), 1);
    QCOMPARE(f.messages.questions.size(), 0);
    QCOMPARE(readFile(path), content);
    QFile::remove(path);
}

void TstStartup::truncatedSettingsFileIsReportedAndLosesNothing()
{
    // Cut short inside its record (an empty file is what a first run leaves, and no error).
    f.writeProgramFile("QLV.cfg", Settings().toRecord().left(100));
    // The two other files are whole and must be loaded in spite of the damaged record beside them.
    f.writeProgramFile("Selected.cfg", "DejaVu Sans\r\nLiberation Sans\r\n");
    f.writeProgramFile("TestText.txt", "Mine\r\n");
    TForm1 &form = f.start();
    QCOMPARE(f.messages.errors.size(), 1);
    QVERIFY(f.messages.errors.first().contains(QLatin1String("QLV.cfg")));
    QVERIFY(form.context().settings() ==
            Settings::defaults(TestEnvironment::instance()->programFolder()));
    QCOMPARE(form.context().lists().selectedFonts().Count(), 2);
    QCOMPARE(form.context().testText(), QStringLiteral("Mine"));
    QVERIFY(f.close());
    // A complete record of 536 bytes has replaced the 100 bytes of the cut one.
    QCOMPARE(f.readProgramFile("QLV.cfg").size(), 536);
    QCOMPARE(f.readProgramFile("Selected.cfg"), QByteArray("DejaVu Sans\r\nLiberation Sans\r\n"));
    QCOMPARE(f.readProgramFile("TestText.txt"), QByteArray("Mine\r\n"));
}

void TstStartup::applySettingsReachesEveryPage()
{
    TForm1 &form = f.start();
    // Makes the Zoom page the active one, so that applySettings() has to rebuild a page in view.
    form.page<InstalledPage>()
        .PopupMenuAll->findChild<QAction *>(QStringLiteral("ZoomAll"))
        ->trigger();
    form.page<ZoomPage>().RichEditScal->setPlainText(QStringLiteral("typed by the user"));

    // As the options dialog leaves them: new settings in memory, new sample texts on disk.
    form.context().settingsStore().set(&Settings::FontStyle, 2 | 8);
    form.context().settingsStore().set(&Settings::FontSize, 30);
    form.context().settingsStore().set(&Settings::ShowSelectedTab, 1);
    form.context().settingsStore().set(&Settings::ShowCharMapTab, 0);
    f.writeProgramFile("TestText.txt", "Applied text\r\nSecond\r\n");
    // The new file has to be read into memory before applySettings(), which hands the loaded texts
    // to the boxes.
    QVERIFY(form.context().loadSampleTexts());
    form.applySettings();

    // 2 is italic and 8 is strike-out, so each bar has these two down. The list is exact: a button
    // left down from another style would fail it.
    QCOMPARE(checkedButtons(form),
             QStringList({"ToolButtonItalic1", "ToolButtonItalic2", "ToolButtonItalic4",
                          "ToolButtonItalic5", "ToolButtonItalic6", "ToolButtonStrikeOut1",
                          "ToolButtonStrikeOut2", "ToolButtonStrikeOut4", "ToolButtonStrikeOut5",
                          "ToolButtonStrikeOut6"}));
    QCOMPARE(form.page<InstalledPage>().StatusBarAll->panelText(1), QStringLiteral("Size 30"));
    QCOMPARE(form.page<SelectedPage>().StatusBarSel->panelText(1), QStringLiteral("Size 30"));
    QCOMPARE(form.page<InstalledPage>().ListView1->font().pointSize(), 30);
    QCOMPARE(form.page<SelectedPage>().ListViewSel1->font().pointSize(), 30);
    QVERIFY(form.PageControl1->isTabVisible(TForm1::PageSel));
    QVERIFY(!form.PageControl1->isTabVisible(TForm1::PageCharMap));
    for (QComboBox *box : {form.page<InstalledPage>().ComboBox1, form.page<ZoomPage>().ComboBox4,
                           form.page<BrowserPage>().ComboBox5})
        QCOMPARE(box->currentText(), QStringLiteral("Applied text"));
    QCOMPARE(form.context().testText(), QStringLiteral("Applied text"));
    // The active Zoom page is rebuilt in the new style and text.
    QVERIFY(
        form.page<ZoomPage>().RichEditScal->toPlainText().contains(QStringLiteral("Applied text")));
}

void TstStartup::familyNamesAreKeptForTheNextStart()
{
    const QString cache = userFamilyNameCacheFile();
    // A file from an earlier run would satisfy the wait below at once, so it is removed first.
    QFile::remove(cache);
    f.start();
    // Written once the window has painted, naming the installed files and their families.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(cache), 5000);
    QFile file(cache);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    file.close();
    // Each line of the cache ends with the file's name, a tab and the family.
    QVERIFY(content.contains("DejaVuSans.ttf\tDejaVu Sans\n"));
    QVERIFY(content.contains("NotoSansWarangCiti-Regular.ttf\tNoto Sans WarangCiti\n"));

    // The next start takes the names from it: a name planted for an unchanged file is listed.
    f.finish();
    // Written only after the first window is finished, so that the running program cannot
    // overwrite the planted name.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // replace() changes its object in place, hence the copy of the constant content. The font file
    // itself stays untouched, so its entry still counts as current.
    QVERIFY(file.write(QByteArray(content).replace("\tNoto Sans WarangCiti\n",
                                                   "\tPlanted From The Cache\n")) > 0);
    file.close();
    const QStringList families = f.start().context().fontTable().families();
    QVERIFY(families.contains(QStringLiteral("Planted From The Cache")));
    // The true name is missing, which shows that the file was not read again.
    QVERIFY(!families.contains(QStringLiteral("Noto Sans WarangCiti")));
}

void TstStartup::startOnTheBrowserStillDoesTheWorkAfterThePaint()
{
    // "Open With" shows the Browser page before the first paint, so the installed list is
    // never drawn; the work that waits for the first picture must still run.
    const QString cache = userFamilyNameCacheFile();
    QFile::remove(cache);
    // A file of the system's folders, which the index takes in only after the first paint.
    const QString systemFile =
        TestEnvironment::instance()->systemFontFolder() + QStringLiteral("Later.ttf");
    // copy() refuses to overwrite, so a leftover from an earlier run would fail here; the case
    // removes the file at its end for that reason.
    QVERIFY(QFile::copy(
        TestEnvironment::instance()->fontFolder() + QStringLiteral("DejaVuSans.ttf"), systemFile));
    TForm1 &form = f.start();
    // The base for the growth awaited below, taken before the system's folders are added.
    const int startIndex = form.context().fontIndex().Count();
    form.openInBrowser(TestEnvironment::instance()->fontFolder());
    QCOMPARE(form.PageControl1->activePageIndex(), int(TForm1::PageInstaller));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(cache), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(form.context().fontIndex().Count() > startIndex, 5000);
    // The program lets go of its fonts before the file is deleted. cleanup() calls finish() once
    // more, so a second call has to be harmless.
    f.finish();
    QVERIFY(QFile::remove(systemFile));
}

void TstStartup::anotherStartBringsTheWindowForwardWithItsPath()
{
    const QString programFolder = TestEnvironment::instance()->programFolder();
    const QString fontFolder = TestEnvironment::instance()->fontFolder();
    TForm1 &form = f.start();
    // The fixture starts only the window, so the test makes the first instance itself and passes
    // it to the window with takeArgumentsFrom().
    SingleInstance running(programFolder);
    QCOMPARE(running.start({}, QDir::currentPath()), SingleInstance::Role::First);
    form.takeArgumentsFrom(running);
    form.showMinimized();
    // A command is running: the path waits until it is done.
    form.ProgressForm->show();

    // "Open With" from a file manager whose working folder is the font folder.
    SingleInstance::Role role = SingleInstance::Role::First;
    // The instance is made and used in the other thread, as a second process would do. It writes
    // the role by reference, so the value may be read only after the thread has ended. The file
    // name is relative and has a meaning only together with the folder passed along.
    std::unique_ptr<QThread> later(QThread::create([&] {
        role = SingleInstance(programFolder).start({QStringLiteral("DejaVuSans.ttf")}, fontFolder);
    }));
    later->start();
    // Runs the event loop while waiting, which the first instance needs to answer.
    QTRY_VERIFY(later->isFinished());
    QCOMPARE(role, SingleInstance::Role::HandedOver);
    // The path has arrived by now. These 300 ms give the window a chance to act too early, and the
    // page must still be the installed list.
    QTest::qWait(300);
    QCOMPARE(form.PageControl1->activePageIndex(), int(TForm1::PageAll));

    // Hiding the progress window marks the end of the command; the path that was held back must
    // then be taken up without a further start.
    form.ProgressForm->hide();
    QTRY_COMPARE(form.PageControl1->activePageIndex(), int(TForm1::PageInstaller));
    QVERIFY(form.isVisible());
    QVERIFY(!(form.windowState() & Qt::WindowMinimized));
    // The file is chosen once the Browser has read its folder.
    QTRY_COMPARE_WITH_TIMEOUT(form.page<BrowserPage>().StatusBarInstaller->panelText(0),
                              fontFolder + QStringLiteral("DejaVuSans.ttf"), 5000);
    QVERIFY(f.messages.errors.isEmpty());
}

QUILLORY_TEST_MAIN(TstStartup)
#include "tst_startup.moc"
