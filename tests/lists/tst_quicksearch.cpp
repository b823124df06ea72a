#include "formfixture.h"
#include "platform/fonttable.h"
#include "widgets/pagecontrol.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QTableView>
#include <QTextEdit>
#include <QtTest>

class TstQuickSearch : public QObject
{
    Q_OBJECT
    FormFixture f;

    int selectedRow(TForm1 &form) const
    {
        return form.ListView1->selectionModel()->selectedRows().value(0).row();
    }

private slots:
    void init() { f.clearProgramFolder(); }
    void cleanup() { f.finish(); }

    void typingInTheListSearchesByPrefix();
    void searchBoxOpensOnlyOnTheInstalledPage();
    void escAndControlCharacters();
    void leavingTheBoxClosesIt();
};

void TstQuickSearch::typingInTheListSearchesByPrefix()
{
    TForm1 &form = f.start();
    focusControl(form.ListView1);
    QTest::keyClick(form.ListView1, Qt::Key_L);
    QVERIFY(form.GroupBoxSearchAll->isVisible());
    QCOMPARE(form.Edit1->text(), QStringLiteral("l"));
    QCOMPARE(form.Edit1->cursorPosition(), 1);
    QVERIFY(form.Edit1->hasFocus());
    QCOMPARE(form.CurrentFontName, QStringLiteral("Liberation Sans"));

    QTest::keyClicks(form.Edit1, QStringLiteral("IBERATION SE"));
    QCOMPARE(form.CurrentFontName, QStringLiteral("Liberation Serif"));
    QCOMPARE(selectedRow(form),
             form.fontTable().families().indexOf(QStringLiteral("Liberation Serif")));
    QTest::keyClicks(form.Edit1, QStringLiteral("x"));
    QCOMPARE(form.CurrentFontName, QStringLiteral("Liberation Serif"));
    QVERIFY(form.ListView1->viewport()->rect().intersects(
        form.ListView1->visualRect(form.ListView1->model()->index(selectedRow(form), 0))));
    f.saveScreenshot(QStringLiteral("quick-search"));
}

void TstQuickSearch::searchBoxOpensOnlyOnTheInstalledPage()
{
    TForm1 &form = f.start();
    form.PageControl1->setActivePage(TForm1::PageScal);
    focusControl(form.RichEditScal);
    QTest::keyClick(form.RichEditScal, Qt::Key_F, Qt::ControlModifier);
    QVERIFY(!form.GroupBoxSearchAll->isVisible());

    form.PageControl1->setActivePage(TForm1::PageAll);
    focusControl(form.ListView1);
    QTest::keyClick(form.ListView1, Qt::Key_F, Qt::ControlModifier);
    QVERIFY(form.GroupBoxSearchAll->isVisible());
    QCOMPARE(form.Edit1->text(), QString());
}

void TstQuickSearch::escAndControlCharacters()
{
    TForm1 &form = f.start();
    form.selectRow(form.ListView1, 3);
    focusControl(form.ListView1);
    QTest::keyClick(form.ListView1, Qt::Key_Escape);
    QVERIFY(!form.GroupBoxSearchAll->isVisible());
    QTest::keyClick(form.ListView1, Qt::Key_Down); // arrows move as usual
    QCOMPARE(selectedRow(form), 4);
    QVERIFY(!form.GroupBoxSearchAll->isVisible());

    QTest::keyClick(form.ListView1, Qt::Key_Backspace);
    QVERIFY(form.GroupBoxSearchAll->isVisible());
    QCOMPARE(form.Edit1->text(), QStringLiteral("\b"));
    QCOMPARE(selectedRow(form), 4); // a control character matches no family

    QTest::keyClick(form.Edit1, Qt::Key_Escape);
    QVERIFY(!form.GroupBoxSearchAll->isVisible());
    QCOMPARE(form.PageControl1->activePageIndex(), int(TForm1::PageAll));
    QCOMPARE(selectedRow(form), 4);
}

void TstQuickSearch::leavingTheBoxClosesIt()
{
    TForm1 &form = f.start();
    focusControl(form.ListView1);
    QTest::keyClick(form.ListView1, Qt::Key_D);
    QVERIFY(form.GroupBoxSearchAll->isVisible());
    QTest::mouseClick(form.ListView1->viewport(), Qt::LeftButton, {},
                      form.ListView1->visualRect(form.ListView1->model()->index(0, 0)).center());
    focusControl(form.ListView1); // the click moves the focus to the list
    QVERIFY(!form.GroupBoxSearchAll->isVisible());
}

QUILLORY_TEST_MAIN(TstQuickSearch)
#include "tst_quicksearch.moc"
