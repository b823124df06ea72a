/*
 * Drives the main form's help, mail, home page and About commands through a form started by a
 * shared fixture, and checks what reaches the desktop. The fixture's shell records each call as a
 * verb and target pair and its message store keeps the notices, so the tests compare those
 * records. The help tests depend on whether a help page exists beside the test executable, so the
 * one that creates it also takes it away. The About tests follow the box through showing, fading
 * in the event loop and showing again.
 */
#include "app/tsplashform.h"
#include "formfixture.h"
#include "quilloryversion.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QWindow>
#include <QtTest>

class TstHelpAbout : public QObject
{
    Q_OBJECT
    FormFixture f;

private slots:
    void initTestCase();
    // QtTest runs this after each test function and each data row, also after a failed check, so
    // the next one can start a form afresh.
    void cleanup() { f.finish(); }

    void helpOpensThePageBesideTheProgram_data();
    void helpOpensThePageBesideTheProgram();
    void helpWithoutItsPagesSaysSo();
    void helpMenuEntries();
    void mailAndHomePage();
    void aboutShowsThePictureCentredOnTop();
    void clickFadesTheBoxOutAndTheNextShowingIsOpaque();
    void escFadesTheBoxOut();
};

void TstHelpAbout::initTestCase()
{
    // The offscreen platform draws no transparency and says so at every step of a fade.
    static const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext &context, const QString &message) {
            if (!message.contains(QLatin1String("does not support setting window opacity")))
                previous(type, context, message);
        });
}

void TstHelpAbout::helpOpensThePageBesideTheProgram_data()
{
    // Each value picks a branch in the test: "F1" and "Help1" are matched by name, and the others
    // are object names given to findChild().
    QTest::addColumn<QString>("control");
    QTest::newRow("F1") << QStringLiteral("F1");
    for (int i = 1; i <= 5; ++i)
        QTest::newRow(qPrintable(QStringLiteral("button %1").arg(i)))
            << QStringLiteral("ToolButtonHelp%1").arg(i);
    QTest::newRow("menu") << QStringLiteral("Help1");
}

void TstHelpAbout::helpOpensThePageBesideTheProgram()
{
    QFETCH(QString, control);
    // Started from some other folder: the help is still found beside the executable.
    const QString page =
        QCoreApplication::applicationDirPath() + QStringLiteral("/help/index.html");
    QVERIFY(QDir().mkpath(QFileInfo(page).path()));
    QFile pageFile(page);
    QVERIFY(pageFile.open(QIODevice::WriteOnly));
    pageFile.close();
    // Runs on early returns from failed checks too. A page left behind would break
    // helpWithoutItsPagesSaysSo(), which needs it absent.
    const auto removePage =
        qScopeGuard([page] { QDir(QFileInfo(page).path()).removeRecursively(); });
    QTemporaryDir elsewhere;
    const QString before = QDir::currentPath();
    QDir::setCurrent(elsewhere.path());
    TForm1 &form = f.start();
    // Drops whatever starting the form recorded, so that the count of one below covers this
    // command alone.
    f.shell.calls.clear();
    if (control == QLatin1String("F1")) {
        focusControl(form.page<InstalledPage>().ListView1);
        QTest::keyClick(form.page<InstalledPage>().ListView1, Qt::Key_F1);
    } else if (control == QLatin1String("Help1")) {
        form.PopupMenuMain->actions().first()->trigger();
    } else {
        auto *button = form.findChild<QToolButton *>(control);
        QVERIFY(button);
        // The button also carries the menu, yet a plain click has to open the help directly.
        QCOMPARE(button->menu(), form.PopupMenuMain);
        button->click();
    }
    QDir::setCurrent(before);
    QCOMPARE(f.shell.calls.size(), 1);
    QCOMPARE(f.shell.calls.first().first, QStringLiteral("Open"));
    QCOMPARE(f.shell.calls.first().second,
             QCoreApplication::applicationDirPath() + QStringLiteral("/help/index.html"));
}

void TstHelpAbout::helpWithoutItsPagesSaysSo()
{
    QVERIFY(!QFileInfo::exists(TForm1::helpFile()));
    TForm1 &form = f.start();
    f.shell.calls.clear();
    focusControl(form.page<InstalledPage>().ListView1);
    QTest::keyClick(form.page<InstalledPage>().ListView1, Qt::Key_F1);
    QVERIFY(f.shell.calls.isEmpty());
    QCOMPARE(f.messages.informations,
             QStringList{QStringLiteral("The help pages are not installed: \"%1\" was not found.")
                             .arg(TForm1::helpFile())});
}

void TstHelpAbout::helpMenuEntries()
{
    TForm1 &form = f.start();
    QStringList captions;
    for (QAction *entry : form.PopupMenuMain->actions()) {
        captions << entry->text();
        QVERIFY2(!entry->icon().isNull(), qPrintable(entry->text()));
    }
    // The order matters to the other tests here, which trigger these entries by position: first()
    // for help, at(1) for mail and at(2) for the home page.
    QCOMPARE(captions, QStringList({"Help", "Send E-mail", "Visit QLV Web Site", "About"}));
}

void TstHelpAbout::mailAndHomePage()
{
    TForm1 &form = f.start();
    f.shell.calls.clear();
    form.PopupMenuMain->actions().at(1)->trigger();
    form.PopupMenuMain->actions().at(2)->trigger();
    QCOMPARE(f.shell.calls.size(), 2);

    QCOMPARE(f.shell.calls[0].first, QStringLiteral("Open"));
    const QUrl mail(f.shell.calls[0].second);
    QCOMPARE(mail.scheme(), QStringLiteral("mailto"));
    QVERIFY(mail.path().contains(QLatin1Char('@')));
    // The product and its version without the points, "Quillory_19" for 1.9.
    QCOMPARE(mail.query(), QStringLiteral("subject=Quillory_") +
                               QStringLiteral(QUILLORY_VERSION).remove(QLatin1Char('.')));
    QVERIFY(!mail.query().contains(QLatin1Char('.')));

    QCOMPARE(f.shell.calls[1].first, QStringLiteral("Open"));
    const QUrl home(f.shell.calls[1].second);
    QVERIFY(home.isValid());
    QVERIFY(home.scheme().startsWith(QLatin1String("http")));
    QVERIFY(!home.host().isEmpty());
}

void TstHelpAbout::aboutShowsThePictureCentredOnTop()
{
    TForm1 &form = f.start();
    TSplashForm *about = form.SplashForm;
    QVERIFY(!about->isVisible());
    form.About->trigger();
    QVERIFY(about->isVisible());
    QVERIFY(!about->isModal());
    QVERIFY(about->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(about->windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(about->size(), QSize(300, 188));
    QCOMPARE(about->Image1->pixmap().size(), QSize(300, 188));
    const QPoint screenCentre = about->screen()->availableGeometry().center();
    // Centres are whole pixels, and a side of even length has none in its middle: a 300 pixel wide
    // box at x = 0 reports 149. The limit of 2 is the sum of both axes, so one pixel off each way
    // passes.
    QVERIFY((about->geometry().center() - screenCentre).manhattanLength() <= 2);
    QCOMPARE(about->windowOpacity(), 1.0);
    // Where a program cannot place its windows (Wayland) the desktop places the box by the
    // window it belongs to.
    QVERIFY(about->windowHandle());
    QCOMPARE(about->windowHandle()->transientParent(), form.windowHandle());

    // About while it is shown changes nothing.
    const QRect where = about->geometry();
    // Moves the box off centre first, so that a second About that placed it again would show up as
    // a changed position.
    about->move(where.topLeft() + QPoint(7, 5));
    form.About->trigger();
    QVERIFY(about->isVisible());
    QCOMPARE(about->pos(), where.topLeft() + QPoint(7, 5));
}

void TstHelpAbout::clickFadesTheBoxOutAndTheNextShowingIsOpaque()
{
    TForm1 &form = f.start();
    TSplashForm *about = form.SplashForm;
    form.AboutExecute();

    // Watch the opacity between the fade's steps; the first step also clicks again.
    QList<qreal> seen;
    QTimer watcher;
    // A zero interval fires each time the event loop has handled its pending events, which gets
    // samples in between the fade's own steps.
    watcher.setInterval(0);
    connect(&watcher, &QTimer::timeout, about, [&] {
        // Samples from the hidden box are left out: its opacity is back at 1.0 by then, as
        // escFadesTheBoxOut() checks, and would spoil both the last value and the order.
        if (!about->isVisible())
            return;
        if (seen.isEmpty())
            QTest::mouseClick(about->Image1, Qt::LeftButton);
        seen << about->windowOpacity();
    });
    watcher.start();
    QTest::mouseClick(about->Image1, Qt::LeftButton);
    // The fade runs in the event loop: the click returns at once.
    QVERIFY(about->isVisible());
    QTRY_VERIFY(!about->isVisible());
    watcher.stop();

    // Counts samples, not distinct opacities, since the watcher may read the same value more than
    // once.
    QVERIFY(seen.size() > 200);
    QCOMPARE(seen.last(), 0.0);
    // Sorted when read backwards means the opacity never rose, so the second click did not start
    // the fade over. Equal neighbours pass: 1.0, 0.5, 0.5, 0.0 is fine.
    QVERIFY(std::is_sorted(seen.rbegin(), seen.rend()));

    form.AboutExecute();
    QVERIFY(about->isVisible());
    QCOMPARE(about->windowOpacity(), 1.0);
}

void TstHelpAbout::escFadesTheBoxOut()
{
    TForm1 &form = f.start();
    TSplashForm *about = form.SplashForm;
    form.AboutExecute();
    QTest::keyClick(about, Qt::Key_Return);
    QTest::keyClick(about, Qt::Key_A);
    QVERIFY(about->isVisible());
    QTest::keyClick(about, Qt::Key_Escape);
    QTRY_VERIFY(!about->isVisible());
    // The fade ends at 0.0, so this holds only if the opacity is restored once the box is hidden,
    // without waiting for the next showing.
    QCOMPARE(about->windowOpacity(), 1.0);
}

QUILLORY_TEST_MAIN(TstHelpAbout)
#include "tst_helpabout.moc"
