/*
 * Sends synthetic keys to the installed-fonts list and checks the small search box that a typed
 * character opens over it. Each test starts a form through the fixture, focuses the list, presses
 * a key and reads back whether GroupBoxSearchAll is visible, what Edit1 holds and which row and
 * family are current. The first key goes to the list and later ones to Edit1, because the box
 * takes the focus when it opens. Keys that only move through the list must leave the box shut.
 */
#include "fontfiles/tconfform.h"
#include "formfixture.h"
#include "pageframe/pagecontrol.h"
#include "platform/fonttable.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTextEdit>
#include <QtTest>

class TstQuickSearch : public QObject
{
    Q_OBJECT
    FormFixture f;

    // Reads the selection, not the current index. With nothing selected, value(0) gives a default
    // index whose row is -1, so a lost selection shows up as a failed comparison and not as a
    // crash.
    int selectedRow(TForm1 &form) const
    {
        return form.page<InstalledPage>()
            .ListView1->selectionModel()
            ->selectedRows()
            .value(0)
            .row();
    }

private slots:
    // Qt Test runs init and cleanup around each data row, not just around each function, so every
    // row of a _data table gets a form of its own.
    void init() { f.clearProgramFolder(); }
    void cleanup() { f.finish(); }

    void typingInTheListSearchesByPrefix();
    void searchBoxOpensOnlyOnTheInstalledPage();
    void escAndControlCharacters();
    void keysAsTheServerSendsThem_data();
    void keysAsTheServerSendsThem();
    void movingKeysMoveThroughTheList_data();
    void movingKeysMoveThroughTheList();
    void leavingTheBoxClosesIt();
    void boxStandsAtTheListsStartingEdge_data();
    void boxStandsAtTheListsStartingEdge();
};

void TstQuickSearch::boxStandsAtTheListsStartingEdge_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("left to right") << Qt::LeftToRight;
    QTest::newRow("right to left") << Qt::RightToLeft;
}

void TstQuickSearch::boxStandsAtTheListsStartingEdge()
{
    QFETCH(Qt::LayoutDirection, direction);
    TForm1 &form = f.start();
    // The direction changes after the start and before the key, so the box has to be placed by the
    // direction in force when it opens.
    form.setLayoutDirection(direction);
    InstalledPage &page = form.page<InstalledPage>();
    focusControl(page.ListView1);
    QTest::keyClick(page.ListView1, Qt::Key_L);
    QVERIFY(page.GroupBoxSearchAll->isVisible());
    const int sheetWidth = page.GroupBoxSearchAll->parentWidget()->width();
    // The box is 185 wide and starts 120 from the edge where lines begin. Right to left, the same
    // gap is measured from the right: in a sheet 800 wide, x = 800 - 120 - 185 = 495, and the box
    // ends at 680, again 120 from the edge.
    const int left = direction == Qt::LeftToRight ? 120 : sheetWidth - 120 - 185;
    QCOMPARE(page.GroupBoxSearchAll->geometry(), QRect(left, 72, 185, 65));
}

void TstQuickSearch::typingInTheListSearchesByPrefix()
{
    TForm1 &form = f.start();
    focusControl(form.page<InstalledPage>().ListView1);
    // One key press does two things: it opens the box and becomes its first text. The cursor must
    // end up behind that letter, or the characters typed next would go in front of it.
    QTest::keyClick(form.page<InstalledPage>().ListView1, Qt::Key_L);
    QVERIFY(form.page<InstalledPage>().GroupBoxSearchAll->isVisible());
    QCOMPARE(form.page<InstalledPage>().Edit1->text(), QStringLiteral("l"));
    QCOMPARE(form.page<InstalledPage>().Edit1->cursorPosition(), 1);
    QVERIFY(form.page<InstalledPage>().Edit1->hasFocus());
    QCOMPARE(form.context().currentFontName(), QStringLiteral("Liberation Sans"));

    // Upper case against a family written in mixed case shows that the search ignores case. The
    // added "SE" is what moves the match on from Liberation Sans to Liberation Serif.
    QTest::keyClicks(form.page<InstalledPage>().Edit1, QStringLiteral("IBERATION SE"));
    QCOMPARE(form.context().currentFontName(), QStringLiteral("Liberation Serif"));
    QCOMPARE(selectedRow(form),
             form.context().fontTable().families().indexOf(QStringLiteral("Liberation Serif")));
    // No family begins with the longer text, so the search fails, and a failed search must leave
    // the last match current.
    QTest::keyClicks(form.page<InstalledPage>().Edit1, QStringLiteral("x"));
    QCOMPARE(form.context().currentFontName(), QStringLiteral("Liberation Serif"));
    // The match may lie far down the list, so the search must also have scrolled it at least
    // partly into view.
    QVERIFY(form.page<InstalledPage>().ListView1->viewport()->rect().intersects(
        form.page<InstalledPage>().ListView1->visualRect(
            form.page<InstalledPage>().ListView1->model()->index(selectedRow(form), 0))));
    f.saveScreenshot(QStringLiteral("quick-search"));
}

void TstQuickSearch::searchBoxOpensOnlyOnTheInstalledPage()
{
    TForm1 &form = f.start();
    // Ctrl+F is sent on two pages; only on the installed page may it open the box.
    form.PageControl1->setActivePage(TForm1::PageScal);
    focusControl(form.page<ZoomPage>().RichEditScal);
    QTest::keyClick(form.page<ZoomPage>().RichEditScal, Qt::Key_F, Qt::ControlModifier);
    QVERIFY(!form.page<InstalledPage>().GroupBoxSearchAll->isVisible());

    form.PageControl1->setActivePage(TForm1::PageAll);
    focusControl(form.page<InstalledPage>().ListView1);
    QTest::keyClick(form.page<InstalledPage>().ListView1, Qt::Key_F, Qt::ControlModifier);
    QVERIFY(form.page<InstalledPage>().GroupBoxSearchAll->isVisible());
    // Ctrl+F is a command and not a character, so the box opens empty, unlike after a letter.
    QCOMPARE(form.page<InstalledPage>().Edit1->text(), QString());
}

void TstQuickSearch::escAndControlCharacters()
{
    TForm1 &form = f.start();
    // A start at row 3 makes one Down give 4, and lets the later checks tell an untouched
    // selection from one that was reset to the top.
    selectRow(form.page<InstalledPage>().ListView1, 3);
    focusControl(form.page<InstalledPage>().ListView1);
    QTest::keyClick(form.page<InstalledPage>().ListView1, Qt::Key_Escape);
    QVERIFY(!form.page<InstalledPage>().GroupBoxSearchAll->isVisible());
    QTest::keyClick(form.page<InstalledPage>().ListView1, Qt::Key_Down); // arrows move as usual
    QCOMPARE(selectedRow(form), 4);
    QVERIFY(!form.page<InstalledPage>().GroupBoxSearchAll->isVisible());

    // Pressed in the list, Backspace counts as a typed character and not as an editing key, so the
    // box opens with that one control character in it.
    QTest::keyClick(form.page<InstalledPage>().ListView1, Qt::Key_Backspace);
    QVERIFY(form.page<InstalledPage>().GroupBoxSearchAll->isVisible());
    QCOMPARE(form.page<InstalledPage>().Edit1->text(), QStringLiteral("\b"));
    QCOMPARE(selectedRow(form), 4); // a control character matches no family

    // The box has the focus now, so Esc goes to Edit1. It closes the box alone: the page and the
    // selected row stay as they were.
    QTest::keyClick(form.page<InstalledPage>().Edit1, Qt::Key_Escape);
    QVERIFY(!form.page<InstalledPage>().GroupBoxSearchAll->isVisible());
    QCOMPARE(form.PageControl1->activePageIndex(), int(TForm1::PageAll));
    QCOMPARE(selectedRow(form), 4);
}

void TstQuickSearch::keysAsTheServerSendsThem_data()
{
    // The text column is the character the event carries. Where opens is true the same text must
    // turn up in Edit1; otherwise Edit1 must stay empty.
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("opens");
    // On X11, Delete carries the character 0x7F; Backspace and Enter carry their control
    // characters.
    QTest::newRow("Del") << int(Qt::Key_Delete) << QStringLiteral("\x7f") << false;
    // Del and Esc carry a character and still must not open the box, while Backspace and Enter
    // must. So neither "has text" nor "is printable" is the whole rule.
    QTest::newRow("Esc") << int(Qt::Key_Escape) << QStringLiteral("\x1b") << false;
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << QStringLiteral("\b") << true;
    QTest::newRow("Enter") << int(Qt::Key_Return) << QStringLiteral("\r") << true;
    QTest::newRow("letter") << int(Qt::Key_D) << QStringLiteral("d") << true;
    QTest::newRow("space") << int(Qt::Key_Space) << QStringLiteral(" ") << true;
    QTest::newRow("accented") << int(Qt::Key_Eacute) << QStringLiteral("\u00e9") << true;
}

void TstQuickSearch::keysAsTheServerSendsThem()
{
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(bool, opens);
    TForm1 &form = f.start();
    selectRow(form.page<InstalledPage>().ListView1, 2);
    focusControl(form.page<InstalledPage>().ListView1);
    // Del asks whether to uninstall the family; the answer is No.
    if (key == Qt::Key_Delete)
        QTimer::singleShot(0, form.ConfForm, [&form] { form.ConfForm->BitBtnNo->click(); });
    // The event is built by hand so that it carries exactly the text of the data row, not one that
    // QTest works out from the key. The zero timer set for Del waits for an event loop, so its
    // click on No cannot come before this press is sent.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(form.page<InstalledPage>().ListView1, &press);
    QCOMPARE(form.page<InstalledPage>().GroupBoxSearchAll->isVisible(), opens);
    QCOMPARE(form.page<InstalledPage>().Edit1->text(), opens ? text : QString());
    if (!opens)
        QCOMPARE(selectedRow(form), 2);
}

void TstQuickSearch::movingKeysMoveThroughTheList_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("row"); // -1: the last row
    // Each case starts from row 2, so Up gives 1 and Down gives 3. The number of the last row
    // depends on the installed fonts, which is why the table holds -1 and the test turns it into
    // rowCount() - 1.
    QTest::newRow("Home") << int(Qt::Key_Home) << 0;
    QTest::newRow("End") << int(Qt::Key_End) << -1;
    QTest::newRow("Up") << int(Qt::Key_Up) << 1;
    QTest::newRow("Down") << int(Qt::Key_Down) << 3;
}

void TstQuickSearch::movingKeysMoveThroughTheList()
{
    QFETCH(int, key);
    QFETCH(int, row);
    TForm1 &form = f.start();
    // With five rows or more the four targets all differ. With only four, End and Down would both
    // land on row 3 and could not be told apart.
    QVERIFY(form.page<InstalledPage>().ListView1->model()->rowCount() > 4);
    selectRow(form.page<InstalledPage>().ListView1, 2);
    focusControl(form.page<InstalledPage>().ListView1);
    QTest::keyClick(form.page<InstalledPage>().ListView1, Qt::Key(key));
    QVERIFY(!form.page<InstalledPage>().GroupBoxSearchAll->isVisible());
    QCOMPARE(selectedRow(form),
             row < 0 ? form.page<InstalledPage>().ListView1->model()->rowCount() - 1 : row);
    // Qt keeps the selection and the current index apart, and the next arrow key starts from the
    // current index, so the two must agree.
    QCOMPARE(form.page<InstalledPage>().ListView1->currentIndex().row(), selectedRow(form));
}

void TstQuickSearch::leavingTheBoxClosesIt()
{
    TForm1 &form = f.start();
    focusControl(form.page<InstalledPage>().ListView1);
    QTest::keyClick(form.page<InstalledPage>().ListView1, Qt::Key_D);
    QVERIFY(form.page<InstalledPage>().GroupBoxSearchAll->isVisible());
    // An item view gets its mouse events through the viewport, and visualRect gives viewport
    // coordinates, so the click has to be sent there. It lands on row 0 and takes the focus from
    // Edit1.
    QTest::mouseClick(
        form.page<InstalledPage>().ListView1->viewport(), Qt::LeftButton, {},
        form.page<InstalledPage>()
            .ListView1->visualRect(form.page<InstalledPage>().ListView1->model()->index(0, 0))
            .center());
    QCOMPARE(QApplication::focusWidget(), form.page<InstalledPage>().ListView1);
    QVERIFY(!form.page<InstalledPage>().GroupBoxSearchAll->isVisible());
}

// The macro supplies main. The .moc include after it is needed because the Q_OBJECT class is
// declared in this source file and not in a header.
QUILLORY_TEST_MAIN(TstQuickSearch)
#include "tst_quicksearch.moc"
