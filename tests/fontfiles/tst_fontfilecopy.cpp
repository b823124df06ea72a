/*
 * Checks that copying a font file either replaces the target completely or leaves it as it was.
 * Every test builds its files in its own temporary folder, calls copyFontFile() and then reads the
 * target back. The call returns an empty string on success and the reason as text on failure. The
 * failure tests also count the files left in the folder, to catch a partly written copy that was
 * not removed.
 */
#include "fontfiles/fontfilecopy.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstring>

#include <sys/resource.h>
#include <sys/stat.h>

namespace {
QByteArray readFile(const QString &path)
{
    QFile f(path);
    // A file that cannot be opened reads as empty, so a missing target fails a comparison with
    // expected bytes.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}
} // namespace

class TstFontFileCopy : public QObject
{
    Q_OBJECT

private slots:
    void copyReplacesTheTarget();
    void failedCopyLeavesTheTarget_data();
    void failedCopyLeavesTheTarget();
    void copyStoppedByTheDiskNamesTheReason();
};

void TstFontFileCopy::copyReplacesTheTarget()
{
    QTemporaryDir dir;
    // Larger than one read, so the copy goes in pieces.
    QByteArray content(3 * 1024 * 1024 + 17, '\0');
    for (int i = 0; i < content.size(); ++i)
        content[i] = char(i * 7);
    QVERIFY(writeFile(dir.filePath("source.ttf"), content));
    QVERIFY(writeFile(dir.filePath("target.ttf"), "an earlier copy"));
    QCOMPARE(copyFontFile(dir.filePath("source.ttf"), dir.filePath("target.ttf")), QString());
    QCOMPARE(readFile(dir.filePath("target.ttf")), content);
}

void TstFontFileCopy::failedCopyLeavesTheTarget_data()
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
    // Opening a pipe to read waits for a writer, and there is none here. The source has to be
    // refused by its type, or the test would hang.
    QTest::newRow("pipe") << "pipe.ttf"
                          << "target.ttf"
                          << "Not a regular file";
    QTest::newRow("no target folder") << "source.ttf"
                                      << "missing/target.ttf"
                                      << "No such file or directory";
}

void TstFontFileCopy::failedCopyLeavesTheTarget()
{
    QFETCH(QString, source);
    QFETCH(QString, target);
    QFETCH(QString, error);
    QTemporaryDir dir;
    QVERIFY(writeFile(dir.filePath("source.ttf"), "font bytes"));
    QVERIFY(writeFile(dir.filePath("target.ttf"), "an earlier copy"));
    // The link's goal, nowhere.ttf, is never created, so following the link fails as for a missing
    // file.
    QVERIFY(QFile::link(dir.filePath("nowhere.ttf"), dir.filePath("dangling.ttf")));
    QVERIFY(QDir(dir.path()).mkdir("folder.ttf"));
    QCOMPARE(mkfifo(QFile::encodeName(dir.filePath("pipe.ttf")).constData(), 0600), 0);

    const QString result = copyFontFile(dir.filePath(source), dir.filePath(target));
    // Only a part of the message is compared, as it may say more than the reason.
    QVERIFY2(result.contains(error), qPrintable(result));
    QCOMPARE(readFile(dir.filePath("target.ttf")), QByteArray("an earlier copy"));
    // The four are source.ttf, target.ttf, the dangling link and the pipe. QDir::System is needed
    // for the last two, and folder.ttf is not counted because folders are not asked for.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::System).size(), 4); // no temporary
}

void TstFontFileCopy::copyStoppedByTheDiskNamesTheReason()
{
    QTemporaryDir dir;
    QVERIFY(writeFile(dir.filePath("source.ttf"), QByteArray(2 * 1024 * 1024, 'x')));
    QVERIFY(writeFile(dir.filePath("target.ttf"), "an earlier copy"));
    // A file size limit stops a write part of the way, as a full disk does; only the write of
    // the rest fails, with the system's reason.
    struct rlimit old;
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
    // By default this signal ends the process when a write passes the limit. Ignored, it lets the
    // write fail with EFBIG instead.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limit = old;
    // Only the soft limit is lowered, so the process may raise it again afterwards. At 100 KiB it
    // stops the 2 MiB source early in the copy.
    limit.rlim_cur = 100 * 1024;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &limit), 0);
    const QString error = copyFontFile(dir.filePath("source.ttf"), dir.filePath("target.ttf"));
    // The limit and the handler are put back before the result is checked, because a failing
    // QCOMPARE leaves the function at once and the limit would stay for the whole process.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    QCOMPARE(error, QString::fromLocal8Bit(strerror(EFBIG)));
    QCOMPARE(readFile(dir.filePath("target.ttf")), QByteArray("an earlier copy"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 2);
}

QTEST_APPLESS_MAIN(TstFontFileCopy)
#include "tst_fontfilecopy.moc"
