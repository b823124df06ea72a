/*
 * Drives the character map page through the real window: each test starts the program with stored
 * settings, picks a family in the list, opens the map's tab and then acts by mouse, key, menu or
 * button. The results are read back from what those actions change together, namely the settings,
 * the status bar panels, the accessible description, the clipboard and the pixels of the map. One
 * fixture serves the whole class and is reset around every data row. Expected cell positions come
 * from the same geometry class, built with the map's current size, so the tests do not depend on
 * how large the window comes out.
 */
#include "formfixture.h"
#include "pageframe/pagecontrol.h"
#include "pageframe/statusbar.h"
#include "platform/codepage1252.h"
#include "platform/colorvalue.h"
#include "platform/fonttable.h"
#include "views/charmapbox.h"
#include "views/charmapgeometry.h"
#include "views/charmaptexts.h"

#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QTabBar>
#include <QTableView>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

namespace {
const QString Family = QStringLiteral("DejaVu Sans");
// The expected colours come from a default Settings object, not from literals, so they follow a
// change of the defaults.
const QColor TextColor = colorFromValue(Settings().TextColor);
const QColor BackgroundColor = colorFromValue(Settings().BackgroundColor);
const QColor GridColor(192, 192, 192);
// The position in the list is the numbering mode, 0 to 3, and the strings are the object names of
// the menu items. The numbering test indexes it by mode, so the order matters.
const QStringList NumberingItems{"Off1", "Character1", "Decimal1", "Hexadecimal1"};

// Counts the paints of a widget.
class PaintCounter : public QObject
{
public:
    // Qt drops the filter when this object is destroyed, so a counter on the stack may go before
    // the widget it watches.
    explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // Returning false lets the event go on to the widget; true would swallow the paint being
        // counted.
        return false;
    }
};

QPoint cellCentre(const CharMapGeometry &grid, int code)
{
    // Adding 0.5 to the column and row aims at the middle, away from the grid lines, where a press
    // would hit no cell. In a 640 x 560 map 'A', column 1 and row 2, gives (60, 100).
    return QPoint(int(grid.columnWidth() * (CharMapGeometry::columnOf(code) + 0.5)),
                  int(grid.rowHeight() * (CharMapGeometry::rowOf(code) + 0.5)));
}

int pixelsOtherThan(const QImage &image, const QColor &color)
{
    // The comparison adds 1 for each differing pixel, so 0 means the image is one flat colour.
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) != color;
    return count;
}
} // namespace

class TstCharMapPage : public QObject
{
    Q_OBJECT
    FormFixture f;

    // The window on the character map of the family, with the stored numbering and choice.
    TForm1 &startOnMap(quint8 numbering = 0, qint16 selectedChar = 0)
    {
        // The order matters: the settings must be complete before the window starts with them, and
        // the family is selected before the tab is opened. The list row is taken from the family's
        // index in the font table, so this relies on the list showing the families in table order.
        Settings s = FormFixture::defaultSettings();
        s.CharNumbering = numbering;
        s.SelectedChar = selectedChar;
        TForm1 &form = f.start(s);
        selectRow(form.page<InstalledPage>().ListView1,
                  int(form.context().fontTable().families().indexOf(Family)));
        QTabBar *bar = form.PageControl1->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(TForm1::PageCharMap).center());
        return form;
    }
    QStringList checkedItems(TForm1 &form) const
    {
        // The names come in menu order, and all checked items are returned, so a second check mark
        // left behind makes the comparison fail.
        QStringList checked;
        for (QAction *item : form.page<CharMapPage>().PopupMenuNum->actions())
            if (item->isChecked())
                checked << item->objectName();
        return checked;
    }

private slots:
    // Qt Test runs init and cleanup around every data row, and cleanup also after a failed one, so
    // settings saved by one row do not reach the next.
    void init() { f.clearProgramFolder(); }
    void cleanup() { f.finish(); }

    void firstShowOfThePage();
    void pressesChooseAndClear_data();
    void pressesChooseAndClear();
    void numbering_data();
    void numbering();
    void copyPutsTheCharacterInTheFamilyOnTheClipboard_data();
    void copyPutsTheCharacterInTheFamilyOnTheClipboard();
    void keysMoveTheChoiceAsAPressWould_data();
    void keysMoveTheChoiceAsAPressWould();
    void copyWithoutAChoiceOnlyTellsHowToChoose_data();
    void copyWithoutAChoiceOnlyTellsHowToChoose();
};

void TstCharMapPage::firstShowOfThePage()
{
    TForm1 &form = startOnMap();
    QCOMPARE(form.PageControl1->activePageIndex(), int(TForm1::PageCharMap));
    for (QToolBar *bar : {form.page<InstalledPage>().ToolBar1, form.page<InfoPage>().ToolBar3,
                          form.page<ZoomPage>().ToolBar4, form.page<BrowserPage>().ToolBar5})
        QVERIFY(!bar->isVisible());
    QVERIFY(form.page<CharMapPage>().ToolBar2->isVisible());
    QCOMPARE(form.page<CharMapPage>().PaintBox1->minimumSize(), QSize(100, 100));
    QCOMPARE(form.page<CharMapPage>().StatusBarCharMap->panelText(0), QStringLiteral(" List: All"));
    // First run: code 0 is chosen, which no cell holds.
    QTRY_COMPARE(form.page<CharMapPage>().StatusBarCharMap->panelText(1),
                 QStringLiteral(" Key: Alt+000"));
    QCOMPARE(form.page<CharMapPage>().StatusBarCharMap->panelText(2), QLatin1Char(' ') + Family);

    form.page<CharMapPage>().Decimal1Click();
    // The geometry is built from the laid-out size of the box, not its minimum size, so that the
    // press lands in the cell meant.
    const CharMapGeometry grid(form.page<CharMapPage>().PaintBox1->size());
    QTest::mousePress(form.page<CharMapPage>().PaintBox1, Qt::LeftButton, {},
                      cellCentre(grid, 'A'));
    QCoreApplication::processEvents();
    // The map takes the page; the status bar keeps its height and shows the whole key text.
    QCOMPARE(form.page<CharMapPage>().StatusBarCharMap->height(),
             form.page<CharMapPage>().StatusBarCharMap->sizeHint().height());
    auto *keyPanel =
        form.page<CharMapPage>().StatusBarCharMap->findChild<QLabel *>("StatusBarCharMapPanel1");
    QCOMPARE(keyPanel->text(), QStringLiteral(" Key: Alt+0065"));
    // The label must be at least as wide as its text asks for, otherwise the end of the key text
    // would be cut off.
    QVERIFY(keyPanel->sizeHint().width() <= keyPanel->width());
    f.saveScreenshot(QStringLiteral("charmap-page"));
}

void TstCharMapPage::pressesChooseAndClear_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("code"); // the cell pressed; 0 for a point beside every cell
    QTest::addColumn<QPoint>("beside");
    // Two values are no character: -1 after the right button, which clears the choice, and 0 after
    // a press on a line or edge. They differ in the key text, " " against " Key: Alt+000".
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QString>("key");
    QTest::newRow("left on A") << int(Qt::LeftButton) << int('A') << QPoint() << 65
                               << " Key: Alt+0065";
    QTest::newRow("left on 233") << int(Qt::LeftButton) << 233 << QPoint() << 233
                                 << " Key: Alt+0233";
    QTest::newRow("middle on 32") << int(Qt::MiddleButton) << 32 << QPoint() << 32
                                  << " Key: Alt+0032";
    QTest::newRow("right on A") << int(Qt::RightButton) << int('A') << QPoint() << -1 << " ";
    // At y = 0 the press is on the map's edge, which counts as a line, so no cell is hit whatever
    // x is. The next row does the same with x = 0.
    QTest::newRow("top pixel row")
        << int(Qt::LeftButton) << 0 << QPoint(200, 0) << 0 << " Key: Alt+000";
    QTest::newRow("left pixel column")
        << int(Qt::LeftButton) << 0 << QPoint(0, 200) << 0 << " Key: Alt+000";
}

void TstCharMapPage::pressesChooseAndClear()
{
    QFETCH(int, button);
    QFETCH(int, code);
    QFETCH(QPoint, beside);
    QFETCH(int, chosen);
    QFETCH(QString, key);
    // A character is chosen before, and stays chosen across the family change and the restart.
    TForm1 &form = startOnMap(0, 'B');
    QTRY_COMPARE(form.page<CharMapPage>().StatusBarCharMap->panelText(1),
                 QStringLiteral(" Key: Alt+0066"));
    const CharMapGeometry grid(form.page<CharMapPage>().PaintBox1->size());
    // Samples the fill of a cell one pixel in from the corner of its interior, clear of the grid
    // line and of the glyph in the middle.
    auto insideCell = [&grid](int c) { return grid.cellInterior(c).topLeft() + QPoint(1, 1); };
    QCOMPARE(form.page<CharMapPage>().PaintBox1->grab().toImage().pixelColor(insideCell('B')),
             TextColor);

    // Code 0 has no cell and so no centre; such rows supply their own point.
    const QPoint at = code ? cellCentre(grid, code) : beside;
    QTest::mousePress(form.page<CharMapPage>().PaintBox1, Qt::MouseButton(button), {}, at);
    QCOMPARE(int(form.context().settings().SelectedChar), chosen);
    QCOMPARE(form.page<CharMapPage>().StatusBarCharMap->panelText(1), key);
    // A screen reader hears the chosen character and its keys, and nothing without a choice.
    const QString heard = form.page<CharMapPage>().PaintBox1->accessibleDescription();
    // The key text already begins with a space, so 'A' is heard as "A, Key: Alt+0065".
    if (chosen > 0)
        QCOMPARE(heard, stringFromCodePage1252(quint8(chosen)) + u',' + key);
    else
        QVERIFY2(heard.isEmpty(), qPrintable(heard));

    // This has to be the first grab after the press. Grabbing paints the box, so an earlier one
    // would use up the blank picture checked below for a press beside the cells.
    const QImage first = form.page<CharMapPage>().PaintBox1->grab().toImage();
    if (chosen == 0) {
        // The box shows the background alone until its next paint, which draws the map again.
        QCOMPARE(pixelsOtherThan(first, BackgroundColor), 0);
        const QImage next = form.page<CharMapPage>().PaintBox1->grab().toImage();
        QCOMPARE(next.pixelColor(grid.verticalLineX(1), 1), GridColor);
        QCOMPARE(next.pixelColor(insideCell('B')), BackgroundColor);
        return;
    }
    // The chosen cell alone is inverted.
    QCOMPARE(first.pixelColor(insideCell('B')), BackgroundColor);
    // After a right press nothing is inverted, so the pressed cell is checked for the plain
    // background as well as the old one.
    if (chosen > 0)
        QCOMPARE(first.pixelColor(insideCell(chosen)), TextColor);
    else
        QCOMPARE(first.pixelColor(insideCell(code)), BackgroundColor);
}

void TstCharMapPage::numbering_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("control"); // a menu item, or "button" for the numbering button
    QTest::addColumn<int>("mode");
    QTest::newRow("Character item") << 0 << "Character1" << 1;
    QTest::newRow("Decimal item") << 3 << "Decimal1" << 2;
    QTest::newRow("Hexadecimal item") << 1 << "Hexadecimal1" << 3;
    QTest::newRow("Off item") << 2 << "Off1" << 0;
    QTest::newRow("button from off") << 0 << "button" << 1;
    QTest::newRow("button from decimal") << 2 << "button" << 3;
    QTest::newRow("button from hexadecimal") << 3 << "button" << 0;
    // A stored mode outside 0 to 3 survives the button, and then no menu item may be checked.
    QTest::newRow("button keeps an unknown mode") << 7 << "button" << 7;
}

void TstCharMapPage::numbering()
{
    QFETCH(int, stored);
    QFETCH(QString, control);
    QFETCH(int, mode);
    TForm1 &form = startOnMap(quint8(stored));
    // A window that is not yet exposed gets no paints. The counter is attached only after the map
    // has settled, so that what it counts comes from the change of mode.
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTest::qWait(50); // the map has been painted, and nothing more is pending
    PaintCounter counter(form.page<CharMapPage>().PaintBox1);

    if (control == QLatin1String("button"))
        form.findChild<QToolButton *>(QStringLiteral("ToolButtonNumber2"))->click();
    else
        form.page<CharMapPage>().PopupMenuNum->findChild<QAction *>(control)->trigger();

    QCOMPARE(int(form.context().settings().CharNumbering), mode);
    // The test on mode guards the index into the four names: mode 7 expects an empty list.
    QCOMPARE(checkedItems(form), mode < 4 ? QStringList{NumberingItems[mode]} : QStringList());
    // The repaint comes through the event loop, after the settings have already changed, hence the
    // wait.
    QTRY_VERIFY(counter.paints > 0);
}

void TstCharMapPage::copyPutsTheCharacterInTheFamilyOnTheClipboard_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("character");
    // The characters expected are Unicode, not the map's codes: 128 must arrive as U+20AC.
    QTest::addColumn<int>("key"); // 0: the copy button
    QTest::newRow("A, button") << int('A') << "A" << 0;
    QTest::newRow("euro sign at 128, Ctrl+C") << 128 << "\u20AC" << int(Qt::Key_C);
    QTest::newRow("e acute at 233, Return") << 233 << "\u00E9" << int(Qt::Key_Return);
    QTest::newRow("A, Enter") << int('A') << "A" << int(Qt::Key_Enter);
}

void TstCharMapPage::copyPutsTheCharacterInTheFamilyOnTheClipboard()
{
    QFETCH(int, code);
    QFETCH(QString, character);
    QFETCH(int, key);
    TForm1 &form = startOnMap(0, qint16(code));
    // Emptied first, so that text left by an earlier row cannot pass for the copy.
    QGuiApplication::clipboard()->clear();
    CharMapBox *map = form.page<CharMapPage>().PaintBox1;
    if (key == 0) {
        form.findChild<QToolButton *>(QStringLiteral("ToolButtonCopyChar"))->click();
    } else {
        focusControl(map);
        // Focus may arrive only after events have run, so it is awaited before the key is sent.
        QTRY_VERIFY(map->hasFocus());
        QTest::keyClick(map, Qt::Key(key), key == Qt::Key_C ? Qt::ControlModifier : Qt::NoModifier);
        // The keyboard stays with the map.
        QVERIFY(map->hasFocus());
    }
    QVERIFY(f.messages.informations.isEmpty());

    const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
    QCOMPARE(copied->text(), character);
    QVERIFY(copied->hasHtml());
    // The HTML is parsed and its format read back, which leaves the exact markup free to change.
    QTextDocument rich;
    rich.setHtml(copied->html());
    QCOMPARE(rich.toPlainText(), character);
    QTextCursor cursor(&rich);
    // A cursor reports the format of the character before it, so position 1 reads that of the
    // single copied character.
    cursor.setPosition(1);
    const QTextCharFormat format = cursor.charFormat();
    QCOMPARE(format.fontFamilies().toStringList().value(0), Family);
    // Size and colour are fixed, 14 points and black, and do not follow the map's own glyph size
    // or text colour.
    QCOMPARE(format.fontPointSize(), 14.0);
    QCOMPARE(format.foreground().color(), QColor(Qt::black));
}

void TstCharMapPage::keysMoveTheChoiceAsAPressWould_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("chosen");
    // This key text uses the character's Unicode value in lower-case hexadecimal, so code 0x80
    // shows 20ac, not 80.
    QTest::addColumn<QString>("linuxKey");
    QTest::newRow("right from B") << int('B') << QList<int>{Qt::Key_Right} << int('C')
                                  << " Ctrl+Shift+U 43";
    QTest::newRow("down twice from B")
        << int('B') << QList<int>{Qt::Key_Down, Qt::Key_Down} << int('b') << " Ctrl+Shift+U 62";
    // 0x91 is column 1, so Page Up goes to 33 and Left to 32.
    QTest::newRow("page up to the column's top, left")
        << 0x91 << QList<int>{Qt::Key_PageUp, Qt::Key_Left} << 32 << " Ctrl+Shift+U 20";
    // 'B' is column 2: Page Down goes to 0xF2, and Up takes 16 off to give 0xE2.
    QTest::newRow("page down, up")
        << int('B') << QList<int>{Qt::Key_PageDown, Qt::Key_Up} << 0xE2 << " Ctrl+Shift+U e2";
    // Without a choice the first key only enters the map at 32 and is not applied as a move, or
    // the result would be 33.
    QTest::newRow("no choice, right")
        << -1 << QList<int>{Qt::Key_Right} << 32 << " Ctrl+Shift+U 20";
    QTest::newRow("end of the euro's row, home again")
        << 0x80 << QList<int>{Qt::Key_End, Qt::Key_Home} << 0x80 << " Ctrl+Shift+U 20ac";
}

void TstCharMapPage::keysMoveTheChoiceAsAPressWould()
{
    QFETCH(int, stored);
    QFETCH(QList<int>, keys);
    QFETCH(int, chosen);
    QFETCH(QString, linuxKey);
    TForm1 &form = startOnMap(0, qint16(stored));
    CharMapBox *map = form.page<CharMapPage>().PaintBox1;
    focusControl(map);
    QTRY_VERIFY(map->hasFocus());
    // Each key acts on the choice the previous one left: 'B' is 0x42, and two Downs add 0x20 to
    // reach 'b', 0x62.
    for (const int key : keys)
        QTest::keyClick(map, Qt::Key(key));
    QCOMPARE(int(form.context().settings().SelectedChar), chosen);
    const QString altKey = charMapKeyText(chosen);
    QCOMPARE(form.page<CharMapPage>().StatusBarCharMap->panelText(1), altKey);
    QCOMPARE(form.page<CharMapPage>().StatusBarCharMap->panelText(3), linuxKey);
    QCOMPARE(map->accessibleDescription(), stringFromCodePage1252(quint8(chosen)) + u',' + altKey);
    // The chosen cell alone is inverted, as after a press.
    const CharMapGeometry grid(map->size());
    const QImage shown = map->grab().toImage();
    QCOMPARE(shown.pixelColor(grid.cellInterior(chosen).topLeft() + QPoint(1, 1)), TextColor);
    // A stored -1 has no cell to look at, and where the keys lead back to the start the cell is
    // rightly still inverted.
    if (stored > 0 && stored != chosen)
        QCOMPARE(shown.pixelColor(grid.cellInterior(stored).topLeft() + QPoint(1, 1)),
                 BackgroundColor);
    // The choice is kept for the next start.
    QVERIFY(f.close());
    // The record is read after the window has closed and decoded into a fresh object, so the value
    // compared comes from the file and not from the running program.
    Settings saved;
    QVERIFY(Settings::fromRecord(f.readProgramFile("QLV.cfg"), saved));
    QCOMPARE(int(saved.SelectedChar), chosen);
}

void TstCharMapPage::copyWithoutAChoiceOnlyTellsHowToChoose_data()
{
    QTest::addColumn<int>("chosen");
    QTest::newRow("none chosen") << -1;
    QTest::newRow("press beside every cell") << 0;
}

void TstCharMapPage::copyWithoutAChoiceOnlyTellsHowToChoose()
{
    QFETCH(int, chosen);
    TForm1 &form = startOnMap(0, qint16(chosen));
    // Known plain text is placed first: if it is still there afterwards and no HTML has joined it,
    // the copy wrote nothing.
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    form.findChild<QToolButton *>(QStringLiteral("ToolButtonCopyChar"))->click();
    // Comparing the whole list requires exactly one message, the same for -1 and for 0.
    QCOMPARE(f.messages.informations,
             QStringList{"Select a character first.\r"
                         "Press the left mouse button on the character you need."});
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
    QVERIFY(!QGuiApplication::clipboard()->mimeData()->hasHtml());
}

QUILLORY_TEST_MAIN(TstCharMapPage)
#include "tst_charmappage.moc"
