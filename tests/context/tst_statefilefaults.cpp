// The state files under hostile conditions: a full disk, files that are not files, text from
// the earlier 8-bit version of the program, family names with line breaks.
#include "context/settings.h"
#include "context/statefiles.h"
#include "nonregularfiles.h"
#include "platform/checkedsave.h"
#include "testfiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/resource.h>
#include <sys/stat.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <tuple>

namespace {

// Files may grow to `bytes` only while it lives, as on a disk that is nearly full. The process
// gets EFBIG instead of SIGXFSZ.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        // The old limits serve twice: the destructor restores them, and keeping their hard limit
        // lets an unprivileged process raise the soft one again.
        getrlimit(RLIMIT_FSIZE, &m_old);
        // Ignored before the limit drops, since SIGXFSZ by default ends the process. The
        // destructor raises the limit before it restores the handler for the same reason.
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

using Save = std::function<QString(const QString &path)>;

} // namespace

// Needed for Save to be a data column that QFETCH can read back.
Q_DECLARE_METATYPE(Save)

class TstStateFileFaults : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    // m_dir is shared by all tests of the class, so a file left by one is still there for the next
    // that uses its name.
    QString path(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)); }

private slots:
    void failedWriteKeepsTheOldFileWhole_data();
    void failedWriteKeepsTheOldFileWhole();
    void pieceWiseSaveFailsWhole();
    void settingsFromSomethingThatIsNotAFile_data();
    void settingsFromSomethingThatIsNotAFile();
    void settingsReadNoMoreThanOneRecord();
    void textFilesFromSomethingThatIsNotAFile();
    void eightBitLinesAreReadAsWesternWindowsText_data();
    void eightBitLinesAreReadAsWesternWindowsText();
    void aLineBreakInsideAFamilyKeepsItOneEntry();
};

void TstStateFileFaults::failedWriteKeepsTheOldFileWhole_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Save>("save");
    Settings bigger = Settings::defaults(QStringLiteral("/p/"));
    bigger.FontSize = 40;
    QTest::newRow("QLV.cfg") << "QLV.cfg" << Save([bigger](const QString &p) {
        return StateFiles::saveSettings(p, bigger);
    });
    // The new content has to exceed the 100 bytes allowed in the test: this list comes to 50 lines
    // of 11 + 2 bytes, 650 in all, and the sample texts below to at least 300.
    QTest::newRow("Selected.cfg") << "Selected.cfg" << Save([](const QString &p) {
        return StateFiles::saveSelectedList(p, QStringList(50, QStringLiteral("DejaVu Sans")));
    });
    QTest::newRow("TestText.txt") << "TestText.txt" << Save([](const QString &p) {
        return StateFiles::writeSampleTexts(p, QStringList(5, QString(60, QLatin1Char('x'))));
    });
}

void TstStateFileFaults::failedWriteKeepsTheOldFileWhole()
{
    QFETCH(QString, name);
    QFETCH(Save, save);
    const QString file = m_dir.filePath(name);
    // 25 bytes three times make 75, under the limit of 100, so the old file fits and only the new
    // content is too large.
    const QByteArray old = QByteArray("old content of the file\r\n").repeated(3);
    writeFile(file, old);

    QString error;
    {
        // The limit holds for the whole process, including a test log written to a file, so the
        // block ends before the checks.
        const FileSizeLimit nearlyFull(100);
        error = save(file);
    }
    QVERIFY2(error.contains(name), qPrintable(error));
    QVERIFY2(error.contains(QString::fromLocal8Bit(strerror(EFBIG))), qPrintable(error));
    QCOMPARE(readFile(file), old);
    // The added dot leaves the file itself out and catches names that continue after it; Hidden
    // brings in names that start with a dot.
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden).filter(name + u'.').size(),
             0); // no temporary file left behind
}

void TstStateFileFaults::pieceWiseSaveFailsWhole()
{
    const QString file = path("piecewise.txt");
    writeFile(file, "before");
    CheckedSave save(file);
    QVERIFY(save.open());
    {
        // The pieces add up to 10000 bytes, ten times this limit, so the save has failed by the
        // end of commit() whatever write() returned.
        const FileSizeLimit nearlyFull(1000);
        // The pieces may all go into the file's buffer: what fails is the flush in commit().
        for (int i = 0; i < 100; ++i)
            std::ignore = save.write(QByteArray(100, 'a'));
        const QString error = save.commit();
        QCOMPARE(error, QString::fromLocal8Bit(strerror(EFBIG)));
    }
    QCOMPARE(readFile(file), QByteArray("before"));

    // A failed save must not block a later one to the same path, even while the failed object
    // still exists.
    CheckedSave again(file);
    QVERIFY(again.open());
    QVERIFY(again.write("after"));
    QCOMPARE(again.commit(), QString());
    QCOMPARE(readFile(file), QByteArray("after"));
}

void TstStateFileFaults::settingsFromSomethingThatIsNotAFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("link to a device") << "device";
    QTest::newRow("FIFO that no one writes") << "fifo";
    QTest::newRow("folder") << "folder";
}

void TstStateFileFaults::settingsFromSomethingThatIsNotAFile()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("QLV.cfg"));
    if (kind == u"device") {
        if (!SpecialFiles::makeDevice(dir.filePath(QStringLiteral("device"))))
            QSKIP("this process may not make device nodes");
        // The settings path is only a link here, so the loader has to judge what the link points
        // to.
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("device")), file));
    } else if (kind == u"fifo") {
        // With no writer, an ordinary blocking open for reading would wait forever, and the test
        // would hang instead of failing.
        QCOMPARE(mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    } else {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("QLV.cfg")));
    }

    const Settings defaults = Settings::defaults(QStringLiteral("/d/"));
    Settings s = defaults;
    const QString error = StateFiles::loadSettings(file, s);
    QVERIFY2(error.contains(QLatin1String("QLV.cfg")), qPrintable(error));
    QVERIFY2(error.contains(QLatin1String("not a regular file")), qPrintable(error));
    // A failed load leaves the caller's settings as they were; s started as a copy of the defaults
    // to show it.
    QVERIFY(s == defaults);
}

void TstStateFileFaults::settingsReadNoMoreThanOneRecord()
{
    // A huge file costs no more than its first record: the rest is never read. The file is
    // sparse, so it takes no room on the disk.
    const QString file = path("QLV.cfg");
    Settings stored = Settings::defaults(QStringLiteral("/q/"));
    stored.FontSize = 72;
    writeFile(file, stored.toRecord());
    {
        QFile f(file);
        // ReadWrite keeps the record just written; WriteOnly alone would empty the file.
        QVERIFY(f.open(QIODevice::ReadWrite));
        // The size is 8 GiB, beyond a 32-bit int, hence the qint64 before the shift.
        QVERIFY(f.resize(qint64(8) << 30));
    }
    Settings s;
    QCOMPARE(StateFiles::loadSettings(file, s), QString());
    QCOMPARE(s.FontSize, quint16(72));
    QFile::remove(file);
}

void TstStateFileFaults::textFilesFromSomethingThatIsNotAFile()
{
    QTemporaryDir dir;
    const QString selected = dir.filePath(QStringLiteral("Selected.cfg"));
    const QString texts = dir.filePath(QStringLiteral("TestText.txt"));
    QCOMPARE(mkfifo(QFile::encodeName(selected).constData(), 0600), 0);
    // The sample texts are reached through a link and the list directly, so both ways to a FIFO
    // are covered.
    QVERIFY(QFile::link(selected, texts));
    QStringList families{QStringLiteral("untouched")};
    QVERIFY(StateFiles::loadSelectedList(selected, families).contains(u"not a regular file"));
    QCOMPARE(families, QStringList{QStringLiteral("untouched")});
    QStringList lines;
    QVERIFY(StateFiles::readSampleTexts(texts, lines).contains(u"not a regular file"));
}

void TstStateFileFaults::eightBitLinesAreReadAsWesternWindowsText_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("families");
    QTest::addColumn<QByteArray>("written");
    // 0xE9 before a space is not valid UTF-8, so the line is taken as Windows-1252, where it is é;
    // saving then writes UTF-8, C3 A9.
    QTest::newRow("8-bit name") << QByteArray("Caf\xe9 Sans\r\n") << QStringList{u"Café Sans"_qs}
                                << QByteArray("Caf\xc3\xa9 Sans\r\n");
    // The choice is made line by line: 0x80 cannot start a UTF-8 character and becomes the euro
    // sign, while the second line, valid UTF-8, stays as it is.
    QTest::newRow("8-bit and UTF-8 lines mixed")
        << QByteArray("\x80uro Serif\r\nCaf\xc3\xa9 Sans\r\n")
        << QStringList{u"€uro Serif"_qs, u"Café Sans"_qs}
        << QByteArray("\xe2\x82\xacuro Serif\r\nCaf\xc3\xa9 Sans\r\n");
}

void TstStateFileFaults::eightBitLinesAreReadAsWesternWindowsText()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, families);
    QFETCH(QByteArray, written);
    writeFile(path("Selected.cfg"), content);
    QStringList read;
    QCOMPARE(StateFiles::loadSelectedList(path("Selected.cfg"), read), QString());
    QCOMPARE(read, families);
    QCOMPARE(StateFiles::saveSelectedList(path("Selected.cfg"), read), QString());
    QCOMPARE(readFile(path("Selected.cfg")), written);

    writeFile(path("TestText.txt"), content);
    QStringList texts;
    QCOMPARE(StateFiles::readSampleTexts(path("TestText.txt"), texts), QString());
    // Only the leading entries are compared, so a result longer than the file's lines passes too.
    QCOMPARE(texts.mid(0, families.size()), families);
}

void TstStateFileFaults::aLineBreakInsideAFamilyKeepsItOneEntry()
{
    // The length 10 (3 + 1 + 6) is given because fromUtf16 would otherwise stop at the NUL.
    const QStringList families{QStringLiteral("First"), QStringLiteral("Two\r\nLines"),
                               QString::fromUtf16(u"Nul\0Inside", 10), QStringLiteral("Last")};
    QCOMPARE(StateFiles::saveSelectedList(path("Selected.cfg"), families), QString());
    // Each offending character becomes one space, so CR LF gives two and NUL gives one.
    QCOMPARE(readFile(path("Selected.cfg")),
             QByteArray("First\r\nTwo  Lines\r\nNul Inside\r\nLast\r\n"));
    QStringList read;
    QCOMPARE(StateFiles::loadSelectedList(path("Selected.cfg"), read), QString());
    // The altered names do not get their line breaks back, but the count of entries holds.
    QCOMPARE(read.size(), families.size());
    QCOMPARE(read.last(), QStringLiteral("Last"));
}

QTEST_GUILESS_MAIN(TstStateFileFaults)
#include "tst_statefilefaults.moc"
