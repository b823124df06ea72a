/*
 * Drives the Characters page through the main window: opening it, searching, choosing, copying,
 * moving by key, jumping by block and showing characters the family lacks. Most tests begin with
 * startOnPage, which picks a family in the installed list, opens the page by the list's menu
 * command and waits until the character names have been read. After that they act on the view's
 * controls and compare the grid, its model, the block list and the detail panel, which must all
 * agree on the one chosen character.
 */
#include "formfixture.h"

#include "characters/charactergrid.h"
#include "characters/characterlistmodel.h"
#include "characters/characterspage.h"
#include "characters/charactersview.h"
#include "context/programsettings.h"
#include "fontmodel/characternameindex.h"
#include "fontmodel/unicodecharacter.h"
#include "pageframe/pagecontrol.h"
#include "platform/fonttable.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

namespace {
// The block sizes, the copied characters and the code points expected to be missing all rest on
// this family, so it must be installed where the test runs.
const QString Family = QStringLiteral("DejaVu Sans");
} // namespace

class TstCharactersPage : public QObject
{
    Q_OBJECT
    FormFixture f;

    // The window on the Characters page of the family, its names read.
    TForm1 &startOnPage(const QString &family = Family)
    {
        TForm1 &form = f.start(FormFixture::defaultSettings());
        // The position in families() is used as the row of the list, so the two must keep the same
        // order. A family that is not installed gives -1, which is no row.
        selectRow(form.page<InstalledPage>().ListView1,
                  int(form.context().fontTable().families().indexOf(family)));
        form.page<InstalledPage>().PopupMenuAll->findChild<QAction *>("CharactersAll")->trigger();
        // The names are read in the background. qWait keeps the event loop running between the
        // looks, so their arrival can be delivered; after 20 seconds the wait is given up.
        QDeadlineTimer names(20000);
        while (!form.page<CharactersPage>().hasNameIndex() && !names.hasExpired())
            QTest::qWait(20);
        // QVERIFY returns from its function without a value, which does not compile in one that
        // returns a reference. qFatal ends the whole test program instead.
        if (!form.page<CharactersPage>().hasNameIndex())
            qFatal("the character names were not read");
        return form;
    }
    static CharactersView &view(TForm1 &form) { return *form.page<CharactersPage>().view(); }
    // Gives 0 when nothing is chosen; no test expects U+0000, so a missing choice cannot pass for
    // a right one.
    static char32_t chosen(TForm1 &form) { return view(form).chosenCharacter().value_or(0); }

private slots:
    void init() { f.clearProgramFolder(); }
    void cleanup() { f.finish(); }

    void thePageAfterTheCharacterMap();
    void hidingTheTabIsKeptInTheProgramSettings();
    void searchChooseAndDetails();
    void copyAsTextAndFormattedText_data();
    void copyAsTextAndFormattedText();
    void keyboardMoves_data();
    void keyboardMoves();
    void blocksScrollTheGridAndFollowIt();
    void charactersTheFamilyLacksAreGreyedOnRequest();
    void aFamilyWithoutAFileShowsANote();
    void closingWhileTheNamesAreReadDeliversNothing();
};

void TstCharactersPage::closingWhileTheNamesAreReadDeliversNothing()
{
    // startOnPage would wait for the names to arrive, so the steps are repeated here without the
    // wait.
    TForm1 &form = f.start(FormFixture::defaultSettings());
    CharactersPage &page = form.page<CharactersPage>();
    bool read = false;
    connect(&page, &CharactersPage::nameIndexRead, this, [&read] { read = true; });
    form.page<InstalledPage>().PopupMenuAll->findChild<QAction *>("CharactersAll")->trigger();
    // Looked at before the test runs the event loop again, so the reading is caught while it is
    // under way.
    QVERIFY(page.isReadingNames());
    QVERIFY(!page.hasNameIndex());
    // The window goes while the names are read: the reading stops, and its thread ends with the
    // page.
    f.finish();
    // A result still queued for the page would be delivered now. Without these two calls the flag
    // could be false merely because nothing had been processed yet.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QVERIFY(!read);
}

void TstCharactersPage::thePageAfterTheCharacterMap()
{
    TForm1 &form = startOnPage();
    QCOMPARE(form.PageControl1->activePageIndex(), int(TForm1::PageCharacters));
    // Looks up the tab by its place after PageCharMap and not by PageCharacters, so the order of
    // the tabs is checked as well.
    QCOMPARE(form.PageControl1->tabBar()->tabText(TForm1::PageCharMap + 1),
             QStringLiteral("Characters"));
    QVERIFY(form.page<CharactersPage>().toolBar()->isVisible());
    QCOMPARE(QApplication::focusWidget(), view(form).grid());
    // The page draws in the family's own face.
    QVERIFY(view(form).grid()->rawFace().familyName().startsWith(Family));
    QCOMPARE(view(form).gridStack()->currentWidget(), view(form).grid());
    // 95 is the printable part of the block, U+0020 to U+007E: 126 - 32 + 1. The control
    // characters are not counted.
    QCOMPARE(view(form).blockList()->item(0)->text(), QStringLiteral("Basic Latin (95)"));
    // Each cell is named for a screen reader by its character.
    QAccessibleInterface *grid = QAccessible::queryAccessibleInterface(view(form).grid());
    QVERIFY(grid && grid->childCount() > 0);
    const int row = view(form).grid()->characters()->rowOf(U'A');
    // rowOf gives -1 for a character the model does not hold.
    QVERIFY(row >= 0);
    // To a screen reader the grid is a table with the character in column 0, so the model's row
    // serves as the table's row.
    QAccessibleInterface *cell = grid->tableInterface()->cellAt(row, 0);
    QVERIFY(cell);
    QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("LATIN CAPITAL LETTER A"));
    // Tab goes from the block list to the search field, the check box and the grid.
    focusControl(view(form).blockList());
    // Each Tab goes to the widget focused by the one before, so the order of this list is the
    // order being checked.
    for (QWidget *next :
         {static_cast<QWidget *>(view(form).searchField()),
          static_cast<QWidget *>(view(form).lackingBox()), static_cast<QWidget *>(view(form).grid())}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
    f.saveScreenshot(QStringLiteral("characters-page"));
}

void TstCharactersPage::hidingTheTabIsKeptInTheProgramSettings()
{
    TForm1 &form = f.start(FormFixture::defaultSettings());
    // The same defaults the program was started with, kept as bytes to compare with the file after
    // the close.
    const QByteArray record = FormFixture::defaultSettings().toRecord();
    QAction *item = form.PopupMenuPages->findChild<QAction *>("Characters1");
    QVERIFY(item);
    // Called directly, without opening the menu; the check mark is read after it has run, here and
    // after the second start.
    form.PopupMenuPagesPopup();
    QVERIFY(item->isChecked());
    QVERIFY(form.PageControl1->isTabVisible(TForm1::PageCharacters));
    item->trigger();
    QVERIFY(!form.PageControl1->isTabVisible(TForm1::PageCharacters));
    // The flag is stored as text, so it is compared with the word "false".
    QCOMPARE(form.context().programSettings().value("characters/showTab"), QStringLiteral("false"));
    // The lists' command still shows the page, its tab hidden.
    form.page<InstalledPage>().PopupMenuAll->findChild<QAction *>("CharactersAll")->trigger();
    QCOMPARE(form.PageControl1->activePageIndex(), int(TForm1::PageCharacters));
    QVERIFY(form.page<CharactersPage>().view()->isVisible());
    QVERIFY(!form.PageControl1->isTabVisible(TForm1::PageCharacters));
    QVERIFY(f.close());
    // The settings record stays as it was; the program's own file holds the flag.
    QCOMPARE(f.readProgramFile("QLV.cfg"), record);

    // Started again in the same folder, without settings passed in, so the hidden tab can only
    // come from what the first run saved.
    TForm1 &again = f.start();
    QVERIFY(!again.PageControl1->isTabVisible(TForm1::PageCharacters));
    again.PopupMenuPagesPopup();
    QVERIFY(!again.PopupMenuPages->findChild<QAction *>("Characters1")->isChecked());
    // The same command switches the tab on again, so it works in both directions.
    again.Characters1Click();
    QVERIFY(again.PageControl1->isTabVisible(TForm1::PageCharacters));
}

void TstCharactersPage::searchChooseAndDetails()
{
    TForm1 &form = startOnPage();
    CharactersView &v = view(form);
    QTest::keyClick(v.grid(), Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(QApplication::focusWidget(), v.searchField());
    QCOMPARE(v.searchField()->accessibleName(), QStringLiteral("Search characters"));
    // Typed key by key, so the search runs as it would for a user, on each partial word.
    QTest::keyClicks(v.searchField(), QStringLiteral("euro"));
    QVERIFY(v.searchNote()->text().contains(QLatin1String("match")));
    QTest::keyClick(v.searchField(), Qt::Key_Return);
    // Return takes a match and moves the focus to the grid; the labels below must then describe
    // that character.
    QCOMPARE(chosen(form), char32_t(0x20AC));
    QCOMPARE(QApplication::focusWidget(), v.grid());
    QCOMPARE(v.nameLabel()->text(), QStringLiteral("EURO SIGN"));
    QCOMPARE(v.codeLabel()->text(), QStringLiteral("U+20AC"));
    // 0x20AC is 0010 000010 101100 in bits. With the UTF-8 prefixes 1110, 10 and 10 that makes E2,
    // 82 and AC.
    QCOMPARE(v.utf8Label()->text(), QStringLiteral("E2 82 AC"));
    QCOMPARE(v.categoryLabel()->text(), QStringLiteral("Currency Symbol"));
    QCOMPARE(v.blockLabel()->text(), QStringLiteral("Currency Symbols"));
    QCOMPARE(v.typingLabel()->text(), QStringLiteral("Ctrl+Shift+U 20ac"));

    // A code point the family lacks, and one beyond Unicode, find nothing in it.
    for (const QString &query : {QStringLiteral("U+4E00"), QStringLiteral("U+110000")}) {
        v.searchField()->setText(query);
        // With no rows left, Return has nothing to choose, and the euro sign chosen earlier must
        // survive both queries.
        QCOMPARE(v.grid()->characters()->rowCount(), 0);
        QCOMPARE(v.searchNote()->text(), QStringLiteral("No character of this family matches."));
        QTest::keyClick(v.searchField(), Qt::Key_Return);
        QCOMPARE(chosen(form), char32_t(0x20AC));
    }
    // Clearing the search shows the family again, the choice kept, and Return in the empty field
    // goes to the grid without choosing its first character.
    v.searchField()->clear();
    QCOMPARE(v.grid()->currentRow(), v.grid()->characters()->rowOf(0x20AC));
    // The focus has been in the field since the search; it is set again so that the next Return
    // surely goes there and its move to the grid can be seen.
    focusControl(v.searchField());
    QTest::keyClick(v.searchField(), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), v.grid());
    QCOMPARE(chosen(form), char32_t(0x20AC));
    // With the search cleared and lacking characters not asked for, the model holds exactly the
    // family's own characters.
    QCOMPARE(size_t(v.grid()->characters()->rowCount()), v.familyCharacters().characters().size());
}

void TstCharactersPage::copyAsTextAndFormattedText_data()
{
    QTest::addColumn<QString>("how");
    // Each way of copying gets its own character. U+1F600 lies above U+FFFF and takes two UTF-16
    // units in a QString, so it also checks that the pair is copied whole.
    QTest::addColumn<uint>("code");
    QTest::newRow("Ctrl+C") << "ctrl+c" << 0x20ACu;
    QTest::newRow("Return on the grid") << "return" << 0xE9u;
    QTest::newRow("double-click") << "double-click" << 0x41u;
    QTest::newRow("the panel's button") << "button" << 0x1F600u;
    QTest::newRow("the band's button") << "band" << 0x2190u;
}

void TstCharactersPage::copyAsTextAndFormattedText()
{
    QFETCH(QString, how);
    QFETCH(uint, code);
    TForm1 &form = startOnPage();
    CharactersView &v = view(form);
    // Emptied for each row, so text left by an earlier one cannot pass for a fresh copy.
    QGuiApplication::clipboard()->clear();
    // Checked first, so a family without the character fails here and not later as a copying
    // error.
    QVERIFY(v.familyCharacters().contains(char32_t(code)));
    QVERIFY(v.chooseCharacter(char32_t(code)));
    if (how == QLatin1String("ctrl+c")) {
        QTest::keyClick(v.grid(), Qt::Key_C, Qt::ControlModifier);
    } else if (how == QLatin1String("return")) {
        QTest::keyClick(v.grid(), Qt::Key_Return);
    } else if (how == QLatin1String("double-click")) {
        // The cell is located after the character is chosen, since choosing may scroll the grid
        // and move it. The rectangle is in viewport coordinates, hence the clicks on viewport().
        const QRect cell = v.grid()->visualRect(v.grid()->currentIndex());
        QTest::mouseClick(v.grid()->viewport(), Qt::LeftButton, {}, cell.center());
        // A click chooses; it copies nothing.
        const QMimeData *before = QGuiApplication::clipboard()->mimeData();
        // After clear() the clipboard may hold no data object at all, so a null pointer is
        // accepted.
        QVERIFY(!before || !before->hasText());
        QTest::mouseDClick(v.grid()->viewport(), Qt::LeftButton, {}, cell.center());
    } else if (how == QLatin1String("button")) {
        v.copyButton()->click();
    } else {
        form.findChild<QToolButton *>(QStringLiteral("ToolButtonCopyCharacter"))->click();
    }
    const auto c = char32_t(code);
    // Built from the code point by fromUcs4, because a single QChar cannot hold U+1F600.
    const QString character = QString::fromUcs4(&c, 1);
    const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
    QVERIFY(copied);
    QCOMPARE(copied->text(), character);
    QVERIFY(copied->hasHtml());
    // The HTML is read back by a text document, so the check is on the text and font a receiving
    // program would get and not on the exact markup.
    QTextDocument rich;
    rich.setHtml(copied->html());
    QCOMPARE(rich.toPlainText(), character);
    QTextCursor cursor(&rich);
    // charFormat describes the character before the cursor. Position 1 therefore gives the format
    // of the copied character, while position 0 has none before it.
    cursor.setPosition(1);
    QCOMPARE(cursor.charFormat().fontFamilies().toStringList().value(0), Family);
    QCOMPARE(cursor.charFormat().fontPointSize(), 14.0);
}

void TstCharactersPage::keyboardMoves_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("rows"); // the move in rows of the model; 0 for the grid's ends
    QTest::newRow("Right") << int(Qt::Key_Right) << 1;
    QTest::newRow("Left") << int(Qt::Key_Left) << -1;
    // 100 and 1000 are marks for "a line" and "a page", not distances; the sign gives the
    // direction. The real distance depends on the grid's size and is worked out in the test.
    QTest::newRow("Down: one line") << int(Qt::Key_Down) << 100;
    QTest::newRow("Up: one line") << int(Qt::Key_Up) << -100;
    QTest::newRow("Page Down") << int(Qt::Key_PageDown) << 1000;
    QTest::newRow("Page Up") << int(Qt::Key_PageUp) << -1000;
    QTest::newRow("Home") << int(Qt::Key_Home) << 0;
    QTest::newRow("End") << int(Qt::Key_End) << 0;
}

void TstCharactersPage::keyboardMoves()
{
    QFETCH(int, key);
    QFETCH(int, rows);
    TForm1 &form = startOnPage();
    CharactersView &v = view(form);
    CharacterGrid *grid = v.grid();
    const int count = grid->characters()->rowCount();
    const int start = grid->characters()->rowOf(0x416); // Cyrillic, far from both ends
    // Stops here if the family lacks the character, since rowOf would then give -1.
    QVERIFY(start > 0);
    grid->setCurrentRow(start);
    focusControl(grid);
    // Whole cells only: a viewport 500 wide with cells 48 wide has 10 columns, and the remaining
    // 20 are left empty.
    const int columns = grid->viewport()->width() / grid->gridSize().width();
    const int lines = grid->viewport()->height() / grid->gridSize().height();
    // With a single column, Down would move as far as Right, and with a single line the lower
    // bound for a page would be 0, so neither check would tell anything.
    QVERIFY(columns > 1 && lines > 1);
    QTest::keyClick(grid, Qt::Key(key));
    const int now = grid->currentRow();
    // The ends are absolute rows, the arrows exact steps. For a page just a lower bound and the
    // direction are checked: with 10 columns and 8 lines the move must be at least 70 rows, and
    // its product with the marked value is positive only if both have the same sign.
    if (key == Qt::Key_Home)
        QCOMPARE(now, 0);
    else if (key == Qt::Key_End)
        QCOMPARE(now, count - 1);
    else if (qAbs(rows) == 1)
        QCOMPARE(now - start, rows);
    else if (qAbs(rows) == 100)
        QCOMPARE(now - start, rows > 0 ? columns : -columns);
    else
        // A page is a screenful of lines less at most one.
        QVERIFY2(qAbs(now - start) >= columns * (lines - 1) && (now - start) * rows > 0,
                 qPrintable(QStringLiteral("%1 -> %2").arg(start).arg(now)));
    // The move must also change the choice, and the panel must follow it; a grid that moved only
    // its current cell would fail here.
    QCOMPARE(chosen(form), grid->characters()->codeAt(now));
    QCOMPARE(v.codeLabel()->text(), UnicodeCharacter::codePointText(chosen(form)));
}

void TstCharactersPage::blocksScrollTheGridAndFollowIt()
{
    TForm1 &form = startOnPage();
    CharactersView &v = view(form);
    const QList<CharacterBlock> &blocks = v.familyCharacters().blocks();
    int currency = -1;
    for (int i = 0; i < blocks.size(); ++i)
        if (blocks[i].name == QLatin1String("Currency Symbols"))
            currency = i;
    // Must be found and must not be the first block, because the return to block 0 at the end has
    // to be a real change.
    QVERIFY(currency > 0);
    // The opening bracket is part of the comparison: a count follows the name, but its value is
    // left open.
    QVERIFY(v.blockList()->item(currency)->text().startsWith(QLatin1String("Currency Symbols (")));
    v.blockList()->setCurrentRow(currency);
    const char32_t first = chosen(form);
    // Compared with the block's range and not with its first code point, which the family may
    // lack.
    QVERIFY(first >= blocks[currency].first && first <= blocks[currency].last);
    // The block's first character is the grid's first visible line.
    const QRect cell = v.grid()->visualRect(v.grid()->currentIndex());
    QVERIFY(v.grid()->viewport()->rect().contains(cell));
    // A top less than one cell's height, inside the viewport, means the first line. Being visible
    // alone would also hold for a block that had scrolled in at the bottom.
    QVERIFY(cell.top() < v.grid()->gridSize().height());
    // Moving in the grid brings the block list along.
    v.chooseCharacter(U'A');
    QCOMPARE(v.blockList()->currentRow(), 0);
}

void TstCharactersPage::charactersTheFamilyLacksAreGreyedOnRequest()
{
    TForm1 &form = startOnPage();
    CharactersView &v = view(form);
    CharacterListModel *model = v.grid()->characters();
    // The count without lacking characters, against which the longer list is measured.
    const int own = model->rowCount();
    // A Basic Latin control character: assigned, in a block the family has, not in its map.
    QCOMPARE(model->rowOf(0x1), -1);
    v.lackingBox()->click();
    QVERIFY(model->rowCount() > own);
    const int row = model->rowOf(0x1);
    QVERIFY(row >= 0);
    QVERIFY(!model->isPresent(row));
    // The family's own characters must stay marked as present among the lacking ones, or the grid
    // would grey them too.
    QVERIFY(model->isPresent(model->rowOf(U'A')));
    // A search shows lacking results too, and Return still chooses one the family has.
    QTest::keyClicks(v.searchField(), QStringLiteral("latin capital letter a"));
    QTest::keyClick(v.searchField(), Qt::Key_Return);
    QCOMPARE(chosen(form), char32_t(U'A'));
    // Taken while the search is still in the field. The next count is for the same query, so the
    // difference comes from the check box alone.
    const int withLacking = model->rowCount();
    v.lackingBox()->click();
    QVERIFY(model->rowCount() < withLacking);
    for (int i = 0; i < model->rowCount(); ++i)
        QVERIFY(model->isPresent(i));
}

void TstCharactersPage::aFamilyWithoutAFileShowsANote()
{
    TForm1 &form = startOnPage(QStringLiteral("Default"));
    CharactersView &v = view(form);
    // The stack shows either the grid or the note, so the note being current means that the grid
    // is out of sight.
    QCOMPARE(v.gridStack()->currentWidget(), v.emptyNote());
    QVERIFY(!v.emptyNote()->text().isEmpty());
    QCOMPARE(v.blockList()->count(), 0);
    QVERIFY(!v.copyButton()->isEnabled());
    // Searching and copying find nothing and do nothing.
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    v.searchField()->setText(QStringLiteral("euro"));
    QTest::keyClick(v.searchField(), Qt::Key_Return);
    QTest::keyClick(v.grid(), Qt::Key_C, Qt::ControlModifier);
    // Any copy, even of an empty text, would have replaced "kept".
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
    // The next family shows its characters again.
    form.page<CharactersPage>().ToolButtonNextFont6Click();
    // Steps to the family after this one in the list, so one must follow it; the grid has to take
    // the note's place again.
    QCOMPARE(v.gridStack()->currentWidget(), v.grid());
    QVERIFY(v.grid()->characters()->rowCount() > 0);
}

QUILLORY_TEST_MAIN(TstCharactersPage)
#include "tst_characterspage.moc"
