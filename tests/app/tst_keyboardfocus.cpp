/*
 * Follows the keyboard focus through the running window by sending keys and clicks and reading
 * QApplication::focusWidget() after each step. A case begins with startActive(), because without
 * an active window there is no focus widget to ask for. Commands chosen from the list's menu must
 * hand the keys to the control of the page they open, while a tab clicked with the mouse must
 * leave them on the tab strip. The last case walks the window with the Tab key and checks that no
 * tool button is reached.
 */
#include "fontmodel/tfontselectedcol.h"
#include "formfixture.h"
#include "pageframe/pagecontrol.h"
#include "views/charmapbox.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QTabBar>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>
#include <QtTest>

// Where the keyboard goes: the user types into the program without clicking first.
class TstKeyboardFocus : public QObject
{
    Q_OBJECT
    FormFixture f;

    // The started window, active as on a desktop.
    TForm1 &startActive()
    {
        // Showing a window does not make it active on every platform, so it is activated
        // explicitly. The pending events are then processed, so that the focus has settled before
        // a case looks at it.
        TForm1 &form = f.start();
        form.activateWindow();
        QApplication::setActiveWindow(&form);
        QCoreApplication::processEvents();
        return form;
    }
    static void clickTab(TForm1 &form, int page)
    {
        // The page number serves as the tab index. tabRect() answers in the tab bar's own
        // coordinates, which is what mouseClick() expects for its position.
        QTabBar *tabs = form.PageControl1->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(page).center());
    }

private slots:
    void init() { f.clearProgramFolder(); }
    void cleanup() { f.finish(); }

    void theInstalledListHasTheKeysAtStart();
    void escGivesTheKeysBackToTheInstalledList();
    void listCommandsGiveTheKeysToTheirPage_data();
    void listCommandsGiveTheKeysToTheirPage();
    void aChosenTabKeepsTheKeysOnTheTabStrip();
    void toolButtonsTakeNoFocus();
};

void TstKeyboardFocus::theInstalledListHasTheKeysAtStart()
{
    TForm1 &form = startActive();
    QCOMPARE(QApplication::focusWidget(), form.page<InstalledPage>().ListView1);
    // Arrows move the row and the Insert key adds to the selected list, with no click first.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    // The first row, index 0, is current after a start, so a single Down leads to 1.
    QCOMPARE(form.context().lists().currentFontIndex(), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Insert);
    QCOMPARE(form.context().lists().selectedFonts().Count(), 1);
}

void TstKeyboardFocus::escGivesTheKeysBackToTheInstalledList()
{
    TForm1 &form = startActive();
    // The action is triggered directly and the menu is never opened, so no closing menu can move
    // the focus and hide a missing hand-over.
    form.page<InstalledPage>()
        .PopupMenuAll->findChild<QAction *>(QStringLiteral("ZoomAll"))
        ->trigger();
    QCOMPARE(QApplication::focusWidget(), form.page<ZoomPage>().RichEditScal);
    QTest::keyClick(form.page<ZoomPage>().RichEditScal, Qt::Key_Escape);
    QCOMPARE(form.PageControl1->activePageIndex(), int(TForm1::PageAll));
    QCOMPARE(QApplication::focusWidget(), form.page<InstalledPage>().ListView1);

    // From the search box as well, which Esc closes.
    QTest::keyClick(form.page<InstalledPage>().ListView1, Qt::Key_D);
    QCOMPARE(QApplication::focusWidget(), form.page<InstalledPage>().Edit1);
    QTest::keyClick(form.page<InstalledPage>().Edit1, Qt::Key_Escape);
    QCOMPARE(QApplication::focusWidget(), form.page<InstalledPage>().ListView1);
}

void TstKeyboardFocus::listCommandsGiveTheKeysToTheirPage_data()
{
    QTest::addColumn<QString>("command");
    // The control is given by object name, since the data rows are built before a case has started
    // a form whose widgets they could point to.
    QTest::addColumn<QString>("control");
    QTest::newRow("Zoom") << "ZoomAll"
                          << "RichEditScal";
    QTest::newRow("Char Map") << "CharMapAll"
                              << "PaintBox1";
    QTest::newRow("Info") << "InfoAll"
                          << "RichEditInfo";
}

void TstKeyboardFocus::listCommandsGiveTheKeysToTheirPage()
{
    QFETCH(QString, command);
    QFETCH(QString, control);
    TForm1 &form = startActive();
    form.page<InstalledPage>().PopupMenuAll->findChild<QAction *>(command)->trigger();
    // Checked on its own because the next line dereferences the widget.
    QVERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->objectName(), control);
}

void TstKeyboardFocus::aChosenTabKeepsTheKeysOnTheTabStrip()
{
    TForm1 &form = startActive();
    QTabBar *tabs = form.PageControl1->tabBar();
    // The same kind of page change as by a list command, but with the opposite result: the strip
    // must keep the focus, or the arrow keys below would go to the page's control.
    clickTab(form, TForm1::PageCharMap);
    QCOMPARE(QApplication::focusWidget(), tabs);
    // The arrow keys walk on through the tabs.
    QTest::keyClick(tabs, Qt::Key_Right);
    QCOMPARE(form.PageControl1->activePageIndex(), int(TForm1::PageCharacters));
    QCOMPARE(QApplication::focusWidget(), tabs);
    QTest::keyClick(tabs, Qt::Key_Left);
    QCOMPARE(form.PageControl1->activePageIndex(), int(TForm1::PageCharMap));
    QCOMPARE(QApplication::focusWidget(), tabs);
}

void TstKeyboardFocus::toolButtonsTakeNoFocus()
{
    TForm1 &form = startActive();
    int count = 0;
    for (QToolButton *button : form.CoolBar1->findChildren<QToolButton *>()) {
        if (!button->objectName().startsWith(QLatin1String("ToolButton")))
            continue; // the tool bars' own extension buttons
        // Checks the policy itself, which also covers buttons that are hidden on the current page
        // and that the Tab walk below could not reach.
        QVERIFY2(button->focusPolicy() == Qt::NoFocus, qPrintable(button->objectName()));
        ++count;
    }
    // Keeps the loop from passing because it found hardly any buttons.
    QVERIFY(count > 20);

    // Tab walks the sample box, the tabs and the list.
    QSet<QWidget *> reached;
    // Each key goes to the widget that has the focus at that moment, so the walk carries on from
    // where the last step ended. Twelve steps may lead round more than once; the set absorbs the
    // repeats, and the order is not checked.
    for (int i = 0; i < 12; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *focused = QApplication::focusWidget();
        QVERIFY(focused);
        QVERIFY2(!qobject_cast<QToolButton *>(focused), qPrintable(focused->objectName()));
        reached << focused;
    }
    // Either the combo box or the line edit inside it may be the one that holds the focus.
    QVERIFY(reached.contains(form.page<InstalledPage>().ComboBox1->lineEdit()) ||
            reached.contains(form.page<InstalledPage>().ComboBox1));
    QVERIFY(reached.contains(form.PageControl1->tabBar()));
    QVERIFY(reached.contains(form.page<InstalledPage>().ListView1));
}

QUILLORY_TEST_MAIN(TstKeyboardFocus)
#include "tst_keyboardfocus.moc"
