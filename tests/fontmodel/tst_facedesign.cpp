/*
 * Reads installed fonts and altered copies through FaceDesign::read and compares the axes, named
 * instances and layout features it reports with known values; axis clamping and feature wording
 * are checked too. The table-driven tests get their rows from the slot with the same name plus
 * _data, which Qt Test runs first. Altered copies are made by SfntBuilder from a real font with
 * one or more tables replaced, and are written to the shared temporary folder. LineShaper then
 * draws from those same files, so a file that reads without trouble but cannot be drawn still
 * fails. Since the expected values belong to particular font packages, initTestCase ends the run
 * when a font is absent.
 */
#include "fontmodel/facedesign.h"
#include "fontmodel/featurenames.h"
#include "fontmodel/lineshaper.h"
#include "nonregularfiles.h"
#include "sfntbuilder.h"
#include "testfiles.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <limits>

namespace {
// Debian's fonts-inter-variable and fonts-noto-core, fonts-dejavu-core (see setup.sh).
const QString Inter = QStringLiteral("/usr/share/fonts/truetype/inter-vf/Inter.var.ttf");
const QString NotoSans = QStringLiteral("/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf");
const QString DejaVuSans = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");

// Gives a pointer into design.features, or null when the tag is absent. The design has to be a
// named object that outlives the pointer; a temporary would leave it dangling.
const FaceFeature *findFeature(const FaceDesign &design, const QByteArray &tag)
{
    for (const FaceFeature &f : design.features)
        if (f.tag == tag)
            return &f;
    return nullptr;
}

// Makes noise that is the same on every run, because the generator is seeded by the caller. A row
// that fails on garbled data can therefore be repeated exactly.
QByteArray garbled(qsizetype size, quint32 seed)
{
    // The bytes may start uninitialized because the loop below writes each of them.
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator random(seed);
    // The bound is exclusive, so the values run from 0 to 255 and every byte value can occur.
    for (char &c : bytes)
        c = char(random.bounded(256));
    return bytes;
}
} // namespace

class TstFaceDesign : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void axes();
    void namedInstances();
    void instanceOfTheFaceIndex();
    void features_data();
    void features();
    void featureNames_data();
    void featureNames();
    void nothingToOffer_data();
    void nothingToOffer();
    void clamping_data();
    void clamping();
    void clampingAllAxes();
    void damagedTables_data();
    void damagedTables();

private:
    // Holds the fixture fonts of all tests and is deleted with its contents when the test object
    // goes. Fixtures therefore need distinct file names.
    QTemporaryDir m_dir;
};

// A failure here makes Qt Test skip the remaining test functions, so a machine without the fonts
// gives one clear message instead of many mismatches.
void TstFaceDesign::initTestCase()
{
    for (const QString &font : {Inter, NotoSans, DejaVuSans})
        QVERIFY2(QFile::exists(font), qPrintable(font + " is missing: run setup.sh"));
    QVERIFY(m_dir.isValid());
}

void TstFaceDesign::axes()
{
    const FaceDesign design = FaceDesign::read(Inter, 0);
    QVERIFY(design.isVariable());
    QCOMPARE(design.axes.size(), 2);
    // Axes are compared by position, so this also fixes their order: weight first, slant second.
    // The size check above must come first, as it stops the test before an index can run past the
    // end.
    const FaceAxis &weight = design.axes[0];
    QCOMPARE(weight.tag, QByteArray("wght"));
    QCOMPARE(weight.name, QStringLiteral("Weight")); // the font's own name for it
    QCOMPARE(weight.minimum, 100.0);
    QCOMPARE(weight.defaultValue, 400.0);
    QCOMPARE(weight.maximum, 900.0);
    QVERIFY(!weight.hidden);
    const FaceAxis &slant = design.axes[1];
    QCOMPARE(slant.tag, QByteArray("slnt"));
    QCOMPARE(slant.name, QStringLiteral("Slant"));
    // The slant axis runs one way only: its default is also its maximum, and italics lie at
    // negative values.
    QCOMPARE(slant.minimum, -10.0);
    QCOMPARE(slant.defaultValue, 0.0);
    QCOMPARE(slant.maximum, 0.0);
    // Minus one says that the face index picked no named instance; startValues then falls back to
    // the default of each axis, here 400 and 0.
    QCOMPARE(design.faceInstance, -1);
    QCOMPARE(design.startValues(), (QList<AxisValue>{{"wght", 400}, {"slnt", 0}}));
}

void TstFaceDesign::namedInstances()
{
    const FaceDesign design = FaceDesign::read(Inter, 0);
    // The font's fvar lists eighteen: nine weights, upright and italic.
    QCOMPARE(design.instances.size(), 18);
    // The first two entries and the last pin the order: index 0 is the lightest upright, index 1
    // its italic, and index 17 the heaviest italic. The pairs share a weight and differ only in
    // slant, 0 against -10.
    QCOMPARE(design.instances[0].name, QStringLiteral("Thin"));
    QCOMPARE(design.instances[0].coordinates, (QList<AxisValue>{{"wght", 100}, {"slnt", 0}}));
    QCOMPARE(design.instances[1].name, QStringLiteral("Thin Italic"));
    QCOMPARE(design.instances[1].coordinates, (QList<AxisValue>{{"wght", 100}, {"slnt", -10}}));
    QCOMPARE(design.instances.last().name, QStringLiteral("Black Italic"));
    QCOMPARE(design.instances.last().coordinates, (QList<AxisValue>{{"wght", 900}, {"slnt", -10}}));
}

void TstFaceDesign::instanceOfTheFaceIndex()
{
    // fontconfig lists the instances as faces 1 << 16, 2 << 16, ...
    const FaceDesign design = FaceDesign::read(Inter, 2 << 16);
    // The upper 16 bits of the face index count instances from 1, with 0 meaning none, while the
    // list counts from 0. So 2 << 16 gives entry 1, Thin Italic.
    QCOMPARE(design.faceInstance, 1);
    // With an instance chosen, its coordinates replace the axis defaults: weight starts at 100
    // rather than 400.
    QCOMPARE(design.startValues(), (QList<AxisValue>{{"wght", 100}, {"slnt", -10}}));
    // An instance the font lacks starts from the defaults.
    QCOMPARE(FaceDesign::read(Inter, 99 << 16).faceInstance, -1);
}

// Each row names one feature of one font. The rows cover registered tags, names taken from the
// font, and a numbered set without a name of its own.
void TstFaceDesign::features_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("tag");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("substitutes");
    QTest::addColumn<bool>("positions");
    QTest::addColumn<bool>("onByDefault");
    QTest::newRow("small capitals")
        << NotoSans << QByteArray("smcp") << QStringLiteral("Small capitals (smcp)") << true
        << false << false;
    QTest::newRow("oldstyle figures")
        << NotoSans << QByteArray("onum") << QStringLiteral("Oldstyle figures (onum)") << true
        << false << false;
    QTest::newRow("ligatures") << NotoSans << QByteArray("liga")
                               << QStringLiteral("Standard ligatures (liga)") << true << false
                               << true;
    // Kerning moves glyphs and replaces none, so this is the one row that expects positions and
    // not substitutes. Like the ligatures it is on without being asked for.
    QTest::newRow("kerning") << Inter << QByteArray("kern") << QStringLiteral("Kerning (kern)")
                             << false << true << true;
    // Stylistic sets under the names the font gives them.
    QTest::newRow("named set") << Inter << QByteArray("ss01")
                               << QStringLiteral("Open digits (ss01)") << true << false << false;
    QTest::newRow("named set 3") << Inter << QByteArray("ss03")
                                 << QStringLiteral("r curves into round neighbors (ss03)") << true
                                 << false << false;
    QTest::newRow("named variant")
        << Inter << QByteArray("cv01") << QStringLiteral("Alternate one (cv01)") << true << false
        << false;
    // The same tag as the row above it from Inter, but this font gives the set no name, so the
    // text is made from the number in the tag, without its leading zero.
    QTest::newRow("unnamed set") << NotoSans << QByteArray("ss03")
                                 << QStringLiteral("Stylistic set 3 (ss03)") << true << false
                                 << false;
}

// Looks the feature up by tag, then checks the whole list. The strict comparison in the loop
// rejects a tag that appears twice as well as one out of order.
void TstFaceDesign::features()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, tag);
    const FaceDesign design = FaceDesign::read(file, 0);
    const FaceFeature *feature = findFeature(design, tag);
    // Has to come before the fields are read: on a null pointer it ends the test and prints the
    // missing tag.
    QVERIFY2(feature, tag.constData());
    QTEST(feature->name, "name");
    QTEST(feature->substitutes, "substitutes");
    QTEST(feature->positions, "positions");
    QTEST(feature->onByDefault, "onByDefault");
    // A tag listed for many scripts and languages is one feature, in tag order.
    for (qsizetype i = 1; i < design.features.size(); ++i)
        QVERIFY(design.features[i - 1].tag < design.features[i].tag);
}

// These rows need no font: the middle column stands for the name a font would supply, and a null
// string there means that it supplies none.
void TstFaceDesign::featureNames_data()
{
    QTest::addColumn<QByteArray>("tag");
    QTest::addColumn<QString>("fontName");
    QTest::addColumn<QString>("name");
    QTest::newRow("registered") << QByteArray("frac") << QString()
                                << QStringLiteral("Fractions (frac)");
    QTest::newRow("set") << QByteArray("ss07") << QString()
                         << QStringLiteral("Stylistic set 7 (ss07)");
    QTest::newRow("set 20") << QByteArray("ss20") << QString()
                            << QStringLiteral("Stylistic set 20 (ss20)");
    // Stylistic sets are numbered 1 to 20. Tags just outside, ss21 here and ss00 below, only look
    // like sets and come back as the bare tag, without parentheses.
    QTest::newRow("no set 21") << QByteArray("ss21") << QString() << QStringLiteral("ss21");
    QTest::newRow("no set 0") << QByteArray("ss00") << QString() << QStringLiteral("ss00");
    QTest::newRow("variant 99") << QByteArray("cv99") << QString()
                                << QStringLiteral("Character variant 99 (cv99)");
    // The font's name wins over the numbered wording and loses its surrounding spaces before the
    // tag is added.
    QTest::newRow("font's name") << QByteArray("ss02") << QStringLiteral(" Round dots ")
                                 << QStringLiteral("Round dots (ss02)");
    // A name of spaces alone is empty once trimmed, so it counts as no name and the numbered
    // wording returns.
    QTest::newRow("blank font name")
        << QByteArray("ss02") << QStringLiteral("  ") << QStringLiteral("Stylistic set 2 (ss02)");
    QTest::newRow("unregistered") << QByteArray("xyzw") << QString() << QStringLiteral("xyzw");
}

void TstFaceDesign::featureNames()
{
    QFETCH(QByteArray, tag);
    QFETCH(QString, fontName);
    QTEST(FeatureNames::feature(tag, fontName), "name");
}

// Writes its fixtures while building the rows, since each row carries the path of a file that must
// already be there, or in one case must not be.
void TstFaceDesign::nothingToOffer_data()
{
    QTest::addColumn<QString>("file");
    // Separates a usable font without any design choices from a path that holds no font at all;
    // FaceDesign gives the same empty result for both.
    QTest::addColumn<bool>("drawable");
    // A real face stripped of its layout tables: no axes, no features, still drawn.
    SfntBuilder plain = SfntBuilder::fromFont(readFile(DejaVuSans));
    // Both tables have to go, because features are gathered from either one; leaving GPOS in could
    // still list kerning.
    plain.replaceTable("GSUB", {}).replaceTable("GPOS", {});
    const QString plainFile = m_dir.filePath("plain.ttf");
    QVERIFY(SfntBuilder::write(plainFile, plain.build()));
    QTest::newRow("no layout tables") << plainFile << true;

    // Built from an empty builder instead of a real font, so there are tables to find but nothing
    // that can be drawn.
    const QString tablesOnly = m_dir.filePath("tables-only.ttf");
    QVERIFY(SfntBuilder::write(tablesOnly, SfntBuilder().addOrdinaryTables().build()));
    QTest::newRow("not a font") << tablesOnly << false;
    QTest::newRow("missing") << m_dir.filePath("missing.ttf") << false;
    QTest::newRow("folder") << m_dir.path() << false;
    // Opening a FIFO for reading normally waits for a writer, so a reader that opens any path it
    // is given would hang on this row. The row is added only where the FIFO could be made.
    const QString fifo = m_dir.filePath("fifo.ttf");
    if (SpecialFiles::makeFifo(fifo))
        QTest::newRow("fifo") << fifo << false;
    // Creating a device node usually needs special rights, so this row may be absent and the
    // number of rows can differ between machines.
    const QString device = m_dir.filePath("device.ttf");
    if (SpecialFiles::makeDevice(device))
        QTest::newRow("device") << device << false;
}

void TstFaceDesign::nothingToOffer()
{
    QFETCH(QString, file);
    QFETCH(bool, drawable);
    const FaceDesign design = FaceDesign::read(file, 0);
    QVERIFY(design.axes.isEmpty());
    QVERIFY(design.instances.isEmpty());
    QVERIFY(design.features.isEmpty());
    QVERIFY(design.startValues().isEmpty());

    // The request asks for a weight and for small capitals that none of these files offers. The
    // plain font must be drawn all the same, so settings a face lacks are no reason to fail.
    LineShaper shaper;
    const ShapedLine line = shaper.draw(
        {file, 0, 24, {{"wght", 900}}, {{"smcp", 1}}, QStringLiteral("Hamburgefonstiv")});
    QCOMPARE(!line.image.isNull(), drawable);
}

void TstFaceDesign::clamping_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("clamped");
    QTest::newRow("inside") << 650.0 << 650.0;
    QTest::newRow("minimum") << 100.0 << 100.0;
    QTest::newRow("below") << 99.5 << 100.0;
    // A huge finite value and, below, an infinite one must end at the nearest bound just like a
    // slight overshoot.
    QTest::newRow("far below") << -1e300 << 100.0;
    QTest::newRow("above") << 901.0 << 900.0;
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << 900.0;
    // NaN compares false with both bounds, so comparisons alone would let it through. The expected
    // result is the axis default, 400.
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 400.0;
}

void TstFaceDesign::clamping()
{
    QFETCH(double, value);
    // The numbers are minimum, default and maximum in that order. All three differ, so a result
    // shows which one was used.
    const FaceAxis weight{"wght", QStringLiteral("Weight"), 100, 400, 900, false};
    QTEST(clampAxisValue(weight, value), "clamped");
}

// In the first call opsz is dropped, weight 2000 comes down to 900, and slant, given nowhere,
// takes its default 0.
void TstFaceDesign::clampingAllAxes()
{
    const QList<FaceAxis> axes = FaceDesign::read(Inter, 0).axes;
    // Each axis once, in the face's order; a tag the face lacks is dropped; a missing axis takes
    // the fallback's value, then its default.
    QCOMPARE(clampAxisValues(axes, {{"opsz", 32}, {"wght", 2000}}),
             (QList<AxisValue>{{"wght", 900}, {"slnt", 0}}));
    // The given slant -4 lies within -10 to 0 and beats the fallback's 0; weight is not given, so
    // it comes from the fallback.
    QCOMPARE(clampAxisValues(axes, {{"slnt", -4}}, {{"wght", 100}, {"slnt", 0}}),
             (QList<AxisValue>{{"wght", 100}, {"slnt", -4}}));
    // Fallback values are clamped as well: -30 becomes -10. Weight is in neither list and takes
    // its default.
    QCOMPARE(clampAxisValues(axes, {}, {{"slnt", -30}}),
             (QList<AxisValue>{{"wght", 400}, {"slnt", -10}}));
}

// Each row replaces one table of Inter. The damage ranges from a shortened table through pure
// noise to a single false count or offset in otherwise good data.
void TstFaceDesign::damagedTables_data()
{
    QTest::addColumn<QByteArray>("table");
    QTest::addColumn<QByteArray>("data");
    // False for the fvar rows only, as the axes come from that table; damage elsewhere must leave
    // them readable.
    QTest::addColumn<bool>("axesRead");
    const SfntBuilder inter = SfntBuilder::fromFont(readFile(Inter));
    const QByteArray fvar = inter.table("fvar");
    QVERIFY(!fvar.isEmpty());
    // Twenty bytes hold the 16-byte header and at most four bytes of axis records, so the header
    // promises axes that are not there.
    QTest::newRow("fvar cut short") << QByteArray("fvar") << fvar.left(20) << false;
    QTest::newRow("fvar garbled") << QByteArray("fvar") << garbled(fvar.size(), 1) << false;
    // Writing to the copy detaches it from fvar, so every later row starts again from the
    // undamaged table.
    QByteArray lyingCount = fvar;
    lyingCount[8] = lyingCount[9] = '\xff'; // axis count
    QTest::newRow("fvar axis count") << QByteArray("fvar") << lyingCount << false;
    QByteArray lyingOffset = fvar;
    lyingOffset[4] = lyingOffset[5] = '\xff'; // offset of the axes
    QTest::newRow("fvar axes offset") << QByteArray("fvar") << lyingOffset << false;
    QByteArray lyingInstances = fvar;
    // The count becomes 0x7f7f, or 32639 instances, far more than the data holds. The axis records
    // are untouched, yet no axes are expected: one false count spoils the whole table.
    lyingInstances[12] = lyingInstances[13] = '\x7f'; // instance count
    QTest::newRow("fvar instance count") << QByteArray("fvar") << lyingInstances << false;
    // avar and gvar govern how axis values take effect, not which axes exist, so the axes stay
    // readable here and in the next row.
    QTest::newRow("avar garbled") << QByteArray("avar") << garbled(64, 2) << true;
    QTest::newRow("gvar garbled") << QByteArray("gvar") << garbled(4096, 3) << true;
    for (const char *tag : {"GSUB", "GPOS"}) {
        const QByteArray layout = inter.table(tag);
        QVERIFY(!layout.isEmpty());
        QTest::newRow(qPrintable(QStringLiteral("%1 cut short").arg(tag)))
            << QByteArray(tag) << layout.left(layout.size() / 3) << true;
        QTest::newRow(qPrintable(QStringLiteral("%1 garbled").arg(tag)))
            << QByteArray(tag) << garbled(layout.size(), 4) << true;
        QByteArray lyingList = layout;
        // The script list offset in bytes 4 and 5 stays as it was, so only the feature list is
        // misplaced, to byte 65535.
        lyingList[6] = lyingList[7] = '\xff'; // offset of the feature list
        QTest::newRow(qPrintable(QStringLiteral("%1 feature list offset").arg(tag)))
            << QByteArray(tag) << lyingList << true;
    }
}

// Rebuilds Inter with the row's table in place of its own, then compares what is read with the
// undamaged font and draws a line from the damaged one.
void TstFaceDesign::damagedTables()
{
    QFETCH(QByteArray, table);
    QFETCH(QByteArray, data);
    QFETCH(bool, axesRead);
    const FaceDesign whole = FaceDesign::read(Inter, 0);
    // The row's name goes into the file name, so no row reads a file left by another.
    const QString file =
        m_dir.filePath(QStringLiteral("damaged-%1.ttf").arg(QTest::currentDataTag()));
    QVERIFY(SfntBuilder::write(
        file, SfntBuilder::fromFont(readFile(Inter)).replaceTable(table, data).build()));

    const FaceDesign design = FaceDesign::read(file, 0);
    QCOMPARE(design.isVariable(), axesRead);
    // Axes are read in full or not at all, and without them no instances may remain, since their
    // coordinates would refer to nothing.
    if (axesRead)
        QCOMPARE(design.axes.size(), whole.axes.size());
    else
        QVERIFY(design.instances.isEmpty());
    // Only what is readable: never a feature the whole face lacks, never one twice.
    for (const FaceFeature &feature : design.features)
        QVERIFY2(findFeature(whole, feature.tag), feature.tag.constData());
    // Damage to either table must cost at least one feature, so the count is strictly smaller; the
    // other table may still supply its own.
    if (table == "GSUB" || table == "GPOS")
        QVERIFY(design.features.size() < whole.features.size());

    // Drawing it at any values ends, and draws something.
    LineShaper shaper;
    // The two ends of the weight axis both differ from the default 400, so drawing has to call on
    // the variation tables where the axes are readable.
    for (const double weight : {100.0, 900.0}) {
        // The text contains digits because ss01 changes their shapes, which sends the shaper
        // through GSUB when that table is the damaged one.
        const ShapedLine line = shaper.draw(
            {file, 0, 18, {{"wght", weight}}, {{"ss01", 1}}, QStringLiteral("Quillory 0123")});
        QVERIFY(!line.image.isNull());
        QVERIFY(line.advance > 0);
    }
}

// The class is declared in a .cpp file, so the moc output has to be included after it for the
// meta-object code to compile.
QTEST_MAIN(TstFaceDesign)
#include "tst_facedesign.moc"
