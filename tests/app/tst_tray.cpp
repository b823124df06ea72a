/*
 * Runs the program's main window through FormFixture and checks how it works with the notification
 * area. A test first puts a settings record in the program folder, or takes the start as it comes,
 * then minimises, clicks, triggers menu items or takes the icon away. The results are read from
 * the window's state and from f.tray, the fixture's own tray object, which the tests also use to
 * play the user's and the desktop's part. The last test leaves the tray aside and looks at the
 * selection in the font list.
 */
#include "formfixture.h"
#include "pageframe/pagecontrol.h"
#include "platform/fonttable.h"

#include <QAction>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QMenu>
#include <QSignalSpy>
#include <QTableView>
#include <QTextEdit>
#include <QtTest>

class TstTray : public QObject
{
    Q_OBJECT
    FormFixture f;

    // The record has to be in the program folder before f.start(), because the icon is expected
    // right after the start. Everything except MinimizeToTray keeps its default.
    TForm1 &startWithTrayOption(bool on)
    {
        Settings stored = Settings::defaults(TestEnvironment::instance()->programFolder());
        stored.MinimizeToTray = on;
        f.writeProgramFile("QLV.cfg", stored.toRecord());
        return f.start();
    }

    // Kept outside the slots section, so QtTest does not take it for a test; the slot of the same
    // name has no parameter.
    static void minimise(TForm1 &form)
    {
        // The flag is added to the present state. Setting WindowMinimized alone would drop
        // WindowMaximized, and the tests that expect a maximised window back would fail.
        form.setWindowState(form.windowState() | Qt::WindowMinimized);
        QCoreApplication::processEvents();
    }

private slots:
    void init() { f.clearProgramFolder(); }
    void cleanup() { f.finish(); }

    void iconAtStartFollowsTheOption_data();
    void iconAtStartFollowsTheOption();
    void minimise_data();
    void minimise();
    void leftClickRestoresTheWindowAsItWas();
    void exitInTheMenuRunsTheShutdown();
    void removingTheIconBringsAHiddenWindowBack();
    void aNotificationAreaThatEndsBringsAHiddenWindowBack();
    void winVisibleMarksTheCurrentRowAgain();
};

void TstTray::iconAtStartFollowsTheOption_data()
{
    QTest::addColumn<bool>("option");
    QTest::newRow("on") << true;
    QTest::newRow("off") << false;
}

void TstTray::iconAtStartFollowsTheOption()
{
    QFETCH(bool, option);
    TForm1 &form = startWithTrayOption(option);
    QCOMPARE(f.tray.isPresent(), option);
    // With the option off there is no icon, so its tip, picture and menu are not looked at.
    if (!option)
        return;
    QCOMPARE(f.tray.tip, QStringLiteral("Quillory"));
    QVERIFY(!f.tray.icon.isNull());
    QCOMPARE(f.tray.menu, form.PopupMenuTray);
    const QList<QAction *> items = form.PopupMenuTray->actions();
    QCOMPARE(items.size(), 3);
    QCOMPARE(items[0], form.About);
    QCOMPARE(items[0]->text(), QStringLiteral("About"));
    QVERIFY(items[1]->isSeparator());
    QCOMPARE(items[2]->text(), QStringLiteral("Exit"));
}

void TstTray::minimise_data()
{
    QTest::addColumn<bool>("option");
    QTest::addColumn<bool>("trayAvailable");
    QTest::addColumn<bool>("hidden");
    QTest::newRow("option on") << true << true << true;
    QTest::newRow("option off") << false << true << false;
    // Hidden without a notification area, the window could never come back.
    QTest::newRow("no notification area") << true << false << false;
}

void TstTray::minimise()
{
    QFETCH(bool, option);
    QFETCH(bool, trayAvailable);
    QFETCH(bool, hidden);
    TForm1 &form = startWithTrayOption(option);
    // Set after the start, so in the "no notification area" row the icon already exists and only
    // the minimising meets the missing area.
    f.tray.available = trayAvailable;
    minimise(form);
    QCOMPARE(form.isVisible(), !hidden);
    QVERIFY(form.windowState() & Qt::WindowMinimized);
    // The icon follows the option alone: in the third row it is present although the window was
    // not hidden.
    QCOMPARE(f.tray.isPresent(), option);
    QCOMPARE(bool(form.context().settings().MinimizeToTray), option);
}

void TstTray::leftClickRestoresTheWindowAsItWas()
{
    TForm1 &form = startWithTrayOption(true);
    QVERIFY(form.windowState() & Qt::WindowMaximized);
    // Another page than the list's is chosen, so a restore that went back to the list would show
    // up below.
    form.PageControl1->setActivePage(TForm1::PageScal);
    minimise(form);
    QVERIFY(!form.isVisible());

    f.tray.pressLeftButton();
    QVERIFY(form.isVisible());
    // Compared for equality, not by a single flag: WindowMaximized must still be there and
    // WindowMinimized must be gone.
    QCOMPARE(form.windowState(), Qt::WindowStates(Qt::WindowMaximized));
    QCOMPARE(form.PageControl1->activePageIndex(), int(TForm1::PageScal));
    QVERIFY(form.page<ZoomPage>().RichEditScal->isVisible());
    // What was hidden in the window stays hidden.
    QVERIFY(!form.page<InstalledPage>().GroupBoxSearchAll->isVisible());
    QVERIFY(!form.PageControl1->isTabVisible(TForm1::PageSel));
    QVERIFY(!form.page<InstalledPage>().ListView1->isVisible());
    QVERIFY(f.tray.isPresent());

    // A further click on the icon of a shown window leaves it as it is.
    f.tray.pressLeftButton();
    QVERIFY(form.isVisible());
    QCOMPARE(form.windowState(), Qt::WindowStates(Qt::WindowMaximized));
}

void TstTray::exitInTheMenuRunsTheShutdown()
{
    TForm1 &form = startWithTrayOption(true);
    // Changed in the running program and not in the file, so the record read at the end shows
    // whether Exit wrote the settings.
    form.context().settingsStore().set(&Settings::FontSize, 30);
    minimise(form);
    QVERIFY(!form.isVisible());
    // Exit is the last of the three menu entries, an order that iconAtStartFollowsTheOption
    // checks.
    QAction *exit = f.tray.menu->actions().last();
    exit->trigger();
    QVERIFY(!f.tray.isPresent());
    QVERIFY(!form.isVisible());
    Settings saved;
    QVERIFY(Settings::fromRecord(f.readProgramFile("QLV.cfg"), saved));
    QCOMPARE(saved.FontSize, quint16(30));
    QVERIFY(f.messages.errors.isEmpty());
}

void TstTray::removingTheIconBringsAHiddenWindowBack()
{
    TForm1 &form = startWithTrayOption(true);
    minimise(form);
    QVERIFY(!form.isVisible());
    form.DeleteTrayIcon();
    QVERIFY(!f.tray.isPresent());
    QVERIFY(form.isVisible());
    QVERIFY(!(form.windowState() & Qt::WindowMinimized));
}

void TstTray::aNotificationAreaThatEndsBringsAHiddenWindowBack()
{
    TForm1 &form = startWithTrayOption(true);
    QVERIFY(form.windowState() & Qt::WindowMaximized);
    minimise(form);
    QVERIFY(!form.isVisible());
    f.tray.lose();
    QVERIFY(form.isVisible());
    QCOMPARE(form.windowState(), Qt::WindowStates(Qt::WindowMaximized));
}

void TstTray::winVisibleMarksTheCurrentRowAgain()
{
    TForm1 &form = f.start();
    // Row 2 is used below, so the table must reach at least that far.
    QVERIFY(form.context().fontTable().count() > 3);
    QItemSelectionModel *selection = form.page<InstalledPage>().ListView1->selectionModel();
    // Attached after the start, so the selection made while the window came up is not counted.
    QSignalSpy changes(selection, &QItemSelectionModel::selectionChanged);

    // A selected row stays so, quietly.
    form.page<InstalledPage>().WinVisible->trigger();
    QCOMPARE(changes.size(), 0);

    // A row that lost its mark gets it back, as a click would give it.
    selection->clearSelection();
    form.context().lists().setCurrentFontIndex(2);
    // The name is emptied so that the comparison below can pass only if WinVisibleExecute sets it
    // again from row 2.
    form.context().setCurrentFontName(QString());
    form.page<InstalledPage>().WinVisibleExecute();
    QVERIFY(selection->isRowSelected(2));
    QCOMPARE(form.context().currentFontName(), form.context().fontTable().family(2));

    // A row beyond the list selects nothing.
    selection->clearSelection();
    // Rows run from 0 to count() - 1, so count() is the first index past the end.
    form.context().lists().setCurrentFontIndex(form.context().fontTable().count());
    form.page<InstalledPage>().WinVisibleExecute();
    QVERIFY(!selection->hasSelection());
}

QUILLORY_TEST_MAIN(TstTray)
#include "tst_tray.moc"
