/*
 * Flattens the main menu into a list of strings and checks that each page's commands appear in it
 * in the expected order. The data rows name a page and the items it must offer; the case switches
 * to that page, opens the menu with F10 and compares. It then looks for the visible button that
 * carries the same menu. The last case triggers items without showing the menu and reads their
 * effect from the settings.
 */
#include "app/mainmenu.h"
#include "formfixture.h"
#include "pageframe/pagecontrol.h"

#include <QMenu>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

// The main menu: F10 or the button at the end of the band opens every command of the page.
class TstMainMenu : public QObject
{
    Q_OBJECT
    FormFixture f;

    // "Caption\tkey" for each item of the menu, "Title>" for a submenu followed by its items as
    // "Title>Caption\tkey".
    static QStringList items(QMenu *menu, const QString &prefix = QString())
    {
        // The recursion goes one level deep: a submenu's own items are listed only while the
        // prefix is empty, so a menu inside a submenu appears by its title alone.
        QStringList texts;
        for (QAction *item : menu->actions()) {
            if (item->isSeparator())
                continue;
            if (QMenu *submenu = item->menu()) {
                texts << prefix + submenu->title() + u'>';
                if (prefix.isEmpty()) {
                    // The submenu is not opened here, so the signal is sent by hand for whatever
                    // fills the menu just before it is shown. Without it the list could be read
                    // too early.
                    emit submenu->aboutToShow();
                    texts << items(submenu, submenu->title() + u'>');
                }
            } else {
                // Copy with its key becomes "Copy\tCtrl+C"; an item without a shortcut keeps the
                // bare tab at its end, as "Install font\t". The portable form spells the keys
                // alike in every language.
                texts << prefix + item->text() + u'\t' +
                             item->shortcut().toString(QKeySequence::PortableText);
            }
        }
        return texts;
    }

private slots:
    void init() { f.clearProgramFolder(); }
    void cleanup() { f.finish(); }
    void menuHoldsThePageCommands_data();
    void menuHoldsThePageCommands();
    void itemsDoWhatTheirButtonsDo();
};

void TstMainMenu::menuHoldsThePageCommands_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("expected"); // in this order, among the others
    // These entries close the list of every page, so they are appended to each row below.
    const QStringList window{"Pages>", "Help>", "Options\tCtrl+,", "Quit\tCtrl+Q"};
    QTest::newRow("Installed") << int(TForm1::PageAll)
                               << QStringList{"Increase size of fonts\tCtrl++",
                                              "Decrease size of fonts\tCtrl+-",
                                              "Bold\tCtrl+B",
                                              "Open HTML fonts list.>",
                                              "Open HTML fonts list.>Open HTML Fonts List\tCtrl+E",
                                              "Font>",
                                              "Font>Add to Selected\tIns"} +
                                      window;
    QTest::newRow("CharMap") << int(TForm1::PageCharMap)
                             << QStringList{"Bold\tCtrl+B", "Numeration>", "Copy\tCtrl+C",
                                            "Previous font\t", "Next font\t"} +
                                    window;
    QTest::newRow("Characters") << int(TForm1::PageCharacters)
                                << QStringList{"Bold\tCtrl+B", "Copy\tCtrl+C", "Next font\t"} +
                                       window;
    QTest::newRow("Browser") << int(TForm1::PageInstaller)
                             << QStringList{"Install font\t",           "File>",
                                            "File>Install\tIns",        "Go>",
                                            "Go>Parent Folder\tAlt+Up", "Go>Reload\tF5"} +
                                    window;
}

void TstMainMenu::menuHoldsThePageCommands()
{
    QFETCH(int, page);
    QFETCH(QStringList, expected);
    TForm1 &form = f.start();
    form.PageControl1->setActivePage(page);
    focusControl(form.PageControl1->tabBar());
    QTest::keyClick(form.PageControl1->tabBar(), Qt::Key_F10);
    QTRY_VERIFY(form.mainMenu()->isVisible());
    const QStringList shown = items(form.mainMenu());
    // The search for an item begins just behind the previous hit, so order counts while other
    // items may stand between. With A, B, C shown and A, C expected, A is found at 0, the search
    // goes on from 1 and finds C at 2. Had C stood before A, indexOf() would return -1.
    qsizetype at = 0;
    for (const QString &item : expected) {
        const qsizetype found = shown.indexOf(item, at);
        QVERIFY2(found >= 0,
                 qPrintable(item + QStringLiteral(" not after ") + shown.value(at - 1) +
                            QStringLiteral(" in ") + shown.join(QStringLiteral(" | "))));
        at = found + 1;
    }
    form.mainMenu()->hide();
    // The same menu from the button at the band's end, named for screen readers.
    QToolButton *button = nullptr;
    // The button is recognised by the menu it carries and not by its name, so the check of the
    // accessible name below stays independent of the search.
    for (QToolButton *candidate : form.findChildren<QToolButton *>())
        if (candidate->menu() == form.mainMenu() && candidate->isVisible())
            button = candidate;
    QVERIFY(button);
    QCOMPARE(button->accessibleName(), QStringLiteral("Main menu"));
}

void TstMainMenu::itemsDoWhatTheirButtonsDo()
{
    TForm1 &form = f.start();
    const int size = form.context().settings().FontSize;
    // Stands in for opening the menu, so that what is set up on this signal is in place before the
    // items are read.
    emit form.mainMenu()->aboutToShow();
    for (QAction *item : form.mainMenu()->actions())
        if (item->text() == QLatin1String("Increase size of fonts"))
            item->trigger();
    // One trigger is one step of 2 points. The setting is a 16-bit number and QCOMPARE wants equal
    // types, hence the cast.
    QCOMPARE(int(form.context().settings().FontSize), size + 2);
    for (QAction *item : form.mainMenu()->actions())
        if (item->text() == QLatin1String("Bold"))
            item->trigger();
    // Bit 1 of FontStyle is bold; the mask leaves the other styles out of the comparison.
    QCOMPARE(form.context().settings().FontStyle & 1, 1);
}

QUILLORY_TEST_MAIN(TstMainMenu)
#include "tst_mainmenu.moc"
