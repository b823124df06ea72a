/*
 * Runs at two device pixels per logical pixel and checks that the pictures the program draws
 * itself come with twice the pixels of their logical size. One case opens the About window through
 * the fixture and compares the picture it shows with a bare rendering of the same drawing. The
 * layout case starts no window: it passes two sets of texts to AboutPicture::lines() and checks
 * the boxes that come back. The last case reads the pixmaps of a pop-up menu's icons and of two
 * labels in the options form. The fixture's finish() follows each case, also one that failed half
 * way.
 */
#include "app/aboutpicture.h"
#include "app/tsplashform.h"
#include "formfixture.h"
#include "options/toptionsform.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QtTest>

// The program's own pictures on a screen of two device pixels per logical pixel (the test runs
// with a scale factor of 2): each is drawn at the screen's resolution, not enlarged.
class TstHiDpi : public QObject
{
    Q_OBJECT
    FormFixture f;

private slots:
    // The pixel sizes below are logical sizes times two, so they hold at this ratio only. A
    // failure here makes QtTest skip the cases.
    void initTestCase() { QCOMPARE(qApp->devicePixelRatio(), 2.0); }
    void cleanup() { f.finish(); }
    void aboutPictureIsDrawnAtTheScreensScale();
    void aboutTextsStayInThePictureClearOfTheQuill_data();
    void aboutTextsStayInThePictureClearOfTheQuill();
    void pageMarksAndAlignmentPicturesAreSharp();
};

void TstHiDpi::aboutPictureIsDrawnAtTheScreensScale()
{
    TForm1 &form = f.start();
    TSplashForm *about = form.SplashForm;
    form.AboutExecute();
    QVERIFY(about->isVisible());
    QCOMPARE(about->size(), QSize(300, 188));
    const QPixmap picture = about->Image1->pixmap();
    QCOMPARE(picture.devicePixelRatio(), 2.0);
    QCOMPARE(picture.size(), QSize(600, 376));

    // The program sets the title over the drawing: white letters where the bare drawing has
    // none.
    const QImage drawn = picture.toImage();
    const QImage bare = AboutPicture::render(2.0, {}).toImage();
    const QRectF title = AboutPicture::lines(QString(), QString(), QString()).first().box;
    int letters = 0;
    for (int y = int(title.top() * 2); y < int(title.bottom() * 2); ++y) {
        for (int x = int(title.left() * 2); x < int(title.right() * 2); ++x) {
            // Boxes are in logical units, hence the factor 2 in the loop bounds. A pixel adds 1
            // only if it is nearly white in the shown picture and clearly darker in the bare one,
            // so a bright spot of the drawing itself does not count as a letter.
            letters += qGray(drawn.pixel(x, y)) > 240 && qGray(bare.pixel(x, y)) < 160;
        }
    }
    QVERIFY2(letters > 100, qPrintable(QString::number(letters)));
}

void TstHiDpi::aboutTextsStayInThePictureClearOfTheQuill_data()
{
    QTest::addColumn<QString>("subtitle");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("hint");
    QTest::newRow("program's own")
        << QStringLiteral("Font viewer and font manager") << QStringLiteral("Version 1.9")
        << QStringLiteral("Click or press Esc to close");
    QTest::newRow("long translation")
        << QStringLiteral("Schriftenbetrachter und Schriftenverwaltung für den Arbeitsplatz")
        << QStringLiteral("Versionsnummer 1.9.12345 (Entwicklungsstand)")
        << QStringLiteral("Zum Schließen klicken oder die Escape-Taste drücken, bitte sehr");
}

void TstHiDpi::aboutTextsStayInThePictureClearOfTheQuill()
{
    QFETCH(QString, subtitle);
    QFETCH(QString, version);
    QFETCH(QString, hint);
    const QRectF picture(0, 0, AboutPicture::Width, AboutPicture::Height);
    const QList<AboutPicture::Line> lines = AboutPicture::lines(subtitle, version, hint);
    // Three texts go in and four lines come out: the title is the additional one.
    QCOMPARE(lines.size(), 4);
    for (const AboutPicture::Line &line : lines) {
        QVERIFY2(picture.contains(line.box), qPrintable(line.text));
        QVERIFY2(!line.box.intersects(AboutPicture::quillArea()), qPrintable(line.text));
        QVERIFY2(line.box.width() > 0, qPrintable(line.text));
    }
    // Boxes may touch but not overlap, and they must run from top to bottom in list order.
    for (int i = 1; i < lines.size(); ++i)
        QVERIFY2(lines[i].box.top() >= lines[i - 1].box.bottom(), qPrintable(lines[i].text));
}

void TstHiDpi::pageMarksAndAlignmentPicturesAreSharp()
{
    TForm1 &form = f.start();
    form.PopupMenuPagesPopup();
    int marks = 0;
    for (QAction *item : form.PopupMenuPages->actions()) {
        if (item->icon().isNull())
            continue;
        ++marks;
        // An icon made from pixmaps is not enlarged on request, so one that held only a 16-pixel
        // picture would come back smaller than 32.
        const QPixmap mark = item->icon().pixmap(QSize(16, 16), 2.0);
        QCOMPARE(mark.size(), QSize(32, 32));
    }
    QVERIFY(marks > 0);

    TOptionsForm *options = form.OptionsForm;
    for (QLabel *picture : {options->Image4, options->Image5}) {
        QCOMPARE(picture->pixmap().devicePixelRatio(), 2.0);
        // 160 by 62 device pixels at a ratio of 2 are 80 by 31 logical ones.
        QCOMPARE(picture->pixmap().size(), QSize(160, 62));
    }
}

QUILLORY_TEST_MAIN(TstHiDpi)
#include "tst_hidpi.moc"
