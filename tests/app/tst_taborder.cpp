/*
 * Checks keyboard traversal by walking Qt's focus chain from a starting widget, once to find
 * controls the walk misses and once to compare its order with positions in the window. For the
 * main window's pages, Tab key presses then confirm that focus moves the same way; the dialog gets
 * the chain checks alone. The helpers see a widget only while it is visible, so a test makes a
 * page current and processes events before calling them.
 */
#include "formfixture.h"
#include "options/toptionsform.h"
#include "pageframe/pagecontrol.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

// Tab visits every control of a page or dialog that takes input, in reading order.
class TstTabOrder : public QObject
{
    Q_OBJECT
    FormFixture f;

    static bool takesTab(const QWidget *w)
    {
        // A widget with a focus proxy passes its focus on, so the proxy is counted in its place.
        return w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
               !w->focusProxy();
    }
    // The controls under `root` that Tab should reach, and those it reaches from `start`.
    static QStringList unreached(QWidget *root, QWidget *start)
    {
        QSet<QWidget *> wanted;
        for (QWidget *w : root->findChildren<QWidget *>())
            if (takesTab(w))
                wanted.insert(w);
        QWidget *w = start;
        // Each round is one Tab stop. The inner loop also halts at `start`, even if that takes no
        // Tab, so it cannot circle forever; the limit of 500 ends the search when some control is
        // never met.
        for (int i = 0; i < 500 && !wanted.isEmpty(); ++i) {
            wanted.remove(w);
            w = w->nextInFocusChain();
            while (w != start && !takesTab(w))
                w = w->nextInFocusChain();
        }
        QStringList names;
        for (QWidget *left : std::as_const(wanted))
            names << QString::fromLatin1(left->metaObject()->className()) + u' ' +
                         left->objectName() + u' ' + left->accessibleName();
        // A QSet has no fixed order, so sorting keeps the failure text stable.
        names.sort();
        return names;
    }

    // The controls Tab reaches from `start`, in the order it reaches them.
    static QList<QWidget *> cycle(QWidget *start)
    {
        QList<QWidget *> reached;
        QWidget *w = start;
        do {
            if (takesTab(w) && w->window() == start->window())
                reached << w;
            w = w->nextInFocusChain();
        } while (w != start && reached.size() < 500);
        return reached;
    }
    // Empty when `cycle` goes down the window as it reads (by top edge, then by left edge, from
    // the first control on); otherwise the cycle, named.
    static QString outOfReadingOrder(QList<QWidget *> cycle)
    {
        // Pairs compare by top edge first: (10, 200) comes before (30, 5). There is no tolerance,
        // so a top edge one pixel higher counts as an earlier row.
        const auto place = [](QWidget *w) {
            const QPoint at = w->mapTo(w->window(), QPoint());
            return std::pair(at.y(), at.x());
        };
        const auto first = std::min_element(cycle.begin(), cycle.end(),
                                            [&](auto *a, auto *b) { return place(a) < place(b); });
        // Rotation keeps the cyclic order, so the starting widget does not matter: C A B becomes A
        // B C and passes, while C B A becomes A C B and fails.
        std::rotate(cycle.begin(), first, cycle.end());
        QStringList names;
        for (QWidget *w : std::as_const(cycle))
            names << w->objectName() + u'/' + w->accessibleName();
        for (qsizetype i = 1; i < cycle.size(); ++i)
            if (place(cycle[i]) < place(cycle[i - 1]))
                return names.join(QStringLiteral(" -> "));
        return QString();
    }

private slots:
    void init() { f.clearProgramFolder(); }
    void cleanup() { f.finish(); }
    void everyPage_data();
    void everyPage();
    void optionsDialog();
};

void TstTabOrder::everyPage_data()
{
    QTest::addColumn<int>("page");
    for (int page : {TForm1::PageAll, TForm1::PageSel, TForm1::PageScal, TForm1::PageCharMap,
                     TForm1::PageCharacters, TForm1::PageInfo, TForm1::PageInstaller})
        QTest::newRow(QMetaEnum::fromType<Page::Id>().valueToKey(page)) << page;
}

void TstTabOrder::everyPage()
{
    QFETCH(int, page);
    Settings s = FormFixture::defaultSettings();
    s.ShowSelectedTab = 1;
    TForm1 &form = f.start(s);
    form.PageControl1->setActivePage(page);
    QCoreApplication::processEvents();
    QWidget *tabs = form.PageControl1->tabBar();
    QCOMPARE(unreached(&form, tabs), QStringList());
    QCOMPARE(outOfReadingOrder(cycle(tabs)), QString());
    // The key itself goes that way: no control keeps Tab for itself.
    focusControl(tabs);
    // The walk begins at the tab bar, which already has focus, so it moves to the end: tabs, A, B
    // becomes A, B, tabs, and the last press must return there.
    QList<QWidget *> visits = cycle(tabs).mid(1);
    visits << tabs;
    for (QWidget *next : std::as_const(visits)) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        const QWidget *focused = QApplication::focusWidget();
        QVERIFY2(focused == next,
                 qPrintable(QString::fromLatin1(focused->metaObject()->className()) + u' ' +
                            focused->objectName() + QStringLiteral(" instead of ") +
                            next->objectName()));
    }
}

void TstTabOrder::optionsDialog()
{
    TForm1 &form = f.start();
    form.OptionsForm->show();
    QCoreApplication::processEvents();
    QWidget *first = form.OptionsForm->nextInFocusChain();
    // Each of its pages in turn.
    auto *pages = form.OptionsForm->findChild<QTabWidget *>();
    QVERIFY(pages);
    for (int page = 0; page < pages->count(); ++page) {
        pages->setCurrentIndex(page);
        QCoreApplication::processEvents();
        // Controls on the other pages are hidden and so not wanted in this round.
        QCOMPARE(unreached(form.OptionsForm, first), QStringList());
        QCOMPARE(outOfReadingOrder(cycle(first)), QString());
    }
}

QUILLORY_TEST_MAIN(TstTabOrder)
#include "tst_taborder.moc"
