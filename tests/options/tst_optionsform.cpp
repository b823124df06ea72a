/*
 * Checks the options dialog from its opening to each way of leaving it. The form keeps one
 * TOptionsForm that is hidden and shown again, so the contents of its controls can outlive a
 * closing. OK checks the folder, writes the sample texts and applies the settings, and a failure
 * leaves the dialog open with the settings untouched. Cancel puts the controls back, while the
 * close button, or Esc in the memo, only hides the dialog. The colour and folder choosers are
 * modal, so their answer has to be arranged before the click or key that opens them.
 */
#include "context/statefiles.h"
#include "formfixture.h"
#include "options/toptionsform.h"
#include "pageframe/pagecontrol.h"
#include "platform/colorvalue.h"

#include <QAction>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

namespace {
// Answers the next modal dialog of type D as soon as it is open.
template <typename D, typename Answer> void answerNextDialog(Answer answer)
{
    // The timer fires once an event loop runs, here the chooser's own, so this must be called
    // before the step that opens the dialog and blocks. The answer is copied into the lambda
    // because this function returns first. If the active dialog is not a D, nothing is answered.
    QTimer::singleShot(0, [answer] {
        if (auto *dialog = qobject_cast<D *>(QApplication::activeModalWidget()))
            answer(dialog);
    });
}

QStringList entries(const QComboBox *box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

// A label draws its text in the WindowText role. The colour is turned into the number form used by
// the settings, so it can be compared with panelColor.
quint32 labelColor(const QLabel *label)
{
    return valueFromColor(label->palette().color(QPalette::WindowText));
}
} // namespace

class TstOptionsForm : public QObject
{
    Q_OBJECT
    FormFixture f;

    // The dialog is not modal, so the call returns while it is on show. The reference is to the
    // same object each time, which lets a test keep it across hiding and reopening.
    TOptionsForm &open(TForm1 &form)
    {
        form.OptionsDialogExecute();
        return *form.OptionsForm;
    }

private slots:
    void init() { f.clearProgramFolder(); }
    void cleanup() { f.finish(); }

    void opensFromEachOptionsButtonOnce();
    void showReloadsThePageFlags();
    void okWritesTheSampleTexts_data();
    void okWritesTheSampleTexts();
    void okAppliesEverySetting();
    void okWithTheTrayBoxCheckedTwiceKeepsOneIcon();
    void okRefreshesThePageOnShow();
    void cancelPutsTheControlsBack();
    void escInTheMemoAndTheCloseButtonOnlyHide();
    void colourPanels();
    void colourPanelsTakeTheKeyboard();
    void folderChooser_data();
    void folderChooser();
    void folderTooLongForTheSettingsIsRefused();
    void failedWriteOfTheSampleTextsKeepsTheDialogOpen();
    void hiddenNeighbourTabsLeaveNoGap();
};

void TstOptionsForm::opensFromEachOptionsButtonOnce()
{
    TForm1 &form = f.start();
    // The dialog exists, hidden, before anyone opens it.
    TOptionsForm *options = form.OptionsForm;
    QVERIFY(options && !options->isVisible());
    for (const char *name :
         {"ToolButtonOptions1", "ToolButtonOptions2", "ToolButtonOptions4", "ToolButtonOptions5"}) {
        auto *button = form.findChild<QToolButton *>(QLatin1String(name));
        QVERIFY2(button, name);
        // Hidden anew in each round; otherwise a dialog left open by the button before would let
        // the check pass without this click doing anything.
        options->hide();
        button->click();
        QVERIFY2(options->isVisible(), name);
    }
    QCOMPARE(options->windowTitle(), QStringLiteral("Options"));
    QVERIFY(!options->isModal());
    // As the main window stays usable, a click on it could cover the dialog; the flag keeps the
    // dialog in front.
    QVERIFY(options->windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(options->TabPage->currentIndex(), 0);
    QStringList captions;
    for (int i = 0; i < options->TabPage->count(); ++i)
        captions << options->TabPage->tabText(i);
    QCOMPARE(captions, QStringList({"Tabs", "Text", "Align", "Color", "Uninstall", "Misc"}));
    QVERIFY(options->BitBtnOk->isDefault());
    QCOMPARE(options->Image4->pixmap().size(), QSize(80, 31));
    QCOMPARE(options->Image5->pixmap().size(), QSize(80, 31));
    // The main window stays usable.
    QVERIFY(form.isEnabled());
    options->grab().save(QCoreApplication::applicationDirPath() +
                         QStringLiteral("/options-dialog.png"));

    // Opening it again while it is shown changes nothing, not even what it shows.
    options->CheckBoxSel->setChecked(true);
    // The shift by (9, 4) and the tick that was not applied would both be lost if a second opening
    // placed or loaded the dialog again.
    const QPoint where = options->pos() + QPoint(9, 4);
    options->move(where);
    form.OptionsDialog->trigger();
    QVERIFY(options->isVisible());
    QCOMPARE(options->pos(), where);
    QVERIFY(options->CheckBoxSel->isChecked());
}

void TstOptionsForm::showReloadsThePageFlags()
{
    TForm1 &form = f.start();
    TOptionsForm &options = open(form);
    // Selected starts off and Info starts on, so the two menu calls below test a change in each
    // direction.
    QVERIFY(!options.CheckBoxSel->isChecked());
    QVERIFY(options.CheckBoxInfo->isChecked());
    options.hide();
    // The page menu changes the flags while the dialog is hidden.
    form.Selectedlist1Click();
    form.Info1Click();
    // The boxes must follow the flags as they are now. With old values in them, the next OK would
    // undo what was chosen in the menu.
    open(form);
    QVERIFY(options.CheckBoxSel->isChecked());
    QVERIFY(!options.CheckBoxInfo->isChecked());
}

void TstOptionsForm::okWritesTheSampleTexts_data()
{
    QTest::addColumn<QString>("memo");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("boxEntries");
    // The file always gets five lines, each ended by CRLF: two lines are filled up with three
    // empty ones, and of seven the last two are dropped. The boxes take the same lines without the
    // empty ones.
    QTest::newRow("two lines") << "Hello\nWorld" << QByteArray("Hello\r\nWorld\r\n\r\n\r\n\r\n")
                               << QStringList{"Hello", "World"};
    // With no text at all the boxes still get one empty entry, so there is an entry 0 to select.
    QTest::newRow("empty memo") << QString() << QByteArray("\r\n\r\n\r\n\r\n\r\n")
                                << QStringList{""};
    QTest::newRow("seven lines") << "1\n2\n3\n4\n5\n6\n7" << QByteArray("1\r\n2\r\n3\r\n4\r\n5\r\n")
                                 << QStringList{"1", "2", "3", "4", "5"};
    // The text makes three lines, A, an empty one and B; the final break adds none, and two empty
    // lines fill the file up to five. The empty line in the middle is kept in the file but left
    // out of the boxes.
    QTest::newRow("line break at the end")
        << "A\n\nB\n"
        << QByteArray("A\r\n\r\nB\r\n\r\n\r\n") << QStringList{"A", "B"};
}

void TstOptionsForm::okWritesTheSampleTexts()
{
    QFETCH(QString, memo);
    QFETCH(QByteArray, file);
    QFETCH(QStringList, boxEntries);
    TForm1 &form = f.start();
    TOptionsForm &options = open(form);
    options.Memo1->setPlainText(memo);
    QTest::mouseClick(options.BitBtnOk, Qt::LeftButton);
    QVERIFY(!options.isVisible());
    QVERIFY(f.messages.errors.isEmpty());
    QCOMPARE(f.readProgramFile("TestText.txt"), file);
    for (QComboBox *box : {form.page<InstalledPage>().ComboBox1, form.page<ZoomPage>().ComboBox4,
                           form.page<BrowserPage>().ComboBox5}) {
        QCOMPARE(entries(box), boxEntries);
        QCOMPARE(box->currentIndex(), 0);
    }
    // After the boxes are refilled their first entry becomes the sample, whatever was in use
    // before.
    QCOMPARE(form.context().testText(), boxEntries.first());
}

void TstOptionsForm::okAppliesEverySetting()
{
    TForm1 &form = f.start();
    // Read before any change, to show at the end that OK leaves this file alone.
    const QByteArray settingsFile = f.readProgramFile("QLV.cfg");
    TOptionsForm &options = open(form);
    options.BitBtn1Click(); // swap the colours
    // A click on the picture has to choose the radio button that belongs to it.
    QTest::mouseClick(options.Image4, Qt::LeftButton);
    QVERIFY(options.RadioButton4->isChecked());
    options.CheckBoxConf->setChecked(false);
    options.EditPath->setText(QStringLiteral("/srv/old fonts"));
    options.CheckBox1->setChecked(false);
    options.CheckBoxSel->setChecked(true);
    options.CheckBoxBrowser->setChecked(false);
    options.BitBtnOkClick();

    const Settings &s = form.context().settings();
    // The default colours have changed places: the text was 0x00950C00 and the background white.
    QCOMPARE(s.TextColor, quint32(0x00FFFFFF));
    QCOMPARE(s.BackgroundColor, quint32(0x00950C00));
    // RadioButton4 is stored as alignment 0.
    QCOMPARE(s.TextAlignment, quint8(0));
    QCOMPARE(s.ConfirmUninstall, quint8(0));
    // The folder need not exist, and no slash is added at its end, unlike for a folder picked in
    // the chooser.
    QCOMPARE(s.uninstallFolder(), QStringLiteral("/srv/old fonts")); // taken as typed
    QCOMPARE(s.MinimizeToTray, quint8(0));
    QVERIFY(!f.tray.isPresent());
    QCOMPARE(s.ShowSelectedTab, quint8(1));
    QCOMPARE(s.ShowBrowserTab, quint8(0));
    QVERIFY(form.PageControl1->isTabVisible(TForm1::PageSel));
    QVERIFY(!form.PageControl1->isTabVisible(TForm1::PageInstaller));
    QCOMPARE(options.SavedTextColor, quint32(0x00FFFFFF));
    // The settings file waits for the close.
    QCOMPARE(f.readProgramFile("QLV.cfg"), settingsFile);

    // The next showing starts from what OK applied.
    open(form);
    QCOMPARE(TOptionsForm::panelColor(options.Panel1), quint32(0x00FFFFFF));
    QVERIFY(options.RadioButton4->isChecked());
    QVERIFY(!options.CheckBoxConf->isChecked());
}

void TstOptionsForm::okWithTheTrayBoxCheckedTwiceKeepsOneIcon()
{
    TForm1 &form = f.start();
    QVERIFY(f.tray.isPresent());
    TOptionsForm &options = open(form);
    // Both times OK finds the box ticked and an icon already there. A second icon would not show
    // in isPresent, so only the removal further down can prove that there was just one.
    options.BitBtnOkClick();
    open(form);
    options.BitBtnOkClick();
    QVERIFY(f.tray.isPresent());
    QCOMPARE(form.context().settings().MinimizeToTray, quint8(1));
    // One removal leaves none.
    open(form);
    options.CheckBox1->setChecked(false);
    options.BitBtnOkClick();
    QVERIFY(!f.tray.isPresent());
    open(form);
    // Ticking the box again must bring the icon back, so the removal is not final.
    options.CheckBox1->setChecked(true);
    options.BitBtnOkClick();
    QVERIFY(f.tray.isPresent());
}

void TstOptionsForm::okRefreshesThePageOnShow()
{
    TForm1 &form = f.start();
    // The Zoom page displays the sample itself, so while it is on show OK has to rebuild it at
    // once and not at the next change of page.
    form.PageControl1->setActivePage(TForm1::PageScal);
    TOptionsForm &options = open(form);
    options.Memo1->setPlainText(QStringLiteral("Zoomed sample"));
    options.BitBtnOkClick();
    QVERIFY(
        form.page<ZoomPage>().RichEditScal->toPlainText().contains(QLatin1String("Zoomed sample")));

    // Hiding the tab of the page on show makes the next page take its place.
    open(form);
    options.Memo1->setPlainText(QStringLiteral("Second sample"));
    options.CheckBoxZoom->setChecked(false);
    options.BitBtnOkClick();
    QVERIFY(!form.PageControl1->isTabVisible(TForm1::PageScal));
    QCOMPARE(form.PageControl1->activePageIndex(), int(TForm1::PageCharMap));
    // The toolbar shows that the change of page was carried out in full and that more than the
    // index moved.
    QVERIFY(form.page<CharMapPage>().ToolBar2->isVisible());
    // The page can still be opened from the installed list although its tab was switched off, and
    // it must then show the text set in the meantime.
    form.page<InstalledPage>().ZoomAllClick();
    QVERIFY(
        form.page<ZoomPage>().RichEditScal->toPlainText().contains(QLatin1String("Second sample")));
}

void TstOptionsForm::cancelPutsTheControlsBack()
{
    TForm1 &form = f.start();
    const QByteArray texts = f.readProgramFile("TestText.txt");
    TOptionsForm &options = open(form);
    // Read before the swap, as these are the values Cancel has to bring back.
    const quint32 text = TOptionsForm::panelColor(options.Panel1);
    const quint32 background = TOptionsForm::panelColor(options.Panel2);
    options.BitBtn1Click();
    QCOMPARE(TOptionsForm::panelColor(options.Panel1), background);
    // Panel3 follows the background colour, so after the swap it shows the former text colour.
    QCOMPARE(TOptionsForm::panelColor(options.Panel3), text);
    options.Memo1->setPlainText(QStringLiteral("Something else"));
    // This button fills the memo with the built-in sample texts and replaces the line just set.
    options.BitBtn4Click();
    QCOMPARE(options.memoLines(), StateFiles::defaultSampleTexts());
    options.EditPath->setText(QStringLiteral("/elsewhere/"));
    options.CheckBox1->setChecked(false);
    options.CheckBoxConf->setChecked(false);
    options.RadioButton4->setChecked(true);

    QTest::mouseClick(options.BitBtnCancel, Qt::LeftButton);
    QVERIFY(!options.isVisible());
    QCOMPARE(TOptionsForm::panelColor(options.Panel1), text);
    QCOMPARE(TOptionsForm::panelColor(options.Panel2), background);
    QCOMPARE(TOptionsForm::panelColor(options.Panel3), background);
    QCOMPARE(labelColor(options.Label1), text);
    // Each chooser keeps a current colour of its own. If Cancel left it alone, the chooser would
    // next open on a colour that is no longer in the panel.
    QCOMPARE(valueFromColor(options.TextColorDialog->currentColor()), text);
    QCOMPARE(valueFromColor(options.BkgColorDialog->currentColor()), background);
    // The memo goes back to the texts in use in the boxes, not to the built-in ones.
    QCOMPARE(options.memoLines(), entries(form.page<InstalledPage>().ComboBox1));
    QCOMPARE(options.EditPath->text(), form.context().settings().uninstallFolder());
    QVERIFY(options.CheckBox1->isChecked());
    QVERIFY(options.CheckBoxConf->isChecked());
    QVERIFY(options.RadioButton5->isChecked());
    QCOMPARE(f.readProgramFile("TestText.txt"), texts);
    // The settings are compared as a whole, so a value applied too early would be noticed
    // whichever it is.
    QVERIFY(form.context().settings() ==
            Settings::defaults(TestEnvironment::instance()->programFolder()));
}

void TstOptionsForm::escInTheMemoAndTheCloseButtonOnlyHide()
{
    TForm1 &form = f.start();
    TOptionsForm &options = open(form);
    // A widget on a tab that is not in front is hidden and cannot take the focus.
    options.TabPage->setCurrentWidget(options.TabSheetText);
    focusControl(options.Memo1);
    QVERIFY(options.Memo1->hasFocus());
    QTest::keyClicks(options.Memo1, QStringLiteral("typed"));
    QTest::keyClick(options.Memo1, Qt::Key_Return);
    QVERIFY(options.isVisible()); // Enter is a new line in the memo, not OK
    QTest::keyClick(options.Memo1, Qt::Key_Escape);
    QVERIFY(!options.isVisible());
    // Leaving by Esc from the memo is not Cancel: the edited text stays in the hidden dialog and
    // is there again at the next opening.
    const QString edited = options.Memo1->toPlainText();
    QVERIFY(edited.contains(QLatin1String("typed\n")));

    open(form);
    QCOMPARE(options.Memo1->toPlainText(), edited);
    options.CheckBoxConf->setChecked(false);
    // Closing must hide the dialog and not destroy it, since the same object is used below, and it
    // must leave the main window open.
    QVERIFY(options.close());
    QVERIFY(!options.isVisible());
    QVERIFY(form.isVisible());
    open(form);
    QCOMPARE(options.Memo1->toPlainText(), edited);

    // Esc anywhere else is Cancel.
    focusControl(options.BitBtnCancel);
    // The edits have lived through two hidings by now; this Esc is the one that drops them and
    // gives the memo the texts in use again.
    QTest::keyClick(options.BitBtnCancel, Qt::Key_Escape);
    QVERIFY(!options.isVisible());
    QCOMPARE(options.memoLines(), entries(form.page<InstalledPage>().ComboBox1));
    QVERIFY(f.messages.errors.isEmpty());
}

void TstOptionsForm::colourPanelsTakeTheKeyboard()
{
    // Tab reaches each colour field in turn; Return or Space opens its chooser.
    TForm1 &form = f.start();
    TOptionsForm &options = open(form);
    options.TabPage->setCurrentWidget(options.TabSheetColor);
    QWidget *tabs = options.TabPage->tabBar();
    // Starting on the tab bar, one Tab leads to Panel1. The Tab at the end of each round leads on
    // from there, so the order of the panels in the loop is the tab order.
    focusControl(tabs);
    QTest::keyClick(tabs, Qt::Key_Tab);
    // Each panel is paired with a different key, so both Return and Space are tried in one pass.
    for (const auto &[panel, key, colour] :
         {std::tuple{options.Panel1, Qt::Key_Return, QColor(Qt::red)},
          std::tuple{options.Panel2, Qt::Key_Space, QColor(Qt::yellow)}}) {
        QCOMPARE(QApplication::focusWidget(), panel);
        answerNextDialog<QColorDialog>([colour](QColorDialog *d) {
            d->setCurrentColor(colour);
            d->accept();
        });
        QTest::keyClick(panel, key);
        QCOMPARE(TOptionsForm::panelColor(panel), valueFromColor(colour));
        QVERIFY(options.isVisible()); // the key chose the colour, not the OK button
        // The window manager gives the dialog the keyboard back; the field still has it.
        QApplication::setActiveWindow(&options);
        QCOMPARE(QApplication::focusWidget(), panel);
        QTest::keyClick(panel, Qt::Key_Tab);
    }
}

void TstOptionsForm::colourPanels()
{
    TForm1 &form = f.start();
    TOptionsForm &options = open(form);
    options.TabPage->setCurrentWidget(options.TabSheetColor);
    const quint32 red = valueFromColor(Qt::red);
    // This has to come before the click, which does not return until the chooser is closed.
    answerNextDialog<QColorDialog>([](QColorDialog *d) {
        d->setCurrentColor(Qt::red);
        d->accept();
    });
    QTest::mouseClick(options.Panel1, Qt::LeftButton);
    QCOMPARE(TOptionsForm::panelColor(options.Panel1), red);
    QCOMPARE(labelColor(options.Label1), red);

    // The chooser is given a new colour and then rejected. Kept from before, this value shows that
    // the panel takes a colour only when the chooser is accepted.
    const quint32 background = TOptionsForm::panelColor(options.Panel2);
    answerNextDialog<QColorDialog>([](QColorDialog *d) {
        d->setCurrentColor(Qt::green);
        d->reject();
    });
    QTest::mouseClick(options.Panel2, Qt::LeftButton);
    QCOMPARE(TOptionsForm::panelColor(options.Panel2), background);
    answerNextDialog<QColorDialog>([](QColorDialog *d) {
        d->setCurrentColor(Qt::yellow);
        d->accept();
    });
    QTest::mouseClick(options.Panel2, Qt::LeftButton);
    QCOMPARE(TOptionsForm::panelColor(options.Panel2), valueFromColor(Qt::yellow));
    // The background colour is shown in two panels, so Panel3 has to change along with Panel2.
    QCOMPARE(TOptionsForm::panelColor(options.Panel3), valueFromColor(Qt::yellow));
    QCOMPARE(form.context().settings().TextColor, quint32(0x00950C00)); // only OK applies

    options.BitBtnOkClick();
    QCOMPARE(form.context().settings().TextColor, red);
    QCOMPARE(form.context().settings().BackgroundColor, valueFromColor(Qt::yellow));
}

void TstOptionsForm::folderChooser_data()
{
    QTest::addColumn<QString>("choice"); // empty: the user cancels
    QTest::addColumn<QString>("result");
    const QString folder = TestEnvironment::instance()->root();
    // A chosen folder gets a slash at its end. The root is already one and must not become "//".
    QTest::newRow("a folder") << folder << folder + QStringLiteral("/");
    QTest::newRow("the root folder") << QStringLiteral("/") << QStringLiteral("/");
    // "unchanged" is only a label: for an empty choice the test compares with the text that was in
    // the box before.
    QTest::newRow("cancelled") << QString() << QStringLiteral("unchanged");
}

void TstOptionsForm::folderChooser()
{
    QFETCH(QString, choice);
    QFETCH(QString, result);
    TForm1 &form = f.start();
    TOptionsForm &options = open(form);
    const QString current = TestEnvironment::instance()->programFolder();
    options.EditPath->setText(current);
    QString title;
    QString startFolder;
    // The locals can be captured by reference because the click below does not return until the
    // chooser is answered, so they are still alive when this runs.
    answerNextDialog<QFileDialog>([&](QFileDialog *d) {
        title = d->windowTitle();
        startFolder = d->directory().absolutePath();
        if (choice.isEmpty()) {
            d->reject();
            return;
        }
        d->setDirectory(choice);
        // accept is protected in QFileDialog, so it is called by name through the meta-object.
        QMetaObject::invokeMethod(d, "accept");
    });
    QTest::mouseClick(options.BitBtnChangePath, Qt::LeftButton);
    QCOMPARE(title, QStringLiteral("Select folder for uninstalled fonts"));
    // absolutePath returns no slash at the end, while the folder in the box has one, so it is
    // added for the comparison.
    QCOMPARE(startFolder + QLatin1Char('/'), current); // the folder in the box, pre-selected
    QCOMPARE(options.EditPath->text(), choice.isEmpty() ? current : result);
    // Choosing a folder only fills the box; the settings keep the default until OK.
    QCOMPARE(form.context().settings().uninstallFolder(),
             Settings::defaults(TestEnvironment::instance()->programFolder()).uninstallFolder());
}

void TstOptionsForm::folderTooLongForTheSettingsIsRefused()
{
    TForm1 &form = f.start();
    const QByteArray texts = f.readProgramFile("TestText.txt");
    TOptionsForm &options = open(form);
    // 510 bytes fit; one more two-byte character does not.
    const QString fits = QString(510, QLatin1Char('a'));
    // The limit is 511 bytes and not characters: the text has 511 characters, but é takes two
    // bytes in UTF-8, so it needs 510 + 2 = 512.
    options.EditPath->setText(fits + QStringLiteral("é"));
    // The swapped colours and the new memo text go along to show that the refusal comes before
    // anything is applied or written.
    options.BitBtn1Click();
    options.Memo1->setPlainText(QStringLiteral("not written"));
    options.BitBtnOkClick();
    QCOMPARE(f.messages.informations.size(), 1);
    QVERIFY(f.messages.informations.first().contains(QLatin1String("511")));
    QVERIFY(options.isVisible());
    QVERIFY(form.context().settings() ==
            Settings::defaults(TestEnvironment::instance()->programFolder()));
    QCOMPARE(f.readProgramFile("TestText.txt"), texts);

    // 510 + 1 = 511 bytes is the longest folder that is accepted, so this OK goes through.
    options.EditPath->setText(fits + QLatin1Char('b'));
    options.BitBtnOkClick();
    QVERIFY(!options.isVisible());
    QCOMPARE(form.context().settings().uninstallFolder(), fits + QLatin1Char('b'));
}

void TstOptionsForm::failedWriteOfTheSampleTextsKeepsTheDialogOpen()
{
    TForm1 &form = f.start();
    const QStringList inUse = entries(form.page<InstalledPage>().ComboBox1);
    // A folder where the file should be: the write fails even for the superuser.
    QVERIFY(QFile::remove(f.programFile("TestText.txt")));
    QVERIFY(
        QDir(TestEnvironment::instance()->programFolder()).mkdir(QStringLiteral("TestText.txt")));
    TOptionsForm &options = open(form);
    options.Memo1->setPlainText(QStringLiteral("new text"));
    // One change for each later step, namely the tray icon, the tabs and the colours, so that each
    // can be seen not to have happened.
    options.CheckBox1->setChecked(false);
    options.CheckBoxZoom->setChecked(false);
    const quint32 textColor = form.context().settings().TextColor;
    answerNextDialog<QColorDialog>([](QColorDialog *d) {
        d->setCurrentColor(Qt::red);
        d->accept();
    });
    QTest::mouseClick(options.Panel1, Qt::LeftButton);
    QCOMPARE(TOptionsForm::panelColor(options.Panel1), valueFromColor(Qt::red));
    options.BitBtnOkClick();
    // Removed before the checks, because a failed check leaves the function at once and the folder
    // would stay behind.
    QDir(TestEnvironment::instance()->programFolder()).rmdir(QStringLiteral("TestText.txt"));

    QCOMPARE(f.messages.errors.size(), 1);
    QVERIFY2(f.messages.errors.first().contains(QLatin1String("TestText.txt")),
             qPrintable(f.messages.errors.first()));
    QVERIFY(options.isVisible());
    // The steps after the failed write were not carried out.
    QCOMPARE(entries(form.page<InstalledPage>().ComboBox1), inUse);
    QCOMPARE(form.context().settings().MinimizeToTray, quint8(1));
    QVERIFY(f.tray.isPresent());
    QVERIFY(form.PageControl1->isTabVisible(TForm1::PageScal));
    QCOMPARE(form.context().settings().TextColor, textColor);
    // Cancel still undoes the colour chosen.
    options.BitBtnCancelClick();
    // The panel returns to the colour in the settings, so the failed OK must not have taken red as
    // the new value to go back to.
    QCOMPARE(TOptionsForm::panelColor(options.Panel1), textColor);
}

void TstOptionsForm::hiddenNeighbourTabsLeaveNoGap()
{
    TForm1 &form = f.start();
    // right() is the last pixel inside a tab, so the next one begins at right() + 1: if Installed
    // covers 0 to 79, Info has to start at 80.
    QTabBar *tabs = form.PageControl1->tabBar();
    // Selected is hidden from the start. With Zoom and CharMap switched off below, several tabs
    // are hidden side by side, which is the case under test.
    QVERIFY(!tabs->isTabVisible(TForm1::PageSel));
    TOptionsForm &options = open(form);
    options.CheckBoxZoom->setChecked(false);
    options.CheckBoxCharMap->setChecked(false);
    options.BitBtnOkClick();
    form.Characters1Click();
    // Info follows Installed at once: tabs hidden together take no room.
    QCOMPARE(tabs->tabRect(TForm1::PageInfo).left(), tabs->tabRect(TForm1::PageAll).right() + 1);
}

QUILLORY_TEST_MAIN(TstOptionsForm)
#include "tst_optionsform.moc"
