/*
 * Drives the HTML export of the font lists through the real window and checks the page written,
 * the calls to the desktop shell, the messages and the progress window. main() first puts a font
 * with markup in its family name into the test font folder and then starts the application, so
 * that name runs through the exports of the installed list. A test starts the window, triggers an
 * export by button, menu or command, waits for HtmlExport::finished and reads TableOfFonts.html
 * back. Export runs beside the event loop, so a test must let events run before it looks at the
 * result.
 */
#include "formfixture.h"
#include "lists/htmlexport.h"
#include "pageframe/pagecontrol.h"
#include "pageframe/tprogressform.h"
#include "platform/fonttable.h"
#include "sfntbuilder.h"

#include <QAction>
#include <QElapsedTimer>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTabBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

namespace {

// Holds the characters that HTML and CSS treat specially. In the page's font-family, A<b>&"' must
// become A&lt;b&gt;&amp;\&quot;&#39;: the double quote first gets a backslash for CSS, then the
// whole is escaped for the HTML attribute.
const QString OddFamily = QStringLiteral("A<b>&\"'");

// DejaVu Sans with a naming table of its own, so that its family name carries markup.
QByteArray renamedDejaVuSans(const QString &family)
{
    QFile file(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("DejaVu Sans is missing");
    // The sfnt header and table directory are read by hand: the table count is at byte 4, and the
    // directory of 16-byte entries starts at byte 12.
    const QByteArray font = file.readAll();
    // Font files are big-endian. The quint8 casts keep a byte such as 0xE9 from being
    // sign-extended where char is signed; bytes 01 02 give 258.
    auto u16 = [&](qsizetype at) { return quint16(quint8(font[at]) << 8 | quint8(font[at + 1])); };
    auto u32 = [&](qsizetype at) { return quint32(u16(at)) << 16 | u16(at + 2); };
    SfntBuilder builder;
    for (int i = 0; i < u16(4); ++i) {
        // An entry holds tag, checksum, offset and length, four bytes each. For i = 2 the entry
        // starts at 44, so the offset is read at 52 and the length at 56.
        const qsizetype entry = 12 + 16 * i;
        const QByteArray tag = font.mid(entry, 4);
        // The original naming table is left out because a new one is added below; the other tables
        // are copied unchanged.
        if (tag != "name")
            builder.addTable(tag, font.mid(u32(entry + 8), u32(entry + 12)));
    }
    // Name IDs 1, 2, 4 and 6 are family, subfamily, full name and PostScript name. The last stays
    // plain, since PostScript names may not contain characters such as < or >.
    builder.addTable("name", SfntBuilder::nameTable({SfntBuilder::english(1, family),
                                                     SfntBuilder::english(2, "Book"),
                                                     SfntBuilder::english(4, family + " Book"),
                                                     SfntBuilder::english(6, "OddName-Book")}));
    return builder.build();
}

// Records when a widget is shown and hidden.
class Visibility : public QObject
{
public:
    // Recording starts here, so a test creates this object before it starts the export. Qt drops
    // the filter by itself when this object is destroyed.
    explicit Visibility(QWidget *widget) { widget->installEventFilter(this); }
    QStringList events;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            events << QStringLiteral("show");
        else if (event->type() == QEvent::Hide)
            events << QStringLiteral("hide");
        // False passes the event on, so that watching does not change how the widget behaves.
        return false;
    }
};

// The two lists run in parallel: index i in both is the same row of the page, which lets a sample
// be looked up by its family's index.
struct Table
{
    QStringList families;
    QStringList samples;
};

// The page as an HTML reader sees it: the text of each row's two cells.
Table readTable(const QByteArray &html)
{
    QTextDocument document;
    // Parsing decodes the entities. A name or sample that was not escaped would be taken as markup
    // and come back changed, so comparing the plain text also checks the escaping.
    document.setHtml(QString::fromUtf8(html));
    Table table;
    // Rows of all top-level tables are gathered in document order; other frames are skipped.
    for (QTextFrame *frame : document.rootFrame()->childFrames()) {
        auto *t = qobject_cast<QTextTable *>(frame);
        if (!t)
            continue;
        auto cellText = [t](int row, int column) {
            const QTextTableCell cell = t->cellAt(row, column);
            QTextCursor cursor = cell.firstCursorPosition();
            // Selecting from the first to the last position of the cell yields its whole text,
            // without the cell's formatting.
            cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
            return cursor.selectedText().trimmed();
        };
        // Row 0 is read like the others, so a heading row would appear as a family and break the
        // comparisons.
        for (int row = 0; row < t->rows(); ++row) {
            table.families << cellText(row, 0);
            table.samples << cellText(row, 1);
        }
    }
    return table;
}

} // namespace

// The one fixture serves all tests in turn: init() empties the program folder and the shell's
// records, and cleanup() closes the window. Files and refusals a test needs must therefore be set
// up in the test itself, before the window starts.
class TstHtmlExport : public QObject
{
    Q_OBJECT
    FormFixture f;

    QString tablePath() const { return f.programFile("TableOfFonts.html"); }
    QByteArray table() const { return f.readProgramFile("TableOfFonts.html"); }
    static HtmlExport &exporter(TForm1 &form) { return *form.page<InstalledPage>().htmlExport(); }
    // Runs `start` and waits until the export it started has ended; false when none ended.
    template <typename F> static bool exported(TForm1 &form, F start)
    {
        // The spy must exist before the export starts. The signal's bool is not looked at, so a
        // failed export counts as ended too, and callers check the outcome themselves.
        QSignalSpy finished(&exporter(form), &HtmlExport::finished);
        start();
        // wait() sees only signals that arrive after it is called. An export that reported its end
        // inside start() would time out here, and a second report makes the size check fail.
        return finished.wait(30000) && finished.size() == 1;
    }
    QAction *menuItem(TForm1 &form, const char *name)
    {
        // Looks the action up by object name and gives null when there is none.
        return form.page<InstalledPage>().htmlExport()->PopupMenuHTML->findChild<QAction *>(
            QLatin1String(name));
    }
    void clickButton(TForm1 &form)
    {
        auto *button = form.findChild<QToolButton *>(QStringLiteral("ToolButtonHTMLTable1"));
        QVERIFY(button && button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
    }
    TForm1 &startWithSelected(const QByteArray &entries)
    {
        // Both files must be in place before the window starts. Entries are family names, each
        // ended by CR LF; an empty array leaves an empty list.
        Settings s = Settings::defaults(TestEnvironment::instance()->programFolder());
        s.ShowSelectedTab = 1;
        f.writeProgramFile("QLV.cfg", s.toRecord());
        f.writeProgramFile("Selected.cfg", entries);
        return f.start();
    }
    void clickTab(TForm1 &form, int page)
    {
        // A real click on the tab, so the page changes the way it does for a user. The page number
        // doubles as the tab's index.
        QTabBar *tabs = form.PageControl1->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(page).center());
    }

private slots:
    void init()
    {
        f.clearProgramFolder();
        f.shell.calls.clear();
        f.shell.refused.clear();
    }
    // closingTheWindowDuringAnExport() has already called finish() by the time this runs, so a
    // second call must do no harm.
    void cleanup() { f.finish(); }

    void buttonExportsInstalledFamiliesAndOpensThePage();
    void menuItems_data();
    void menuItems();
    void selectedListAfterSelectedPage();
    void emptySelectedList();
    void failedExportKeepsTheEarlierTable();
    void cancelledExportKeepsTheEarlierTable();
    void progressBarMovesAtMostOncePerFrame();
    void noSecondExportWhileOneRuns();
    void closingTheWindowDuringAnExport();
};

void TstHtmlExport::buttonExportsInstalledFamiliesAndOpensThePage()
{
    TForm1 &form = f.start();
    QVERIFY(form.context().fontTable().families().contains(OddFamily));
    // The sample contains a tag and a ready-made entity. The "&amp;" must come back as these five
    // characters; unescaped, it would be read as a single "&".
    const QString sample = QStringLiteral("<i>x</i> &amp; 'q' \"Q\" \u00e9");
    form.context().samples().setTestText(sample);
    Visibility progress(form.ProgressForm);

    QVERIFY(exported(form, [&] { clickButton(form); }));
    QCOMPARE(f.messages.errors, QStringList());
    QCOMPARE(progress.events, QStringList({"show", "hide"}));
    // The whole list is compared, so a second opening or another verb would fail as well.
    QCOMPARE(f.shell.calls, (QList<QPair<QString, QString>>{{"Open", tablePath()}}));
    const Table page = readTable(table());
    QCOMPARE(page.families, form.context().fontTable().families());
    // Each row's sample as the list shows it: the text, or the sample of a family's own script.
    QStringList shown;
    const QAbstractItemModel *rows = form.page<InstalledPage>().ListView1->model();
    for (int row = 0; row < rows->rowCount(); ++row)
        shown << rows->index(row, 1).data().toString();
    QCOMPARE(page.samples, shown);
    // Pins one row to the exact text, since comparing with the list alone would also pass if both
    // showed the same wrong sample.
    QCOMPARE(page.samples.at(page.families.indexOf(QStringLiteral("DejaVu Sans"))), sample);
    // The bar went through the whole list.
    QCOMPARE(form.ProgressForm->ProgressBar1->minimum(), 0);
    // Positions are row indexes, so n families run from 0 to n - 1.
    QCOMPARE(form.ProgressForm->ProgressBar1->maximum(), page.families.size() - 1);
    QCOMPARE(form.ProgressForm->ProgressBar1->value(), page.families.size() - 1);
    // The face is named so that it still selects the family.
    QVERIFY(table().contains(
        "font-family:&quot;A&lt;b&gt;&amp;\\&quot;&#39;&quot;'><font color=\"#000C95\">"));

    f.saveScreenshot(QStringLiteral("htmlexport"));
}

// An empty verb stands for an export that opens nothing. With noEditor the shell is made to refuse
// "Edit".
void TstHtmlExport::menuItems_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("verb");
    QTest::addColumn<bool>("noEditor");
    QTest::newRow("open") << "GenerateOpen1"
                          << "Open" << false;
    QTest::newRow("edit") << "GenerateEdit1"
                          << "Edit" << false;
    QTest::newRow("edit without a text editor") << "GenerateEdit1"
                                                << "Edit" << true;
    QTest::newRow("save alone") << "Generate1" << QString() << false;
}

void TstHtmlExport::menuItems()
{
    QFETCH(QString, item);
    QFETCH(QString, verb);
    QFETCH(bool, noEditor);
    if (noEditor)
        f.shell.refused << QStringLiteral("Edit");
    TForm1 &form = f.start();
    QAction *action = menuItem(form, item.toLatin1().constData());
    QVERIFY(action);
    // The item without a verb is expected to be hidden, yet triggering it must still write the
    // table.
    QCOMPARE(action->isVisible(), !verb.isEmpty());
    QVERIFY(exported(form, [&] { action->trigger(); }));
    QCOMPARE(readTable(table()).families, form.context().fontTable().families());
    // A refused "Edit" is still expected among the calls: the program has to try it before it can
    // tell the user that there is no editor.
    if (verb.isEmpty())
        QCOMPARE(f.shell.calls.size(), 0);
    else
        QCOMPARE(f.shell.calls, (QList<QPair<QString, QString>>{{verb, tablePath()}}));
    // Without an editor the user is told where the list is, instead of seeing it opened.
    QCOMPARE(f.messages.informations,
             noEditor ? QStringList{QStringLiteral("No application for editing text is set up on "
                                                   "this desktop. The list was saved as \"%1\".")
                                        .arg(tablePath())}
                      : QStringList());
}

void TstHtmlExport::selectedListAfterSelectedPage()
{
    // The names are not in alphabetical order, so the comparison below shows that the export keeps
    // the order of the selected list.
    TForm1 &form = startWithSelected("Liberation Sans\r\nA<b>&\"'\r\nDejaVu Serif\r\n");
    clickTab(form, TForm1::PageSel);
    QVERIFY(exported(form, [&] { clickButton(form); }));
    QCOMPARE(readTable(table()).families,
             QStringList({"Liberation Sans", OddFamily, "DejaVu Serif"}));

    // Escape leads back from the Selected page to the whole list, and the same button must then
    // export that one.
    form.FormKeyDown(Qt::Key_Escape);
    QVERIFY(form.context().currentListIsAll());
    QVERIFY(exported(form, [&] { clickButton(form); }));
    QCOMPARE(readTable(table()).families, form.context().fontTable().families());
}

void TstHtmlExport::emptySelectedList()
{
    TForm1 &form = startWithSelected("");
    clickTab(form, TForm1::PageSel);
    QVERIFY(exported(form, [&] { clickButton(form); }));
    QCOMPARE(f.messages.errors, QStringList());
    const QByteArray html = table();
    QVERIFY(html.endsWith("cellpadding=\"0\" style='width:100.0%; "
                          "mso-cellspacing:0cm;mso-padding-alt:0cm 0cm 0cm 0cm'>\r\n"
                          "</table>\r\n\r\n</body>\r\n</html>\r\n"));
    // These are the line ends of the fixed head and foot of the page; a row written by mistake
    // would add to them.
    QCOMPARE(html.count("\r\n"), 16);
    QCOMPARE(form.ProgressForm->ProgressBar1->minimum(), 0);
    // With no rows, n - 1 would be -1; QProgressBar does not let the maximum fall below the
    // minimum, so 0 is what it must show.
    QCOMPARE(form.ProgressForm->ProgressBar1->maximum(), 0);
    QVERIFY(form.ProgressForm->isHidden());
    // An empty list is still a finished page, and it is opened like any other.
    QCOMPARE(f.shell.calls.size(), 1);
}

void TstHtmlExport::failedExportKeepsTheEarlierTable()
{
    TForm1 &form = f.start();
    QVERIFY(exported(form, [&] { clickButton(form); }));
    const QByteArray earlier = table();
    QVERIFY(!earlier.isEmpty());
    // The first export has opened its page; without clearing, that call would spoil the count at
    // the end.
    f.shell.calls.clear();

    // The user made the table read-only; the program does not replace it.
    QFile::setPermissions(tablePath(), QFileDevice::ReadOwner);
    form.context().settingsStore().set(&Settings::FontSize, 30);
    Visibility progress(form.ProgressForm);
    QVERIFY(exported(form, [&] { menuItem(form, "GenerateEdit1")->trigger(); }));
    // Write permission comes back before the checks, because a failing QCOMPARE leaves the
    // function at once and would leave the file read-only.
    QFile::setPermissions(tablePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    QCOMPARE(f.messages.errors,
             QStringList{QStringLiteral("Cannot write \"%1\": %2")
                             .arg(tablePath(), QString::fromLocal8Bit(strerror(EACCES)))});
    QCOMPARE(table(), earlier);
    QVERIFY(form.ProgressForm->isHidden());
    QCOMPARE(f.shell.calls.size(), 0);
    // The trailing * in the pattern also catches leftovers such as "TableOfFonts.html.tmp", so a
    // partly written file beside the table would be found.
    QCOMPARE(QDir(TestEnvironment::instance()->programFolder())
                 .entryList({QStringLiteral("*.html*")}, QDir::Files),
             QStringList{"TableOfFonts.html"});
}

void TstHtmlExport::cancelledExportKeepsTheEarlierTable()
{
    // A selected list long enough that its table is still being written when Cancel comes.
    QByteArray entries;
    for (int i = 0; i < 20000; ++i)
        entries += "Family " + QByteArray::number(i) + "\r\n";
    TForm1 &form = startWithSelected(entries);
    // This export runs before the Selected tab is clicked and so holds the installed families. The
    // cancelled one would write other rows, which makes a replaced table easy to tell.
    QVERIFY(exported(form, [&] { clickButton(form); }));
    const QByteArray earlier = table();
    f.shell.calls.clear();
    clickTab(form, TForm1::PageSel);
    // None of these made-up families needs to be installed; the list keeps them all, which gives
    // the export its length.
    QCOMPARE(form.context().currentListFamilies().size(), 20000);

    // exported() does not fit here, since Cancel has to be clicked between the start and the end
    // of the export.
    QSignalSpy finished(&exporter(form), &HtmlExport::finished);
    clickButton(form);
    QVERIFY(form.ProgressForm->isVisible());
    QTest::mouseClick(form.ProgressForm->cancelButton(), Qt::LeftButton);
    QVERIFY(finished.wait(30000));
    // Nothing told, nothing opened, the earlier table as it was; the window is free again.
    QCOMPARE(finished.first().first().toBool(), false);
    QCOMPARE(f.messages.errors, QStringList());
    QCOMPARE(f.shell.calls.size(), 0);
    QCOMPARE(table(), earlier);
    QVERIFY(form.ProgressForm->isHidden());
    QVERIFY(!form.context().isBusy());
    QCOMPARE(QDir(TestEnvironment::instance()->programFolder())
                 .entryList({QStringLiteral("*.html*")}, QDir::Files),
             QStringList{"TableOfFonts.html"});
}

void TstHtmlExport::progressBarMovesAtMostOncePerFrame()
{
    TForm1 &form = f.start();
    TProgressForm *progress = form.ProgressForm;
    QProgressBar *bar = progress->ProgressBar1;
    const int last = 99'999;
    bar->setRange(0, last);
    progress->show();
    int moves = 0;
    // Connected after setRange(), so that only the moves made by the loop are counted.
    connect(bar, &QProgressBar::valueChanged, this, [&moves] { ++moves; });
    QElapsedTimer timer;
    timer.start();
    // The loop runs without returning to the event loop, so the limit must hold by the time passed
    // and not by the number of calls.
    for (int i = 0; i <= last; ++i)
        progress->setPosition(i);
    const qint64 elapsed = timer.nsecsElapsed();
    progress->hide();

    // Nanoseconds per frame. At 60 Hz that is about 16.7 million, so a loop of 50 ms spans 3
    // frames and may move the bar up to 5 times.
    const double frame = 1e9 / progress->screen()->refreshRate();
    // The last position must arrive even when it falls into the same frame as the move before it;
    // otherwise the bar would stop short of the end.
    QCOMPARE(bar->value(), last);
    QVERIFY(moves >= 1);
    // The 2 extra moves leave room for one at the very start and for the last position.
    QVERIFY2(moves <= elapsed / frame + 2,
             qPrintable(QStringLiteral("%1 moves in %2 ms").arg(moves).arg(elapsed / 1e6)));
}

void TstHtmlExport::noSecondExportWhileOneRuns()
{
    TForm1 &form = f.start();
    HtmlExport &html = exporter(form);
    Visibility progress(form.ProgressForm);
    QSignalSpy finished(&html, &HtmlExport::finished);
    clickButton(form);
    // The export must still be running when the click returns, or the attempts below would meet an
    // idle exporter and prove nothing.
    QVERIFY(html.isRunning());
    QVERIFY(form.ProgressForm->isVisible());
    // The window stays usable meanwhile; the button, the menu and the command do nothing.
    clickButton(form);
    menuItem(form, "GenerateEdit1")->trigger();
    QVERIFY(!html.SaveHTMLfileExecute());
    // Neither does the refresh, nor an install (the context is busy).
    QVERIFY(form.context().isBusy());
    QVERIFY(finished.wait(30000));
    // One end for one export: the ignored attempts were neither started nor queued for later. The
    // shell's single "Open" below shows the same for the menu's "Edit".
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.at(0).at(0).toBool(), true);
    QVERIFY(!form.context().isBusy());
    QCOMPARE(progress.events, QStringList({"show", "hide"}));
    QCOMPARE(f.shell.calls, (QList<QPair<QString, QString>>{{"Open", tablePath()}}));
    // Once the first is done, the next runs.
    QVERIFY(exported(form, [&] { QVERIFY(html.SaveHTMLfileExecute()); }));
    // Still the one call from the first export: the command by itself saves the table and opens
    // nothing.
    QCOMPARE(f.shell.calls.size(), 1);
}

void TstHtmlExport::closingTheWindowDuringAnExport()
{
    TForm1 &form = f.start();
    bool ended = false;
    // Records an end that is reported at any time, including while the window is being closed.
    connect(&exporter(form), &HtmlExport::finished, this, [&ended] { ended = true; });
    clickButton(form);
    QVERIFY(exporter(form).isRunning());
    // The window is gone after this, so neither form nor its exporter may be used below.
    f.finish();
    // Nothing of the export comes back to the window that is gone: no page is opened. (The
    // job's thread has ended with the window.)
    QCoreApplication::sendPostedEvents();
    // Signals from another thread arrive as posted events. Without running them here, a late one
    // would go unseen and the checks below would pass too early.
    QCoreApplication::processEvents();
    QVERIFY(!ended);
    QCOMPARE(f.shell.calls.size(), 0);
    QCOMPARE(f.messages.errors, QStringList());
}

int main(int argc, char **argv)
{
    // Created before the application, so that the test folders exist when it starts, and destroyed
    // after it.
    TestEnvironment environment;
    // The font must be in the folder before QApplication exists, so that the family is there from
    // the start. The folder's path has to end with a separator, as the file name is simply
    // appended.
    if (!SfntBuilder::write(environment.fontFolder() + "oddname.ttf", renamedDejaVuSans(OddFamily)))
        qFatal("cannot write the test font");
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    // Declared after the application, so it is destroyed first; widgets must not outlive
    // QApplication.
    TstHtmlExport tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_htmlexport.moc"
