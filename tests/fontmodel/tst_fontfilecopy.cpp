/*
 * Runs the copying and placing of font files against real files in temporary folders.
 * copyFontFile() reports by a string that is empty on success, and a failed copy must leave both
 * the old target and the folder listing as they were. placeFontFile() goes further and picks a
 * free or matching name, with numbers formed as numberedFileName() does. The tests use POSIX
 * pipes, links and resource limits to provoke the failures, and those that touch files make their
 * own folders, so they don't depend on each other's order.
 */
#include "fontmodel/fontfilecopy.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstring>

#include <sys/resource.h>
#include <sys/stat.h>

namespace {
// A missing file reads as empty. The callers compare with bytes that are not empty, so a match
// also proves that the file exists.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // A short write counts as failure too. The file is flushed and closed when `f` goes out of
    // scope.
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
    void numberedName_data();
    void numberedName();
    void placementNeverReplacesAnotherFile_data();
    void placementNeverReplacesAnotherFile();
};

void TstFontFileCopy::copyReplacesTheTarget()
{
    QTemporaryDir dir;
    // Larger than one read, so the copy goes in pieces.
    QByteArray content(3 * 1024 * 1024 + 17, '\0');
    // As 7 is odd, the pattern runs through all 256 byte values, zero included, before it repeats.
    // The 17 extra bytes make the size odd, so the last piece is a short one.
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
    // Only part of the message; the test looks for it inside the result.
    QTest::addColumn<QString>("error");
    QTest::newRow("missing source") << "gone.ttf"
                                    << "target.ttf"
                                    << "No such file or directory";
    // The link itself exists, but opening it follows it to a file that does not, hence the same
    // error as for a missing source.
    QTest::newRow("dangling link") << "dangling.ttf"
                                   << "target.ttf"
                                   << "No such file or directory";
    QTest::newRow("folder") << "folder.ttf"
                            << "target.ttf"
                            << "Not a regular file";
    // Opening a pipe for reading normally waits for a writer, so a copy that opened it that way
    // before checking its kind would hang here.
    QTest::newRow("pipe") << "pipe.ttf"
                          << "target.ttf"
                          << "Not a regular file";
    // The source is sound in this row; it is the folder for the target that is missing.
    QTest::newRow("no target folder") << "source.ttf"
                                      << "missing/target.ttf"
                                      << "No such file or directory";
}

// Every row gets the full set of obstacles, whichever it uses, so the count at the end is the same
// for all.
void TstFontFileCopy::failedCopyLeavesTheTarget()
{
    QFETCH(QString, source);
    QFETCH(QString, target);
    QFETCH(QString, error);
    QTemporaryDir dir;
    QVERIFY(writeFile(dir.filePath("source.ttf"), "font bytes"));
    QVERIFY(writeFile(dir.filePath("target.ttf"), "an earlier copy"));
    QVERIFY(QFile::link(dir.filePath("nowhere.ttf"), dir.filePath("dangling.ttf")));
    QVERIFY(QDir(dir.path()).mkdir("folder.ttf"));
    QCOMPARE(mkfifo(QFile::encodeName(dir.filePath("pipe.ttf")).constData(), 0600), 0);

    const QString result = copyFontFile(dir.filePath(source), dir.filePath(target));
    QVERIFY2(result.contains(error), qPrintable(result));
    QCOMPARE(readFile(dir.filePath("target.ttf")), QByteArray("an earlier copy"));
    // The four are source.ttf, target.ttf, the pipe and the dangling link; QDir::System is what
    // makes the last two show. The folder is not counted, and a fifth entry would be a leftover.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::System).size(), 4); // no temporary
}

void TstFontFileCopy::copyStoppedByTheDiskNamesTheReason()
{
    QTemporaryDir dir;
    // Written before the limit is lowered, since its 2 MiB would not fit under it.
    QVERIFY(writeFile(dir.filePath("source.ttf"), QByteArray(2 * 1024 * 1024, 'x')));
    QVERIFY(writeFile(dir.filePath("target.ttf"), "an earlier copy"));
    // A file size limit stops a write part of the way, as a full disk does; only the write of
    // the rest fails, with the system's reason.
    struct rlimit old;
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
    // By default this signal ends the process. When it is ignored, the write returns EFBIG
    // instead.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limit = old;
    // Only the soft limit goes down, to 102400 of the source's 2097152 bytes. An ordinary process
    // could not raise a lowered hard limit again.
    limit.rlim_cur = 100 * 1024;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &limit), 0);
    const QString error = copyFontFile(dir.filePath("source.ttf"), dir.filePath("target.ttf"));
    // Limit and handler are process-wide, and a failing QCOMPARE returns at once, so both are put
    // back before the result is checked.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    QCOMPARE(error, QString::fromLocal8Bit(strerror(EFBIG)));
    QCOMPARE(readFile(dir.filePath("target.ttf")), QByteArray("an earlier copy"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 2);
}

void TstFontFileCopy::numberedName_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("numbered");
    QTest::newRow("font") << "Name.ttf" << 2 << "Name-2.ttf";
    // The number goes before the last dot only, and the extension keeps its case: "a.b" + "-13" +
    // ".TTF".
    QTest::newRow("dots and case") << "a.b.TTF" << 13 << "a.b-13.TTF";
    QTest::newRow("no extension") << "Name" << 2 << "Name-2";
    // The leading dot counts as the start of the extension, which leaves an empty base before
    // "-3".
    QTest::newRow("only an extension") << ".ttf" << 3 << "-3.ttf";
}

void TstFontFileCopy::numberedName()
{
    QFETCH(QString, fileName);
    QFETCH(int, n);
    QFETCH(QString, numbered);
    QCOMPARE(numberedFileName(fileName, n), numbered);
}

void TstFontFileCopy::placementNeverReplacesAnotherFile_data()
{
    // What the folder holds before the copy, each "name:kind": "same" holds the source's bytes,
    // "other" other bytes, "samesize" other bytes of the source's size; "folder", "pipe" and
    // "dangling" (a link to nothing) are what their names say.
    QTest::addColumn<QStringList>("occupants");
    QTest::addColumn<QString>("placedAs");
    // False when a file with the same bytes was already there and is used as it stands.
    QTest::addColumn<bool>("copied");
    QTest::newRow("free") << QStringList{"Other.ttf:other"} << "Name.ttf" << true;
    QTest::newRow("same bytes") << QStringList{"Name.ttf:same"} << "Name.ttf" << false;
    QTest::newRow("other bytes") << QStringList{"Name.ttf:other"} << "Name-2.ttf" << true;
    // Equal sizes mean that only comparing the bytes can tell the two files apart.
    QTest::newRow("other bytes, same size")
        << QStringList{"Name.ttf:samesize"} << "Name-2.ttf" << true;
    QTest::newRow("second name taken")
        << QStringList{"Name.ttf:other", "Name-2.ttf:samesize"} << "Name-3.ttf" << true;
    // Numbered names are compared with the source as well, so placing a font again finds its
    // earlier copy instead of making Name-3.ttf.
    QTest::newRow("second name is the copy")
        << QStringList{"Name.ttf:other", "Name-2.ttf:same"} << "Name-2.ttf" << false;
    QTest::newRow("folder") << QStringList{"Name.ttf:folder"} << "Name-2.ttf" << true;
    QTest::newRow("pipe") << QStringList{"Name.ttf:pipe"} << "Name-2.ttf" << true;
    // A check that follows links would call this name free, and writing to it would create the
    // file the link points to.
    QTest::newRow("link to nothing") << QStringList{"Name.ttf:dangling"} << "Name-2.ttf" << true;
}

void TstFontFileCopy::placementNeverReplacesAnotherFile()
{
    QFETCH(QStringList, occupants);
    QFETCH(QString, placedAs);
    QFETCH(bool, copied);
    // The source has a folder of its own, so the target folder holds nothing but the occupants.
    QTemporaryDir source;
    QTemporaryDir dir;
    const QByteArray font = "the bytes of the font being placed";
    QVERIFY(writeFile(source.filePath("Name.ttf"), font));
    QHash<QString, QByteArray> before;
    for (const QString &occupant : occupants) {
        // "Name-2.ttf:samesize" splits into the name "Name-2.ttf" and the kind "samesize".
        const QString name = occupant.section(':', 0, 0);
        const QString kind = occupant.section(':', 1);
        const QString path = dir.filePath(name);
        if (kind == "folder") {
            QVERIFY(QDir(dir.path()).mkdir(name));
        } else if (kind == "pipe") {
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (kind == "dangling") {
            QVERIFY(QFile::link(dir.filePath("nowhere"), path));
        } else {
            QByteArray bytes = kind == "same" ? font : QByteArray("an earlier font");
            if (kind == "samesize")
                bytes = QByteArray(font.size(), 'x');
            QVERIFY(writeFile(path, bytes));
            // Only regular files are remembered; the other kinds have no bytes to compare later.
            before.insert(name, bytes);
        }
    }

    const FontFilePlacement placed =
        placeFontFile(source.filePath("Name.ttf"), dir.filePath("Name.ttf"));
    QCOMPARE(placed.error, QString());
    QCOMPARE(placed.fileName, placedAs);
    QCOMPARE(placed.path, dir.filePath(placedAs));
    QCOMPARE(placed.copied, copied);
    // Holds for a new copy and for a reused file alike.
    QCOMPARE(readFile(dir.filePath(placedAs)), font);
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        if (it.key() != placedAs)
            QCOMPARE(readFile(dir.filePath(it.key())), it.value());
    QVERIFY(!QFile::exists(dir.filePath("nowhere"))); // nothing was written through a link
}

// No application object is created; the functions tested here work without one.
QTEST_APPLESS_MAIN(TstFontFileCopy)
#include "tst_fontfilecopy.moc"
