/*
 * Checks how SfntFace picks a face out of a font or collection and returns one of its tables by
 * tag. tables_data() builds the files in memory with SfntBuilder; tables() writes each row's bytes
 * to disk, opens the face and compares its validity and the table's bytes. A separate test passes
 * paths that are not regular files.
 */
#include "platform/sfntface.h"
#include "sfntbuilder.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {
const QByteArray First = QByteArrayLiteral("first face's table");
const QByteArray Second = QByteArrayLiteral("second face's table, longer");
} // namespace

class TstSfntFace : public QObject
{
    Q_OBJECT

private slots:
    void tables_data();
    void tables();
    void onlyRegularFilesAreRead();

private:
    QTemporaryDir m_dir;
};

void TstSfntFace::tables_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("index");
    QTest::addColumn<QByteArray>("tag");
    QTest::addColumn<int>("largest");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QByteArray>("expected");
    SfntBuilder first;
    first.addOrdinaryTables().addTable("zzzz", First);
    // Here zzzz is directory entry 4, in the first font entry 0, and the data differ, so a lookup
    // in the wrong face shows.
    SfntBuilder second;
    second.addTable("zzzz", Second).addOrdinaryTables();
    const QByteArray font = first.build();
    const QByteArray collection = SfntBuilder::collection({first, second});
    QTest::newRow("font") << font << 0 << QByteArray("zzzz") << 100 << true << First;
    QTest::newRow("a table it lacks")
        << font << 0 << QByteArray("name") << 100 << true << QByteArray();
    // The limit is 17 for a table of 18 bytes; the face stays valid and only the lookup comes back
    // empty.
    QTest::newRow("a table longer than asked for")
        << font << 0 << QByteArray("zzzz") << int(First.size() - 1) << true << QByteArray();
    QTest::newRow("face 1 of a font")
        << font << 1 << QByteArray("zzzz") << 100 << false << QByteArray();
    QTest::newRow("collection, face 0")
        << collection << 0 << QByteArray("zzzz") << 100 << true << First;
    QTest::newRow("collection, face 1")
        << collection << 1 << QByteArray("zzzz") << 100 << true << Second;
    // The low 16 bits, 1, pick the face and the high bits, 2, an instance, which shares the face's
    // tables.
    QTest::newRow("collection, an instance of face 1")
        << collection << (2 << 16 | 1) << QByteArray("zzzz") << 100 << true << Second;
    QTest::newRow("collection, past the last face")
        << collection << 2 << QByteArray("zzzz") << 100 << false << QByteArray();
    // The header takes 20 bytes and each directory 92, so face 1's directory would start at byte
    // 112, beyond the 40 kept.
    QTest::newRow("collection cut in its directories")
        << collection.left(40) << 1 << QByteArray("zzzz") << 100 << false << QByteArray();
    SfntBuilder lying;
    // The row's limit of 10000 exceeds the claimed 5000, so it cannot be what turns the table
    // down.
    lying.addTable("zzzz", First, 5000);
    QTest::newRow("a table past the end of the file")
        << lying.build() << 0 << QByteArray("zzzz") << 10000 << true << QByteArray();
    SfntBuilder manyTables = first;
    // 1000 entries need 16012 bytes of directory in a file of 420; unlike a bad table, this makes
    // the whole face invalid.
    manyTables.setNumTables(1000);
    QTest::newRow("a directory past the end of the file")
        << manyTables.build() << 0 << QByteArray("zzzz") << 100 << false << QByteArray();
    QTest::newRow("empty file") << QByteArray() << 0 << QByteArray("zzzz") << 100 << false
                                << QByteArray();
}

void TstSfntFace::tables()
{
    QFETCH(QByteArray, file);
    QFETCH(int, index);
    QFETCH(QByteArray, tag);
    QFETCH(int, largest);
    QFETCH(bool, valid);
    QFETCH(QByteArray, expected);
    const QString path = m_dir.filePath(QStringLiteral("font.ttf"));
    QVERIFY(SfntBuilder::write(path, file));
    const SfntFace face(path, index);
    QCOMPARE(face.isValid(), valid);
    // Also asked of invalid faces, which must answer with an empty array.
    QCOMPARE(face.table(tag.constData(), largest), expected);
}

void TstSfntFace::onlyRegularFilesAreRead()
{
    QVERIFY(!SfntFace(m_dir.filePath(QStringLiteral("missing.ttf")), 0).isValid());
    QVERIFY(!SfntFace(m_dir.path(), 0).isValid());
    const QString fifo = m_dir.filePath(QStringLiteral("fifo.ttf"));
    if (::mkfifo(QFile::encodeName(fifo).constData(), 0600) != 0)
        QSKIP("cannot make a FIFO here");
    // Opening a FIFO for reading would wait for a writer.
    QVERIFY(!SfntFace(fifo, 0).isValid());
}

QTEST_GUILESS_MAIN(TstSfntFace)
#include "tst_sfntface.moc"
