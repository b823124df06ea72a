#include "app/tsplashform.h"
#include "formfixture.h"
#include "options/toptionsform.h"
#include "pageframe/pagecontrol.h"

#include <QSystemTrayIcon>
#include <QWindow>
#include <QtTest>

namespace {
// What Qt and the program said while the test ran.
QStringList messages;
QtMessageHandler previousHandler = nullptr;

void recordMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    messages << message;
    previousHandler(type, context, message);
}
} // namespace

// The window on a Wayland compositor (a headless weston that the test's script starts), beyond
// the start and the font list that the smoke script checks: it switches pages, opens its
// dialogs and minimises as a window does where no notification area exists, and neither the
// platform nor the program complains on the way.
class TstWayland : public QObject
{
    Q_OBJECT
    FormFixture f;

    void expectSilence(const char *when)
    {
        QVERIFY2(messages.isEmpty(), qPrintable(QLatin1String(when) + QStringLiteral(": ") +
                                                messages.join(QLatin1Char('\n'))));
    }

private slots:
    void initTestCase();
    void init() { f.clearProgramFolder(); }
    void cleanup()
    {
        f.finish();
        messages.clear();
    }

    void windowShowsEveryPage();
    void dialogsOpenAndTheAboutBoxClosesQuietly();
    void minimiseWithoutNotificationAreaKeepsTheWindow();
};

void TstWayland::initTestCase()
{
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        QSKIP("needs a Wayland compositor: ctest runs this test through underweston.sh");
    previousHandler = qInstallMessageHandler(recordMessage);
}

void TstWayland::windowShowsEveryPage()
{
    TForm1 &form = f.start();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    for (int page = 0; page < form.PageControl1->pageCount(); ++page) {
        if (!form.PageControl1->isTabVisible(page))
            continue;
        form.PageControl1->setActivePage(page);
        QCoreApplication::processEvents();
        QCOMPARE(form.PageControl1->activePageIndex(), page);
        QVERIFY2(form.PageControl1->page(page)->isVisible(), qPrintable(QString::number(page)));
    }
    expectSilence("the pages");
}

void TstWayland::dialogsOpenAndTheAboutBoxClosesQuietly()
{
    TForm1 &form = f.start();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    form.OptionsDialogExecute();
    QVERIFY(QTest::qWaitForWindowExposed(form.OptionsForm));
    form.OptionsForm->close();
    QTRY_VERIFY(!form.OptionsForm->isVisible());

    // The box belongs to the main window, so the compositor can place it by that window.
    TSplashForm *about = form.SplashForm;
    form.AboutExecute();
    QVERIFY(QTest::qWaitForWindowExposed(about));
    QCOMPARE(about->windowHandle()->transientParent(), form.windowHandle());
    QTest::keyClick(about, Qt::Key_Escape);
    QTRY_VERIFY(!about->isVisible());
    expectSilence("the dialogs");
}

void TstWayland::minimiseWithoutNotificationAreaKeepsTheWindow()
{
    Settings stored = FormFixture::defaultSettings();
    stored.MinimizeToTray = 1;
    TForm1 &form = f.start(stored);
    f.tray.available = QSystemTrayIcon::isSystemTrayAvailable();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const Qt::WindowStates before = form.windowState();

    QVERIFY(before & Qt::WindowMaximized);

    form.setWindowState(before | Qt::WindowMinimized);
    QCoreApplication::processEvents();
    // A plain minimise: the window stays with the compositor, which alone can bring it back.
    // (A Wayland client is never told that its window is minimised: the state reads as before.)
    QVERIFY(form.isVisible());
    QCOMPARE(form.windowState() & ~Qt::WindowMinimized, before);
    form.RestoreMainForm();
    QTRY_COMPARE(form.windowState(), before);
    QVERIFY(form.isVisible());
    expectSilence("minimising");
}

// The platform is the one the script chose, not the offscreen one of the other tests.
int main(int argc, char **argv)
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    TestEnvironment environment;
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
    QApplication app(argc, argv);
    TstWayland test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_wayland.moc"
