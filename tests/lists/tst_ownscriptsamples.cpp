/*
 * Checks that the sample cell of a family shows text that the family's own face can draw, and that
 * the Zoom page, the HTML export and the accessible text follow the same choice. Expected texts
 * come from the font table and the built-in sample table. What a cell draws is caught in two ways:
 * a recording paint device notes text, family and direction, and a text layout in the delegate's
 * font yields the glyphs. The option for own-script samples is switched through the Options
 * dialog. The settings file is removed before each case, so each one begins with the option at its
 * default, which is on.
 */
#include "fontmodel/lineshaper.h"
#include "formfixture.h"
#include "lists/htmlexport.h"
#include "lists/samplecelldelegate.h"
#include "options/toptionsform.h"
#include "pageframe/pagecontrol.h"
#include "platform/fonttable.h"
#include "platform/scriptsamples.h"
#include "testfiles.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QCheckBox>
#include <QGlyphRun>
#include <QPaintEngine>
#include <QPainter>
#include <QPushButton>
#include <QRawFont>
#include <QTabBar>
#include <QTableView>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QtTest>

#include <algorithm>

namespace {

// Debian's fonts-dejavu-core and fonts-noto-core: a Latin family, a family of Arabic alone, one
// of musical symbols and one of a script the table of samples has no sample of.
const QString Noto = QStringLiteral("/usr/share/fonts/truetype/noto/");
// Built from the constant above it: objects of one source file are initialised in the order they
// are written, so Noto has to stay first. main() hands this list to the test environment.
const QStringList Fonts = {QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"),
                           Noto + QStringLiteral("NotoSansArabic-Regular.ttf"),
                           Noto + QStringLiteral("NotoMusic-Regular.ttf"),
                           Noto + QStringLiteral("NotoSansWarangCiti-Regular.ttf")};
const QString Arabic = QStringLiteral("Noto Sans Arabic");

QString arabicSample()
{
    // Taken from the built-in table and not written out here, so a reworded sample changes the
    // expectation along with the program.
    return ScriptSamples::builtIn().find(u"Arab")->text;
}

QModelIndex sampleCell(TForm1 &form, const QString &family)
{
    QTableView *list = form.page<InstalledPage>().ListView1;
    // Column 1 holds the sample, and a family's row is its index in the font table's list. The
    // family must be installed, as indexOf() would otherwise give row -1.
    return list->model()->index(int(form.context().fontTable().families().indexOf(family)), 1);
}

// The text items a painter is asked to draw, with their direction.
class TextRecorder : public QPaintDevice, public QPaintEngine
{
public:
    struct Item
    {
        QString text;
        QString family;
        bool rightToLeft = false;
    };
    // Filled in the order of drawing, which need not be the reading order for mixed directions.
    QList<Item> items;

    // One object is both device and engine. paintEngine() is const but must return a changeable
    // engine, hence the cast.
    QPaintEngine *paintEngine() const override { return const_cast<TextRecorder *>(this); }
    // Both begin() and end() must report success: QPainter does not become active on a device
    // whose engine refuses to begin.
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    // State, pixmaps and polygons are ignored on purpose: only text is of interest, and each text
    // item carries its own font and flags.
    void updateState(const QPaintEngineState &) override {}
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    // QPainter calls this once per text item, and a string is split where its font or direction
    // changes. The number of recorded items therefore tells whether a text was drawn in one piece.
    void drawTextItem(const QPointF &, const QTextItem &item) override
    {
        items.append({item.text(), item.font().family(),
                      item.renderFlags().testFlag(QTextItem::RightToLeft)});
    }
    Type type() const override { return QPaintEngine::User; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
        case PdmHeight:
            // Larger than the cell of 1000 by 40 that drawnItems() paints, so the cell lies fully
            // within the device.
            return 2000;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            // The same resolution that main() sets for the application, so a point size gives the
            // same pixel size here as on the screen.
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            // Qt divides this metric by the same scale to get a fractional ratio, so returning the
            // scale itself means a ratio of exactly 1.
            return int(devicePixelRatioFScale());
        default:
            return QPaintDevice::metric(metric);
        }
    }
};

// The text items the sample cell's delegate draws.
QList<TextRecorder::Item> drawnItems(TForm1 &form, const QModelIndex &cell)
{
    QTableView *list = form.page<InstalledPage>().ListView1;
    // Only the rectangle is filled in. The delegate is called directly, without the view, so
    // selection and focus play no part in what is recorded.
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 1000, 40);
    TextRecorder recorder;
    QPainter painter(&recorder);
    list->itemDelegate()->paint(&painter, option, cell);
    painter.end();
    return recorder.items;
}

// The sample cell laid out in its delegate's font, in the sample's direction.
void layOutCell(TForm1 &form, const QModelIndex &cell, QTextLayout &layout)
{
    const auto *delegate =
        qobject_cast<SampleCellDelegate *>(form.page<InstalledPage>().ListView1->itemDelegate());
    // QVERIFY leaves only this helper and not the calling test. The layout then has no lines, and
    // the callers notice it by the missing glyph runs.
    QVERIFY(delegate);
    const QString text = cell.data().toString();
    layout.setText(text);
    layout.setFont(delegate->sampleFont(cell));
    QTextOption option;
    // The direction is set from the text itself, so an Arabic sample is laid out from the right
    // even though the application runs from left to right.
    option.setTextDirection(text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    layout.createLine();
    // The line got no width, so it takes the whole text and the layout has exactly one line.
    layout.endLayout();
}

// Why the runs are not all drawn from the face's own glyphs; empty when they are.
QString notAllDrawnBy(const QList<QGlyphRun> &runs, const FamilyFace &face)
{
    QFile file(face.file);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot read ") + face.file;
    // Loaded from the file's bytes, past any font matching, so this is surely the face to compare
    // with. The size of 12 has no influence on the naming table.
    const QRawFont own(file.readAll(), 12);
    // Reported as a failure of its own: the loop below would pass without looking at anything.
    if (runs.isEmpty())
        return QStringLiteral("no glyphs");
    for (const QGlyphRun &run : runs) {
        if (run.rawFont().fontTable("name") != own.fontTable("name"))
            return QStringLiteral("glyphs of ") + run.rawFont().familyName();
        // Glyph 0 is the .notdef glyph of a font, usually a box. A face can be the right one and
        // still lack a character, which the comparison of tables does not show.
        const QList<quint32> glyphs = run.glyphIndexes();
        if (glyphs.contains(0u))
            return QStringLiteral("a missing glyph");
    }
    return {};
}

// The glyphs of a line from left to right.
QList<quint32> glyphsLeftToRight(const QGlyphRun &run)
{
    // Pairs sort by their first member, the x position. Glyphs 7, 8 and 9 at x 30, 10 and 20 come
    // out as 8, 9, 7, whatever order the run stored them in.
    QList<QPair<qreal, quint32>> placed;
    for (int i = 0; i < run.glyphIndexes().size(); ++i)
        placed.append({run.positions().at(i).x(), run.glyphIndexes().at(i)});
    std::sort(placed.begin(), placed.end());
    QList<quint32> glyphs;
    for (const auto &glyph : placed)
        glyphs.append(glyph.second);
    return glyphs;
}

// The same order for the shaper's own result, so that both lists can be compared element by
// element. The argument is taken by value because sorting rearranges it.
QList<quint32> glyphsLeftToRight(QList<ShapedGlyph> shaped)
{
    std::sort(shaped.begin(), shaped.end(),
              [](const ShapedGlyph &a, const ShapedGlyph &b) { return a.x < b.x; });
    QList<quint32> glyphs;
    for (const ShapedGlyph &glyph : shaped)
        glyphs.append(glyph.glyph);
    return glyphs;
}

// The row of the family in the exported table: the sample cell's text as written.
QByteArray exportedSample(const QByteArray &html, const QString &family)
{
    // The quote and bracket after the family belong to the search text: they keep "DejaVu Sans"
    // from matching a longer name that starts the same way.
    const QByteArray cssName = "font-family:" + family.toUtf8() + "'><font color=\"";
    const qsizetype at = html.indexOf(cssName);
    if (at < 0)
        return "(no row)";
    // The search text ends inside the colour attribute, so the next quote and bracket close the
    // tag. Adding 2 steps over them: found at 120, the sample starts at 122 and runs up to the
    // closing span.
    const qsizetype start = html.indexOf("\">", at + cssName.size()) + 2;
    return html.mid(start, html.indexOf("</span>", start) - start);
}

} // namespace

// One fixture serves all cases, and each case is run between init() and cleanup(). The slots
// ending in _data supply the rows for the slot of the same name, which is run once per row.
class TstOwnScriptSamples : public QObject
{
    Q_OBJECT
    FormFixture f;

    void clickTab(TForm1 &form, int page)
    {
        // The page constant is used directly as the tab's index, and the click lands in the middle
        // of that tab, as a user's would.
        QTabBar *tabs = form.PageControl1->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(page).center());
    }
    // Sets the option in the Options dialog as the user does, and confirms it.
    void setOption(TForm1 &form, bool on)
    {
        form.OptionsDialogExecute();
        TOptionsForm &options = *form.OptionsForm;
        // The check box must be on the visible page of the dialog, or the simulated click would
        // not reach it.
        options.TabPage->setCurrentWidget(options.TabSheetText);
        // A click toggles, so it is sent only when the box differs from the wanted state;
        // otherwise it would set the opposite.
        if (options.ownScriptBox()->isChecked() != on)
            QTest::mouseClick(options.ownScriptBox(), Qt::LeftButton);
        QTest::mouseClick(options.BitBtnOk, Qt::LeftButton);
    }

private slots:
    void init()
    {
        f.clearProgramFolder();
        // The option is stored in this file, so a case that switched it off would otherwise change
        // the start of the next one.
        QFile::remove(ProgramSettings::defaultPath());
    }
    void cleanup() { f.finish(); }

    void eachRowShowsASampleItsFaceDraws_data();
    void eachRowShowsASampleItsFaceDraws();
    void arabicSampleRunsRightToLeft();
    void zoomPageShowsTheRowsSample();
    void exportWritesTheSampleEachRowShows_data();
    void exportWritesTheSampleEachRowShows();
    void optionOffShowsTheSampleTextAndIsKept();
};

void TstOwnScriptSamples::eachRowShowsASampleItsFaceDraws_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("script"); // empty: the sample text itself
    QTest::newRow("Latin") << "DejaVu Sans"
                           << "";
    QTest::newRow("Arabic alone") << Arabic << "Arab";
    QTest::newRow("musical symbols") << "Noto Music"
                                     << "Zsym";
    QTest::newRow("a script without a sample in the table") << "Noto Sans WarangCiti"
                                                            << "Wara";
}

void TstOwnScriptSamples::eachRowShowsASampleItsFaceDraws()
{
    QFETCH(QString, family);
    QFETCH(QString, script);
    TForm1 &form = f.start();
    FontContext &context = form.context();
    QVERIFY(context.fontTable().families().contains(family));

    // Asks the font table with the same sample text the form uses, so the expected script and text
    // come from the same choice as the cell's.
    const DrawnSample drawn = context.fontTable().sampleFor(family, 0, context.testText());
    QCOMPARE(drawn.script, script);
    const QModelIndex cell = sampleCell(form, family);
    QCOMPARE(cell.data().toString(), script.isEmpty() ? context.testText() : drawn.text);
    // Checked a second time against the built-in table, independently of what sampleFor()
    // answered.
    if (script == QLatin1String("Arab"))
        QCOMPARE(cell.data().toString(), arabicSample());
    // A screen reader reads the sample drawn.
    QAccessibleInterface *list =
        QAccessible::queryAccessibleInterface(form.page<InstalledPage>().ListView1);
    QVERIFY(list && list->tableInterface());
    QAccessibleInterface *readCell = list->tableInterface()->cellAt(cell.row(), 1);
    QVERIFY(readCell);
    QCOMPARE(readCell->text(QAccessible::Name), cell.data().toString());

    // The cell draws that text ...
    QString drawnText;
    // The text may arrive in several items, so they are joined before comparing; a part that was
    // left out would make the result shorter.
    for (const TextRecorder::Item &item : drawnItems(form, cell))
        drawnText += item.text;
    QCOMPARE(drawnText, cell.data().toString());
    // ... and no box: every glyph of it is the family's own.
    QTextLayout layout;
    layOutCell(form, cell, layout);
    // An empty string means that all is well. On failure the comparison prints the reason, such as
    // a missing glyph or the name of the foreign font.
    QCOMPARE(notAllDrawnBy(layout.glyphRuns(), context.fontTable().face(family, 0, 16)), QString());
    f.saveScreenshot(QStringLiteral("tst_ownscriptsamples"));
}

void TstOwnScriptSamples::arabicSampleRunsRightToLeft()
{
    TForm1 &form = f.start();
    const QModelIndex cell = sampleCell(form, Arabic);
    QCOMPARE(cell.data().toString(), arabicSample());
    QTextLayout layout;
    layOutCell(form, cell, layout);

    // The cell draws the sample whole, right to left, in the family's face.
    const QList<TextRecorder::Item> drawn = drawnItems(form, cell);
    // A single item shows that the sample was not broken up by a change of font or direction on
    // its way to the painter.
    QCOMPARE(drawn.size(), 1);
    QCOMPARE(drawn.first().text, arabicSample());
    QCOMPARE(drawn.first().family, Arabic);
    QVERIFY(drawn.first().rightToLeft);

    // Laid out in that face, it runs from the right ...
    const QList<QGlyphRun> runs = layout.glyphRuns();
    QCOMPARE(runs.size(), 1);
    QVERIFY(runs.first().isRightToLeft());
    // ... starting on the right and ending on the left ...
    const QTextLine line = layout.lineAt(0);
    // Position 0 is the start of the text in reading order. In a line that runs from the right it
    // has the larger x, and the end of the text has the smaller one.
    QVERIFY(line.cursorToX(0) > line.cursorToX(int(arabicSample().size())));
    // ... its letters joined as HarfBuzz joins them on its own, in the same order on the line.
    LineShaper shaper;
    LineRequest request;
    // The shaper gets the font file and not a QFont, so its result does not depend on how Qt picks
    // a face.
    request.file = form.context().fontTable().face(Arabic, 0, 16).file;
    request.text = arabicSample();
    const QList<quint32> joined = glyphsLeftToRight(shaper.shape(request));
    // Guards the comparison below, in which two empty lists would count as equal.
    QVERIFY(!joined.isEmpty());
    // Arabic letters change their glyph with their neighbours, so equal glyph numbers in equal
    // order mean that the letters are joined alike.
    QCOMPARE(glyphsLeftToRight(runs.first()), joined);
}

void TstOwnScriptSamples::zoomPageShowsTheRowsSample()
{
    TForm1 &form = f.start();
    selectRow(form.page<InstalledPage>().ListView1, sampleCell(form, Arabic).row());
    QCOMPARE(form.context().currentFontName(), Arabic);
    clickTab(form, TForm1::PageScal);

    QTextDocument *document = form.page<ZoomPage>().RichEditScal->document();
    const QTextBlock first = document->firstBlock();
    // The prefix is the size and three spaces, four characters in all, so the sample begins at
    // position 4. The ranges below rely on this.
    QCOMPARE(first.text(), QStringLiteral("8   ") + arabicSample());
    document->documentLayout()->blockBoundingRect(first); // lays the block out
    // Characters 0 to 2 belong to the label and those from 4 to the end to the sample. The space
    // between, at position 3, is in neither, as it may be laid out with either side.
    const QList<QGlyphRun> label = first.layout()->glyphRuns(0, 3);
    const QList<QGlyphRun> sample = first.layout()->glyphRuns(4, first.text().size() - 4);
    QCOMPARE(notAllDrawnBy(sample, form.context().fontTable().face(Arabic, 0, 16)), QString());
    QVERIFY(!label.isEmpty());
    // The size stays on the left of its line, before the sample.
    QVERIFY(label.first().boundingRect().right() <= sample.first().boundingRect().left());
    // The sample runs from the right although the line as a whole begins with its size on the
    // left.
    QVERIFY(sample.first().isRightToLeft());
}

void TstOwnScriptSamples::exportWritesTheSampleEachRowShows_data()
{
    QTest::addColumn<bool>("ownScript");
    QTest::newRow("own script") << true;
    QTest::newRow("option off") << false;
}

void TstOwnScriptSamples::exportWritesTheSampleEachRowShows()
{
    QFETCH(bool, ownScript);
    TForm1 &form = f.start();
    // The option is on after init(), so only the second row has to go through the dialog.
    if (!ownScript)
        setOption(form, false);
    HtmlExport &exporter = *form.page<InstalledPage>().htmlExport();
    QVERIFY(exporter.SaveHTMLfileExecute());
    QTRY_VERIFY(!exporter.isRunning()); // the file is written off the interface thread
    const QByteArray html = f.readProgramFile("TableOfFonts.html");
    const QByteArray text = form.context().testText().toUtf8();
    // The Latin family writes the sample text in both rows, as its own face can draw it with the
    // option on.
    QCOMPARE(exportedSample(html, QStringLiteral("DejaVu Sans")), text);
    QCOMPARE(exportedSample(html, Arabic), ownScript ? arabicSample().toUtf8() : text);
    // Compared with the cell and not with a fixed text, so the same line holds with the option on
    // and off: the export must write what the list shows.
    const QModelIndex music = sampleCell(form, QStringLiteral("Noto Music"));
    QCOMPARE(exportedSample(html, QStringLiteral("Noto Music")), music.data().toString().toUtf8());
}

void TstOwnScriptSamples::optionOffShowsTheSampleTextAndIsKept()
{
    TForm1 &form = f.start();
    // Pins the default that the other cases build on, as no settings file exists at this point.
    QVERIFY(form.OptionsForm->ownScriptBox()->isChecked());
    setOption(form, false);
    const QString text = form.context().testText();
    // The list follows as soon as the dialog is confirmed, without a refresh or a new start.
    QCOMPARE(sampleCell(form, Arabic).data().toString(), text);
    selectRow(form.page<InstalledPage>().ListView1, sampleCell(form, Arabic).row());
    clickTab(form, TForm1::PageScal);
    QCOMPARE(form.page<ZoomPage>().RichEditScal->document()->firstBlock().text(),
             QStringLiteral("8   ") + text);

    // Kept in the program's settings file over a new start.
    QVERIFY(f.close());
    QVERIFY(readFile(ProgramSettings::defaultPath()).contains("samples/ownScript=false"));
    TForm1 &again = f.start();
    QVERIFY(!again.OptionsForm->ownScriptBox()->isChecked());
    QCOMPARE(sampleCell(again, Arabic).data().toString(), text);

    // Switched back within the same run, to show that the choice works in both directions.
    setOption(again, true);
    QCOMPARE(sampleCell(again, Arabic).data().toString(), arabicSample());
}

// Written out because this program passes its own list of fonts to the environment. The
// environment is made before the application and so is also destroyed after it.
int main(int argc, char **argv)
{
    TestEnvironment environment(Fonts);
    QApplication app(argc, argv);
    // Fixes the logical resolution at 96 dpi, the value TextRecorder reports, so font sizes do not
    // vary with the screen.
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TstOwnScriptSamples test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ownscriptsamples.moc"
