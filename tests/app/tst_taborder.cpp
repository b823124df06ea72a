#include "formfixture.h"
#include "options/toptionsform.h"
#include "widgets/pagecontrol.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTabBar>
#include <QtTest>

// Tab visits every control of a page or dialog that takes input.
class TstTabOrder : public QObject
{
    Q_OBJECT
    FormFixture f;

    static bool takesTab(const QWidget *w)
    {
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
        names.sort();
        return names;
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
}

void TstTabOrder::optionsDialog()
{
    TForm1 &form = f.start();
    form.OptionsForm->show();
    QCoreApplication::processEvents();
    QWidget *first = form.OptionsForm->nextInFocusChain();
    QCOMPARE(unreached(form.OptionsForm, first), QStringList());
}

QUILLORY_TEST_MAIN(TstTabOrder)
#include "tst_taborder.moc"
