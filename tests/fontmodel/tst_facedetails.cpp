/*
 * Checks the facts FaceDetails::read gives about a font file: format, hinting, names, style,
 * colour tables and the languages and scripts it covers. Installed fonts supply the plain cases,
 * while SfntBuilder makes altered copies, a collection and a web font from them in a shared
 * temporary folder. Some results are compared with fixed values, others with a second reading of
 * the same font or with fontconfig's own count. Three fonts are required by initTestCase; checks
 * on the other two run only where their files exist.
 */
#include "fontmodel/facedetails.h"
#include "sfntbuilder.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Debian's fonts-dejavu-core, fonts-liberation2 and fonts-urw-base35 (see setup.sh).
const QString DejaVuSans = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
const QString DejaVuMono = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf");
const QString Liberation =
    QStringLiteral("/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf");
const QString NimbusMono =
    QStringLiteral("/usr/share/fonts/opentype/urw-base35/NimbusMonoPS-Regular.otf");
const QString C059 = QStringLiteral("/usr/share/fonts/type1/urw-base35/C059-Roman.t1");

// A file that cannot be opened gives empty bytes, not an error. The callers here pass only fonts
// that initTestCase has already found.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Font tables store numbers with the high byte first, whatever the machine's own order: 300, or
// 0x012C, becomes the bytes 01 2C.
QByteArray u16(quint16 value)
{
    QByteArray bytes(2, '\0');
    bytes[0] = char(value >> 8);
    bytes[1] = char(value & 0xff);
    return bytes;
}

// The font's OS/2 table with these values written over its own.
QByteArray os2With(QByteArray os2, quint16 weight, quint16 width, quint16 fsType,
                   quint16 fsSelection)
{
    // Each call swaps two bytes for two, so the table keeps its length and the later offsets still
    // hold. The table came in by value, so the caller's copy does not change.
    os2.replace(4, 2, u16(weight));
    os2.replace(6, 2, u16(width));
    os2.replace(8, 2, u16(fsType));
    os2.replace(62, 2, u16(fsSelection));
    return os2;
}

// Fixes the language to US English, so that the expected names do not depend on the locale of the
// machine.
FaceDetails detailsOf(const QString &path, int index = 0)
{
    return FaceDetails::read(path, index, QStringLiteral("en_US"));
}
} // namespace

class TstFaceDetails : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void debianFonts();
    void changedTables();
    void collectionAndWebFont();
    void notAFont();
    void languageSharesAgreeWithFcValidate_data();
    void languageSharesAgreeWithFcValidate();
    void scripts();

private:
    // Receives every fixture and font copy; the folder is removed together with the test object.
    QTemporaryDir m_folder;
};

// The two fonts left out of this list are optional, and debianFonts looks for them itself.
void TstFaceDetails::initTestCase()
{
    QVERIFY(m_folder.isValid());
    for (const QString &font : {DejaVuSans, DejaVuMono, Liberation})
        QVERIFY2(QFile::exists(font), qPrintable(font));
}

// The exact strings below belong to the packaged version of the font, so a package update can
// change them without any change in the reader.
void TstFaceDetails::debianFonts()
{
    const FaceDetails liberation = detailsOf(Liberation);
    QVERIFY(liberation.readable);
    QCOMPARE(liberation.outlines, FaceDetails::Outlines::TrueType);
    QCOMPARE(liberation.container, FaceDetails::Container::Plain);
    QCOMPARE(liberation.hinting, FaceDetails::Hinting::Instructions);
    QVERIFY(liberation.glyphCount > 2000);
    // Fewer characters than glyphs: some glyphs, such as alternates, are reached without a
    // character of their own. The two counts must therefore come from different sources.
    QVERIFY(liberation.mappedCharacters > 2000 &&
            liberation.mappedCharacters < liberation.glyphCount);
    QCOMPARE(liberation.version, QStringLiteral("Version 2.1.5"));
    QCOMPARE(liberation.designer, QStringLiteral("Steve Matteson"));
    QCOMPARE(liberation.designerUrl,
             QStringLiteral("http://www.ascendercorp.com/typedesigners.html"));
    QCOMPARE(liberation.vendor, QStringLiteral("Ascender Corporation"));
    QCOMPARE(liberation.licenceUrl, QStringLiteral("http://scripts.sil.org/OFL"));
    QCOMPARE(liberation.weightClass, 400);
    // On the OS/2 scale of 1 to 9, 5 is the normal width.
    QCOMPARE(liberation.widthClass, 5);
    QVERIFY(!liberation.italic && !liberation.oblique);
    QVERIFY(!liberation.monospaced);
    QVERIFY(liberation.features.contains("kern"));
    QVERIFY(liberation.axes.isEmpty());
    QVERIFY(!liberation.hasColr && !liberation.hasCbdt && !liberation.hasSbix &&
            !liberation.hasSvg);

    QVERIFY(detailsOf(DejaVuMono).monospaced);

    if (QFile::exists(NimbusMono)) {
        const FaceDetails nimbus = detailsOf(NimbusMono);
        QCOMPARE(nimbus.outlines, FaceDetails::Outlines::Cff);
        // CFF outlines carry no TrueType instructions, so the question does not arise. None is a
        // different answer, given to TrueType outlines whose instructions are missing, as in
        // changedTables.
        QCOMPARE(nimbus.hinting, FaceDetails::Hinting::NotApplicable);
        QVERIFY(nimbus.monospaced);
    }
    // A Type 1 file has no table directory, so the version and the character count must be found
    // without one.
    if (QFile::exists(C059)) {
        const FaceDetails c059 = detailsOf(C059);
        QVERIFY(c059.readable);
        QCOMPARE(c059.outlines, FaceDetails::Outlines::Type1);
        QVERIFY(!c059.version.isEmpty());
        QVERIFY(c059.mappedCharacters > 200);
    }
}

void TstFaceDetails::changedTables()
{
    // DejaVu Sans with its instructions taken out, colour tables, an oblique, condensed, light
    // style and restricted embedding without subsetting.
    SfntBuilder font = SfntBuilder::fromFont(readAll(DejaVuSans));
    // Only the font-wide programs are removed; whatever instructions sit in the glyphs stay. The
    // expected answer is still None, so it rests on these tables.
    font.replaceTable("fpgm", {}).replaceTable("prep", {});
    // Width 3 is condensed, and bit 9 of the selection flags means oblique. 0x0102 joins two
    // embedding bits: 0x0002 restricts embedding and 0x0100 forbids subsetting. The selection
    // flags are replaced whole, so no earlier style bit survives.
    font.replaceTable("OS/2", os2With(font.table("OS/2"), 300, 3, 0x0102, 1u << 9));
    // The leading 1 is the table's version, which colrVersion must report. The zeros after it
    // describe no colour glyphs, so neither presence nor version may depend on there being some.
    font.replaceTable("COLR", u16(1) + QByteArray(32, '\0'));
    font.replaceTable("CPAL", QByteArray(16, '\0'));
    font.replaceTable("sbix", u16(1) + u16(0) + QByteArray(4, '\0'));
    // Table tags have four characters, so the space at the end is part of the name.
    font.replaceTable("SVG ", QByteArray(10, '\0'));
    const QString path = m_folder.filePath("changed.ttf");
    QVERIFY(SfntBuilder::write(path, font.build()));

    const FaceDetails details = detailsOf(path);
    QVERIFY(details.readable);
    QCOMPARE(details.hinting, FaceDetails::Hinting::None);
    QCOMPARE(details.weightClass, 300);
    QCOMPARE(details.widthClass, 3);
    // The flags are kept as the raw number, both bits together, not reduced to a single level.
    QCOMPARE(details.embedding, quint16(0x0102));
    QVERIFY(details.oblique);
    QVERIFY(details.hasColr && details.hasCpal && details.hasSbix && details.hasSvg);
    QCOMPARE(details.colrVersion, 1);
    // The one colour table not added, which shows that the flags are set separately.
    QVERIFY(!details.hasCbdt);
    // The glyf outlines are still there.
    QCOMPARE(details.outlines, FaceDetails::Outlines::TrueType);
}

// Packs the same fonts in other containers. What is read must then follow the requested face and
// not the packaging.
void TstFaceDetails::collectionAndWebFont()
{
    const SfntBuilder dejavu = SfntBuilder::fromFont(readAll(DejaVuSans));
    const SfntBuilder mono = SfntBuilder::fromFont(readAll(DejaVuMono));
    const QString collection = m_folder.filePath("two.ttc");
    QVERIFY(
        SfntBuilder::write(collection, SfntBuilder::collection(QList<SfntBuilder>{dejavu, mono})));
    // Face indexes count from 0, so 1 is the fixed-width font, added last.
    const FaceDetails second = detailsOf(collection, 1);
    QVERIFY(second.readable);
    QCOMPARE(second.container, FaceDetails::Container::Collection);
    QCOMPARE(second.faceIndex, 1);
    QCOMPARE(second.faceCount, 2);
    QVERIFY(second.monospaced); // the second face's own metrics, not the first's
    // Asked from the same file, the first face gives the opposite answer, so the result cannot be
    // one value shared by the whole collection.
    QVERIFY(!detailsOf(collection, 0).monospaced);

    const QString woff = m_folder.filePath("dejavu.woff");
    QVERIFY(SfntBuilder::write(woff, dejavu.woff()));
    const FaceDetails web = detailsOf(woff);
    // The web font is compared with the plain file it was made from, so these checks need no fixed
    // numbers and survive a font update.
    const FaceDetails plain = detailsOf(DejaVuSans);
    QCOMPARE(web.container, FaceDetails::Container::Woff);
    QCOMPARE(web.outlines, FaceDetails::Outlines::TrueType);
    QCOMPARE(web.glyphCount, plain.glyphCount);
    QCOMPARE(web.mappedCharacters, plain.mappedCharacters);
    QCOMPARE(web.features, plain.features); // read through FreeType's unpacked tables
    QCOMPARE(web.licenceUrl, plain.licenceUrl);
}

void TstFaceDetails::notAFont()
{
    // The name ends in .ttf on purpose: the contents have to decide, not the extension.
    const QString text = m_folder.filePath("text.ttf");
    QVERIFY(SfntBuilder::write(text, "just some words, not a font\n"));
    QVERIFY(!detailsOf(text).readable);
    QVERIFY(!detailsOf(m_folder.filePath("missing.ttf")).readable);
    QVERIFY(!detailsOf(DejaVuSans, 3).readable); // no such face
}

void TstFaceDetails::languageSharesAgreeWithFcValidate_data()
{
    QTest::addColumn<QString>("font");
    QTest::newRow("DejaVu Sans") << DejaVuSans;
    QTest::newRow("Liberation Sans") << Liberation;
}

void TstFaceDetails::languageSharesAgreeWithFcValidate()
{
    // fontconfig's own tool, run on a private copy of the font, says how many characters of each
    // language the face lacks.
    QFETCH(QString, font);
    const QString validate = QStandardPaths::findExecutable(QStringLiteral("fc-validate"));
    if (validate.isEmpty())
        QSKIP("fc-validate (package fontconfig) is not installed");
    const QString copy = m_folder.filePath(QStringLiteral("copy-") + QFileInfo(font).fileName());
    // QFile::copy refuses to overwrite, so a copy left by an earlier pass in the same folder would
    // make it fail.
    QFile::remove(copy);
    QVERIFY(QFile::copy(font, copy));
    const FaceDetails details = detailsOf(copy);

    static const QRegularExpression missing(QStringLiteral(R"(Missing (\d+) glyph)"));
    int checked = 0;
    for (const char *language : {"de", "vi", "ru", "el", "he", "ar", "hy", "ka", "ja", "zh-cn",
                                 "hi", "th", "ko", "fa", "ur", "am"}) {
        QProcess process;
        process.start(validate, {QStringLiteral("-l"), QLatin1String(language), copy});
        QVERIFY(process.waitForFinished(30000));
        const QString said = QString::fromUtf8(process.readAllStandardOutput());
        const QRegularExpressionMatch match = missing.match(said);
        // No match counts as nothing missing, which would also hide a tool that failed or changed
        // its wording. The next check therefore accepts it only when the tool says that the
        // coverage is satisfied.
        const int lacking = match.hasMatch() ? match.captured(1).toInt() : 0;
        QVERIFY2(match.hasMatch() || said.contains(QLatin1String("Satisfy the coverage")),
                 qPrintable(said));

        // A language may be absent from the list when the face has none of its characters. It is
        // then taken as 0 covered, and the tool must report the full total as missing.
        const auto share =
            std::find_if(details.coverage.languages.cbegin(), details.coverage.languages.cend(),
                         [&](const LanguageShare &s) { return s.language == language; });
        // The size of the language's alphabet comes from fontconfig itself. The set belongs to the
        // library and must not be destroyed here.
        const int total =
            int(FcCharSetCount(FcLangGetCharSet(reinterpret_cast<const FcChar8 *>(language))));
        const int covered = share == details.coverage.languages.cend() ? 0 : share->covered;
        if (share != details.coverage.languages.cend())
            QCOMPARE(share->total, total);
        // If a language needs 60 characters and 58 are covered, the tool must report exactly 2 as
        // missing.
        QVERIFY2(total - covered == lacking,
                 qPrintable(QStringLiteral("%1: %2 of %3 covered, fc-validate: %4 missing")
                                .arg(language)
                                .arg(covered)
                                .arg(total)
                                .arg(lacking)));
        ++checked;
    }
    // Must equal the length of the language list above, so adding a language means changing this
    // number too.
    QCOMPARE(checked, 16);
    // Complete orthographies come first, each group in name order.
    const QList<LanguageShare> &shares = details.coverage.languages;
    // Everything from the first incomplete language onward has to be incomplete, which proves that
    // no complete one comes late.
    const auto firstPartial = std::find_if(shares.cbegin(), shares.cend(),
                                           [](const LanguageShare &s) { return !s.complete(); });
    QVERIFY(std::all_of(firstPartial, shares.cend(),
                        [](const LanguageShare &s) { return !s.complete(); }));
    // Both groups must have members; with either one empty the ordering check would prove nothing.
    QVERIFY(firstPartial != shares.cbegin() && firstPartial != shares.cend());
}

void TstFaceDetails::scripts()
{
    const FaceDetails details = detailsOf(DejaVuSans);
    QVERIFY(details.coverage.scripts.size() > 5);
    // Returns a copy of the entry, so the result stays valid even when the details passed in are a
    // temporary, as in the German check at the end.
    const auto latin = [](const FaceDetails &d) {
        return *std::find_if(d.coverage.scripts.cbegin(), d.coverage.scripts.cend(),
                             [](const ScriptCount &s) { return s.code == "Latn"; });
    };
    QCOMPARE(latin(details).name, QStringLiteral("Latin"));
    QVERIFY(latin(details).characters > 500);
    int sum = 0;
    for (const ScriptCount &script : details.coverage.scripts) {
        sum += script.characters;
        QVERIFY(script.characters > 0);
    }
    // Equality means that each mapped character is counted under one script: one left out would
    // make the sum too small, and one counted twice too large.
    QCOMPARE(sum, details.mappedCharacters);
    for (qsizetype i = 1; i < details.coverage.scripts.size(); ++i)
        QVERIFY(details.coverage.scripts[i - 1].characters >=
                details.coverage.scripts[i].characters);
    // Named in the asked language.
    QCOMPARE(latin(FaceDetails::read(DejaVuSans, 0, QStringLiteral("de_DE"))).name,
             QStringLiteral("Lateinisch"));
}

// Runs without a GUI application, so reading font details must need no display.
QTEST_GUILESS_MAIN(TstFaceDetails)
#include "tst_facedetails.moc"
