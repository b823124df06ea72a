/*
 * Checks which characters FamilyCharacters::read finds in a font, how it groups them into Unicode
 * blocks, and which status it gives when there are none. The character map is written byte by byte
 * by cmapOf, placed in a copy of DejaVu Sans by fontWithCmap and saved by write, whose path then
 * goes to read with a face index. The expected characters thus follow from the groups in each test
 * and not from the font's own map.
 */
#include "sfntbuilder.h"
#include "testenvironment.h"

#include "fontmodel/familycharacters.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

namespace {
// A run of codes with both ends included. The glyph belongs to the first code and rises with it:
// {0x41, 0x43, 36} maps the three codes to glyphs 36, 37 and 38.
struct Group
{
    quint32 first, last, glyph;
};

// A character map with one Windows Unicode subtable of format 12, listing these groups as given.
QByteArray cmapOf(const QList<Group> &groups)
{
    QByteArray table;
    // Appends to the table with the high byte first, as font files require. The order of the calls
    // below is therefore the layout of the table.
    const auto u16 = [&table](quint16 v) { table.append(char(v >> 8)).append(char(v & 0xFF)); };
    const auto u32 = [&u16](quint32 v) {
        u16(quint16(v >> 16));
        u16(quint16(v & 0xFFFF));
    };
    u16(0); // version
    u16(1); // one subtable
    u16(3);
    u16(10);
    // The subtable starts at byte 12, after the 4-byte header and one 8-byte record. Another
    // record would move it.
    u32(12);
    u16(12); // format
    u16(0);
    // The length covers the 16-byte subtable header and 12 bytes for each group, so eight groups
    // give 112.
    u32(quint32(16 + 12 * groups.size()));
    u32(0); // language
    u32(quint32(groups.size()));
    for (const Group &g : groups) {
        u32(g.first);
        u32(g.last);
        u32(g.glyph);
    }
    return table;
}

QByteArray dejaVuSans()
{
    QFile file(TestEnvironment::instance()->fontFolder() + QStringLiteral("DejaVuSans.ttf"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces only the character map, so the file remains a complete font and any change in the
// result comes from that map.
QByteArray fontWithCmap(const QByteArray &cmap)
{
    return SfntBuilder::fromFont(dejaVuSans()).replaceTable("cmap", cmap).build();
}

// Gives QCOMPARE a vector of the same type as characters(). The call's parentheses also keep the
// commas of the list from splitting the macro's arguments.
std::vector<char32_t> codes(std::initializer_list<char32_t> list)
{
    return list;
}
} // namespace

class TstFamilyCharacters : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

    // Used inside expressions and while rows are built, so it must return the path and cannot use
    // QVERIFY, which needs a function returning void. A failed write ends the whole run instead.
    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(name);
        if (!SfntBuilder::write(path, bytes))
            qFatal("cannot write the fixture");
        return path;
    }

private slots:
    void blocksAndCountsOfAFixtureFamily();
    void damagedOrMissingMapsGiveNoCharacters_data();
    void damagedOrMissingMapsGiveNoCharacters();
    void collectionFaceByIndex();
};

void TstFamilyCharacters::blocksAndCountsOfAFixtureFamily()
{
    // A surrogate pair, non-characters and a code beyond Unicode's range among real characters.
    const QString path =
        write(QStringLiteral("fixture.ttf"), fontWithCmap(cmapOf({{0x41, 0x43, 36},
                                                                  {0xE9, 0xE9, 40},
                                                                  {0x20AC, 0x20AC, 50},
                                                                  {0xD800, 0xD801, 60},
                                                                  {0xFDD0, 0xFDD0, 62},
                                                                  {0xFFFE, 0xFFFF, 63},
                                                                  {0x1F600, 0x1F601, 70},
                                                                  {0x10FFFE, 0x10FFFE, 72}})));
    const FamilyCharacters family = FamilyCharacters::read(path, 0);
    QCOMPARE(family.status(), FamilyCharacters::Status::Read);
    // Seven codes remain, in ascending order. The surrogates go, as do the non-characters 0xFDD0,
    // 0xFFFE and 0xFFFF; 0x10FFFE goes too, as one of the last two codes of its plane.
    QCOMPARE(family.characters(), codes({0x41, 0x42, 0x43, 0xE9, 0x20AC, 0x1F600, 0x1F601}));

    // The range is that of the whole block, not of the characters found in it: Basic Latin holds
    // three here but still runs from 0x0 to 0x7F.
    struct Expected
    {
        const char *name;
        int count;
        char32_t first, last;
    };
    const QList<Expected> expected{{"Basic Latin", 3, 0x0, 0x7F},
                                   {"Latin 1 Supplement", 1, 0x80, 0xFF},
                                   {"Currency Symbols", 1, 0x20A0, 0x20CF},
                                   {"Emoticons", 2, 0x1F600, 0x1F64F}};
    // Comes before the loop so that no index can run past a shorter list. The four expected counts
    // add up to the seven characters above.
    QCOMPARE(family.blocks().size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        QCOMPARE(family.blocks()[i].name, QLatin1String(expected[i].name));
        QCOMPARE(family.blocks()[i].count, expected[i].count);
        QCOMPARE(family.blocks()[i].first, expected[i].first);
        QCOMPARE(family.blocks()[i].last, expected[i].last);
    }
    // The result is an index into blocks(), where 2 is Currency Symbols. A code whose block the
    // family has nothing in gives -1.
    QCOMPARE(family.blockOf(0x20AC), 2);
    QCOMPARE(family.blockOf(0x3000), -1);

    // With what the family lacks: whole blocks, assigned characters only.
    const std::vector<char32_t> all = family.shownCharacters(true);
    // Sorting alone would allow repeats, so the loop below also asks for each code exactly once.
    QVERIFY(std::is_sorted(all.begin(), all.end()));
    for (const char32_t code :
         {char32_t(0x44), char32_t(0x0), char32_t(0xFF), char32_t(0x20A0), char32_t(0x1F64F)})
        QVERIFY2(std::count(all.begin(), all.end(), code) == 1, qPrintable(QString::number(code)));
    // Unassigned in its block, and a block the family has nothing in.
    for (const char32_t code : {char32_t(0x20CF), char32_t(0x100)})
        QVERIFY(std::count(all.begin(), all.end(), code) == 0);
    QCOMPARE(family.shownCharacters(false), family.characters());
}

// The rows separate three outcomes: a map that cannot be used, a sound map without any real
// character, and no regular file to read.
void TstFamilyCharacters::damagedOrMissingMapsGiveNoCharacters_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("status");
    // The status travels as an int, so the enum need not be registered with Qt's type system for
    // the data column.
    const auto unreadable = int(FamilyCharacters::Status::Unreadable);
    QTest::newRow("map of noise") << write(QStringLiteral("noise.ttf"),
                                           fontWithCmap(QByteArray(64, char(0xA5))))
                                  << 0 << unreadable;
    // The table is well formed but lists nothing, so the answer is Empty, whereas the noise above
    // is Unreadable.
    QTest::newRow("map with no groups")
        << write(QStringLiteral("nogroups.ttf"), fontWithCmap(cmapOf({}))) << 0
        << int(FamilyCharacters::Status::Empty);
    QTest::newRow("only non-characters")
        << write(QStringLiteral("noncharacters.ttf"), fontWithCmap(cmapOf({{0xFFFE, 0xFFFF, 3}})))
        << 0 << int(FamilyCharacters::Status::Empty);
    QTest::newRow("cut short") << write(QStringLiteral("short.ttf"), dejaVuSans().left(300)) << 0
                               << unreadable;
    // The font is whole and holds a single face, so only the index is wrong.
    QTest::newRow("face index beyond the file")
        << write(QStringLiteral("whole.ttf"), dejaVuSans()) << 3 << unreadable;
    QTest::newRow("no file") << m_dir.filePath(QStringLiteral("missing.ttf")) << 0
                             << int(FamilyCharacters::Status::NoFile);
    QTest::newRow("a folder") << m_dir.path() << 0 << int(FamilyCharacters::Status::NoFile);
    QTest::newRow("no file name") << QString() << 0 << int(FamilyCharacters::Status::NoFile);
}

// Whatever the reason, all three lists must be empty. Asking for lacking characters adds none
// either, as there is no block to fill up.
void TstFamilyCharacters::damagedOrMissingMapsGiveNoCharacters()
{
    QFETCH(QString, file);
    QFETCH(int, index);
    QFETCH(int, status);
    const FamilyCharacters family = FamilyCharacters::read(file, index);
    QCOMPARE(int(family.status()), status);
    QVERIFY(family.characters().empty());
    QVERIFY(family.blocks().isEmpty());
    QVERIFY(family.shownCharacters(true).empty());
}

// Both faces are the same font apart from their maps, so only reading the map of the requested
// face can give both answers.
void TstFamilyCharacters::collectionFaceByIndex()
{
    const SfntBuilder first =
        SfntBuilder::fromFont(dejaVuSans()).replaceTable("cmap", cmapOf({{0x41, 0x43, 36}}));
    const SfntBuilder second =
        SfntBuilder::fromFont(dejaVuSans()).replaceTable("cmap", cmapOf({{0x20AC, 0x20AC, 50}}));
    const QString path = write(QStringLiteral("pair.ttc"),
                               SfntBuilder::collection(QList<SfntBuilder>{first, second}));
    QCOMPARE(FamilyCharacters::read(path, 0).characters(), codes({0x41, 0x42, 0x43}));
    QCOMPARE(FamilyCharacters::read(path, 1).characters(), codes({0x20AC}));
    // Two faces make 0 and 1 the valid indexes; 2 is the first one past the end and must not fall
    // back to another face.
    QCOMPARE(FamilyCharacters::read(path, 2).status(), FamilyCharacters::Status::Unreadable);
}

QUILLORY_TEST_GUILESS_MAIN(TstFamilyCharacters)
#include "tst_familycharacters.moc"
