/*
 * Checks that StateStore brings the program's state back from its files and never writes over
 * something it could not read. Each test makes a store on a temporary folder, loads and saves
 * through it, and then looks at the files and at the errors the store reported. The errors arrive
 * through a callback that store() passes in, and collect in m_errors. The folder and the errors
 * are emptied before each test function and each data row.
 */
#include "context/statefiles.h"
#include "context/statestore.h"
#include "nonregularfiles.h"
#include "testfiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

class TstStateStore : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    QStringList m_errors;

    QString folder() const { return m_dir.path() + QLatin1Char('/'); }
    // A second call gives a new store on the same files, as a restart of the program would. The
    // callback keeps a pointer to this object, so a store must not outlive it.
    StateStore store()
    {
        return StateStore(folder(), m_dir.filePath("config/quillory.conf"),
                          [this](const QString &error) { m_errors << error; });
    }

private slots:
    void init()
    {
        m_errors.clear();
        QDir dir(m_dir.path());
        // Folders need removeRecursively, since QDir::remove deletes files only. A failed removal
        // fails the test here, before it can run on leftovers.
        for (const QString &name : dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
            QVERIFY(QFileInfo(dir.filePath(name)).isDir()
                        ? QDir(dir.filePath(name)).removeRecursively()
                        : dir.remove(name));
    }
    void stateRoundTripsThroughItsFiles();
    void selectedListThatCouldNotBeReadIsNotWrittenBack();
    void programSettingsThatCouldNotBeReadAreNeverWritten_data();
    void programSettingsThatCouldNotBeReadAreNeverWritten();
};

void TstStateStore::stateRoundTripsThroughItsFiles()
{
    Settings saved = Settings::defaults(folder());
    saved.FontSize = 30;
    saved.Padding1 = 0x5A; // carried through as the file held it
    {
        // The block ends this store before the next is made, so what the second one knows can only
        // come from the files.
        StateStore first = store();
        QStringList none;
        QVERIFY(first.loadSelectedList(none)); // creates the empty file
        first.programSettings().setValue(QStringLiteral("feature/key"), QStringLiteral("v"));
        QCOMPARE(first.saveState(saved, {QStringLiteral("A"), QStringLiteral("B")}), QString());
    }
    // Written by hand, because saveState takes only the settings and the selected list.
    writeFile(folder() + StateFiles::SampleTextFile, "one\r\n\r\nthree\r\n");

    StateStore second = store();
    // Starts from the defaults of another folder, so the equality below has to come from the file
    // and not from the starting values.
    Settings loaded = Settings::defaults(QStringLiteral("/elsewhere/"));
    QVERIFY(second.loadSettings(loaded));
    QVERIFY(loaded == saved);
    QCOMPARE(second.programSettings().value(QStringLiteral("feature/key")), QStringLiteral("v"));
    QStringList selected;
    QVERIFY(second.loadSelectedList(selected));
    QCOMPARE(selected, (QStringList{"A", "B"}));
    QStringList lines;
    QVERIFY(second.loadSampleTexts(lines));
    QCOMPARE(lines, (QStringList{"one", "", "three", "", ""}));
    QCOMPARE(m_errors, QStringList());
}

void TstStateStore::selectedListThatCouldNotBeReadIsNotWrittenBack()
{
    // A folder where the list should be: the read fails, and is reported once.
    QVERIFY(QDir(m_dir.path()).mkdir(StateFiles::SelectedFile));
    StateStore state = store();
    QStringList selected;
    QVERIFY(!state.loadSelectedList(selected));
    QCOMPARE(m_errors.size(), 1);
    QVERIFY(m_errors.first().contains(QLatin1String(StateFiles::SelectedFile)));
    // The save succeeds although the list is skipped: the read error has already been reported, so
    // neither a result text nor a second error follows.
    QCOMPARE(state.saveState(Settings::defaults(folder()), {QStringLiteral("Lost")}), QString());
    QCOMPARE(m_errors.size(), 1);
    QVERIFY(QFileInfo(folder() + StateFiles::SelectedFile).isDir());
    // Only the list is held back; the settings are still saved.
    QVERIFY(QFile::exists(folder() + StateFiles::SettingsFile));
}

// The column "read" says whether the program is to take the file in. The limit itself is still
// accepted, and one byte more is refused.
void TstStateStore::programSettingsThatCouldNotBeReadAreNeverWritten_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("read");
    const qint64 limit = StateFiles::ProgramSettingsLimit;
    QTest::newRow("as large as the program reads") << "file" << limit << true;
    QTest::newRow("one byte larger") << "file" << limit + 1 << false;
    QTest::newRow("2 MB") << "file" << 2 * limit << false;
    QTest::newRow("unreadable") << "unreadable" << qint64(100) << false;
    QTest::newRow("folder") << "folder" << qint64(0) << false;
    QTest::newRow("FIFO") << "fifo" << qint64(0) << false;
}

void TstStateStore::programSettingsThatCouldNotBeReadAreNeverWritten()
{
    QFETCH(QString, kind);
    QFETCH(qint64, size);
    QFETCH(bool, read);
    // For root the mode would not stop the read, so the row could not show anything.
    if (kind == u"unreadable" && geteuid() == 0)
        QSKIP("root reads a file whatever its mode");
    alarm(60); // a read that opened the FIFO would wait for good
    // Runs on every way out, a failed check included; an alarm still pending would end the process
    // during a later test.
    const auto noAlarm = qScopeGuard([] { alarm(0); });
    const QString path = m_dir.filePath("config/quillory.conf");
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    if (kind == u"folder") {
        QVERIFY(QDir().mkdir(path));
    } else if (kind == u"fifo") {
        QVERIFY(SpecialFiles::makeFifo(path));
    } else {
        // A known key first; the rest is one long value up to the size.
        QByteArray content = "zoom/designPanel=false\nother=";
        // Fills up to exactly the size wanted: the two pieces above take 29 bytes, so for size 100
        // there are 70 letters and the final line break.
        content += QByteArray(size - content.size() - 1, 'x') + '\n';
        writeFile(path, content);
        if (kind == u"unreadable")
            QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
    }
    const QString node = SpecialFiles::identity(path);
    // Only the plain file is read here: reading the FIFO would wait for a writer, and the
    // unreadable file would give nothing to compare.
    const QByteArray before = kind == u"file" ? readFile(path) : QByteArray();

    StateStore state = store();
    Settings settings = Settings::defaults(folder());
    // The result is not the point of this test; the call matters because the store reads the
    // program settings along with these.
    static_cast<void>(state.loadSettings(settings));
    // The file says false and the fallback is true, so true can only mean that the file was not
    // taken in.
    QCOMPARE(state.programSettings().boolValue(QStringLiteral("zoom/designPanel"), true), !read);
    QCOMPARE(m_errors.size(), read ? 0 : 1);
    if (!read)
        QVERIFY2(m_errors.first().contains(QLatin1String("quillory.conf")),
                 qPrintable(m_errors.first()));
    if (kind == u"file" && !read)
        QVERIFY2(m_errors.first().contains(path) &&
                     m_errors.first().contains(QLatin1String("left as it is")),
                 qPrintable(m_errors.first()));

    // Without a change there would be nothing to save, and an untouched file would prove nothing.
    QVERIFY(state.programSettings().setValue(QStringLiteral("feature/key"), QStringLiteral("v")));
    QCOMPARE(state.saveState(settings, {}), QString());
    // Reports success even when the file is left alone, and adds no second error to the one from
    // loading.
    QVERIFY(state.saveProgramSettings());
    QCOMPARE(m_errors.size(), read ? 0 : 1);
    if (read) {
        QVERIFY(readFile(path).contains("feature/key=v\n"));
    } else {
        QCOMPARE(SpecialFiles::identity(path), node);
        if (kind == u"file")
            QCOMPARE(readFile(path), before);
    }
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

QTEST_GUILESS_MAIN(TstStateStore)
#include "tst_statestore.moc"
