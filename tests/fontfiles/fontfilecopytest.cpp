/*
 * Checks copyFontFile() on real files: an empty result means success, any other text must contain
 * the system's reason. A successful copy replaces an existing target byte for byte, while a failed
 * one leaves the old target as it was and no extra file beside it. Each test works in a temporary
 * folder of its own.
 */
#include "fontfiles/fontfilecopy.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}
} // namespace

class FontFileCopyTest : public QObject
{
    Q_OBJECT

private slots:
    void copyReplacesTheTarget();
    void failedCopyLeavesTheTarget_data();
    void failedCopyLeavesTheTarget();
};

void FontFileCopyTest::copyReplacesTheTarget()
{
    QTemporaryDir dir;
    // Larger than one read, so the copy goes in pieces.
    QByteArray content(3 * 1024 * 1024 + 17, '\0');
    // Byte i holds i * 7 modulo 256, so byte 37 holds 259 - 256 = 3. Neighbouring bytes differ,
    // and a piece written a few bytes off would not compare equal.
    for (int i = 0; i < content.size(); ++i)
        content[i] = char(i * 7);
    QVERIFY(writeFile(dir.filePath("source.ttf"), content));
    QVERIFY(writeFile(dir.filePath("target.ttf"), "an earlier copy"));
    QCOMPARE(copyFontFile(dir.filePath("source.ttf"), dir.filePath("target.ttf")), QString());
    QCOMPARE(readFile(dir.filePath("target.ttf")), content);
}

void FontFileCopyTest::failedCopyLeavesTheTarget_data()
{
    QTest::addColumn<QString>("source"); // inside the temporary folder
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("error");
    QTest::newRow("missing source") << "gone.ttf"
                                    << "target.ttf"
                                    << "No such file or directory";
    QTest::newRow("dangling link") << "dangling.ttf"
                                   << "target.ttf"
                                   << "No such file or directory";
    QTest::newRow("folder") << "folder.ttf"
                            << "target.ttf"
                            << "Not a regular file";
    QTest::newRow("pipe") << "pipe.ttf"
                          << "target.ttf"
                          << "Not a regular file";
    QTest::newRow("no target folder") << "source.ttf"
                                      << "missing/target.ttf"
                                      << "No such file or directory";
}

void FontFileCopyTest::failedCopyLeavesTheTarget()
{
    QFETCH(QString, source);
    QFETCH(QString, target);
    QFETCH(QString, error);
    QTemporaryDir dir;
    QVERIFY(writeFile(dir.filePath("source.ttf"), "font bytes"));
    QVERIFY(writeFile(dir.filePath("target.ttf"), "an earlier copy"));
    // nowhere.ttf is never created, so the link exists but leads to nothing.
    QVERIFY(QFile::link(dir.filePath("nowhere.ttf"), dir.filePath("dangling.ttf")));
    QVERIFY(QDir(dir.path()).mkdir("folder.ttf"));
    // Nobody writes to this pipe, so an ordinary blocking open for reading would hang the test.
    QCOMPARE(mkfifo(QFile::encodeName(dir.filePath("pipe.ttf")).constData(), 0600), 0);

    const QString result = copyFontFile(dir.filePath(source), dir.filePath(target));
    QVERIFY2(result.contains(error), qPrintable(result));
    QCOMPARE(readFile(dir.filePath("target.ttf")), QByteArray("an earlier copy"));
    // The four are source.ttf, target.ttf, the pipe and the dangling link; QDir::System brings in
    // the last two, and folder.ttf is not counted because it is a directory. A fifth entry would
    // be a leftover of the copy.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::System).size(), 4); // no temporary
}

QTEST_APPLESS_MAIN(FontFileCopyTest)
#include "fontfilecopytest.moc"
