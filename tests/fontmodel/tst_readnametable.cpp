/*
 * Tests ReadNameTable, which takes a path, a set of name IDs and a limit on string bytes and
 * returns pairs of ID and text. Built fixtures are checked against lists spelled out in
 * fixtures_data(), installed fonts against referenceDecode(), a second decoder. Other tests cut a
 * font at each length, pass paths that are no regular file, and watch a folder to see which kinds
 * of file the readers open. fixtures() and truncatedFile() get their paths from writeFixture(),
 * which writes into the temporary folder that initTestCase() verifies first.
 */
#include "fontfiles/infolines.h"
#include "fontmodel/fontfolderscanner.h"
#include "fontmodel/readnametable.h"
#include "fontmodel/tfontcorrespondencecol.h"
#include "namefixtures.h"
#include "nonregularfiles.h"
#include "sfntbuilder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#include <sys/stat.h>

// Lets QCOMPARE show the entries of two lists that differ.
char *toString(const NameTableString &s)
{
    // The buffer is allocated here and QCOMPARE deletes it after printing, so a pointer to static
    // or shared text must not be returned.
    return QTest::toString(QStringLiteral("(%1, \"%2\")").arg(s.nameId).arg(s.text));
}

namespace {

QSet<quint16> allIds()
{
    QSet<quint16> ids;
    // The counter is an int because a quint16 would wrap from 0xffff to 0 and the loop would not
    // end.
    for (int id = 0; id <= 0xffff; ++id)
        ids.insert(quint16(id));
    return ids;
}

// An independent decoder for comparison: the whole file in memory, every field looked up by its
// position, Qt's own UTF-16BE decoder for the text.
NameTableStrings referenceDecode(const QByteArray &file, const QSet<quint16> &ids, int largest)
{
    // The bytes go through quint8 first, since a signed char of 0x80 or more would spread its sign
    // bit over the high byte. Bytes 04 09 give 0x0409. Neither this lambda nor the next checks
    // bounds, so the decoder is meant for whole, well-formed fonts.
    auto u16 = [&file](qint64 at) {
        return quint16(quint8(file.at(at)) << 8 | quint8(file.at(at + 1)));
    };
    // The upper half is widened before the shift, as a quint16 would be promoted to int and could
    // overflow it.
    auto u32 = [&](qint64 at) { return quint32(u16(at)) << 16 | u16(at + 2); };

    NameTableStrings result;
    const int numTables = u16(4);
    for (int i = 0; i < numTables; ++i) {
        // Directory entries of 16 bytes follow a 12-byte header, so entry 1 starts at byte 28. The
        // tag is its first field and the table offset sits 8 bytes in.
        if (file.mid(12 + 16 * i, 4) != "name")
            continue;
        const qint64 table = u32(12 + 16 * i + 8);
        const int count = u16(table + 2);
        // The string area is given relative to the start of the table, and each string offset
        // relative to that area.
        const qint64 storage = table + u16(table + 4);
        for (int k = 0; k < count; ++k) {
            const qint64 record = table + 6 + 12 * k;
            // Keeps Windows platform records in US English. The encoding at record + 2 is not
            // tested, so symbol-encoded names count too.
            if (u16(record) != 3 || u16(record + 4) != 0x0409 || !ids.contains(u16(record + 6)))
                continue;
            // The limit is in bytes, and an odd length loses its last byte so that only whole
            // UTF-16 units are decoded: a limit of 7 leaves 6 bytes, three units.
            const int length = std::min<int>(u16(record + 8), largest) / 2 * 2;
            const QByteArray bytes = file.mid(storage + u16(record + 10), length);
            QStringDecoder decoder(QStringConverter::Utf16BE);
            result.append({u16(record + 6), decoder(bytes)});
        }
        // The first "name" entry settles the result, even if it gave no strings.
        break;
    }
    return result;
}

QStringList realFontFiles()
{
    QStringList files;
    for (const char *folder : {"dejavu", "liberation2", "noto"}) {
        QDirIterator it(QStringLiteral("/usr/share/fonts/truetype/") + QLatin1String(folder),
                        {QStringLiteral("*.ttf")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files.append(it.next());
    }
    // QDirIterator promises no order, so sorting keeps the test rows in the same sequence on each
    // run.
    files.sort();
    return files;
}

// Reads the file `name` of `folder` as one of the program's readers does.
using Reader = std::function<void(const QString &folder, const QString &name)>;

} // namespace

// Lets a Reader travel through a QtTest data column. The macro specialises a Qt template and so
// has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Reader)

class TstReadNameTable : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void fixtures_data();
    void fixtures();
    void truncatedFile();
    void unreadablePath_data();
    void unreadablePath();
    void readersOpenOnlyRegularFiles_data();
    void readersOpenOnlyRegularFiles();
    void infoLabelsMatchInfoIds();
    void realFonts_data();
    void realFonts();

private:
    // Each call writes to a new number, so no fixture overwrites an earlier one. A failed write
    // ends the run through qFatal, because QVERIFY expands to a bare return and cannot be used in
    // a function that returns a value.
    QString writeFixture(const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(QStringLiteral("f%1.ttf").arg(m_next++));
        if (!SfntBuilder::write(path, bytes))
            qFatal("cannot write a fixture");
        return path;
    }

    QTemporaryDir m_dir;
    int m_next = 0;
};

void TstReadNameTable::fixtures_data()
{
    using namespace NameFixtures;
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QSet<quint16>>("ids");
    QTest::addColumn<int>("largest");
    QTest::addColumn<NameTableStrings>("expected");

    const QSet<quint16> index = NameTable::indexIds();
    const QSet<quint16> info = NameTable::infoIds();
    const QSet<quint16> browser = NameTable::browserIds();
    const NameTableStrings alpha{{1, "Alpha"}, {2, "Regular"}, {4, "Alpha Regular"}};
    // 511 units take 1022 bytes. A limit of 1024 leaves room for just one more unit, the first
    // half of the surrogate pair that follows in the fixture, and the expected text then ends
    // after the 511 x's with no half pair.
    const QString x511(511, QLatin1Char('x'));

    QTest::newRow("name entry last, index") << nameEntryLast() << index << 1024 << alpha;
    QTest::newRow("name entry last, info")
        << nameEntryLast() << info << 32768
        << NameTableStrings{{0, "(c) Nobody"}, {4, "Alpha Regular"}, {5, "Version 1.0"}};
    QTest::newRow("name entry last, browser")
        << nameEntryLast() << browser << 1024
        << NameTableStrings{
               {0, "(c) Nobody"}, {1, "Alpha"}, {4, "Alpha Regular"}, {5, "Version 1.0"}};
    QTest::newRow("name behind 70 entries")
        << nameBehindManyTables() << index << 1024 << NameTableStrings{{1, "Far"}};
    QTest::newRow("tag compared exactly") << noNameEntry() << index << 1024 << NameTableStrings{};
    QTest::newRow("first name entry wins")
        << twoNameEntries() << index << 1024 << NameTableStrings{{1, "First table"}};
    // ID 2 comes before ID 1 here: results keep the order of the records and are not sorted by ID.
    QTest::newRow("record behind 255")
        << manyRecords() << index << 1024 << NameTableStrings{{2, "Early"}, {1, "Behind 255"}};
    QTest::newRow("count past end")
        << countPastEnd() << index << 1024 << NameTableStrings{{1, "Cut"}, {2, "Short"}};
    QTest::newRow("string offset past end")
        << stringPastEnd() << index << 1024 << NameTableStrings{{1, "Good"}, {2, "Bold"}};
    QTest::newRow("empty and odd strings, index")
        << emptyAndOddStrings() << index << 1024 << NameTableStrings{{1, ""}, {4, ""}, {2, "Odd"}};
    QTest::newRow("one-byte string")
        << emptyAndOddStrings() << browser << 1024 << NameTableStrings{{1, ""}, {4, ""}, {5, ""}};
    // Both strings for ID 1 are expected, so a caller must be ready for repeated IDs.
    QTest::newRow("same id twice")
        << sameIdTwice() << index << 1024
        << NameTableStrings{{1, "Twice"}, {1, "Twice Full"}, {2, "Book"}};
    // An unpaired surrogate becomes U+FFFD and the character beside it survives, while a complete
    // pair stays one character.
    QTest::newRow("encodings and surrogates")
        << encodingsAndSurrogates() << browser << 1024
        << NameTableStrings{{1, "Symbol"},
                            {4, QStringLiteral("A\U0001F600B")},
                            {5, QStringLiteral("\uFFFDx")},
                            {0, QStringLiteral("y\uFFFD")}};
    QTest::newRow("long strings, 1024 bytes cut a pair")
        << longStrings() << index << 1024
        << NameTableStrings{{1, longFamily().left(512)}, {4, x511}};
    QTest::newRow("long strings, 32768 bytes")
        << longStrings() << index << 32768
        << NameTableStrings{{1, longFamily()}, {4, x511 + QStringLiteral("\U0001F600tail")}};
    QTest::newRow("long strings, odd limit")
        << longStrings() << index << 7 << NameTableStrings{{1, "012"}, {4, "xxx"}};
    // With no room for text the records are still listed, each with an empty string.
    QTest::newRow("long strings, no room")
        << longStrings() << index << 0 << NameTableStrings{{1, ""}, {4, ""}};
    // A table length of 6 or of 0xffffffff in the directory gives the same list as the correct
    // one, so that field must not limit what is read.
    QTest::newRow("directory length too small") << nameLengthField(6) << index << 1024 << alpha;
    QTest::newRow("directory length huge") << nameLengthField(0xffffffff) << index << 1024 << alpha;
    QTest::newRow("table count past end") << tableCountPastEnd() << index << 1024 << alpha;
    QTest::newRow("not a font") << notAFont() << allIds() << 32768 << NameTableStrings{};
    QTest::newRow("empty file") << QByteArray() << allIds() << 32768 << NameTableStrings{};
}

void TstReadNameTable::fixtures()
{
    QFETCH(QByteArray, file);
    QFETCH(QSet<quint16>, ids);
    QFETCH(int, largest);
    QFETCH(NameTableStrings, expected);
    QCOMPARE(ReadNameTable(writeFixture(file), ids, largest), expected);
}

// Cut anywhere, a font whose strings follow its records in record order gives a prefix of its
// full list: never garbage, never a string that is not all there.
void TstReadNameTable::truncatedFile()
{
    const QByteArray font = NameFixtures::nameEntryLast();
    const QSet<quint16> ids = allIds();
    const NameTableStrings full = ReadNameTable(writeFixture(font), ids, 32768);
    // Pins the size of the full list; were it empty, each cut below would match it trivially.
    QCOMPARE(full.size(), 6);
    qsizetype previous = 0;
    // Each shorter file must give at least as many entries as the one a byte smaller, and they
    // must equal the start of the full list. If a cut yields two entries, they have to be the
    // first two, with complete text.
    for (qsizetype size = 0; size < font.size(); ++size) {
        const NameTableStrings cut = ReadNameTable(writeFixture(font.left(size)), ids, 32768);
        QVERIFY2(cut.size() >= previous && full.mid(0, cut.size()) == cut,
                 qPrintable(QStringLiteral("cut at %1 bytes").arg(size)));
        previous = cut.size();
    }
}

void TstReadNameTable::unreadablePath_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("missing") << m_dir.filePath(QStringLiteral("missing.ttf"));
    QTest::newRow("folder") << m_dir.path();
    // Opening a pipe for reading waits for a writer unless the reader takes care.
    const QString fifo = m_dir.filePath(QStringLiteral("pipe.ttf"));
    QVERIFY(mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
    QTest::newRow("pipe") << fifo;
}

void TstReadNameTable::unreadablePath()
{
    QFETCH(QString, path);
    QVERIFY(ReadNameTable(path, allIds(), 32768).isEmpty());
}

void TstReadNameTable::readersOpenOnlyRegularFiles_data()
{
    QTest::addColumn<Reader>("reader");
    QTest::addColumn<QString>("kind");
    const QList<std::pair<const char *, Reader>> readers = {
        {"name table reader",
         [](const QString &folder, const QString &name) {
             ReadNameTable(folder + name, allIds(), 32768);
         }},
        {"font folder index",
         [](const QString &folder, const QString &) {
             // The scan finds the file by itself, so the name is not needed.
             TFontCorrespondenceCol index;
             scanFontFolders({folder}, index);
         }},
        {"Info page",
         [](const QString &folder, const QString &name) {
             // buildInfoLines() works from an index, so one entry is filled in by hand, without a
             // scan that might already open or reject the file. Its family has to be the one asked
             // for.
             TFontCorrespondenceCol index;
             TFontCorrespondence *item = index.Add();
             item->setFolder(folder);
             item->setFileName(name);
             item->setFontFamily(QStringLiteral("Family"));
             InfoText::buildInfoLines(index, QStringLiteral("Family"));
         }},
    };
    // A regular file shows that the watch sees an open.
    for (const auto &[reader, read] : readers)
        for (const char *kind :
             {"regular file", "FIFO", "device", "socket", "link to a FIFO", "link to a device"})
            QTest::addRow("%s, %s", reader, kind) << read << QString::fromLatin1(kind);
}

void TstReadNameTable::readersOpenOnlyRegularFiles()
{
    QFETCH(Reader, reader);
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    const bool throughLink = kind.startsWith(u"link");
    // Readers are always given f.ttf. For a link that name points to the special file, which is
    // then called node; otherwise f.ttf is the special file itself.
    const QString node = folder + (throughLink ? QStringLiteral("node") : QStringLiteral("f.ttf"));
    // Comparing the end of the text lets "FIFO" and "link to a FIFO" share a branch. What is left
    // after the three tests is a device.
    if (kind.endsWith(u"regular file")) {
        QVERIFY(SfntBuilder::write(node, NameFixtures::nameEntryLast()));
    } else if (kind.endsWith(u"FIFO")) {
        QVERIFY(SpecialFiles::makeFifo(node));
    } else if (kind.endsWith(u"socket")) {
        QVERIFY(SpecialFiles::makeSocket(node));
    } else if (!SpecialFiles::makeDevice(node)) {
        // Making device nodes usually takes extra privileges, so these rows are skipped, not
        // failed, without them.
        QSKIP("this process may not make device nodes");
    }
    if (throughLink)
        QVERIFY(QFile::link(node, folder + QStringLiteral("f.ttf")));

    // The watch starts after the file is in place, so the open that wrote the regular file is not
    // counted.
    SpecialFiles::OpenWatch watch(folder);
    QVERIFY(watch.isValid());
    reader(folder, QStringLiteral("f.ttf"));
    const QSet<QString> opened = watch.opened();
    // An open through a link may be reported under either name, so both are looked for. The
    // comparison works both ways: the regular file must be seen opened, and the other kinds must
    // not.
    QCOMPARE(opened.contains(QStringLiteral("f.ttf")) || opened.contains(QStringLiteral("node")),
             kind == u"regular file");
}

void TstReadNameTable::infoLabelsMatchInfoIds()
{
    // An ID must have a label exactly when infoIds() contains it, so adding to one without the
    // other fails here.
    for (int id = 0; id <= 300; ++id) {
        const bool shown = NameTable::infoIds().contains(quint16(id));
        QVERIFY2(NameTable::infoLabel(quint16(id)).isEmpty() != shown,
                 qPrintable(QStringLiteral("name ID %1").arg(id)));
    }
    QCOMPARE(NameTable::infoLabel(20), QStringLiteral("PostScript CID findfont name"));
}

void TstReadNameTable::realFonts_data()
{
    QTest::addColumn<QString>("path");
    const QStringList files = realFontFiles();
    // Without this check a machine lacking the fonts would run no rows and the test would prove
    // nothing.
    QVERIFY2(!files.isEmpty(), "no fonts under /usr/share/fonts/truetype: install the packages");
    // Rows are named by the last two parts of the path, such as "dejavu/DejaVuSans.ttf".
    for (const QString &file : files)
        QTest::newRow(qPrintable(file.section(QLatin1Char('/'), -2))) << file;
}

// Every caller's choice, and every ID uncut, against the reference decoder.
void TstReadNameTable::realFonts()
{
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();

    // Static, because the set holds 65536 IDs and this function runs once per font.
    static const QSet<quint16> everyId = allIds();
    // A record's length field has 16 bits, at most 65535 bytes, so the limit 0x20000 cuts nothing.
    const QList<std::pair<QSet<quint16>, int>> callers{
        {NameTable::indexIds(), NameTable::IndexLargestString},
        {NameTable::infoIds(), NameTable::InfoLargestString},
        {NameTable::browserIds(), NameTable::BrowserLargestString},
        {everyId, 0x20000}};
    for (const auto &[ids, largest] : callers) {
        const NameTableStrings expected = referenceDecode(bytes, ids, largest);
        QCOMPARE(ReadNameTable(path, ids, largest), expected);
    }
    // Two decoders that both found nothing would agree, so each font must also yield at least one
    // index string.
    QVERIFY(!referenceDecode(bytes, NameTable::indexIds(), 1024).isEmpty());
}

QTEST_GUILESS_MAIN(TstReadNameTable)
#include "tst_readnametable.moc"
