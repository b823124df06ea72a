/*
 * Tests the font health checker, the check of the glyphs in a line of text, and the cache that
 * keeps findings between runs. Fonts are made from installed system fonts by cutting, patching or
 * rebuilding their tables, written to a temporary folder and given to the checker, whose problem
 * texts are compared word for word. The drawing tests use a face whose letter "a" fails at larger
 * sizes. The cache tests follow one order of calls: load, beginPass, find or insert, then save.
 */
#include "facefixtures.h"
#include "fontmodel/fonthealthcache.h"
#include "fontmodel/fonthealthcheck.h"
#include "fontmodel/lineshaper.h"
#include "sfntbuilder.h"
#include "testenvironment.h"
#include "testfiles.h"

#include <QtTest>

namespace {
const QString DejaVuSans = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");

quint32 u32At(const QByteArray &d, qsizetype at)
{
    // The cast to quint8 comes first because char can be signed: a byte 0x80 would otherwise widen
    // to 0xffffff80 and fill the higher bytes of the result.
    return quint32(quint8(d[at])) << 24 | quint32(quint8(d[at + 1])) << 16 |
           quint32(quint8(d[at + 2])) << 8 | quint32(quint8(d[at + 3]));
}

void putU32At(QByteArray &d, qsizetype at, quint32 value)
{
    // Highest byte first, as sfnt files store their numbers, with shifts of 24, 16, 8 and 0. The
    // bytes are overwritten in place, so the font keeps its length.
    for (int i = 0; i < 4; ++i)
        d[at + i] = char(value >> (24 - 8 * i));
}

// The directory entry of a table in a single font: its offset.
qsizetype entryOf(const QByteArray &font, const QByteArray &tag)
{
    // The table count is the 16-bit number at byte 4. The 16-byte entries follow the 12-byte
    // header, so the third entry starts at byte 12 + 16 * 2 = 44.
    const int tables = quint8(font[4]) << 8 | quint8(font[5]);
    for (int i = 0; i < tables; ++i)
        if (font.mid(12 + 16 * i, 4) == tag)
            return 12 + 16 * i;
    return -1;
}

// A format 4 character map of one segment, 'a' to 'z', whose glyphs start at `firstGlyph`.
QByteArray cmapFrom(quint16 firstGlyph)
{
    QByteArray t;
    // Appends the low 16 bits, high byte first. A negative value wraps modulo 65536, which is also
    // how format 4 adds its deltas.
    const auto u16 = [&t](int v) { t.append(char((v >> 8) & 0xff)).append(char(v & 0xff)); };
    u16(0), u16(1);                  // version, one subtable
    u16(3), u16(1), u16(0), u16(12); // Windows Unicode BMP at offset 12
    // The length of 32 is 14 bytes up to the shift, 4 of ends, 2 of padding, and 4 each of starts,
    // deltas and range offsets. The second segment, 0xffff alone, is the end mark that format 4
    // requires.
    u16(4), u16(32), u16(0), u16(4); // format, length, language, 2 x segments
    u16(2), u16(0), u16(0);          // search range, selector, shift
    u16('z'), u16(0xffff), u16(0);   // ends, padding
    u16('a'), u16(0xffff);           // starts
    // A glyph is the character plus the delta of its segment: 'a' gives firstGlyph and 'z' gives
    // firstGlyph + 25. The end mark's delta of 1 wraps 0xffff round to glyph 0.
    u16(firstGlyph - 'a'), u16(1);   // deltas
    u16(0), u16(0);                  // range offsets
    return t;
}

QStringList texts(const FontHealth &health)
{
    QStringList out;
    for (const HealthProblem &p : health.problems)
        out.append(p.text());
    return out;
}
} // namespace

class TstFontHealthCheck : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    // Ends the run on failure, since QVERIFY returns without a value and so cannot be used in a
    // function that returns a path.
    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(name);
        if (!SfntBuilder::write(path, bytes))
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

private slots:
    void problemsInPlainWords_data();
    void problemsInPlainWords();
    void soundCollectionIsSoundInEveryFace();
    void overflowingGlyphIsFoundWithItsSmallestSize();
    void quickCheckAgreesWithTheRender();
    void cacheKeepsFindingsByStamp();
    void damagedCacheIsRebuilt_data();
    void damagedCacheIsRebuilt();
};

// A row is a whole font file and one sentence that must be among the problems found in it.
void TstFontHealthCheck::problemsInPlainWords_data()
{
    QTest::addColumn<QByteArray>("font");
    QTest::addColumn<QString>("problem"); // empty: none
    const QByteArray dejaVu = readFile(DejaVuSans);
    QTest::newRow("sound") << dejaVu << QString();
    // Bitmaps alone, in colour: every glyph loads from its strike.
    QTest::newRow("sound colour bitmaps")
        << readFile(QStringLiteral("/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"))
        << QString();

    // Half the file still holds the complete directory, so its entries name tables that lie beyond
    // the cut.
    QTest::newRow("truncated") << dejaVu.left(dejaVu.size() / 2)
                               << QStringLiteral(
                                      "The table \"name\" runs past the end of the file");
    // 40 bytes hold the 12-byte header, one whole entry of 16 and the first 12 bytes of the next,
    // so the cut falls inside the directory itself.
    QTest::newRow("directory cut")
        << dejaVu.left(40) << QStringLiteral("The table directory runs past the end of the file");

    // "loca" moved into the middle of "glyf".
    QByteArray overlapping = dejaVu;
    const qsizetype loca = entryOf(overlapping, "loca");
    const qsizetype glyf = entryOf(overlapping, "glyf");
    // The offset is at byte 8 of an entry, after the tag and the checksum. Only this number
    // changes; no table data is moved.
    putU32At(overlapping, loca + 8, u32At(overlapping, glyf + 8) + 64);
    QTest::newRow("overlapping") << overlapping
                                 << QStringLiteral("The tables \"glyf\" and \"loca\" overlap");

    const SfntBuilder source = SfntBuilder::fromFont(dejaVu);
    // Bytes 4 and 5 of "maxp" are the glyph count. A map starting at glyphs - 10 sends 'z' to
    // glyphs - 10 + 25 = glyphs + 15, the number the message must name.
    const int glyphs = quint8(source.table("maxp")[4]) << 8 | quint8(source.table("maxp")[5]);
    SfntBuilder pastGlyphs = SfntBuilder::fromFont(dejaVu);
    pastGlyphs.replaceTable("cmap", cmapFrom(quint16(glyphs - 10)));
    QTest::newRow("cmap past the glyphs")
        << pastGlyphs.build()
        << QStringLiteral("The character map names glyph %1, but the font has only %2 glyphs")
               .arg(glyphs + 15)
               .arg(glyphs);

    QTest::newRow("no name table") << SfntBuilder().addOrdinaryTables().build()
                                   << QStringLiteral("The required table \"name\" is missing");
    QTest::newRow("not a font") << QByteArray("just some text, not a font at all")
                                << QStringLiteral("The file is not a font");
}

void TstFontHealthCheck::problemsInPlainWords()
{
    QFETCH(QByteArray, font);
    QFETCH(QString, problem);
    FontHealthChecker checker(false);
    // The row's tag names the file, so the rows do not overwrite each other's fonts.
    const std::optional<FontHealth> health =
        checker.check(write(QString::fromLatin1(QTest::currentDataTag()) + ".ttf", font));
    QVERIFY(health);
    if (problem.isEmpty()) {
        QVERIFY2(!health->isDamaged(), qPrintable(texts(*health).join('\n')));
        QCOMPARE(health->faces.size(), 1);
        QCOMPARE(health->faces.first().soundUpTo, 144);
    } else {
        // One kind of damage can bring other findings with it, so the sentence has to be among the
        // texts, not the only one.
        QVERIFY2(texts(*health).contains(problem), qPrintable(texts(*health).join('\n')));
    }
}

void TstFontHealthCheck::soundCollectionIsSoundInEveryFace()
{
    // Each face's naming table is found through the collection's header.
    const QByteArray collection = SfntBuilder::collection(
        {readFile(DejaVuSans),
         readFile(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"))});
    FontHealthChecker checker(false);
    const std::optional<FontHealth> health = checker.check(write("sound.ttc", collection));
    QVERIFY(health);
    QVERIFY2(!health->isDamaged(), qPrintable(texts(*health).join('\n')));
    QCOMPARE(health->faces.size(), 2);
}

void TstFontHealthCheck::overflowingGlyphIsFoundWithItsSmallestSize()
{
    const QString path = write(
        "overflow.ttf", FaceFixtures::overflowingFace(DejaVuSans, "Fixture Overflow").build());
    FontHealthChecker checker(false);
    const std::optional<FontHealth> health = checker.check(path);
    QVERIFY(health);
    // "a", then the accented letters built on it.
    QVERIFY(health->isDamaged());
    QCOMPARE(texts(*health).first(),
             QStringLiteral("Glyph 68 cannot be drawn at 48 px and larger"));
    for (const HealthProblem &problem : health->problems)
        QVERIFY(problem.kind == HealthProblem::GlyphNotDrawn && problem.pixelSize == 48);
    // Face 0 is found sound up to 12 px, and 48 is the size at which the problems above begin.
    QCOMPARE(health->faces, (QList<FaceDrawing>{{0, 12, 48}}));

    // Cancelled, it gives nothing rather than a half-checked font.
    QVERIFY(!checker.check(path, [] { return true; }));
}

void TstFontHealthCheck::quickCheckAgreesWithTheRender()
{
    const QString path = write(
        "overflow.ttf", FaceFixtures::overflowingFace(DejaVuSans, "Fixture Overflow").build());
    // Two shapers, so that what one has remembered cannot answer for the other.
    LineShaper quick;
    LineShaper drawing;
    LineRequest request;
    request.file = path;
    request.text = QStringLiteral("bab");
    int failing = 0;
    // The quick check runs the rasteriser without a bitmap; a line drawn renders each glyph
    // into one. They must fail at the same sizes; each size asked twice, the second answer
    // remembered.
    for (int size = 12; size <= 150; size += 3) {
        request.pixelSize = size;
        const int expected = drawing.draw(request).undrawnGlyphs;
        QCOMPARE(quick.undrawableGlyphs(request), expected);
        QCOMPARE(quick.undrawableGlyphs(request), expected);
        failing += expected;
    }
    // Agreement alone would also hold if both counts were 0 throughout, so some size must have
    // failed. The loop's sizes include 48, where the overflow begins.
    QVERIFY(failing > 0);
    request.pixelSize = 12;
    QCOMPARE(quick.undrawableGlyphs(request), 0);
    request.pixelSize = 144;
    QCOMPARE(quick.undrawableGlyphs(request), 1); // "a" once
    // At the same 144 px "b" draws, so the failure belongs to the glyph and not to the size.
    request.text = QStringLiteral("b");
    QCOMPARE(quick.undrawableGlyphs(request), 0);
}

void TstFontHealthCheck::cacheKeepsFindingsByStamp()
{
    // The folder "cache" does not exist yet: loading must not take the absent file for a damaged
    // one, and saving has to make the folder.
    const QString cacheFile = m_dir.filePath("cache/font-health");
    const QString font = write("cached.ttf", readFile(DejaVuSans));
    const FileStamp stamp = stampOfFile(font);
    FontHealth health;
    health.faces = {{0, 12, 48}, {1, 144, 0}};
    // The message contains a tab and a colon, which also separate the fields of a cache line, so
    // it comes back equal only if the cache keeps them apart from its own.
    health.problems = {{HealthProblem::GlyphNotDrawn, 0, 68, 48},
                       {HealthProblem::SanitizerRejected, 1, -1, 0, "bad: tab\there, comma, 100%"}};
    {
        FontHealthCache cache(cacheFile);
        cache.load();
        QVERIFY(!cache.wasDamaged());
        cache.beginPass();
        cache.insert(font, stamp, health);
        QCOMPARE(cache.save(), QString());
    }
    FontHealthCache cache(cacheFile);
    cache.load();
    QVERIFY(!cache.wasDamaged());
    cache.beginPass();
    QCOMPARE(cache.find(font, stamp), health);
    // Another version of the file is checked again.
    FileStamp changed = stamp;
    // The path stays the same and the size differs by one byte, which is enough for the old
    // findings not to be given.
    ++changed.size;
    QVERIFY(!cache.find(font, changed));
    // A file the pass did not look at is dropped at the save.
    FontHealthCache next(cacheFile);
    next.load();
    next.beginPass();
    next.insert(m_dir.filePath("other.ttf"), stamp, {});
    QCOMPARE(next.save(), QString());
    // Loading again counts what reached the disk: other.ttf, inserted in this pass, without
    // cached.ttf, which the pass neither looked up nor inserted.
    next.load();
    QCOMPARE(next.size(), 1);
}

void TstFontHealthCheck::damagedCacheIsRebuilt_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("other version") << QByteArray("quillory font health 0\n");
    // The first line is whole and the second ends inside its face field, so one bad line has to
    // discard the good one too.
    QTest::newRow("cut line") << QByteArray("quillory font health 3\n1\t2\t/x.ttf\t0:144:0\t-\n"
                                            "3\t4\t/y.ttf\t0:1");
    QTest::newRow("bad field") << QByteArray("quillory font health 3\n1\t2\t/x.ttf\t0:144:0\t-\n"
                                             "3\t4\t/y.ttf\t0:x:0\t-\n");
    // The line has the right shape, but 99 is no known kind of problem.
    QTest::newRow("unknown problem") << QByteArray("quillory font health 3\n"
                                                   "1\t2\t/x.ttf\t0:144:0\t99:0:0:0:-\n");
    QTest::newRow("binary") << QByteArray(300, '\xff');
}

void TstFontHealthCheck::damagedCacheIsRebuilt()
{
    QFETCH(QByteArray, content);
    const QString cacheFile = m_dir.filePath("damaged-cache");
    QVERIFY(SfntBuilder::write(cacheFile, content));
    FontHealthCache cache(cacheFile);
    cache.load();
    // Nothing of it is trusted, not even its well-formed lines.
    QVERIFY(cache.wasDamaged());
    QCOMPARE(cache.size(), 0);
    // This path and stamp are those of the well-formed first line in the rows "cut line" and "bad
    // field".
    QVERIFY(!cache.find("/x.ttf", {1, 2}));
    cache.beginPass();
    QCOMPARE(cache.save(), QString());
    // A pass without findings writes the header alone, which replaces the damaged content.
    QCOMPARE(readFile(cacheFile), QByteArray("quillory font health 3\n"));
}

QUILLORY_TEST_GUILESS_MAIN(TstFontHealthCheck)
#include "tst_fonthealthcheck.moc"
