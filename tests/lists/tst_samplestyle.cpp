/*
 * Checks that the size, style and text of the sample are one shared state shown in many places:
 * the settings, the context, both lists, their status bars, the tool buttons and the combo boxes
 * of three pages. Each test changes that state through one control or key and reads it back from
 * the others, so a view that was not refreshed makes it fail. The start size goes in through the
 * settings before the form starts; the other tests begin from the fixture's defaults.
 */
#include "fontmodel/tfontselectedcol.h"
#include "formfixture.h"
#include "pageframe/statusbar.h"

#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>
#include <QtTest>

class TstSampleStyle : public QObject
{
    Q_OBJECT
    FormFixture f;

    // The size is cut to 16 bits, so callers must stay within that range. The second argument
    // fills the selected list, one family per CRLF-ended line; without entries the checks on its
    // row 0 would have nothing to find.
    TForm1 &startWithSize(int size)
    {
        Settings s = FormFixture::defaultSettings();
        s.FontSize = quint16(size);
        return f.start(s, "DejaVu Serif\r\nLiberation Sans\r\n");
    }
    // Returns the names of the pressed buttons for one style. For "Bold" it looks up
    // ToolButtonBold1, 2, 4 and 5; 3 is skipped. The style must be spelt exactly as in the object
    // names, because findChild returns null for a name it does not find.
    QStringList downButtons(TForm1 &form, const char *style) const
    {
        QStringList out;
        for (const char *bar : {"1", "2", "4", "5"}) {
            auto *b =
                form.findChild<QToolButton *>(QStringLiteral("ToolButton%1%2").arg(style, bar));
            if (b->isChecked())
                out << b->objectName();
        }
        return out;
    }

private slots:
    void init() { f.clearProgramFolder(); }
    void cleanup() { f.finish(); }

    void sizeSteps_data();
    void sizeSteps();
    void styleKeysToggleTheBitAndAllFourButtons_data();
    void styleKeysToggleTheBitAndAllFourButtons();
    void typingInTheSampleBoxSetsTheTextEverywhere();
    void shiftInsTakesTheClipboardBeforeTheTextBox();
};

void TstSampleStyle::sizeSteps_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("presses");
    QTest::addColumn<int>("size");
    // Going down, 10 is the floor: 11 gives 10 and not 9, and 10 stays. Going up, three presses
    // take 16 to 22, which is 6 in all.
    QTest::newRow("decrease at 10 stays") << 10 << "ToolButtonDecSize1" << 1 << 10;
    QTest::newRow("decrease at 11 gives 10") << 11 << "ToolButtonDecSize1" << 1 << 10;
    QTest::newRow("increase three times") << 16 << "ToolButtonIncSize1" << 3 << 22;
}

void TstSampleStyle::sizeSteps()
{
    QFETCH(int, start);
    QFETCH(QString, button);
    QFETCH(int, presses);
    QFETCH(int, size);
    TForm1 &form = startWithSize(start);
    {
        // Row 3 is made current first, so that the return to row 0 checked below comes from the
        // size step and is not just the starting state. The block ends the life of the index
        // before the size changes, since a QModelIndex should not be kept across changes of the
        // model.
        const QModelIndex row3 = form.page<InstalledPage>().ListView1->model()->index(3, 0);
        QTest::mouseClick(form.page<InstalledPage>().ListView1->viewport(), Qt::LeftButton, {},
                          form.page<InstalledPage>().ListView1->visualRect(row3).center());
        QCOMPARE(form.context().lists().currentFontIndex(), 3);
    }
    const int rowHeightBefore =
        form.page<InstalledPage>().ListView1->verticalHeader()->defaultSectionSize();
    for (int i = 0; i < presses; ++i)
        form.findChild<QToolButton *>(button)->click();

    QCOMPARE(int(form.context().settings().FontSize), size);
    // Panel 1 of both status bars shows the size, so the page that is not on show has to be
    // updated too.
    QCOMPARE(form.page<InstalledPage>().StatusBarAll->panelText(1),
             QStringLiteral("Size %1").arg(size));
    QCOMPARE(form.page<SelectedPage>().StatusBarSel->panelText(1),
             QStringLiteral("Size %1").arg(size));
    QCOMPARE(form.page<InstalledPage>().ListView1->font().pointSize(), size);
    QCOMPARE(form.page<SelectedPage>().ListViewSel1->font().pointSize(), size);
    // The comparison is strict, so it runs only where the size grew; from 10 to 10 the row height
    // has no reason to change.
    if (size > start)
        QVERIFY(form.page<InstalledPage>().ListView1->verticalHeader()->defaultSectionSize() >
                rowHeightBefore);
    // Row 0 of each list is selected and current; the selected list ran last.
    for (QTableView *list :
         {form.page<InstalledPage>().ListView1, form.page<SelectedPage>().ListViewSel1}) {
        QCOMPARE(list->selectionModel()->selectedRows().value(0).row(), 0);
        QCOMPARE(list->currentIndex().row(), 0);
    }
    QCOMPARE(form.context().lists().currentFontIndex(), 0);
    QCOMPARE(form.context().lists().currentSelectedIndex(), 0);
    // Index 0 in both lists does not tell which of them set the family. This name does, as long as
    // the first installed family is a different one: it is the first entry given to startWithSize.
    QCOMPARE(form.context().currentFontName(), QStringLiteral("DejaVu Serif"));
}

void TstSampleStyle::styleKeysToggleTheBitAndAllFourButtons_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("style");
    QTest::addColumn<int>("bit");
    // Each style has a bit of its own, so styles can be combined in one number: bold and underline
    // together would be 1 + 4 = 5.
    QTest::newRow("bold") << int(Qt::Key_B) << "Bold" << 1;
    QTest::newRow("italic") << int(Qt::Key_I) << "Italic" << 2;
    QTest::newRow("underline") << int(Qt::Key_U) << "UnderLine" << 4;
    QTest::newRow("strike-out") << int(Qt::Key_S) << "StrikeOut" << 8;
}

void TstSampleStyle::styleKeysToggleTheBitAndAllFourButtons()
{
    QFETCH(int, key);
    QFETCH(QString, style);
    QFETCH(int, bit);
    TForm1 &form = f.start();
    // In a text box too: the window's keys come first.
    focusControl(form.page<InstalledPage>().ComboBox1->lineEdit());
    QTest::keyClick(form.page<InstalledPage>().ComboBox1->lineEdit(), Qt::Key(key),
                    Qt::ControlModifier);
    // The whole value is compared, not just the one bit, so the key must not switch on any other
    // style.
    QCOMPARE(int(form.context().settings().FontStyle), bit);
    // Four is one button for each toolbar that downButtons looks at.
    QCOMPARE(downButtons(form, qPrintable(style)).size(), 4);

    // On the Info page the setting changes too; the Zoom page is not rebuilt from there.
    form.page<InstalledPage>().InfoAllClick();
    // A marker text: a rebuild of the Zoom page would replace it, so finding it again at the end
    // proves that there was none.
    form.page<ZoomPage>().RichEditScal->setPlainText(QStringLiteral("untouched"));
    focusControl(form.page<InfoPage>().RichEditInfo);
    QTest::keyClick(form.page<InfoPage>().RichEditInfo, Qt::Key(key), Qt::ControlModifier);
    // The second press clears the bit again; for italic the value goes from 0 to 2 and back to 0.
    QCOMPARE(int(form.context().settings().FontStyle), 0);
    QVERIFY(downButtons(form, qPrintable(style)).isEmpty());
    QCOMPARE(form.page<ZoomPage>().RichEditScal->toPlainText(), QStringLiteral("untouched"));
}

void TstSampleStyle::typingInTheSampleBoxSetsTheTextEverywhere()
{
    TForm1 &form = f.start();
    focusControl(form.page<InstalledPage>().ComboBox1->lineEdit());
    // With the old text selected, the first typed character replaces it; otherwise the new text
    // would be added to the old sample.
    form.page<InstalledPage>().ComboBox1->lineEdit()->selectAll();
    QTest::keyClicks(form.page<InstalledPage>().ComboBox1->lineEdit(),
                     QStringLiteral("Hamburgefonstiv"));
    QCOMPARE(form.context().testText(), QStringLiteral("Hamburgefonstiv"));
    QCOMPARE(form.page<ZoomPage>().ComboBox4->currentText(), QStringLiteral("Hamburgefonstiv"));
    QCOMPARE(form.page<BrowserPage>().ComboBox5->currentText(), QStringLiteral("Hamburgefonstiv"));
    // Column 1 of the installed list shows the sample, so its model must report the new text as
    // well.
    QCOMPARE(form.page<InstalledPage>().ListView1->model()->index(0, 1).data().toString(),
             QStringLiteral("Hamburgefonstiv"));

    // The context keeps at most 298 characters. The box that was edited still holds all 400, while
    // the context and the other two boxes get the first 298.
    const QString long400 = QString(400, QLatin1Char('q'));
    form.page<InstalledPage>().ComboBox1->lineEdit()->setText(
        long400); // as a paste into the box would
    QCOMPARE(form.page<InstalledPage>().ComboBox1->currentText(), long400);
    QCOMPARE(form.context().testText(), long400.left(298));
    QCOMPARE(form.page<ZoomPage>().ComboBox4->currentText(), long400.left(298));
    QCOMPARE(form.page<BrowserPage>().ComboBox5->currentText(), long400.left(298));

    // Entries count from 0, so this is the third one. It also replaces the 400 characters left in
    // the box by the step before.
    form.page<InstalledPage>().ComboBox1->setCurrentIndex(
        2); // picking an entry updates the lists as typing does
    QCOMPARE(form.context().testText(), QStringLiteral("Quillory"));
    QCOMPARE(form.page<BrowserPage>().ComboBox5->currentText(), QStringLiteral("Quillory"));
}

void TstSampleStyle::shiftInsTakesTheClipboardBeforeTheTextBox()
{
    TForm1 &form = f.start();
    // The text holds a line break, which has to reach the context and all three boxes unchanged.
    QGuiApplication::clipboard()->setText(QStringLiteral("From the\nclipboard"));
    focusControl(form.page<InstalledPage>().ComboBox1->lineEdit());
    QTest::keyClick(form.page<InstalledPage>().ComboBox1->lineEdit(), Qt::Key_Insert,
                    Qt::ShiftModifier);
    QCOMPARE(form.context().testText(), QStringLiteral("From the\nclipboard"));
    for (QComboBox *box : {form.page<InstalledPage>().ComboBox1, form.page<ZoomPage>().ComboBox4,
                           form.page<BrowserPage>().ComboBox5})
        QCOMPARE(box->currentText(),
                 form.context().testText()); // set, not pasted into what was there

    // An image on the clipboard offers no text. Shift+Ins then sets the sample to an empty text
    // and does not keep the previous one.
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    QGuiApplication::clipboard()->setImage(image);
    // The key is pressed in the list this time, so it must work without a text box having the
    // focus.
    focusControl(form.page<InstalledPage>().ListView1);
    QTest::keyClick(form.page<InstalledPage>().ListView1, Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(form.context().testText(), QString());
    QCOMPARE(form.page<ZoomPage>().ComboBox4->currentText(), QString());
}

QUILLORY_TEST_MAIN(TstSampleStyle)
#include "tst_samplestyle.moc"
