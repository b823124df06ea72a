/*
 * Checks the list of selected fonts: adding from the installed list, removing on the Selected
 * page, and what the menus, the status bar and the current family show afterwards. The tests act
 * through clicks, keys and menu actions and compare the views with the lists held by the context.
 * Which of the two lists is current decides the current family and whether adding works, so the
 * tests about the Selected page first open its tab through startOnSelectedPage.
 */
#include "fontmodel/tfontselectedcol.h"
#include "formfixture.h"
#include "pageframe/pagecontrol.h"
#include "pageframe/statusbar.h"
#include "platform/fonttable.h"

#include <QAction>
#include <QMenu>
#include <QTabBar>
#include <QTableView>
#include <QtTest>

class TstSelectedList : public QObject
{
    Q_OBJECT
    FormFixture f;

    // Clicks the middle of the row's first column. The row must exist and lie in view, because the
    // point comes from visualRect, which is empty for an index that is not valid.
    void clickRow(QTableView *list, int row)
    {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(list->model()->index(row, 0)).center());
    }
    // The page constant doubles as the index of the tab. The tab must be visible: Qt gives a
    // hidden one an empty rectangle, and the click would miss it.
    void clickTab(TForm1 &form, int page)
    {
        QTabBar *tabs = form.PageControl1->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(page).center());
    }
    // Starts with the Selected tab shown and the given entries, and opens that page.
    TForm1 &startOnSelectedPage(const QByteArray &entries)
    {
        Settings s = FormFixture::defaultSettings();
        // Without this setting the tab could be hidden, and clickTab would have nothing to hit.
        s.ShowSelectedTab = 1;
        TForm1 &form = f.start(s, entries);
        clickTab(form, TForm1::PageSel);
        return form;
    }

private slots:
    void init() { f.clearProgramFolder(); }
    void cleanup() { f.finish(); }

    void addingTwiceLeavesOneEntry();
    void deselect_data();
    void deselect();
    void deselectingTheOnlyEntryEmptiesTheCurrentFamily();
    void emptySelectedPageDisablesItsMenu();
    void typedLettersLeaveTheRowAlone();
};

void TstSelectedList::addingTwiceLeavesOneEntry()
{
    TForm1 &form = f.start();
    // The rows are looked up by name because they depend on the fonts installed. The index in the
    // font table serves as the row number, so table and list must be in the same order.
    const int serif = form.context().fontTable().families().indexOf(QStringLiteral("DejaVu Serif"));
    const int sans =
        form.context().fontTable().families().indexOf(QStringLiteral("Liberation Sans"));
    QAction *add = form.page<InstalledPage>().PopupMenuAll->findChild<QAction *>(
        QStringLiteral("AddtoselectedAll"));

    clickRow(form.page<InstalledPage>().ListView1, serif);
    focusControl(form.page<InstalledPage>().ListView1);
    // The first Ins adds the family. The second finds it there already and must change nothing, so
    // the count stays at 1.
    QTest::keyClick(form.page<InstalledPage>().ListView1, Qt::Key_Insert);
    QTest::keyClick(form.page<InstalledPage>().ListView1, Qt::Key_Insert);
    QCOMPARE(form.context().lists().selectedFonts().families(), QStringList{"DejaVu Serif"});
    QCOMPARE(form.page<SelectedPage>().StatusBarSel->panelText(0), QStringLiteral("Selected 1"));
    // The menu's handler is run by hand before each look at the action, which must be off for a
    // family already in the list and on for a new one.
    form.page<InstalledPage>().PopupMenuAllPopup();
    QVERIFY(!add->isEnabled());

    clickRow(form.page<InstalledPage>().ListView1, sans);
    form.page<InstalledPage>().PopupMenuAllPopup();
    QVERIFY(add->isEnabled());
    add->trigger();
    // New entries go to the end, in the order of adding; nothing is selected by adding.
    QCOMPARE(form.context().lists().selectedFonts().families(),
             QStringList({"DejaVu Serif", "Liberation Sans"}));
    QCOMPARE(form.page<SelectedPage>().ListViewSel1->model()->rowCount(), 2);
    QCOMPARE(form.context().lists().currentSelectedIndex(), 0);
    // The file is read only after the close, by which time the list must be on disk: one family
    // per line, each ended by CRLF, the last one too.
    QVERIFY(f.close());
    QCOMPARE(f.readProgramFile("Selected.cfg"), QByteArray("DejaVu Serif\r\nLiberation Sans\r\n"));
}

void TstSelectedList::deselect_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("family");
    // The entry that moves into the freed row becomes current; if the last row was removed, it is
    // the one before. Removing row 1 of three leaves index 1, now Liberation Sans. Removing row 2
    // gives 2 - 1 = 1, DejaVu Serif.
    QTest::newRow("third of three")
        << 2 << QStringList{"DejaVu Sans", "DejaVu Serif"} << 1 << "DejaVu Serif";
    QTest::newRow("second of three")
        << 1 << QStringList{"DejaVu Sans", "Liberation Sans"} << 1 << "Liberation Sans";
    QTest::newRow("first of three")
        << 0 << QStringList{"DejaVu Serif", "Liberation Sans"} << 0 << "DejaVu Serif";
}

void TstSelectedList::deselect()
{
    QFETCH(int, current);
    QFETCH(QStringList, left);
    QFETCH(int, index);
    QFETCH(QString, family);
    TForm1 &form = startOnSelectedPage("DejaVu Sans\r\nDejaVu Serif\r\nLiberation Sans\r\n");
    // Opening the page must have made the selected list the current one; the checks of the current
    // family below depend on it.
    QVERIFY(!form.context().currentListIsAll());
    clickRow(form.page<SelectedPage>().ListViewSel1, current);
    QCOMPARE(form.context().lists().currentSelectedIndex(), current);

    focusControl(form.page<SelectedPage>().ListViewSel1);
    // On this page Ins removes the entry, while on the installed page the same key adds one.
    QTest::keyClick(form.page<SelectedPage>().ListViewSel1, Qt::Key_Insert);
    QCOMPARE(form.context().lists().selectedFonts().families(), left);
    // The index in the context, the selected row of the view and the current family are read
    // separately, and all must point to the same entry after the removal.
    QCOMPARE(form.context().lists().currentSelectedIndex(), index);
    QCOMPARE(
        form.page<SelectedPage>().ListViewSel1->selectionModel()->selectedRows().value(0).row(),
        index);
    QCOMPARE(form.context().currentFontName(), family);
    QCOMPARE(form.page<SelectedPage>().StatusBarSel->panelText(0), QStringLiteral("Selected 2"));
    // Panel 2 shows the family with one space in front.
    QCOMPARE(form.page<SelectedPage>().StatusBarSel->panelText(2), QLatin1Char(' ') + family);
}

void TstSelectedList::deselectingTheOnlyEntryEmptiesTheCurrentFamily()
{
    TForm1 &form = startOnSelectedPage("DejaVu Sans\r\n");
    // Opening the page is enough to make its first entry current; no row was clicked.
    QCOMPARE(form.context().currentFontName(), QStringLiteral("DejaVu Sans"));
    form.page<SelectedPage>()
        .PopupMenuSel->findChild<QAction *>(QStringLiteral("Deselect"))
        ->trigger();
    // No entry is left to move to, so the current family becomes empty and does not fall back to
    // one of the installed list.
    QCOMPARE(form.context().lists().selectedFonts().Count(), 0);
    QCOMPARE(form.page<SelectedPage>().StatusBarSel->panelText(0), QStringLiteral("Selected 0"));
    QCOMPARE(form.page<SelectedPage>().StatusBarSel->panelText(2),
             QStringLiteral(" No selected fonts"));
    QCOMPARE(form.context().currentFontName(), QString());
    // Adding works only from the installed list.
    form.page<InstalledPage>().AddtoselectedAllClick();
    // The selected list is still the current one, so the call to the installed page's handler adds
    // nothing.
    QCOMPARE(form.context().lists().selectedFonts().Count(), 0);
}

void TstSelectedList::emptySelectedPageDisablesItsMenu()
{
    TForm1 &form = startOnSelectedPage("");
    // The handler must switch off every item when there is no entry to act on. Separators are left
    // out of the check, as they cannot be chosen anyway.
    form.page<SelectedPage>().PopupMenuSelPopup();
    for (QAction *item : form.page<SelectedPage>().PopupMenuSel->actions())
        if (!item->isSeparator())
            QVERIFY2(!item->isEnabled(), qPrintable(item->objectName()));
    // Ins does nothing on an empty list.
    focusControl(form.page<SelectedPage>().ListViewSel1);
    QTest::keyClick(form.page<SelectedPage>().ListViewSel1, Qt::Key_Insert);
    QCOMPARE(form.page<SelectedPage>().StatusBarSel->panelText(2),
             QStringLiteral(" No selected fonts"));
}

void TstSelectedList::typedLettersLeaveTheRowAlone()
{
    // The entries stay in the order given, which is not alphabetical. Liberation Sans is therefore
    // in row 1, where a type-ahead search would find it and where one Down leads.
    TForm1 &form = startOnSelectedPage("DejaVu Serif\r\nLiberation Sans\r\nDejaVu Sans\r\n");
    QCOMPARE(form.context().currentFontName(), QStringLiteral("DejaVu Serif"));
    focusControl(form.page<SelectedPage>().ListViewSel1);
    // "L" would find "Liberation Sans" by the view's own type-ahead.
    QTest::keyClicks(form.page<SelectedPage>().ListViewSel1, QStringLiteral("Lib"));
    QCOMPARE(form.page<SelectedPage>().ListViewSel1->currentIndex().row(), 0);
    QCOMPARE(form.context().lists().currentSelectedIndex(), 0);
    QCOMPARE(form.context().currentFontName(), QStringLiteral("DejaVu Serif"));
    // That Down moves the row also proves that the list had the focus, so the letters before it
    // did arrive and were ignored.
    QTest::keyClick(form.page<SelectedPage>().ListViewSel1, Qt::Key_Down); // the arrows still move
    QCOMPARE(form.context().currentFontName(), QStringLiteral("Liberation Sans"));
}

QUILLORY_TEST_MAIN(TstSelectedList)
#include "tst_selectedlist.moc"
