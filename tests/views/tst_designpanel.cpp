#include "facefixtures.h"
#include "fontmodel/facedesign.h"
#include "formfixture.h"
#include "pageframe/pagecontrol.h"
#include "platform/fonttable.h"
#include "testfiles.h"
#include "views/designpanel.h"
#include "views/shapedlineobject.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QSlider>
#include <QTabBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolButton>
#include <QtTest>

namespace {
// Debian's fonts-inter-variable and fonts-dejavu-core.
const QString Inter = QStringLiteral("/usr/share/fonts/truetype/inter-vf/Inter.var.ttf");
const QString DejaVuSans = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
const QString Sample = QStringLiteral("Hamburgefonstiv 0123");

QByteArray garbled(qsizetype size, quint32 seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator random(seed);
    for (char &c : bytes)
        c = char(random.bounded(256));
    return bytes;
}

// Inter under a family name of its own, with one table damaged.
struct DamagedFace
{
    const char *family;
    QByteArray table;
    QByteArray data;
};

QList<DamagedFace> damagedFaces()
{
    const SfntBuilder inter = SfntBuilder::fromFont(readFile(Inter));
    const QByteArray fvar = inter.table("fvar");
    QByteArray lyingCount = fvar;
    lyingCount[8] = lyingCount[9] = '\xff'; // axis count
    return {
        {"Damaged Fvar Short", "fvar", fvar.left(20)},
        {"Damaged Fvar Count", "fvar", lyingCount},
        {"Damaged Avar", "avar", garbled(64, 2)},
        {"Damaged Gvar", "gvar", garbled(4096, 3)},
        {"Damaged Gsub", "GSUB", garbled(inter.table("GSUB").size(), 4)},
        {"Damaged Gpos Short", "GPOS", inter.table("GPOS").left(inter.table("GPOS").size() / 3)},
        {"Damaged Gdef", "GDEF", garbled(512, 5)},
    };
}

// The fonts these tests add to the environment's: Inter itself, a copy under another name, a
// face with nothing to choose, one whose outline FreeType cannot render, and Inter with damaged
// tables.
void writeFixtureFonts(const TestEnvironment &environment)
{
    if (!QFile::exists(Inter))
        return;
    const QString folder = environment.fontFolder();
    environment.installFont(Inter);
    SfntBuilder::write(folder + "fixture-variable.ttf",
                       FaceFixtures::renamed(Inter, "Fixture Variable", "Regular").build());
    SfntBuilder plain = FaceFixtures::renamed(DejaVuSans, "Fixture Plain", "Book");
    plain.replaceTable("GSUB", {}).replaceTable("GPOS", {});
    SfntBuilder::write(folder + "fixture-plain.ttf", plain.build());
    SfntBuilder::write(folder + "fixture-overflow.ttf",
                       FaceFixtures::overflowingFace(DejaVuSans, "Fixture Overflow").build());
    for (const DamagedFace &face : damagedFaces())
        SfntBuilder::write(folder + QString::fromLatin1(face.family).replace(' ', '-') + ".ttf",
                           FaceFixtures::renamed(Inter, face.family, "Regular")
                               .replaceTable(face.table, face.data)
                               .build());
}

void clickTab(TForm1 &form, int page)
{
    QTabBar *bar = form.PageControl1->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(page).center());
}

// The ink on the page: how much darker than white it is, over the whole page.
qint64 ink(QWidget *widget)
{
    const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    qint64 sum = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            sum += 255 - qGray(line[x]);
    }
    return sum;
}

// The sample of each line, as the document holds it: text drawn by Qt, or a shaped line.
int shapedLines(const QTextDocument &document)
{
    int count = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        if (block.text().size() > 4 &&
            !ShapedLineObject::lineAt(document, block.position() + 4).image.isNull())
            ++count;
    return count;
}
} // namespace

class TstDesignPanel : public QObject
{
    Q_OBJECT
    FormFixture f;

    ZoomPage &showFamily(const QString &family)
    {
        if (!f.form) {
            f.start(FormFixture::defaultSettings());
            f.form->resize(1200, 900);
        }
        TForm1 &form = *f.form;
        const int row = int(form.context().fontTable().families().indexOf(family));
        if (row < 0)
            qFatal("no family %s", qPrintable(family));
        clickTab(form, TForm1::PageAll);
        selectRow(form.page<InstalledPage>().ListView1, row);
        form.page<InstalledPage>().ComboBox1->lineEdit()->setText(Sample);
        clickTab(form, TForm1::PageScal);
        QCoreApplication::processEvents(); // the panel's place in the page
        return form.page<ZoomPage>();
    }
    static QTextDocument &document(ZoomPage &page) { return *page.RichEditScal->document(); }

private slots:
    void initTestCase();
    void init() { QFile::remove(ProgramSettings::defaultPath()); }
    void cleanup() { f.finish(); }

    void panelOffersInterAxesInstancesAndFeatures();
    void weightSliderFromTheKeyboardDrawsHeavier();
    void featureChangesTheDrawing();
    void noPanelWithNothingToChoose();
    void panelCanBeHiddenAndStaysHidden();
    void slidersReadNothingFromTheFile();
    void damagedFontsThroughThePanel();
    void outlineFreeTypeCannotRenderIsLeftToTheShaper();
};

void TstDesignPanel::initTestCase()
{
    if (!QFile::exists(Inter))
        QSKIP("fonts-inter-variable is not installed");
}

void TstDesignPanel::panelOffersInterAxesInstancesAndFeatures()
{
    ZoomPage &page = showFamily("Inter");
    DesignPanel *panel = page.designPanel();
    QVERIFY(panel->isVisible());
    const FaceDesign design =
        FaceDesign::read(page.designChoice().file(), page.designChoice().index());
    QVERIFY(design.isVariable());

    for (const auto &[tag, name, minimum, value, maximum] :
         {std::tuple{"wght", "Weight", 100, 400, 900}, std::tuple{"slnt", "Slant", -100, 0, 0}}) {
        QSlider *slider = panel->axisSlider(tag);
        QVERIFY2(slider && slider->isVisible(), tag);
        QCOMPARE(slider->accessibleName(), QString::fromLatin1(name));
        // The slant moves in tenths of a degree.
        QCOMPARE(slider->minimum(), minimum);
        QCOMPARE(slider->value(), value);
        QCOMPARE(slider->maximum(), maximum);
    }

    QComboBox *instances = panel->instanceBox();
    QVERIFY(instances);
    QCOMPARE(instances->count(), design.instances.size());
    QCOMPARE(instances->currentText(), QStringLiteral("Regular"));
    QVERIFY(instances->findText("Thin Italic") >= 0);
    QVERIFY(panel->resetButton()->isVisible());

    for (const FaceFeature &feature : design.features) {
        QCheckBox *box = panel->featureBox(feature.tag);
        QVERIFY2(box, feature.tag.constData());
        QCOMPARE(box->text(), feature.name);
        QCOMPARE(box->isChecked(), feature.onByDefault);
    }
    QCOMPARE(panel->featureBox("kern")->text(), QStringLiteral("Kerning (kern)"));
    QVERIFY(panel->featureBox("kern")->isChecked());
    QVERIFY(!panel->featureBox("ss01")->isChecked());

    // At the face's own values Qt draws the lines.
    QCOMPARE(shapedLines(document(page)), 0);
    QVERIFY(document(page).firstBlock().text().endsWith(Sample));
}

void TstDesignPanel::weightSliderFromTheKeyboardDrawsHeavier()
{
    ZoomPage &page = showFamily("Inter");
    QSlider *weight = page.designPanel()->axisSlider("wght");
    QWidget *view = page.RichEditScal->viewport();
    const qint64 regular = ink(view);

    // Tab leaves the sizes for the panel's first slider and types nothing into them.
    focusControl(page.RichEditScal);
    QTest::keyClick(page.RichEditScal, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), weight);
    QVERIFY(!document(page).toPlainText().contains(u'\t'));
    QTest::keyClick(weight, Qt::Key_Home);
    QCOMPARE(page.designChoice().axisValue("wght"), 100.0);
    QCOMPARE(page.designPanel()->instanceBox()->currentText(), QStringLiteral("Thin"));
    QCOMPARE(shapedLines(document(page)), 9);
    const qint64 thin = ink(view);
    f.saveScreenshot("zoom-inter-thin");

    QTest::keyClick(weight, Qt::Key_End);
    QCOMPARE(page.designChoice().axisValue("wght"), 900.0);
    QCOMPARE(page.designPanel()->instanceBox()->currentText(), QStringLiteral("Black"));
    const qint64 black = ink(view);
    f.saveScreenshot("zoom-inter-black");
    QVERIFY2(thin < regular && regular < black,
             qPrintable(QStringLiteral("%1 %2 %3").arg(thin).arg(regular).arg(black)));
    QVERIFY2(black > 2 * thin, qPrintable(QStringLiteral("%1 %2").arg(thin).arg(black)));

    // A step of the arrow key is one unit of weight; the page stays where it was scrolled to.
    QScrollBar *across = page.RichEditScal->horizontalScrollBar();
    QVERIFY(across->maximum() > 100);
    across->setValue(100);
    QTest::keyClick(weight, Qt::Key_Left);
    QCOMPARE(page.designChoice().axisValue("wght"), 899.0);
    QCOMPARE(across->value(), 100);
    across->setValue(0);
    QCOMPARE(page.designPanel()->instanceBox()->currentIndex(), -1);

    // Reset goes back to the face's own drawing, by Qt.
    QTest::mouseClick(page.designPanel()->resetButton(), Qt::LeftButton);
    QCOMPARE(weight->value(), 400);
    QCOMPARE(shapedLines(document(page)), 0);
    QCOMPARE(ink(view), regular);

    // A named instance chosen from the list moves the sliders.
    QComboBox *instances = page.designPanel()->instanceBox();
    focusControl(instances);
    instances->setCurrentIndex(instances->findText("Bold Italic"));
    emit instances->activated(instances->currentIndex());
    QCOMPARE(weight->value(), 700);
    QCOMPARE(page.designPanel()->axisSlider("slnt")->value(), -100);
    QCOMPARE(shapedLines(document(page)), 9);
}

void TstDesignPanel::featureChangesTheDrawing()
{
    ZoomPage &page = showFamily("Inter");
    QCheckBox *zero = page.designPanel()->featureBox("zero");
    QVERIFY(zero && !zero->isChecked());
    page.designPanel()->ensureWidgetVisible(zero);
    focusControl(zero);
    QTest::keyClick(zero, Qt::Key_Space);
    QVERIFY(zero->isChecked());
    QCOMPARE(page.designChoice().featureSettings(), (QList<FeatureSetting>{{"zero", 1}}));
    QCOMPARE(shapedLines(document(page)), 9);

    // The slashed zero: the largest line holds more ink than the same line drawn without it.
    const QTextBlock last = document(page).findBlockByNumber(16);
    const ShapedLine withZero = ShapedLineObject::lineAt(document(page), last.position() + 4);
    LineRequest request;
    request.file = page.designChoice().file();
    request.index = page.designChoice().index();
    request.pixelSize = 84 * page.RichEditScal->logicalDpiY() / 72.0;
    request.text = Sample;
    const ShapedLine plain = page.lineShaper().draw(request);
    qint64 withInk = 0, plainInk = 0;
    for (const auto &[image, sum] :
         {std::pair{withZero.image, &withInk}, std::pair{plain.image, &plainInk}})
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                *sum += qAlpha(image.pixel(x, y));
    QVERIFY2(withInk > plainInk, qPrintable(QStringLiteral("%1 %2").arg(withInk).arg(plainInk)));

    // The same face again, for a new sample, keeps the choice.
    page.sampleTextChanged();
    QVERIFY(page.designPanel()->featureBox("zero")->isChecked());
    QCOMPARE(shapedLines(document(page)), 9);
}

void TstDesignPanel::noPanelWithNothingToChoose()
{
    ZoomPage &page = showFamily("Inter");
    QVERIFY(page.designPanel()->isVisible());
    showFamily("Fixture Plain");
    QVERIFY(!page.designChoice().offersChoices());
    QVERIFY(!page.designPanel()->isVisible());
    QCOMPARE(shapedLines(document(page)), 0);
    // A family with features alone offers those, without sliders.
    showFamily("DejaVu Sans");
    QVERIFY(page.designPanel()->isVisible());
    QVERIFY(!page.designPanel()->axisSlider("wght"));
    QVERIFY(!page.designPanel()->instanceBox());
    QVERIFY(page.designPanel()->featureBox("liga"));
}

void TstDesignPanel::panelCanBeHiddenAndStaysHidden()
{
    ZoomPage &page = showFamily("Inter");
    QVERIFY(page.designButton()->isChecked());
    focusControl(page.designPanel()->axisSlider("wght"));
    QTest::keyClick(page.designPanel()->axisSlider("wght"), Qt::Key_End);
    QCOMPARE(shapedLines(document(page)), 9);
    QTest::mouseClick(page.designButton(), Qt::LeftButton);
    QVERIFY(!page.designButton()->isChecked());
    QVERIFY(!page.designPanel()->isVisible());
    // Put away, the panel leaves the face as it is; back, it brings its choice back.
    QCOMPARE(shapedLines(document(page)), 0);
    QTest::mouseClick(page.designButton(), Qt::LeftButton);
    QCOMPARE(shapedLines(document(page)), 9);
    QTest::mouseClick(page.designButton(), Qt::LeftButton);
    QCOMPARE(f.form->context().programSettings().boolValue("zoom/designPanel", true), false);

    // Kept in the program's settings file across a restart.
    QVERIFY(f.close());
    f.form.reset();
    ZoomPage &again = showFamily("Inter");
    QVERIFY(!again.designButton()->isChecked());
    QVERIFY(!again.designPanel()->isVisible());
    QTest::mouseClick(again.designButton(), Qt::LeftButton);
    QVERIFY(again.designPanel()->isVisible());
}

void TstDesignPanel::slidersReadNothingFromTheFile()
{
    ZoomPage &page = showFamily("Fixture Variable");
    QSlider *weight = page.designPanel()->axisSlider("wght");
    QVERIFY(weight);
    focusControl(weight);
    QTest::keyClick(weight, Qt::Key_Home);
    const qint64 thin = ink(page.RichEditScal->viewport());

    // The file turns to noise under the same size and time: a read of it would draw nothing.
    const QString file = page.designChoice().file();
    const QDateTime modified = QFileInfo(file).lastModified();
    const qint64 size = QFileInfo(file).size();
    {
        QFile out(file);
        QVERIFY(out.open(QIODevice::ReadWrite));
        QCOMPARE(out.write(garbled(size, 9)), size);
        QVERIFY(out.setFileTime(modified, QFileDevice::FileModificationTime));
    }
    QTest::keyClick(weight, Qt::Key_End);
    QCOMPARE(shapedLines(document(page)), 9);
    QVERIFY(ink(page.RichEditScal->viewport()) > 2 * thin);
}

void TstDesignPanel::damagedFontsThroughThePanel()
{
    for (const DamagedFace &face : damagedFaces()) {
        ZoomPage &page = showFamily(QString::fromLatin1(face.family));
        DesignPanel *panel = page.designPanel();
        // Only what is readable is offered; a damaged fvar offers no axes.
        if (face.table == "fvar")
            QVERIFY2(!panel->axisSlider("wght"), face.family);
        // Every control at its ends, each feature switched: the page draws and does not fail.
        for (const QByteArray tag : {"wght", "slnt"}) {
            if (QSlider *slider = panel->axisSlider(tag)) {
                focusControl(slider);
                for (const Qt::Key key : {Qt::Key_Home, Qt::Key_End, Qt::Key_PageDown})
                    QTest::keyClick(slider, key);
            }
        }
        for (const FaceFeature &feature : page.designChoice().design().features)
            panel->featureBox(feature.tag)->click();
        QVERIFY2(document(page).blockCount() == 18, face.family);
        if (panel->resetButton())
            panel->resetButton()->click();
        QVERIFY2(page.designChoice().isAtStart(), face.family);
    }
}

void TstDesignPanel::outlineFreeTypeCannotRenderIsLeftToTheShaper()
{
    // Qt's own drawing of the face stops the program at such a glyph; the shaper leaves it out
    // and draws the rest.
    ZoomPage &page = showFamily("Fixture Overflow");
    QVERIFY(!page.designPanel()->isVisible());
    QCOMPARE(shapedLines(document(page)), 9);
    QVERIFY(ink(page.RichEditScal->viewport()) > 0);
    LineRequest request;
    request.file = page.designChoice().file();
    request.text = Sample;
    request.pixelSize = 64;
    QCOMPARE(page.lineShaper().draw(request).undrawnGlyphs, 1);
    request.pixelSize = 12;
    QCOMPARE(page.lineShaper().draw(request).undrawnGlyphs, 0);
    // A face FreeType renders whole is Qt's again.
    showFamily("Fixture Plain");
    QCOMPARE(shapedLines(document(page)), 0);
}

int main(int argc, char **argv)
{
    TestEnvironment environment;
    writeFixtureFonts(environment);
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TstDesignPanel tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_designpanel.moc"
