#include "context/statefiles.h"
#include "context/statestore.h"
#include "testfiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

class TstStateStore : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    QStringList m_errors;

    QString folder() const { return m_dir.path() + QLatin1Char('/'); }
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
        for (const QString &name : dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
            QVERIFY(QFileInfo(dir.filePath(name)).isDir()
                        ? QDir(dir.filePath(name)).removeRecursively()
                        : dir.remove(name));
    }
    void stateRoundTripsThroughItsFiles();
    void selectedListThatCouldNotBeReadIsNotWrittenBack();
};

void TstStateStore::stateRoundTripsThroughItsFiles()
{
    Settings saved = Settings::defaults(folder());
    saved.FontSize = 30;
    saved.Padding1 = 0x5A; // carried through as the file held it
    {
        StateStore first = store();
        QStringList none;
        QVERIFY(first.loadSelectedList(none)); // creates the empty file
        first.programSettings().setValue(QStringLiteral("feature/key"), QStringLiteral("v"));
        QVERIFY(first.saveState(saved, {QStringLiteral("A"), QStringLiteral("B")}));
    }
    writeFile(folder() + StateFiles::SampleTextFile, "one\r\n\r\nthree\r\n");

    StateStore second = store();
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
    QVERIFY(state.saveState(Settings::defaults(folder()), {QStringLiteral("Lost")}));
    QCOMPARE(m_errors.size(), 1);
    QVERIFY(QFileInfo(folder() + StateFiles::SelectedFile).isDir());
    QVERIFY(QFile::exists(folder() + StateFiles::SettingsFile));
}

QTEST_GUILESS_MAIN(TstStateStore)
#include "tst_statestore.moc"
