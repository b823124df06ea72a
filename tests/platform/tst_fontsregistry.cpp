/*
 * Exercises a key of font values that is kept as one JSON object, from value names to file names
 * in a font folder, and that several running instances may change at once. The tests look at it
 * from two sides: through FontsRegistry objects, which hold the values as they last read them, and
 * through the raw file. Each test puts its key file, with the lock file beside it, in a temporary
 * folder of its own, while most share one font folder. For the tests with several processes the
 * program starts itself again, and main() then runs one of the two helpers, addValues() or
 * churn(), instead of the tests.
 */
#include "platform/fontsregistry.h"

#include "nonregularfiles.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <utility>

#include <unistd.h>

namespace {
// A file that cannot be opened gives the same empty result as an empty one.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// QVERIFY leaves only this helper when it fails: the test is marked as failed, but its caller goes
// on. It also needs the function to return void.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
}

// Reads the disk without FontsRegistry, so that a test can tell what was written from what an
// object holds in memory. Content that is no JSON object gives an empty result.
QJsonObject valuesInFile(const QString &path)
{
    return QJsonDocument::fromJson(readFile(path)).object();
}

// The other program of the two-process test: adds `count` values, one change at a time, each
// for a file of the font folder named after the value.
int addValues(const QString &path, const QString &fontFolder, const QString &prefix, int count)
{
    FontsRegistry key(path, fontFolder);
    if (const QString error = key.open(); !error.isEmpty()) {
        // The parent forwards this channel to its own, so the reason shows in the test's output,
        // next to the exit code of 1 that fails the test.
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    for (int i = 0; i < count; ++i) {
        const QString name = prefix + QString::number(i);
        // For the prefix "first" and i = 0 this sets "first0 (True Type)" to "first0.ttf". The
        // parent has to create those files beforehand, since a value without its file does not
        // count.
        if (const QString error = key.setValue(name + " (True Type)", name + ".ttf");
            !error.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
    }
    return 0;
}
// Changes the key without end, until it is killed.
int churn(const QString &path, const QString &fontFolder)
{
    FontsRegistry key(path, fontFolder);
    // There is no way out of the loop but a failed change, so nothing follows it. The flag belongs
    // to the loop and turns true after the first full round.
    for (bool told = false;;) {
        if (!key.setValue(QStringLiteral("Churn (True Type)"), QStringLiteral("churn.ttf"))
                 .isEmpty() ||
            !key.deleteValue(QStringLiteral("Churn (True Type)")).isEmpty())
            return 1;
        // The test kills it once it has changed the key.
        if (!std::exchange(told, true)) {
            // std::exchange() gives the old value of the flag, so the line is printed once, after
            // one value has been set and deleted.
            std::fputs("changing\n", stdout);
            // Standard output is a pipe here and therefore buffered in blocks. Without the flush
            // the line would stay in the buffer, as this process never ends by itself, and the
            // parent would wait in vain.
            std::fflush(stdout);
        }
    }
}
} // namespace

class TstFontsRegistry : public QObject
{
    Q_OBJECT

    QTemporaryDir m_fonts;
    // The slash at the end is needed, as file names are simply appended.
    QString fontFolder() const { return m_fonts.path() + QLatin1Char('/'); }
    // The content is no real font. These tests depend only on whether a file of that name is there
    // and what kind of file it is.
    void addFontFile(const QString &name) { writeFile(fontFolder() + name, "font"); }

private slots:
    void valuesSurviveInTheFile();
    void unreadableFileIsNeverReset_data();
    void unreadableFileIsNeverReset();
    void failedSaveKeepsTheKey();
    void valueWithoutItsFileIsAbsent_data();
    void valueWithoutItsFileIsAbsent();
    void twoKeysOnOneFileLoseNoValue();
    void twoProcessesLoseNoValue();
    void killedInstanceLeavesAReadableKeyAndNoLock();
    void emptyLockOfAKilledInstanceIsTakenOver();
    void lockThatIsNoFileRefusesTheChangeAtOnce_data();
    void lockThatIsNoFileRefusesTheChangeAtOnce();
    void waitForAnotherInstanceCanBeCancelled();
    void largeKeyIsWrittenCompactAndReadBack();
    void noWriteGoesPastTheReadLimit();
};

void TstFontsRegistry::valuesSurviveInTheFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("quillory/fonts.json"));
    addFontFile(QStringLiteral("fünf five.ttf"));
    addFontFile(QStringLiteral("o.ttf"));
    FontsRegistry key(path, fontFolder());
    QCOMPARE(key.open(), QString()); // no file yet: an empty key
    QVERIFY(key.isOpen());
    QVERIFY(key.valueNames().isEmpty());

    // Names with the characters a full name or a file name may hold.
    const QString name = QStringLiteral("Fünf = \"Five\" (True Type)");
    QCOMPARE(key.setValue(name, QStringLiteral("fünf five.ttf")), QString());
    QCOMPARE(key.setValue(QStringLiteral("Other (True Type)"), QStringLiteral("o.ttf")), QString());
    QVERIFY(QFile::exists(path)); // the folder was created

    // A second object has nothing in memory, so what it knows comes from the file.
    FontsRegistry again(path, fontFolder());
    QCOMPARE(again.open(), QString());
    QVERIFY(again.contains(name));
    QCOMPARE(again.value(name), QStringLiteral("fünf five.ttf"));
    QCOMPARE(again.deleteValue(name), QString());
    // Deleting a value that is not there succeeds, so a caller need not look first.
    QCOMPARE(again.deleteValue(QStringLiteral("never there")), QString());

    FontsRegistry third(path, fontFolder());
    QCOMPARE(third.open(), QString());
    QCOMPARE(third.valueNames(), QStringList{QStringLiteral("Other (True Type)")});
}

void TstFontsRegistry::unreadableFileIsNeverReset_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason");
    QTest::newRow("not json") << QByteArray("Arial (True Type)=arial.ttf\n")
                              << QStringLiteral("at byte");
    QTest::newRow("cut short") << QByteArray("{\"A (True Type)\": \"a.t")
                               << QStringLiteral("at byte");
    QTest::newRow("a list") << QByteArray("[\"a.ttf\"]") << QStringLiteral("no object");
    // This is valid JSON and an object, so it gets past the parser and must fail on the type of
    // the value.
    QTest::newRow("a number") << QByteArray("{\"A (True Type)\": 12}")
                              << QStringLiteral("\"A (True Type)\" is not a file name");
    // A key the program could read but for its size: one byte above the 16 MB it reads.
    const QByteArray head = "{\"A (True Type)\":\"a.ttf\",\"B (True Type)\":\"";
    // The head has 42 bytes and the closing quote and brace are 2, so the filler is 16777217 - 42
    // - 2 = 16777173 bytes. The result is well-formed JSON, which leaves the size as the only
    // reason to refuse it.
    QTest::newRow("larger than the program reads")
        << head + QByteArray(16 * 1024 * 1024 + 1 - head.size() - 2, 'b') + "\"}"
        << QStringLiteral("too large");
}

void TstFontsRegistry::unreadableFileIsNeverReset()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fonts.json"));
    writeFile(path, content);

    FontsRegistry key(path, fontFolder());
    const QString error = key.open();
    // The message has to name the file as well as the reason, since the user is the one who must
    // repair or remove it.
    QVERIFY2(error.contains(path) && error.contains(reason), qPrintable(error));
    QVERIFY(!key.isOpen());
    QVERIFY(!key.contains(QStringLiteral("A (True Type)")));
    // Writing is refused with the same reason, and the user's file stays byte for byte.
    QCOMPARE(key.setValue(QStringLiteral("B (True Type)"), QStringLiteral("b.ttf")), error);
    // Deleting is refused like setting. Writing from a key that could not be read would replace
    // the user's values with an almost empty object.
    QCOMPARE(key.deleteValue(QStringLiteral("A (True Type)")), error);
    QCOMPARE(readFile(path), content);
}

void TstFontsRegistry::failedSaveKeepsTheKey()
{
    QTemporaryDir dir;
    addFontFile(QStringLiteral("a.ttf"));
    // The key's folder cannot be made: a file holds its name.
    writeFile(dir.filePath(QStringLiteral("quillory")), "in the way");
    FontsRegistry key(dir.filePath(QStringLiteral("quillory/fonts.json")), fontFolder());
    // Opening succeeds because a missing file is an empty key. Only the first change needs the
    // folder and meets the obstacle.
    QCOMPARE(key.open(), QString());
    const QString error = key.setValue(QStringLiteral("A (True Type)"), QStringLiteral("a.ttf"));
    QVERIFY2(error.startsWith(QStringLiteral("Cannot create")), qPrintable(error));
    // The value must not stay in memory either, or the object would report a font that the file
    // does not have.
    QVERIFY(!key.contains(QStringLiteral("A (True Type)")));

    // A folder standing where the file should be.
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("other/fonts.json")));
    FontsRegistry folder(dir.filePath(QStringLiteral("other/fonts.json")), fontFolder());
    QVERIFY(folder.open().contains(QStringLiteral("not a regular file")));
}

void TstFontsRegistry::valueWithoutItsFileIsAbsent_data()
{
    QTest::addColumn<QString>("file");
    // Says what is created under the name before the key is opened: "file", "folder" or "fifo".
    // With "missing" nothing is created.
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("present");
    QTest::newRow("in the font folder") << "kept.ttf"
                                        << "file" << true;
    // An uninstall cut short after the file left: the value was never deleted.
    QTest::newRow("moved out") << "moved.ttf"
                               << "missing" << false;
    QTest::newRow("a folder of that name") << "folder.ttf"
                                           << "folder" << false;
    // A FIFO exists as a path, so a check for mere existence would take it for the font.
    QTest::newRow("a FIFO of that name") << "pipe.ttf"
                                         << "fifo" << false;
    // The file is really created, next to the font folder, so the value is refused for where it
    // points and not because the file is missing.
    QTest::newRow("a path out of the folder") << "../outside.ttf"
                                              << "file" << false;
    // Appended to the folder, an empty name gives the path of the folder itself, which does exist.
    QTest::newRow("no name") << ""
                             << "missing" << false;
}

void TstFontsRegistry::valueWithoutItsFileIsAbsent()
{
    QFETCH(QString, file);
    QFETCH(QString, state);
    QFETCH(bool, present);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("fonts")));
    // Each row has a font folder of its own, since the shared one could hold files left by other
    // tests.
    const QString fonts = dir.filePath(QStringLiteral("fonts/"));
    if (state == u"file")
        writeFile(fonts + file, "font");
    else if (state == u"folder")
        QVERIFY(QDir(fonts).mkdir(file));
    else if (state == u"fifo")
        QVERIFY(SpecialFiles::makeFifo(fonts + file));
    writeFile(fonts + QStringLiteral("other.ttf"), "font");
    const QString path = dir.filePath(QStringLiteral("fonts.json"));
    const QString name = QStringLiteral("Font (True Type)");
    // Written straight to the file, so that the value is on disk whether or not its font file is
    // there.
    writeFile(path, QJsonDocument(QJsonObject{{name, file}}).toJson());

    FontsRegistry key(path, fonts);
    // A value without its file is no error: the key opens and only leaves that value out.
    QCOMPARE(key.open(), QString());
    QCOMPARE(key.contains(name), present);
    QCOMPARE(key.value(name), present ? file : QString());
    QCOMPARE(key.valueNames().contains(name), present);

    // The next write keeps it only when its file is there.
    QCOMPARE(key.setValue(QStringLiteral("Other (True Type)"), QStringLiteral("other.ttf")),
             QString());
    // Looks at the raw file, because the stale value has to leave the disk too and not just be
    // hidden by the object.
    QCOMPARE(valuesInFile(path).contains(name), present);
    QCOMPARE(key.contains(name), present);
}

void TstFontsRegistry::twoKeysOnOneFileLoseNoValue()
{
    // Two instances of the program, each with the key as it read it at its start.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fonts.json"));
    for (const char *file : {"a1.ttf", "a2.ttf", "b1.ttf", "b2.ttf"})
        addFontFile(QLatin1String(file));
    FontsRegistry first(path, fontFolder());
    FontsRegistry second(path, fontFolder());
    QCOMPARE(first.open(), QString());
    QCOMPARE(second.open(), QString());

    QCOMPARE(first.setValue(QStringLiteral("A1 (True Type)"), QStringLiteral("a1.ttf")), QString());
    // The second object opened the key while it was empty. If it wrote only what it holds, A1
    // would be lost, so a change has to start from the present file. The turns that follow ask the
    // same of both objects.
    QCOMPARE(second.setValue(QStringLiteral("B1 (True Type)"), QStringLiteral("b1.ttf")),
             QString());
    QCOMPARE(first.setValue(QStringLiteral("A2 (True Type)"), QStringLiteral("a2.ttf")), QString());
    QCOMPARE(second.setValue(QStringLiteral("B2 (True Type)"), QStringLiteral("b2.ttf")),
             QString());
    QCOMPARE(first.deleteValue(QStringLiteral("B1 (True Type)")), QString());

    const QStringList expected{"A1 (True Type)", "A2 (True Type)", "B2 (True Type)"};
    // QJsonObject::keys() gives the names sorted, so the expected list must be in that order too.
    QCOMPARE(valuesInFile(path).keys(), expected);
    // The second object still lists B1: it last read the file during its own change, before the
    // first one deleted the value, and nothing tells it of that.
    QCOMPARE(second.valueNames(),
             QStringList({"A1 (True Type)", "A2 (True Type)", "B1 (True Type)", "B2 (True Type)"}));
    QCOMPARE(first.valueNames(), expected);
}

void TstFontsRegistry::twoProcessesLoseNoValue()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("quillory/fonts.json"));
    constexpr int Count = 100;
    for (int i = 0; i < Count; ++i) {
        addFontFile(QStringLiteral("first%1.ttf").arg(i));
        addFontFile(QStringLiteral("second%1.ttf").arg(i));
    }
    QProcess first;
    QProcess second;
    // Both processes are started before either is waited for, so that their changes overlap.
    for (const auto &[process, prefix] : {std::pair{&first, "first"}, {&second, "second"}}) {
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // These five arguments and the program's name make the argc of 6 that main() looks for.
        process->start(QCoreApplication::applicationFilePath(),
                       {QStringLiteral("--add-values"), path, fontFolder(), QLatin1String(prefix),
                        QString::number(Count)});
    }
    for (QProcess *process : {&first, &second}) {
        // Two minutes for each, because the processes also spend time waiting for each other's
        // lock.
        QVERIFY(process->waitForFinished(120000));
        QCOMPARE(process->exitStatus(), QProcess::NormalExit);
        QCOMPARE(process->exitCode(), 0);
    }

    FontsRegistry key(path, fontFolder());
    QCOMPARE(key.open(), QString());
    // Each process adds 100 values, so a single change overwritten by the other process would
    // leave fewer than 200.
    QCOMPARE(key.valueNames().size(), 2 * Count);
    QVERIFY(key.contains(QStringLiteral("first%1 (True Type)").arg(Count - 1)));
    QVERIFY(key.contains(QStringLiteral("second%1 (True Type)").arg(Count - 1)));
}

void TstFontsRegistry::killedInstanceLeavesAReadableKeyAndNoLock()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fonts.json"));
    addFontFile(QStringLiteral("churn.ttf"));
    addFontFile(QStringLiteral("kept.ttf"));
    FontsRegistry key(path, fontFolder());
    // A change needs no open() before it.
    QCOMPARE(key.setValue(QStringLiteral("Kept (True Type)"), QStringLiteral("kept.ttf")),
             QString());

    // Killed in the middle of its changes, most likely while it holds the lock.
    QProcess other;
    other.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    other.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--churn"), path, fontFolder()});
    QVERIFY(other.waitForStarted());
    // It says so after its first change; the value itself is in the file only for moments.
    QVERIFY(other.waitForReadyRead(60000));
    QCOMPARE(other.readLine(), QByteArray("changing\n"));
    // Lets the other process run on for a while, so that the kill does not come at the fixed point
    // right after its message.
    QTest::qWait(50);
    // On Unix this is SIGKILL: no destructor runs and nothing is tidied up, so the lock file can
    // stay behind.
    other.kill();
    // Until it is waited for, a killed child still counts as an existing process, and its lock
    // could seem to have a living owner.
    QVERIFY(other.waitForFinished());

    // Whenever the kill came, the file must parse. A key file written in place could be found half
    // done here.
    QCOMPARE(key.open(), QString());
    QVERIFY(key.contains(QStringLiteral("Kept (True Type)")));
    // This change has to get past the lock that the killed process may have left.
    QCOMPARE(key.setValue(QStringLiteral("After (True Type)"), QStringLiteral("kept.ttf")),
             QString());
    QVERIFY(valuesInFile(path).contains(QStringLiteral("After (True Type)")));
}

void TstFontsRegistry::emptyLockOfAKilledInstanceIsTakenOver()
{
    // An instance killed after making its lock file and before writing its name into it.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fonts.json"));
    addFontFile(QStringLiteral("kept.ttf"));
    QFile lockFile(path + QStringLiteral(".lock"));
    QVERIFY(lockFile.open(QIODevice::WriteOnly));
    // Dated back two seconds, so that it does not look like a lock being made at this very moment.
    // The time can only be set while the file is open, which is why close() comes after it.
    QVERIFY(lockFile.setFileTime(QDateTime::currentDateTime().addSecs(-2),
                                 QFileDevice::FileModificationTime));
    lockFile.close();

    // Taken over without waiting out QLockFile's stale time, which is longer than a change waits.
    FontsRegistry key(path, fontFolder());
    QCOMPARE(key.setValue(QStringLiteral("Kept (True Type)"), QStringLiteral("kept.ttf")),
             QString());
    QVERIFY(valuesInFile(path).contains(QStringLiteral("Kept (True Type)")));
    // The lock that was taken over is removed after the change like one of the key's own.
    QVERIFY(!QFile::exists(path + QStringLiteral(".lock")));
}

void TstFontsRegistry::lockThatIsNoFileRefusesTheChangeAtOnce_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("FIFO") << QStringLiteral("fifo");
    QTest::newRow("folder") << QStringLiteral("folder");
}

void TstFontsRegistry::lockThatIsNoFileRefusesTheChangeAtOnce()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fonts.json"));
    const QString lock = path + QStringLiteral(".lock");
    addFontFile(QStringLiteral("kept.ttf"));
    if (kind == QStringLiteral("fifo"))
        QVERIFY(SpecialFiles::makeFifo(lock));
    else
        QVERIFY(QDir().mkdir(lock));
    FontsRegistry key(path, fontFolder());
    // Only changes are refused. The key can still be opened and read with such a thing in the
    // lock's place.
    QCOMPARE(key.open(), QString());
    // Opening the FIFO would block for good: the watchdog ends the test program instead.
    ::alarm(20);
    // The alarm is set just around this call and cleared right after it, so that it cannot end the
    // program during a later test.
    const QString error =
        key.setValue(QStringLiteral("Kept (True Type)"), QStringLiteral("kept.ttf"));
    ::alarm(0);
    QVERIFY2(error.contains(lock), qPrintable(error));
    QVERIFY(!QFile::exists(path));
    // The folder must still be there. Had the change removed it to make its own lock, isDir()
    // would be false in that row.
    QCOMPARE(QFileInfo(lock).isDir(), kind == QStringLiteral("folder"));
}

void TstFontsRegistry::waitForAnotherInstanceCanBeCancelled()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fonts.json"));
    addFontFile(QStringLiteral("kept.ttf"));
    QLockFile otherInstance(path + QStringLiteral(".lock"));
    // The owner is this very process, which is alive, so the lock cannot be taken for one left
    // behind. A timeout of 0 means a single try without waiting.
    QVERIFY(otherInstance.tryLock(0));
    FontsRegistry key(path, fontFolder());
    int asked = 0;
    // Cancelled at the third look, long before the change would give up waiting.
    key.setCancelCheck([&asked] { return ++asked >= 3; });
    const QString error =
        key.setValue(QStringLiteral("Kept (True Type)"), QStringLiteral("kept.ttf"));
    // Exactly 3 shows that the wait ends with the first yes and does not ask again.
    QCOMPARE(asked, 3);
    QVERIFY2(error.contains(QStringLiteral("cancelled")), qPrintable(error));
    QVERIFY(!QFile::exists(path));
    // A cancelled change leaves no trace, neither on disk nor in the object.
    QVERIFY(!key.contains(QStringLiteral("Kept (True Type)")));
}

void TstFontsRegistry::largeKeyIsWrittenCompactAndReadBack()
{
    // 400,000 values of the usual length: about 15.6 MB as the program writes them, 18 MB with
    // one value a line and indented.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fonts.json"));
    addFontFile(QStringLiteral("a.ttf"));
    constexpr int Count = 400000;
    {
        QByteArray content = "{";
        content.reserve(16 * 1024 * 1024);
        // Each entry takes 39 bytes: 30 for the quoted name, 1 for the colon, 7 for the quoted
        // file name and 1 for the comma. That makes 15,600,001 bytes with the braces and without
        // the last comma, below the limit of 16,777,216. A line break, four spaces of indent and a
        // space after the colon would add 6 to each and bring it to about 18 million. The numbers
        // are padded to six digits to keep the length equal.
        for (int i = 0; i < Count; ++i)
            content += "\"Family " + QByteArray::number(i).rightJustified(6, '0') +
                       " It (True Type)\":\"a.ttf\",";
        // JSON allows no comma after the last entry.
        content.chop(1);
        writeFile(path, content + "}");
    }
    FontsRegistry key(path, fontFolder());
    QCOMPARE(key.open(), QString());
    // This single change writes the whole key again, so a layout with indents would go past the
    // limit here.
    QCOMPARE(key.setValue(QStringLiteral("One more (True Type)"), QStringLiteral("a.ttf")),
             QString());
    FontsRegistry again(path, fontFolder());
    QCOMPARE(again.open(), QString());
    QVERIFY(again.contains(QStringLiteral("One more (True Type)")));
    QVERIFY(again.contains(QStringLiteral("Family 399999 It (True Type)")));
}

void TstFontsRegistry::noWriteGoesPastTheReadLimit()
{
    // One value long enough to bring the file to 100 bytes below the limit.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fonts.json"));
    addFontFile(QStringLiteral("a.ttf"));
    // The 12 are the bytes around the name: two before it and ten after it, from its closing quote
    // to the brace.
    const QByteArray huge(16 * 1024 * 1024 - 100 - 12, 'x');
    const QByteArray content = "{\"" + huge + "\":\"a.ttf\"}";
    QCOMPARE(content.size(), 16 * 1024 * 1024 - 100);
    writeFile(path, content);

    FontsRegistry key(path, fontFolder());
    QCOMPARE(key.open(), QString());
    // The new entry needs 211 bytes: a comma, 202 for the quoted name, a colon and 7 for the
    // quoted file name. Only 100 are free, so the file would end up 111 bytes above the limit, and
    // the next open() would refuse it.
    const QString error = key.setValue(QString(200, QLatin1Char('y')), QStringLiteral("a.ttf"));
    QVERIFY2(error.contains(path) && error.contains(u"16 MB"), qPrintable(error));
    QCOMPARE(readFile(path), content);
    // As with any failed save, the object must not keep what the file did not take.
    QVERIFY(!key.contains(QString(200, QLatin1Char('y'))));
    // A change that makes it smaller goes through.
    QCOMPARE(key.deleteValue(QString::fromLatin1(huge)), QString());
    // The key is written compact, so an empty one is these two bytes without a line break.
    QCOMPARE(readFile(path), QByteArray("{}"));
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The helper modes are picked before QTest sees the arguments, as it would reject options it
    // does not know. argc counts the program's name, so 4 means the option and two paths.
    if (argc == 4 && qstrcmp(argv[1], "--churn") == 0)
        return churn(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    if (argc == 6 && qstrcmp(argv[1], "--add-values") == 0)
        return addValues(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                         QString::fromLocal8Bit(argv[4]), QByteArray(argv[5]).toInt());
    TstFontsRegistry test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fontsregistry.moc"
