/*
 * Runs the main form through a fixture and checks its zoom page, which shows a sample text at nine
 * sizes in the current family. Each test starts the form with known settings, drives it through
 * tabs, list rows, edit fields and tool buttons, and then reads back the document, the status bars
 * and the list indexes. One group checks the text, formats and background of the built page,
 * another that a new sample replaces typed text, and the rest how the previous and next buttons
 * walk the installed or selected list, also from the character map page. The form must be started
 * before a tab or button is used.
 */
#include "formfixture.h"
#include "pageframe/pagecontrol.h"
#include "pageframe/statusbar.h"
#include "platform/colorvalue.h"
#include "platform/fonttable.h"
#include "views/charmapbox.h"

#include <QAbstractTextDocumentLayout>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QTabBar>
#include <QTableView>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextFrame>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

namespace {
// Every label is padded to four characters, so the sample starts at index 4 on each line whether
// the size has one digit or two.
const QStringList Labels{"8   ", "12  ", "18  ", "24  ", "36  ", "48  ", "60  ", "72  ", "84  "};
// Runs parallel to Labels: entry i is the point size of the sample that follows label i.
const QList<int> Sizes{8, 12, 18, 24, 36, 48, 60, 72, 84};
constexpr quint32 TextValue = 0x00207010;
constexpr quint32 BackgroundValue = 0x00E0F0FF;
// Text that no rebuild produces. Finding it in the page shows the page was left alone; missing it
// shows the page was rebuilt.
const QString Marker = QStringLiteral("typed by the user");

// Sends a mouse click to the middle of the tab, so the form reacts as it does to a user instead of
// having its page set directly. The page number doubles as the tab index, so the two orders must
// agree.
void clickTab(TForm1 &form, int page)
{
    QTabBar *bar = form.PageControl1->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(page).center());
}

// The format a character of a line is drawn with.
QTextCharFormat formatAt(const QTextBlock &block, int index)
{
    // A cursor reports the format of the character before it, hence the extra 1: for index 0 the
    // cursor stands after the first character of the block.
    QTextCursor cursor(block);
    cursor.setPosition(block.position() + index + 1);
    return cursor.charFormat();
}

// Gives an empty string when the format names no family, so a comparison fails with a readable
// message instead of reading past an empty list.
QString firstFamily(const QTextCharFormat &format)
{
    return format.fontFamilies().toStringList().value(0);
}
} // namespace

// Qt Test runs init and cleanup around every data row, so each row gets its own start of the form
// through the one fixture. A function ending in _data fills the table for the test of the same
// name.
class TstZoomPage : public QObject
{
    Q_OBJECT
    FormFixture f;

    // Colours and style go into the settings before the form starts, so the pages are built with
    // them from the beginning. The bytes in selected hold the list of selected families, one name
    // per line; by default there are none.
    TForm1 &start(quint8 style, const QByteArray &selected = QByteArray())
    {
        Settings s = FormFixture::defaultSettings();
        s.TextColor = TextValue;
        s.BackgroundColor = BackgroundValue;
        s.FontStyle = style;
        return f.start(s, selected);
    }
    // The position in the font table serves as the row in the installed list, so both must keep
    // the same order. A family that is not installed gives -1.
    static int installedRow(TForm1 &form, const QString &family)
    {
        return int(form.context().fontTable().families().indexOf(family));
    }

private slots:
    void init() { f.clearProgramFolder(); }
    // A failed check returns from the test at once, so the form is ended here, where Qt Test still
    // gets to it, and not at the end of each test.
    void cleanup() { f.finish(); }

    void pageShowsTheLadderInTheFamily_data();
    void pageShowsTheLadderInTheFamily();
    void rebuildDiscardsTypingAndScrollsToTop();
    void previousAndNextWalkTheCurrentList_data();
    void previousAndNextWalkTheCurrentList();
    void previousAndNextAfterTheListShrank_data();
    void previousAndNextAfterTheListShrank();
};

void TstZoomPage::pageShowsTheLadderInTheFamily_data()
{
    // The style is a set of bits: 5 is 1 + 4, which the test reads as bold and underlined. The row
    // with an empty sample leaves just the labels to check.
    QTest::addColumn<QString>("sample");
    QTest::addColumn<int>("style");
    QTest::newRow("regular") << "Hamburgefonstiv" << 0;
    QTest::newRow("bold, underlined") << "Hamburgefonstiv" << 5;
    QTest::newRow("empty sample") << "" << 2;
}

void TstZoomPage::pageShowsTheLadderInTheFamily()
{
    QFETCH(QString, sample);
    QFETCH(int, style);
    TForm1 &form = start(quint8(style));
    const QString family = QStringLiteral("DejaVu Serif");
    // Family and sample are set on the installed page before the zoom tab is clicked, so the zoom
    // page has to take both over from there.
    selectRow(form.page<InstalledPage>().ListView1, installedRow(form, family));
    form.page<InstalledPage>().ComboBox1->lineEdit()->setText(sample);
    clickTab(form, TForm1::PageScal);

    QCOMPARE(form.PageControl1->activePageIndex(), int(TForm1::PageScal));
    for (QToolBar *bar : {form.page<InstalledPage>().ToolBar1, form.page<CharMapPage>().ToolBar2,
                          form.page<InfoPage>().ToolBar3, form.page<BrowserPage>().ToolBar5})
        QVERIFY(!bar->isVisible());
    QVERIFY(form.page<ZoomPage>().ToolBar4->isVisible());
    QCOMPARE(form.page<ZoomPage>().StatusBarScal->panelText(0), QStringLiteral(" List: All"));
    QCOMPARE(form.page<ZoomPage>().StatusBarScal->panelText(1), QStringLiteral(" DejaVu Serif"));

    const QTextDocument *document = form.page<ZoomPage>().RichEditScal->document();
    // Nine sample lines, each followed by an empty one, make 18 blocks. Line i is therefore block
    // 2 * i: the 36 point line is i = 4, in block 8, with its empty line in block 9.
    QCOMPARE(document->blockCount(), 18);
    const QColor text = colorFromValue(TextValue);
    for (int i = 0; i < 9; ++i) {
        const QTextBlock line = document->findBlockByNumber(2 * i);
        QCOMPARE(line.text(), Labels[i] + sample);
        QCOMPARE(document->findBlockByNumber(2 * i + 1).text(), QString());

        // The size number: small regular Arial in the text colour.
        for (int c = 0; c < 3; ++c) {
            const QTextCharFormat number = formatAt(line, c);
            QCOMPARE(firstFamily(number), QStringLiteral("Arial"));
            QCOMPARE(number.fontPointSize(), 8.0);
            // Holds for the bold and underlined row too: the style applies to the sample and must
            // not spill over into the size number.
            QCOMPARE(number.fontWeight(), int(QFont::Normal));
            QVERIFY(!number.fontItalic() && !number.fontUnderline());
            QCOMPARE(number.foreground().color(), text);
        }
        if (sample.isEmpty())
            continue;
        // The sample, from the fifth character to the end: the family at the ladder size.
        for (int c : {4, int(line.length()) - 2}) {
            // The block length counts the paragraph separator as well, so the last character is at
            // length - 2. With the 15 letters of the sample a line has 4 + 15 = 19 characters and
            // length 20, which makes index 18 the last letter.
            const QTextCharFormat glyphs = formatAt(line, c);
            QCOMPARE(firstFamily(glyphs), family);
            QCOMPARE(glyphs.fontPointSize(), qreal(Sizes[i]));
            QCOMPARE(glyphs.fontWeight(), int(style & 1 ? QFont::Bold : QFont::Normal));
            QCOMPARE(glyphs.fontUnderline(), bool(style & 4));
            QCOMPARE(glyphs.foreground().color(), text);
        }
    }

    // The page's margin and an empty line, right across the page, show the background colour.
    const QImage shown = form.page<ZoomPage>().RichEditScal->viewport()->grab().toImage();
    // The rectangle is in document coordinates, which match the grabbed viewport only while the
    // page is scrolled to the top.
    const QRectF empty =
        document->documentLayout()->blockBoundingRect(document->findBlockByNumber(1));
    for (const QPoint at : {QPoint(1, 1), QPoint(shown.width() - 2, int(empty.center().y()))})
        QCOMPARE(shown.pixelColor(at), colorFromValue(BackgroundValue));
    if (QTest::currentDataTag() == QByteArray("regular"))
        f.saveScreenshot(QStringLiteral("zoom-page"));
}

void TstZoomPage::rebuildDiscardsTypingAndScrollsToTop()
{
    TForm1 &form = start(0);
    // Small enough that the ladder does not fit.
    form.setWindowState(Qt::WindowNoState);
    // The size is set after the window state is reset, because a maximised window would not keep
    // it.
    form.resize(form.minimumSize());
    clickTab(form, TForm1::PageScal);
    focusControl(form.page<ZoomPage>().RichEditScal);
    QTest::keyClicks(form.page<ZoomPage>().RichEditScal, Marker);
    QVERIFY(form.page<ZoomPage>().RichEditScal->toPlainText().contains(
        Marker)); // the page takes typing
    QScrollBar *scroll = form.page<ZoomPage>().RichEditScal->verticalScrollBar();
    // The scroll range grows when the text has been laid out, which can take a few turns of the
    // event loop. Without a range the later check for the top position would pass without proving
    // anything.
    QTRY_VERIFY(scroll->maximum() > 0);
    scroll->setValue(scroll->maximum());

    // Setting the sample must rebuild the page within this call, since the next checks run without
    // returning to the event loop.
    form.page<ZoomPage>().ComboBox4->lineEdit()->setText(QStringLiteral("Quillory"));
    QVERIFY(!form.page<ZoomPage>().RichEditScal->toPlainText().contains(Marker));
    QCOMPARE(form.page<ZoomPage>().RichEditScal->document()->firstBlock().text(),
             QStringLiteral("8   Quillory"));
    QCOMPARE(scroll->value(), scroll->minimum());
    QTest::qWait(100); // the new text is laid out and the view stays at the top
    // The range must still be there after the wait, otherwise the view would be at its minimum in
    // any case.
    QVERIFY(scroll->maximum() > 0);
    QCOMPARE(scroll->value(), scroll->minimum());
}

void TstZoomPage::previousAndNextWalkTheCurrentList_data()
{
    QTest::addColumn<QString>("list"); // "installed", "selected" or "empty selected"
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("step"); // -1 previous, +1 next
    // The column fromLast starts the walk at the last row instead of the first, and moves says
    // whether the click should change the family. The walk does not wrap: previous at the first
    // row and next at the last stay where they are.
    QTest::addColumn<bool>("fromLast");
    QTest::addColumn<bool>("moves");
    const int zoom = TForm1::PageScal, map = TForm1::PageCharMap;
    QTest::newRow("installed, zoom, previous at first")
        << "installed" << zoom << -1 << false << false;
    QTest::newRow("installed, zoom, next at last") << "installed" << zoom << 1 << true << false;
    QTest::newRow("installed, zoom, next") << "installed" << zoom << 1 << false << true;
    QTest::newRow("installed, zoom, previous") << "installed" << zoom << -1 << true << true;
    QTest::newRow("selected, zoom, previous at first")
        << "selected" << zoom << -1 << false << false;
    QTest::newRow("selected, zoom, next at last") << "selected" << zoom << 1 << true << false;
    QTest::newRow("selected, zoom, next") << "selected" << zoom << 1 << false << true;
    QTest::newRow("selected, zoom, previous") << "selected" << zoom << -1 << true << true;
    QTest::newRow("empty selected, zoom, next") << "empty selected" << zoom << 1 << false << false;
    QTest::newRow("empty selected, zoom, previous")
        << "empty selected" << zoom << -1 << false << false;
    QTest::newRow("installed, map, previous at first")
        << "installed" << map << -1 << false << false;
    QTest::newRow("installed, map, next") << "installed" << map << 1 << false << true;
    QTest::newRow("selected, map, next at last") << "selected" << map << 1 << true << false;
    QTest::newRow("selected, map, previous") << "selected" << map << -1 << true << true;
}

void TstZoomPage::previousAndNextWalkTheCurrentList()
{
    QFETCH(QString, list);
    QFETCH(int, page);
    QFETCH(int, step);
    QFETCH(bool, fromLast);
    QFETCH(bool, moves);
    const QStringList selected{"DejaVu Serif", "Liberation Sans", "DejaVu Sans Mono"};
    const bool installed = list == QLatin1String("installed");
    // Only the selected case hands over names, joined and ended with CR LF. The installed and the
    // empty selected case both start with no selected families.
    TForm1 &form = start(0, list == QLatin1String("selected")
                                ? selected.join(QLatin1String("\r\n")).toUtf8() + "\r\n"
                                : QByteArray());
    const QStringList names = installed ? form.context().fontTable().families()
                              : list == QLatin1String("selected") ? selected
                                                                  : QStringList();
    QTableView *view =
        installed ? form.page<InstalledPage>().ListView1 : form.page<SelectedPage>().ListViewSel1;
    // An empty list has to be paired with fromLast false, as the last row of no rows would be -1.
    const int first = fromLast ? int(names.size()) - 1 : 0;
    // Reads the index anew at each call, so it can be used after the click to see where the walk
    // ended.
    const auto index = [&] {
        return installed ? form.context().lists().currentFontIndex()
                         : form.context().lists().currentSelectedIndex();
    };

    // The page shows an installed family first; a visit to the Selected page then makes the
    // selected list the one the buttons walk.
    selectRow(form.page<InstalledPage>().ListView1,
              installed ? first : installedRow(form, "Liberation Serif"));
    clickTab(form, page);
    if (!installed) {
        form.Selectedlist1Click();
        clickTab(form, TForm1::PageSel);
        selectRow(form.page<SelectedPage>().ListViewSel1, first);
        clickTab(form, page);
    }
    QCOMPARE(form.PageControl1->activePageIndex(), page);
    QCOMPARE(form.context().currentListIsAll(), installed);
    // With an empty list there is no entry to compare with, so the name current before the click
    // is the one expected after it.
    const QString before = form.context().currentFontName();
    const QString listStatus = installed ? form.page<InstalledPage>().StatusBarAll->panelText(2)
                                         : form.page<SelectedPage>().StatusBarSel->panelText(2);
    // Planted after the last tab click, so that only the button press can still remove it.
    form.page<ZoomPage>().RichEditScal->setPlainText(Marker);

    // Previous on the zoom page gives ToolButtonPreviousFont4, and next on the map page gives
    // ToolButtonNextFont2. The buttons are found by these object names, so renaming them breaks
    // the lookup.
    const QString button = QStringLiteral("ToolButton%1Font%2")
                               .arg(step < 0 ? "Previous" : "Next")
                               .arg(page == TForm1::PageScal ? 4 : 2);
    form.findChild<QToolButton *>(button)->click();

    // With the three selected families, next from row 0 leads to index 1, Liberation Sans, and
    // previous from row 2 leads to the same index.
    const int expected = names.isEmpty() ? 0 : moves ? first + step : first;
    QCOMPARE(index(), expected);
    QCOMPARE(form.context().currentFontName(), names.isEmpty() ? before : names[expected]);
    // The list keeps its row and its status text.
    if (!names.isEmpty())
        QCOMPARE(view->selectionModel()->selectedRows().value(0).row(), first);
    QCOMPARE(installed ? form.page<InstalledPage>().StatusBarAll->panelText(2)
                       : form.page<SelectedPage>().StatusBarSel->panelText(2),
             listStatus);

    const QString shown = QLatin1Char(' ') + form.context().currentFontName();
    if (page == TForm1::PageScal) {
        // A move rebuilds the page in the new family; at an end the page is left alone.
        QCOMPARE(form.page<ZoomPage>().RichEditScal->toPlainText() == Marker, !moves);
        // Index 4 is the first character of the sample; the characters before it belong to the
        // label and are not in the walked family.
        if (moves)
            QCOMPARE(firstFamily(
                         formatAt(form.page<ZoomPage>().RichEditScal->document()->firstBlock(), 4)),
                     form.context().currentFontName());
        QCOMPARE(form.page<ZoomPage>().StatusBarScal->panelText(1), shown);
    } else {
        QCOMPARE(form.page<CharMapPage>().PaintBox1->family(), form.context().currentFontName());
        // Buttons on the map page change the family without rebuilding the zoom page, so the
        // marker is still there.
        QCOMPARE(form.page<ZoomPage>().RichEditScal->toPlainText(), Marker);
    }
    // Either page's status bar names the current family.
    QCOMPARE(form.page<CharMapPage>().StatusBarCharMap->panelText(2), shown);
}

void TstZoomPage::previousAndNextAfterTheListShrank_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("step");
    // Both directions are tried from both pages, as each page has its own pair of buttons.
    for (int page : {int(TForm1::PageScal), int(TForm1::PageCharMap)}) {
        const char *name = page == TForm1::PageScal ? "Zoom" : "CharMap";
        QTest::addRow("%s previous", name) << page << -1;
        QTest::addRow("%s next", name) << page << 1;
    }
}

void TstZoomPage::previousAndNextAfterTheListShrank()
{
    QFETCH(int, page);
    QFETCH(int, step);
    TForm1 &form = start(0);
    clickTab(form, page);
    // With ten families the index is set to 15, while 0 to 9 are valid. Previous first falls back
    // to 9 and then steps to 8; next falls back to 9 and stays. At least two families are needed
    // for the step back to land on a row.
    const int count = form.context().fontTable().count();
    form.context().lists().setCurrentFontIndex(
        count + 5); // the row chosen before the installed list shrank

    form.findChild<QToolButton *>(QStringLiteral("ToolButton%1Font%2")
                                      .arg(step < 0 ? "Previous" : "Next")
                                      .arg(page == TForm1::PageScal ? 4 : 2))
        ->click();
    // Back to the last family first, then one step: before it, or nowhere past the end.
    const int expected = step < 0 ? count - 2 : count - 1;
    QCOMPARE(form.context().lists().currentFontIndex(), expected);
    // After a step back the name must be that of the table entry reached; for next it only has to
    // be there.
    if (step < 0)
        QCOMPARE(form.context().currentFontName(), form.context().fontTable().family(expected));
    QVERIFY(!form.context().currentFontName().isEmpty());
}

QUILLORY_TEST_MAIN(TstZoomPage)
#include "tst_zoompage.moc"
