/*
 * Walks through the main form's pages by tab click, menu and keyboard, and checks which of the two
 * lists, installed or selected, the program then acts on. After each step the active page, the
 * current family, the visible tool bars and the status texts are compared, since they are meant to
 * change together. Cases start the form with a given selected list and differ in that list's
 * content and in whether its tab is shown. Some steps call the form's handlers directly, and these
 * act like the menu commands that show and hide pages.
 */
#include "fontmodel/tfontselectedcol.h"
#include "formfixture.h"
#include "pageframe/pagecontrol.h"
#include "pageframe/statusbar.h"
#include "platform/fonttable.h"

#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QTabBar>
#include <QTableView>
#include <QTextEdit>
#include <QToolBar>
#include <QtTest>

// The fixture is shared by the cases, and init() empties the program folder so that the selected
// list and settings of one case do not reach the next.
class TstPageNavigation : public QObject
{
    Q_OBJECT
    FormFixture f;

    void clickTab(TForm1 &form, int page)
    {
        // A real click on the tab is used and not a call to change the page, because the two take
        // different paths: a change made by the program leaves some status texts alone, as the Esc
        // case shows.
        QTabBar *tabs = form.PageControl1->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(page).center());
    }
    // The first argument is the content of the selected list, one family per line with CR LF, and
    // an empty one gives an empty list. All other settings keep the fixture's defaults.
    TForm1 &start(const QByteArray &selected, bool showSelectedTab = true)
    {
        Settings s = FormFixture::defaultSettings();
        s.ShowSelectedTab = showSelectedTab;
        return f.start(s, selected);
    }

private slots:
    void init() { f.clearProgramFolder(); }
    void cleanup() { f.finish(); }

    void emptySelectedListKeepsTheInstalledFamily();
    void selectedThenZoomActsOnTheSelectedList();
    void hidingTheActiveSelectedPageMovesOn();
    void escReturnsToTheInstalledList();
    void zoomCommandShowsAHiddenZoomPage();
    void pageMenuShowsTheFlags();
    void shrunkenListBringsTheRowIntoRange();
};

void TstPageNavigation::emptySelectedListKeepsTheInstalledFamily()
{
    TForm1 &form = start("");
    // Remembered before the click: an empty list has no family to offer, so this one must stay
    // current although the list in use changes.
    const QString family = form.context().currentFontName();
    clickTab(form, TForm1::PageSel);
    QCOMPARE(form.PageControl1->activePageIndex(), int(TForm1::PageSel));
    QVERIFY(!form.context().currentListIsAll());
    QCOMPARE(form.context().currentFontName(), family);
    QCOMPARE(form.page<SelectedPage>().StatusBarSel->panelText(0), QStringLiteral("Selected 0"));
    QCOMPARE(form.page<SelectedPage>().StatusBarSel->panelText(2),
             QStringLiteral(" No selected fonts"));
    QCOMPARE(form.page<ZoomPage>().StatusBarScal->panelText(0), QStringLiteral(" List: Selected"));
    QVERIFY(form.page<InstalledPage>().ToolBar1->isVisible());
}

void TstPageNavigation::selectedThenZoomActsOnTheSelectedList()
{
    TForm1 &form = start("Liberation Serif\r\nDejaVu Serif\r\n");
    clickTab(form, TForm1::PageSel);
    // Opening the page makes the first entry current, in the order of the list and not of the
    // alphabet.
    QCOMPARE(form.context().currentFontName(), QStringLiteral("Liberation Serif"));
    QCOMPARE(
        form.page<SelectedPage>().ListViewSel1->selectionModel()->selectedRows().value(0).row(), 0);
    clickTab(form, TForm1::PageScal);
    QCOMPARE(form.PageControl1->activePageIndex(), int(TForm1::PageScal));
    // The tool bars go with the page: the Zoom page's appears and the installed list's disappears.
    QVERIFY(form.page<ZoomPage>().ToolBar4->isVisible() &&
            !form.page<InstalledPage>().ToolBar1->isVisible());
    QCOMPARE(form.page<ZoomPage>().StatusBarScal->panelText(0), QStringLiteral(" List: Selected"));
    QCOMPARE(form.page<CharMapPage>().StatusBarCharMap->panelText(0),
             QStringLiteral(" List: Selected"));
    // The Zoom page has no list of its own, so it keeps working on the list that was open before
    // it.
    QVERIFY(!form.context().currentListIsAll());
    clickTab(form, TForm1::PageAll);
    QVERIFY(form.context().currentListIsAll());
    QCOMPARE(form.page<ZoomPage>().StatusBarScal->panelText(0), QStringLiteral(" List: All"));
    // Back on the installed list, its own current row counts again. Nothing was selected there, so
    // it is the first family.
    QCOMPARE(form.context().currentFontName(), form.context().fontTable().family(0));
}

void TstPageNavigation::hidingTheActiveSelectedPageMovesOn()
{
    TForm1 &form = start("DejaVu Serif\r\n");
    clickTab(form, TForm1::PageSel);
    // The action is looked up by its object name, so the name is part of what this case relies on.
    form.PopupMenuPages->findChild<QAction *>(QStringLiteral("Selectedlist1"))->trigger();
    // The flag is stored as a quint8, and QCOMPARE wants both sides to have the same type, hence
    // the cast here and in the checks below.
    QCOMPARE(form.context().settings().ShowSelectedTab, quint8(0));
    QVERIFY(!form.PageControl1->isTabVisible(TForm1::PageSel));
    // The Zoom page took the tab's place: its show handler ran, the page change did not.
    QCOMPARE(form.PageControl1->activePageIndex(), int(TForm1::PageScal));
    QVERIFY(form.page<ZoomPage>().ToolBar4->isVisible());
    QVERIFY(!form.context().currentListIsAll());
    QCOMPARE(form.page<ZoomPage>().StatusBarScal->panelText(0), QStringLiteral(" List: Selected"));
    // The same command a second time turns the flag back on and brings the tab back.
    form.Selectedlist1Click();
    QVERIFY(form.PageControl1->isTabVisible(TForm1::PageSel));
    QCOMPARE(form.context().settings().ShowSelectedTab, quint8(1));
}

void TstPageNavigation::escReturnsToTheInstalledList()
{
    TForm1 &form = start("DejaVu Serif\r\n");
    const int row =
        form.context().fontTable().families().indexOf(QStringLiteral("Liberation Sans"));
    selectRow(form.page<InstalledPage>().ListView1, row);
    // The selected list is opened first and the Info page after it, so that the Info page shows a
    // family of the selected list and Esc has something to switch back from.
    clickTab(form, TForm1::PageSel);
    clickTab(form, TForm1::PageInfo);
    QCOMPARE(form.context().currentFontName(), QStringLiteral("DejaVu Serif"));
    // Key events are meant for the control that has the focus, and Esc is tested from within the
    // text of the Info page.
    focusControl(form.page<InfoPage>().RichEditInfo);
    QTest::keyClick(form.page<InfoPage>().RichEditInfo, Qt::Key_Escape);
    QCOMPARE(form.PageControl1->activePageIndex(), int(TForm1::PageAll));
    QVERIFY(form.context().currentListIsAll());
    QCOMPARE(form.context().currentFontName(), QStringLiteral("Liberation Sans"));
    // The row chosen at the start is still selected: the installed list keeps its own place while
    // the other list is in use.
    QCOMPARE(form.page<InstalledPage>().ListView1->selectionModel()->selectedRows().value(0).row(),
             row);
    // Esc changes the page from the program: the Zoom status is left as it was.
    QCOMPARE(form.page<ZoomPage>().StatusBarScal->panelText(0), QStringLiteral(" List: Selected"));
}

void TstPageNavigation::zoomCommandShowsAHiddenZoomPage()
{
    TForm1 &form = start("");
    // The command toggles, and the page is shown by default, so one call hides its tab.
    form.Zoom1Click();
    QVERIFY(!form.PageControl1->isTabVisible(TForm1::PageScal));
    form.page<InstalledPage>()
        .PopupMenuAll->findChild<QAction *>(QStringLiteral("ZoomAll"))
        ->trigger();
    QCOMPARE(form.PageControl1->activePageIndex(), int(TForm1::PageScal));
    QVERIFY(form.page<ZoomPage>().ToolBar4->isVisible());
    QVERIFY(form.page<ZoomPage>().RichEditScal->isVisible());
    // The highlighted tab still leads back to the installed list.
    clickTab(form, TForm1::PageAll);
    // Opening a hidden page must not leave the tab bar stuck; a click on the first page's tab
    // still works.
    QCOMPARE(form.PageControl1->activePageIndex(), int(TForm1::PageAll));
}

void TstPageNavigation::pageMenuShowsTheFlags()
{
    TForm1 &form = start("", false);
    // Called by hand, as the menu is never opened here. The ticks are brought up to date by this
    // handler, which is why it is called again after the flag changes below.
    form.PopupMenuPagesPopup();
    const QList<QAction *> items = form.PopupMenuPages->actions();
    QCOMPARE(items.size(), 6);
    // The first item belongs to the selected list, whose tab was switched off at the start; the
    // last one, index 5, is the Browser page, which is hidden further down.
    const bool ticked[] = {false, true, true, true, true, true};
    for (int i = 0; i < 6; ++i)
        QCOMPARE(items[i]->isChecked(), ticked[i]);
    // The icons show the state as well: an unticked and a ticked item differ in their pixels,
    // while two ticked items look the same.
    QVERIFY(items[0]->icon().pixmap(16).toImage() != items[1]->icon().pixmap(16).toImage());
    QVERIFY(items[1]->icon().pixmap(16).toImage() == items[2]->icon().pixmap(16).toImage());
    form.Browser1Click();
    form.PopupMenuPagesPopup();
    QVERIFY(!items[5]->isChecked());
    // The form is closed before the record is read, so that the file holds the flag as it was at
    // the end of the run.
    QVERIFY(f.close());
    Settings saved;
    QVERIFY(Settings::fromRecord(f.readProgramFile("QLV.cfg"), saved));
    QCOMPARE(saved.ShowBrowserTab, quint8(0));
}

void TstPageNavigation::shrunkenListBringsTheRowIntoRange()
{
    TForm1 &form = start("");
    // Puts the index past the end: with 40 families it becomes 45, while the last valid one is 39.
    form.context().lists().setCurrentFontIndex(form.context().fontTable().count() +
                                               5); // the list shrank since
    // Goes to another page first, because clicking a tab that is already current changes no page
    // and would correct nothing.
    clickTab(form, TForm1::PageInfo);
    clickTab(form, TForm1::PageAll);
    // The index is brought back to the last row and not to the first: 45 becomes 39 in a list of
    // 40.
    QCOMPARE(form.context().lists().currentFontIndex(), form.context().fontTable().count() - 1);
    QCOMPARE(form.context().currentFontName(),
             form.context().fontTable().family(form.context().fontTable().count() - 1));
}

QUILLORY_TEST_MAIN(TstPageNavigation)
#include "tst_pagenavigation.moc"
