/*
 * Sends real key presses to the main window and checks what each one changes. One table-driven
 * test puts the focus on a given control, presses the key there and then looks at the font size,
 * the Options window and the calls recorded by f.shell. A second test quits by key and reads the
 * settings record back from the program folder.
 */
#include "formfixture.h"
#include "lists/htmlexport.h"
#include "options/toptionsform.h"
#include "pageframe/pagecontrol.h"
#include "views/zoompage.h"

#include <QComboBox>
#include <QTableView>
#include <QtTest>

// The window's own keys: they work on every page, in the lists and in the text boxes.
class TstWindowShortcuts : public QObject
{
    Q_OBJECT
    FormFixture f;

private slots:
    void init() { f.clearProgramFolder(); }
    void cleanup() { f.finish(); }
    void keysDoWhatTheirCommandsDo_data();
    void keysDoWhatTheirCommandsDo();
    void quitSavesAsACloseDoes();
};

void TstWindowShortcuts::keysDoWhatTheirCommandsDo_data()
{
    // Key and modifiers travel as plain int and are cast back to the Qt types when the key is
    // sent.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("where"); // "list", "sample box" or "zoom"
    QTest::addColumn<QString>("effect");
    const int ctrl = int(Qt::ControlModifier);
    QTest::newRow("Ctrl+= in the list") << int(Qt::Key_Equal) << ctrl << "list"
                                        << "size +2";
    QTest::newRow("Ctrl+Plus on the Zoom page") << int(Qt::Key_Plus) << ctrl << "zoom"
                                                << "size +2";
    QTest::newRow("Ctrl+Minus in the sample box") << int(Qt::Key_Minus) << ctrl << "sample box"
                                                  << "size -2";
    QTest::newRow("Ctrl+comma: Options") << int(Qt::Key_Comma) << ctrl << "list"
                                         << "options";
    QTest::newRow("Ctrl+comma in the sample box") << int(Qt::Key_Comma) << ctrl << "sample box"
                                                  << "options";
    QTest::newRow("Ctrl+E: the HTML table") << int(Qt::Key_E) << ctrl << "list"
                                            << "html";
}

void TstWindowShortcuts::keysDoWhatTheirCommandsDo()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, where);
    QFETCH(QString, effect);
    TForm1 &form = f.start();
    // Read before the key press, because the expected sizes are relative to it: from 20, "size +2"
    // must give 22 and "size -2" 18.
    const int size = form.context().settings().FontSize;
    QWidget *target = form.page<InstalledPage>().ListView1;
    if (where == u"sample box") {
        target = form.page<InstalledPage>().ComboBox1;
    } else if (where == u"zoom") {
        // A control on a hidden page cannot take the focus, so the page is shown first.
        form.PageControl1->setActivePage(TForm1::PageScal);
        target = form.page<ZoomPage>().mainControl();
    }
    focusControl(target);
    // The focus may land on a child of the target instead of the target itself. Both count, and
    // the key then goes to whichever widget really has the focus.
    QTRY_VERIFY(target->hasFocus() || target->isAncestorOf(QApplication::focusWidget()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // The HTML table is written off the interface thread.
    QTRY_VERIFY(!form.page<InstalledPage>().htmlExport()->isRunning());

    // The last branch matters too: the rows for Options and the HTML table must leave the size
    // alone.
    if (effect == u"size +2")
        QCOMPARE(int(form.context().settings().FontSize), size + 2);
    else if (effect == u"size -2")
        QCOMPARE(int(form.context().settings().FontSize), size - 2);
    else
        QCOMPARE(int(form.context().settings().FontSize), size);
    // This and the check of the shell calls are made for every row, so a key that also set off
    // another row's command would fail.
    QCOMPARE(form.OptionsForm->isVisible(), effect == u"options");
    const QPair<QString, QString> opened(QStringLiteral("Open"),
                                         f.programFile("TableOfFonts.html"));
    // The written file must also have been handed to the shell with the "Open" verb.
    QCOMPARE(f.shell.calls.contains(opened), effect == u"html");
    if (effect == u"html")
        QVERIFY(QFileInfo(f.programFile("TableOfFonts.html")).size() > 0);
}

void TstWindowShortcuts::quitSavesAsACloseDoes()
{
    TForm1 &form = f.start();
    // Changes the size first, so quitting has something new to save; the size is read after the
    // key for that reason.
    QTest::keyClick(form.page<InstalledPage>().ListView1, Qt::Key_Equal, Qt::ControlModifier);
    const int size = form.context().settings().FontSize;
    focusControl(form.page<InstalledPage>().ListView1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!form.isVisible());
    Settings saved;
    // fromRecord must accept the file before its size means anything.
    QVERIFY(Settings::fromRecord(f.readProgramFile("QLV.cfg"), saved));
    QCOMPARE(int(saved.FontSize), size);
}

QUILLORY_TEST_MAIN(TstWindowShortcuts)
#include "tst_windowshortcuts.moc"
