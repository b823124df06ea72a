#include "app/mainwindow.h"
#include "characters/characterglyph.h"
#include "characters/characterspage.h"
#include "characters/charactersview.h"
#include "context/fontcontext.h"
#include "context/fonthealthservice.h"
#include "facefixtures.h"
#include "fontfiles/infopage.h"
#include "formfixture.h"
#include "lists/fontlistmodel.h"
#include "lists/fontlistview.h"
#include "lists/installedpage.h"
#include "pageframe/pagecontrol.h"
#include "platform/fonttable.h"
#include "testenvironment.h"
#include "views/charmapbox.h"
#include "views/charmappage.h"

#include <QTabBar>
#include <QTextEdit>
#include <QtTest>

namespace {
const QString DejaVuSans = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
const QString Family = QStringLiteral("Fixture Overflow");
// Written before the application exists (see overflowingFace()).
QString overflowFile;
} // namespace

// A font whose "a" FreeType cannot render from 48 px on: Qt's own drawing of it stops the program.
// With it installed and the size at 72, the program starts, marks the family damaged and shows
// it on every page.
class TstDamagedFont : public QObject
{
    Q_OBJECT
    FormFixture f;

private slots:
    void cleanup() { f.finish(); }
    void everyPageDrawsItAtTheLargestSize();
    void aLaterStartTakesTheLastRunsFindings();
};

void TstDamagedFont::everyPageDrawsItAtTheLargestSize()
{
    Settings settings = FormFixture::defaultSettings();
    settings.FontSize = 72;
    TForm1 &form = f.start(settings);
    form.resize(1000, 700);
    FontContext &context = form.context();
    const int row = int(context.fontTable().families().indexOf(Family));
    QVERIFY(row >= 0);
    InstalledPage &installed = form.page<InstalledPage>();
    // The first paint, before any check has finished: the row on the screen must not reach Qt.
    installed.ListView1->scrollTo(installed.ListView1->model()->index(row, 1));
    selectRow(installed.ListView1, row);
    QVERIFY(!form.grab().isNull());
    QCOMPARE(context.currentFontName(), Family);

    context.fontHealth().checkInTheBackground();
    QTRY_VERIFY_WITH_TIMEOUT(context.fontHealth().isFamilyDamaged(Family), 20000);
    const QModelIndex name = installed.ListView1->model()->index(row, 0);
    QCOMPARE(name.data(Qt::AccessibleTextRole).toString(), Family + QStringLiteral(", damaged"));
    QVERIFY(!name.data(Qt::DecorationRole).value<QIcon>().isNull());
    const QModelIndex sound = installed.ListView1->model()->index(
        int(context.fontTable().families().indexOf(QStringLiteral("DejaVu Sans"))), 0);
    QVERIFY(!sound.data(Qt::DecorationRole).isValid());

    QTabBar *tabs = form.PageControl1->tabBar();
    for (int page = 0; page < tabs->count(); ++page) {
        if (!tabs->isTabVisible(page))
            continue;
        tabs->setCurrentIndex(page);
        QCoreApplication::processEvents();
        QVERIFY2(!form.grab().isNull(), qPrintable(tabs->tabText(page)));
    }
    // The Info page says what is wrong in plain words.
    form.PageControl1->setActivePage(TForm1::PageInfo);
    const QString info = form.page<InfoPage>().RichEditInfo->toPlainText();
    QVERIFY2(info.contains(overflowFile + QStringLiteral(" is damaged:")), qPrintable(info));
    QVERIFY(info.contains(QStringLiteral("Glyph 68 cannot be drawn at 48 px and larger")));

    // The map's cells and the Characters page's glyph at sizes where the damaged "a" fails and
    // Qt still draws from its glyph cache (up to 64 px; larger glyphs it fills as outlines).
    form.resize(2800, 1400);
    form.PageControl1->setActivePage(TForm1::PageCharMap);
    CharMapBox &map = *form.page<CharMapPage>().PaintBox1;
    map.setChosenChar(qint16(u'a'));
    map.repaintMap();
    const double glyphPixels = map.mapPainter().fontSizes(map, map.mapState()).glyph * 96 / 72.0;
    const QString a = QStringLiteral("a");
    QVERIFY2(glyphPixels < 64, qPrintable(QString::number(glyphPixels)));
    QVERIFY(context.fontHealth().drawableText(overflowFile, 0, glyphPixels, a).isEmpty());
    QVERIFY(!form.grab().isNull());
    form.resize(1000, 700);
    QVERIFY(!form.grab().isNull());

    form.PageControl1->setActivePage(TForm1::PageCharacters);
    CharactersView &characters = *form.page<CharactersPage>().view();
    QVERIFY(characters.chooseCharacter(U'a'));
    characters.glyph()->setFixedHeight(90);
    QCOMPARE(characters.glyph()->glyphPixels(), 56);
    QVERIFY(context.fontHealth().drawableText(overflowFile, 0, 56, a).isEmpty());
    QVERIFY(!form.grab().isNull());
    f.saveScreenshot("damagedfont-characters.png");

    // The Browser's preview of the file itself.
    form.openInBrowser(overflowFile);
    QCoreApplication::processEvents();
    QVERIFY(!form.grab().isNull());
    f.saveScreenshot("damagedfont-browser.png");
}

void TstDamagedFont::aLaterStartTakesTheLastRunsFindings()
{
    Settings settings = FormFixture::defaultSettings();
    settings.FontSize = 48;
    {
        TForm1 &form = f.start(settings);
        FontHealthService &health = form.context().fontHealth();
        health.checkInTheBackground();
        QTRY_VERIFY_WITH_TIMEOUT(health.isFamilyDamaged(Family) && !health.isChecking(), 20000);
        f.finish();
    }
    // Before its own check, the next start asks the last run's findings, not FreeType.
    TForm1 &form = f.start(settings);
    FontHealthService &health = form.context().fontHealth();
    QTRY_VERIFY_WITH_TIMEOUT(health.hasLastRun(), 10000);
    const int quick = health.quickChecks();
    QVERIFY(!health.qtMayDraw(overflowFile, 0, 64, QStringLiteral("a")));
    QVERIFY(health.qtMayDraw(overflowFile, 0, 12, QStringLiteral("a")));
    QCOMPARE(health.quickChecks(), quick);
    QVERIFY(!form.grab().isNull());
}

int main(int argc, char **argv)
{
    TestEnvironment environment;
    overflowFile = environment.fontFolder() + QStringLiteral("fixture-overflow.ttf");
    if (!SfntBuilder::write(overflowFile,
                            FaceFixtures::overflowingFace(DejaVuSans, Family).build()))
        qFatal("cannot write the damaged font");
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TstDamagedFont tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_damagedfont.moc"
