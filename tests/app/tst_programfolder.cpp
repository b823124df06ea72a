/*
 * Checks which folder chooseProgramFolder() picks for the program's state, with a lambda that
 * stands in for the test whether a folder can be written. A folder it accepts is used as it is;
 * otherwise a folder below the user's data folder is created and used.
 */
#include "app/programfolder.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

class TstProgramFolder : public QObject
{
    Q_OBJECT
private slots:
    void writableExecutableFolderKeepsTheState();
    void installedProgramKeepsItsStateInTheUsersDataFolder();
};

void TstProgramFolder::writableExecutableFolderKeepsTheState()
{
    QTemporaryDir data;
    const QString folder =
        chooseProgramFolder(QStringLiteral("/opt/portable"), data.path(),
                            [](const QString &f) { return f == u"/opt/portable"; });
    QCOMPARE(folder, QStringLiteral("/opt/portable/"));
    // Choosing the executable's folder must leave no empty folder behind in the data folder.
    QVERIFY(!QDir(data.filePath(QStringLiteral("quillory"))).exists());
}

void TstProgramFolder::installedProgramKeepsItsStateInTheUsersDataFolder()
{
    QTemporaryDir data;
    // The data folder is passed with a slash at its end, and the result must still contain only
    // one at that place.
    const QString folder = chooseProgramFolder(QStringLiteral("/usr/bin"), data.path() + u'/',
                                               [](const QString &) { return false; });
    QCOMPARE(folder, data.path() + QStringLiteral("/quillory/"));
    QVERIFY(QDir(folder).exists());
}

QTEST_GUILESS_MAIN(TstProgramFolder)
#include "tst_programfolder.moc"
