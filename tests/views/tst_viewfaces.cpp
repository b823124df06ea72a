/*
 * Checks that the installed list, the selected list, the Zoom page and the character map take a
 * family's glyphs from the font file that belongs to it. The program's main function writes the
 * fixture fonts first, then starts the application and runs the tests. Each test opens the window
 * through start with a family and a style, collects glyph runs view by view and hands them to
 * notAllOf. That function compares font tables rather than names, so a substituted font shows up
 * even when it carries the same family name.
 */
#include "facefixtures.h"
#include "formfixture.h"
#include "lists/samplecelldelegate.h"
#include "pageframe/pagecontrol.h"
#include "platform/fonttable.h"
#include "views/charmapbox.h"

#include <QAbstractTextDocumentLayout>
#include <QComboBox>
#include <QGlyphRun>
#include <QLineEdit>
#include <QRawFont>
#include <QTabBar>
#include <QTableView>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QtTest>

namespace {

// Filled in main before the tests run; the data rows of everyViewDrawsTheFamilysFace carry only
// indexes into it.
QList<FaceFixtures::ExpectedFace> s_fixtures;
const QString Sample = QStringLiteral("Hamburgefonstiv 0123");

// Families whose one style is in two files of two foundries (as a font shipped both as Type 1
// and as OpenType): a Latin face and an Arabic one, written in either order.
QStringList writeTwinFamilies(const QString &folder)
{
    // Bytes 58 to 61 of the OS/2 table are the font vendor's four-character ID. The id must be
    // exactly four characters long, or the fields after it would shift. The font is taken by
    // value, so the caller's builder keeps its own table.
    const auto vendor = [](SfntBuilder font, const char *id) {
        QByteArray os2 = font.table("OS/2");
        os2.replace(58, 4, id);
        font.replaceTable("OS/2", os2);
        return font.build();
    };
    QStringList families;
    for (const char letter : {'A', 'B', 'C', 'D'}) {
        const QString family = QStringLiteral("Fixture Twin ") + QLatin1Char(letter);
        const QString file = folder + QStringLiteral("twin-") + QChar(letter).toLower();
        // Both orders are written so that a result cannot depend on which file is found first:
        // twin-a-1.ttf is Latin and twin-a-2.ttf Arabic, while twin-b-1.ttf is Arabic and
        // twin-b-2.ttf Latin.
        const bool latinFirst = letter == 'A' || letter == 'C';
        const QByteArray latin =
            vendor(FaceFixtures::renamed("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", family,
                                         "Regular"),
                   "LATN");
        const QByteArray arabic = vendor(
            FaceFixtures::renamed("/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf",
                                  family, "Regular"),
            "ARAB");
        if (!SfntBuilder::write(file + "-1.ttf", latinFirst ? latin : arabic) ||
            !SfntBuilder::write(file + "-2.ttf", latinFirst ? arabic : latin))
            qFatal("cannot write the twin families");
        families << family;
    }
    return families;
}
QStringList s_twins;

void clickTab(TForm1 &form, int page)
{
    // Goes through a real mouse click, so the page changes as it does for a user. The page number
    // serves as the tab's index.
    QTabBar *bar = form.PageControl1->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(page).center());
}

// Why the glyphs are not all of the face whose tables these are; empty when they are.
QString notAllOf(const QList<QGlyphRun> &runs, const FaceFixtures::ExpectedFace &face)
{
    // Without this check a view that drew nothing would pass, as the loop below would find no run
    // to object to.
    if (runs.isEmpty())
        return QStringLiteral("no glyphs");
    for (const QGlyphRun &run : runs) {
        const QRawFont font = run.rawFont();
        // Twin families share family and style names, so names cannot tell their files apart; the
        // bytes of these two tables can. A single run from a fallback font is enough to fail.
        if (font.fontTable("head") != face.head || font.fontTable("name") != face.name) {
            return QStringLiteral("glyphs drawn in %1 %2").arg(font.familyName(), font.styleName());
        }
    }
    // Callers compare the result with an empty QString, so on failure the test log prints the
    // reason.
    return {};
}

// The glyphs of a text laid out in a font, as a view's painter lays it out.
QList<QGlyphRun> glyphsOf(const QString &text, const QFont &font)
{
    // A layout has no glyph runs until it holds a line. No width is set on that line.
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    return layout.glyphRuns();
}

QList<QGlyphRun> sampleCellGlyphs(QTableView *list, int row)
{
    const QModelIndex cell = list->model()->index(row, 1);
    const auto *delegate = qobject_cast<SampleCellDelegate *>(list->itemDelegate());
    // A list without a SampleCellDelegate gives no runs, which notAllOf reports as "no glyphs"
    // instead of the test crashing here.
    return delegate ? glyphsOf(cell.data().toString(), delegate->sampleFont(cell))
                    : QList<QGlyphRun>();
}

// The glyphs of the samples of the Zoom page, without the size labels.
QList<QGlyphRun> zoomSampleGlyphs(TForm1 &form)
{
    QTextDocument *document = form.page<ZoomPage>().RichEditScal->document();
    QList<QGlyphRun> runs;
    // The samples are in the even blocks, 0, 2 and so on up to 16. Each starts with a label four
    // characters wide, such as "8   ", which the call below skips.
    for (int line = 0; line < 9; ++line) {
        const QTextBlock block = document->findBlockByNumber(2 * line);
        document->documentLayout()->blockBoundingRect(block); // lays the block out
        runs += block.layout()->glyphRuns(4, block.text().size() - 4);
    }
    return runs;
}

QList<QGlyphRun> charMapGlyphs(TForm1 &form)
{
    // Asks the map's own painter for its runs with the widget's present state, so a change of
    // family or style must have reached the widget first.
    CharMapBox *map = form.page<CharMapPage>().PaintBox1;
    return map->mapPainter().familyGlyphRuns(*map, map->mapState());
}

} // namespace

class TstViewFaces : public QObject
{
    Q_OBJECT
    FormFixture f;

    // The window with the style, the family chosen in the installed list and listed alone in
    // the selected list, and the sample text.
    TForm1 &start(const QString &family, quint8 style)
    {
        // The second argument of f.start is the text of the selected list, one family to a line.
        // The row picked in the installed list is the family's position in the font table, so both
        // must keep the same order.
        Settings settings = FormFixture::defaultSettings();
        settings.FontStyle = style;
        TForm1 &form = f.start(settings, family.toUtf8() + "\r\n");
        selectRow(form.page<InstalledPage>().ListView1,
                  int(form.context().fontTable().families().indexOf(family)));
        form.page<InstalledPage>().ComboBox1->lineEdit()->setText(Sample);
        return form;
    }

private slots:
    void init()
    {
        // Settings left by an earlier test must not decide the style or family of this one.
        f.clearProgramFolder();
        // Every face is drawn from its own file.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("drawn in another face")));
    }
    void cleanup() { f.finish(); }

    void everyViewDrawsTheFamilysFace_data();
    void everyViewDrawsTheFamilysFace();
    void boldKeySwitchesEveryViewToTheBoldFace();
    void aStyleInTwoFoundriesFilesDrawsTheFaceTheSampleIsFor_data();
    void aStyleInTwoFoundriesFilesDrawsTheFaceTheSampleIsFor();
};

void TstViewFaces::everyViewDrawsTheFamilysFace_data()
{
    QTest::addColumn<int>("fixture");
    for (int i = 0; i < s_fixtures.size(); ++i) {
        QTest::addRow("%s, %s", qPrintable(s_fixtures[i].family),
                      s_fixtures[i].style ? "bold" : "regular")
            << i;
    }
}

void TstViewFaces::everyViewDrawsTheFamilysFace()
{
    QFETCH(int, fixture);
    const FaceFixtures::ExpectedFace &face = s_fixtures.at(fixture);
    TForm1 &form = start(face.family, face.style);
    QCOMPARE(form.context().currentFontName(), face.family);

    const int row = int(form.context().fontTable().families().indexOf(face.family));
    QCOMPARE(notAllOf(sampleCellGlyphs(form.page<InstalledPage>().ListView1, row), face),
             QString());
    QCOMPARE(form.page<SelectedPage>().ListViewSel1->model()->index(0, 0).data().toString(),
             face.family);
    QCOMPARE(notAllOf(sampleCellGlyphs(form.page<SelectedPage>().ListViewSel1, 0), face),
             QString());

    // The Zoom page shows the sample the family's row shows.
    const QString rowSample =
        form.page<InstalledPage>().ListView1->model()->index(row, 1).data().toString();
    clickTab(form, TForm1::PageScal);
    QCOMPARE(form.page<ZoomPage>().RichEditScal->document()->firstBlock().text(),
             QStringLiteral("8   ") + rowSample);
    QCOMPARE(notAllOf(zoomSampleGlyphs(form), face), QString());

    clickTab(form, TForm1::PageCharMap);
    QCOMPARE(notAllOf(charMapGlyphs(form), face), QString());
}

void TstViewFaces::boldKeySwitchesEveryViewToTheBoldFace()
{
    // The family's bold face claims weight 400: only its style tells it from the regular face.
    const QString family = QStringLiteral("Fixture Serif");
    // With no match this returns a face whose tables are empty. Glyphs from a real font then
    // differ from it, and the comparison fails instead of passing unnoticed.
    auto expected = [&](quint8 style) {
        for (const FaceFixtures::ExpectedFace &face : s_fixtures) {
            if (face.family == family && face.style == style)
                return face;
        }
        return FaceFixtures::ExpectedFace();
    };
    TForm1 &form = start(family, 0);
    const int row = int(form.context().fontTable().families().indexOf(family));

    clickTab(form, TForm1::PageScal);
    QCOMPARE(notAllOf(zoomSampleGlyphs(form), expected(0)), QString());
    focusControl(form.page<ZoomPage>().RichEditScal);
    QTest::keyClick(form.page<ZoomPage>().RichEditScal, Qt::Key_B, Qt::ControlModifier);
    // The key changes the style in the shared settings, not just on this page. The character map
    // opened next is therefore expected in bold with no further key press, and the second press
    // there brings the style back to 0.
    QCOMPARE(int(form.context().settings().FontStyle), 1);
    QCOMPARE(notAllOf(zoomSampleGlyphs(form), expected(1)), QString());

    clickTab(form, TForm1::PageCharMap);
    QCOMPARE(notAllOf(charMapGlyphs(form), expected(1)), QString());
    focusControl(form.page<CharMapPage>().PaintBox1);
    QTest::keyClick(form.page<CharMapPage>().PaintBox1, Qt::Key_B, Qt::ControlModifier);
    QCOMPARE(int(form.context().settings().FontStyle), 0);
    QCOMPARE(notAllOf(charMapGlyphs(form), expected(0)), QString());

    clickTab(form, TForm1::PageAll);
    QCOMPARE(notAllOf(sampleCellGlyphs(form.page<InstalledPage>().ListView1, row), expected(0)),
             QString());
    focusControl(form.page<InstalledPage>().ListView1);
    QTest::keyClick(form.page<InstalledPage>().ListView1, Qt::Key_B, Qt::ControlModifier);
    QCOMPARE(notAllOf(sampleCellGlyphs(form.page<InstalledPage>().ListView1, row), expected(1)),
             QString());
}

void TstViewFaces::aStyleInTwoFoundriesFilesDrawsTheFaceTheSampleIsFor_data()
{
    QTest::addColumn<QString>("family");
    for (const QString &family : std::as_const(s_twins))
        QTest::newRow(qPrintable(family)) << family;
}

void TstViewFaces::aStyleInTwoFoundriesFilesDrawsTheFaceTheSampleIsFor()
{
    // The row's sample is chosen for the characters of one of the two files, Latin or Arabic;
    // it is drawn from that file, not from the other, which lacks them.
    QFETCH(QString, family);
    TForm1 &form = start(family, 0);
    // The test does not assume which script wins: it asks the font table for its choice and reads
    // the expected tables from that very file.
    const FamilyFace chosen = form.context().fontTable().face(family, 0, 16);
    QFile file(chosen.file);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const SfntBuilder font = SfntBuilder::fromFont(file.readAll());
    FaceFixtures::ExpectedFace face{
        family, 0, chosen.file, 0, font.table("head"), font.table("name")};
    const int row = int(form.context().fontTable().families().indexOf(family));
    const QList<QGlyphRun> runs = sampleCellGlyphs(form.page<InstalledPage>().ListView1, row);
    QCOMPARE(notAllOf(runs, face), QString());
    // Glyph 0 is the one a font shows for a character it lacks, so finding it would mean the
    // sample was picked for the other file.
    for (const QGlyphRun &run : runs)
        QVERIFY(!run.glyphIndexes().contains(0u));
    clickTab(form, TForm1::PageScal);
    QCOMPARE(notAllOf(zoomSampleGlyphs(form), face), QString());
    clickTab(form, TForm1::PageCharMap);
    QCOMPARE(notAllOf(charMapGlyphs(form), face), QString());
}

int main(int argc, char **argv)
{
    TestEnvironment environment;
    // The fonts have to be in the environment's folder before QApplication exists, so that they
    // are there when Qt first looks for fonts. Both lists must also be filled before qExec, which
    // calls the data functions that read them.
    s_fixtures = FaceFixtures::writeFixtureFamilies(environment.fontFolder());
    s_twins = writeTwinFamilies(environment.fontFolder());
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TstViewFaces test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_viewfaces.moc"
