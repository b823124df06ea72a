/*
 * Builds small font families out of two installed fonts and checks what FamilyTraits reports about
 * them. The traits come in two passes: collect() works from a face snapshot, and withDetails()
 * takes that result and returns one that also answers details(). The fixture files have to be on
 * disk, and handed to the test environment, before the application object exists, so main() makes
 * them rather than a test. The tests share one FontTable and take a new snapshot from it each
 * time.
 */
#include "fontmodel/familytraits.h"
#include "fontmodel/readnametable.h"
#include "platform/fonttable.h"
#include "sfntbuilder.h"
#include "testenvironment.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>

namespace {

// The outlines column relies on this pair: DejaVu Sans has TrueType outlines, C059 has CFF ones.
const QString dejaVuSans = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
const QString c059 = QStringLiteral("/usr/share/fonts/opentype/urw-base35/C059-Roman.otf");

// A file that cannot be opened gives the same empty array as an empty file.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The font at `source` as the Regular face of `family`, with the licence text and address
// given (none when empty).
SfntBuilder face(const QString &source, const QString &family, const QString &licence = {},
                 const QString &licenceUrl = {})
{
    // The numbers are OpenType name IDs: 1 family, 2 subfamily, 4 full name, 6 PostScript name. A
    // PostScript name may not hold spaces, so "Fixture Open" becomes "FixtureOpen" there.
    QList<SfntBuilder::NameRecord> names{
        SfntBuilder::english(1, family), SfntBuilder::english(2, QStringLiteral("Regular")),
        SfntBuilder::english(4, family),
        SfntBuilder::english(6, QString(family).remove(QLatin1Char(' ')))};
    // An empty argument adds no record at all, so the font lacks the entry rather than having a
    // blank one.
    if (!licence.isEmpty())
        names.append(SfntBuilder::english(13, licence));
    if (!licenceUrl.isEmpty())
        names.append(SfntBuilder::english(14, licenceUrl));
    SfntBuilder font = SfntBuilder::fromFont(contents(source));
    // Only the naming table is exchanged. Outlines and glyph count stay those of the source, which
    // lets the test compare against the source file.
    font.replaceTable("name", SfntBuilder::nameTable(names));
    return font;
}

// The glyph count the maxp table of `source` holds, read here without FreeType.
int glyphCountOf(const QString &source)
{
    const QByteArray maxp = SfntBuilder::fromFont(contents(source)).table("maxp");
    // The count is a big-endian 16-bit number at offset 4: bytes 0x18 0x6D give 24 * 256 + 109 =
    // 6253. A table too short to hold it gives -1, which no real count equals.
    return maxp.size() < 6 ? -1 : quint8(maxp[4]) << 8 | quint8(maxp[5]);
}

// The fixture families, written before fontconfig reads the font folders.
QStringList writeFixtures(const QString &folder)
{
    const QString ofl = QStringLiteral("This Font Software is licensed under the SIL Open Font "
                                       "License, Version 1.1.");
    // One font names its licence by text alone, one by address alone, and one has text that
    // matches no known licence.
    const QList<std::pair<QString, SfntBuilder>> fonts{
        {"open.ttf", face(dejaVuSans, "Fixture Open", ofl)},
        {"apache.otf",
         face(c059, "Fixture Apache", {}, "http://www.apache.org/licenses/LICENSE-2.0")},
        {"unlicensed.ttf", face(dejaVuSans, "Fixture Unlicensed", "All rights reserved.")},
    };
    QStringList files;
    // The names are appended directly, so `folder` must end in a slash. No test is running yet
    // that could fail, hence qFatal.
    for (const auto &[name, font] : fonts) {
        files << folder + name;
        if (!SfntBuilder::write(files.last(), font.build()))
            qFatal("cannot write %s", qPrintable(files.last()));
    }
    // A web font: FreeType reads its tables out of the wrapper.
    files << folder + "web.woff";
    if (!SfntBuilder::write(files.last(), face(dejaVuSans, "Fixture Web", ofl).woff()))
        qFatal("cannot write the web font");
    // The family's regular face is the second of a collection.
    files << folder + "pair.ttc";
    // The order matters: "Fixture Second" must stay at index 1, the faceIndex its data row
    // expects.
    if (!SfntBuilder::write(files.last(), SfntBuilder::collection(QList<SfntBuilder>{
                                              face(c059, "Fixture Other"),
                                              face(dejaVuSans, "Fixture Second", ofl)})))
        qFatal("cannot write the collection");
    return files;
}

} // namespace

class TstFamilyTraits : public QObject
{
    Q_OBJECT
private slots:
    void detailsOfTheRegularFace_data();
    void detailsOfTheRegularFace();
    void detailsFollowOnlyTheSecondPass();
    void cancelledReadingGivesNone();

private:
    // Constructed along with the test object, which main() creates after the application.
    FontTable m_table{&ReadFamilyName};
};

void TstFamilyTraits::detailsOfTheRegularFace_data()
{
    QTest::addColumn<QString>("family");
    // Enum values travel as int and are cast back to int on the other side of each comparison.
    QTest::addColumn<int>("outlines");
    QTest::addColumn<int>("container");
    QTest::addColumn<int>("faceIndex");
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("licence");
    using O = FaceDetails::Outlines;
    using C = FaceDetails::Container;
    QTest::newRow("TrueType, licence by its text")
        << "Fixture Open" << int(O::TrueType) << int(C::Plain) << 0 << dejaVuSans
        << int(KnownLicence::OpenFontLicence11);
    // This font has no licence text, so Apache20 can only come from the address record.
    QTest::newRow("CFF, licence by its address") << "Fixture Apache" << int(O::Cff) << int(C::Plain)
                                                 << 0 << c059 << int(KnownLicence::Apache20);
    QTest::newRow("a licence not recognised")
        << "Fixture Unlicensed" << int(O::TrueType) << int(C::Plain) << 0 << dejaVuSans
        << int(KnownLicence::Unknown);
    QTest::newRow("web font") << "Fixture Web" << int(O::TrueType) << int(C::Woff) << 0
                              << dejaVuSans << int(KnownLicence::OpenFontLicence11);
    QTest::newRow("face 1 of a collection")
        << "Fixture Second" << int(O::TrueType) << int(C::Collection) << 1 << dejaVuSans
        << int(KnownLicence::OpenFontLicence11);
}

void TstFamilyTraits::detailsOfTheRegularFace()
{
    QFETCH(QString, family);
    QFETCH(int, outlines);
    QFETCH(int, container);
    QFETCH(int, faceIndex);
    QFETCH(QString, source);
    QFETCH(int, licence);
    // Both passes run in a row here; the first result is needed only as input for the second.
    const std::shared_ptr<const FamilyTraits> traits =
        FamilyTraits::withDetails(FamilyTraits::collect(m_table.faceSnapshot()));
    QVERIFY(traits);
    QVERIFY(traits->hasDetails());
    const std::optional<FamilyDetails> details = traits->details(family);
    QVERIFY(details);
    QCOMPARE(int(details->outlines), outlines);
    QCOMPARE(int(details->container), container);
    QCOMPARE(details->faceIndex, faceIndex);
    // The count follows from the container, so it needs no column: the one collection fixture has
    // two faces, a plain or web font one.
    QCOMPARE(details->faceCount, container == int(FaceDetails::Container::Collection) ? 2 : 1);
    QCOMPARE(details->glyphCount, glyphCountOf(source));
    QCOMPARE(int(details->licence), licence);
}

// Checks what each pass can answer, and that adding details leaves the filtering results
// unchanged.
void TstFamilyTraits::detailsFollowOnlyTheSecondPass()
{
    const std::shared_ptr<const FamilyTraits> traits =
        FamilyTraits::collect(m_table.faceSnapshot());
    QVERIFY(traits);
    QVERIFY(!traits->hasDetails());
    // The family exists, yet the answer is empty until the second pass has run.
    QVERIFY(!traits->details(QStringLiteral("Fixture Open")));
    const std::shared_ptr<const FamilyTraits> detailed = FamilyTraits::withDetails(traits);
    QVERIFY(detailed->details(QStringLiteral("Fixture Open")));
    QVERIFY(!detailed->details(QStringLiteral("No Such Family")));
    // The filters' traits are the same ones.
    QCOMPARE(detailed->families(), traits->families());
    FamilyFilter monospaced;
    monospaced.monospaced = true;
    const QList<int> rows = traits->rowsMatching(traits->families(), monospaced, {});
    // Without this check two empty lists would compare equal below and prove nothing. Both fixture
    // sources are proportional, so the match comes from the default font files.
    QVERIFY(!rows.isEmpty());
    QCOMPARE(detailed->rowsMatching(traits->families(), monospaced, {}), rows);
}

void TstFamilyTraits::cancelledReadingGivesNone()
{
    const std::shared_ptr<const FamilyTraits> traits =
        FamilyTraits::collect(m_table.faceSnapshot());
    // With three families or fewer, the reading might end by itself before the third question.
    QVERIFY(traits && traits->families().size() > 3);
    std::atomic_int asked = 0;
    // The callback answers false twice and true the third time. A cancelled pass returns null
    // instead of traits with part of the details.
    QVERIFY(!FamilyTraits::withDetails(traits, [&] { return ++asked > 2; }));
    QCOMPARE(asked.load(), 3); // nothing more was read once it said true
    // The traits passed in are left as they were.
    QVERIFY(!traits->hasDetails());
}

int main(int argc, char **argv)
{
    // Declared first and so destroyed last: the font files outlive the application and the
    // environment that use them.
    QTemporaryDir fixtures;
    TestEnvironment environment(TestEnvironment::defaultFontFiles() +
                                writeFixtures(fixtures.path() + QLatin1Char('/')));
    // Must follow the environment, which has to be in place before font lookup starts.
    QGuiApplication app(argc, argv);
    TstFamilyTraits tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_familytraits.moc"
