/*
 * Checks two functions against real files in temporary folders: chooseProgramFolder, which picks
 * where the program keeps its state, and moveEarlierStateFiles, which brings state left beside an
 * executable in bin over to that place. Each test builds its own folder tree, calls one of them
 * and checks both the errors returned and what is on the disk afterwards. Errors come back as
 * text, in ProgramFolder::error or as a list, and empty means that nothing failed.
 */
#include "context/programfolder.h"
#include "context/settings.h"
#include "context/statefiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>

class TstProgramFolder : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this first, then runs the function without _data once for each row, so the two
    // names must stay in step.
    void folderOfTheExecutable_data();
    void folderOfTheExecutable();
    void folderThatCannotBeMadeIsReported();
    void stateBesideABinExecutableMovesOverOnce();
    void movedSettingsFollowTheUninstallFolder();
    void failedMoveIsReportedAndLeavesTheFile();
    void failedRewriteOfMovedSettingsIsReported();
    void nothingMovesOutOfOtherFolders_data();
    void nothingMovesOutOfOtherFolders();
};

namespace {
// A failed check in here returns from this helper only: the calling test is marked as failed but
// goes on. The bytes reach the disk when f is destroyed.
void writeFile(const QString &path, const QByteArray &content)
{
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(path));
    QCOMPARE(f.write(content), content.size());
}

// A file that cannot be opened yields a marker text instead of empty bytes, so a comparison can
// tell a missing file from an empty one.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

const QStringList StateFileNames{"QLV.cfg", "Selected.cfg", "TestText.txt", "TableOfFonts.html"};
} // namespace

void TstProgramFolder::folderOfTheExecutable_data()
{
    QTest::addColumn<QString>("executableFolder");
    QTest::addColumn<bool>("writable");
    QTest::addColumn<bool>("inDataFolder");
    QTest::newRow("build folder") << "/home/u/src/quillory/build" << true << false;
    QTest::newRow("portable copy") << "/media/stick/quillory" << true << false;
    QTest::newRow("read-only folder") << "/opt/quillory" << false << true;
    QTest::newRow("system bin") << "/usr/bin" << false << true;
    // Being writable is not enough: a last path component of exactly bin sends the state to the
    // data folder. The rows below vary that name: a trailing slash changes nothing, while robin
    // and bin/quillory do not count as bin.
    QTest::newRow("user's bin, writable") << "/home/u/.local/bin" << true << true;
    QTest::newRow("bin with a slash") << "/home/u/.local/bin/" << true << true;
    QTest::newRow("a folder merely ending in bin") << "/home/u/robin" << true << false;
    QTest::newRow("bin above the folder") << "/home/u/bin/quillory" << true << false;
}

void TstProgramFolder::folderOfTheExecutable()
{
    QFETCH(QString, executableFolder);
    QFETCH(bool, writable);
    QFETCH(bool, inDataFolder);
    QTemporaryDir data;
    // The lambda answers the question of writability from the row, so none of these executable
    // folders has to exist on the machine.
    const ProgramFolder chosen = chooseProgramFolder(executableFolder, data.path(),
                                                     [&](const QString &) { return writable; });
    const QString &folder = chosen.path;
    QCOMPARE(chosen.error, QString());
    const QString dataFolder = data.path() + QStringLiteral("/quillory/");
    if (inDataFolder) {
        QCOMPARE(folder, dataFolder);
        QVERIFY(QDir(folder).exists());
    } else {
        // cleanPath drops a trailing slash, so the expected path ends in exactly one:
        // /media/stick/quillory becomes /media/stick/quillory/.
        QCOMPARE(folder, QDir::cleanPath(executableFolder) + u'/');
        QVERIFY(!QDir(dataFolder).exists());
    }
}

void TstProgramFolder::folderThatCannotBeMadeIsReported()
{
    QTemporaryDir root;
    // A file stands where the user's data folder should be.
    const QString dataHome = root.filePath(QStringLiteral("data"));
    writeFile(dataHome, "a file");
    const ProgramFolder chosen = chooseProgramFolder(QStringLiteral("/usr/bin"), dataHome,
                                                     [](const QString &) { return false; });
    QCOMPARE(chosen.path, dataHome + QStringLiteral("/quillory/"));
    QVERIFY2(chosen.error.contains(u'"' + chosen.path + u'"'), qPrintable(chosen.error));
    // ENOTDIR is what the system reports when a component of the path, here data, is a regular
    // file.
    QVERIFY2(chosen.error.endsWith(QString::fromLocal8Bit(strerror(ENOTDIR))),
             qPrintable(chosen.error));
}

void TstProgramFolder::stateBesideABinExecutableMovesOverOnce()
{
    QTemporaryDir root;
    const QString bin = root.filePath(QStringLiteral("bin"));
    const QString target = root.filePath(QStringLiteral("data/quillory/"));
    QVERIFY(QDir().mkpath(bin + QStringLiteral("/Uninstalled Fonts")));
    QVERIFY(QDir().mkpath(target));
    for (const QString &name : StateFileNames)
        writeFile(bin + u'/' + name, "old " + name.toUtf8());
    writeFile(bin + QStringLiteral("/Uninstalled Fonts/Gone.ttf"), "font");
    writeFile(bin + QStringLiteral("/quillory"), "the executable");
    // The program folder already has its own sample texts: they are kept.
    writeFile(target + QStringLiteral("TestText.txt"), "newer texts");

    // An empty list means no failure; TestText.txt being held back because the target has its own
    // does not count as one.
    QCOMPARE(moveEarlierStateFiles(bin, target), QStringList());
    for (const QString &name : QStringList{"QLV.cfg", "Selected.cfg", "TableOfFonts.html"}) {
        QCOMPARE(readFile(target + name), "old " + name.toUtf8());
        QVERIFY(!QFile::exists(bin + u'/' + name));
    }
    QCOMPARE(readFile(target + QStringLiteral("Uninstalled Fonts/Gone.ttf")), "font");
    QVERIFY(!QFile::exists(bin + QStringLiteral("/Uninstalled Fonts")));
    QCOMPARE(readFile(target + QStringLiteral("TestText.txt")), "newer texts");
    // The older copy is neither deleted nor merged, and the executable, which is not a state file,
    // stays where it is.
    QCOMPARE(readFile(bin + QStringLiteral("/TestText.txt")), "old TestText.txt");
    QCOMPARE(readFile(bin + QStringLiteral("/quillory")), "the executable");

    // A second start finds nothing more to move and changes nothing.
    QCOMPARE(moveEarlierStateFiles(bin, target), QStringList());
    QCOMPARE(readFile(target + QStringLiteral("TestText.txt")), "newer texts");
    QCOMPARE(readFile(target + QStringLiteral("QLV.cfg")), "old QLV.cfg");
}

void TstProgramFolder::movedSettingsFollowTheUninstallFolder()
{
    QTemporaryDir root;
    const QString bin = root.filePath(QStringLiteral("bin/"));
    const QString target = root.filePath(QStringLiteral("data/quillory/"));
    QVERIFY(QDir().mkpath(bin));
    QVERIFY(QDir().mkpath(target));

    // The old default follows the folder; a folder the user chose stays as it is.
    for (const bool userChoice : {false, true}) {
        Settings old = Settings::defaults(bin);
        if (userChoice)
            old.setUninstallFolder(QStringLiteral("/srv/attic/"));
        old.FontSize = 21;
        QCOMPARE(StateFiles::saveSettings(bin + QStringLiteral("QLV.cfg"), old), QString());
        // The first round left its QLV.cfg in the target. With it still there the second round
        // would keep that file, as TestText.txt is kept in the test above, and the user's choice
        // would never be moved.
        QFile::remove(target + QStringLiteral("QLV.cfg"));

        QCOMPARE(moveEarlierStateFiles(bin, target), QStringList());
        Settings moved;
        QCOMPARE(StateFiles::loadSettings(target + QStringLiteral("QLV.cfg"), moved), QString());
        QCOMPARE(moved.FontSize, quint16(21));
        // In the first round the default below bin turns into data/quillory/Uninstalled Fonts/
        // under root; in the second, /srv/attic/ comes back as saved.
        QCOMPARE(moved.uninstallFolder(), userChoice
                                              ? QStringLiteral("/srv/attic/")
                                              : target + QStringLiteral("Uninstalled Fonts/"));
    }
}

void TstProgramFolder::failedMoveIsReportedAndLeavesTheFile()
{
    QTemporaryDir root;
    const QString bin = root.filePath(QStringLiteral("bin"));
    QVERIFY(QDir().mkpath(bin));
    writeFile(bin + QStringLiteral("/Selected.cfg"), "Arial\r\n");
    // A program folder that cannot be made: a file stands where its parent should be.
    writeFile(root.filePath(QStringLiteral("data")), "a file");
    const QString target = root.filePath(QStringLiteral("data/quillory/"));

    const QStringList errors = moveEarlierStateFiles(bin, target);
    // One error for the one file present: state files that do not exist are passed over silently.
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.first().contains(QStringLiteral("\"Selected.cfg\"")),
             qPrintable(errors.first()));
    QCOMPARE(readFile(bin + QStringLiteral("/Selected.cfg")), "Arial\r\n");
}

void TstProgramFolder::failedRewriteOfMovedSettingsIsReported()
{
    QTemporaryDir root;
    const QString bin = root.filePath(QStringLiteral("bin/"));
    const QString target = root.filePath(QStringLiteral("data/quillory/"));
    QVERIFY(QDir().mkpath(bin));
    QVERIFY(QDir().mkpath(target));
    const Settings old = Settings::defaults(bin);
    QCOMPARE(StateFiles::saveSettings(bin + QStringLiteral("QLV.cfg"), old), QString());
    // A settings file the user made read-only moves, but is not replaced by the rewritten one.
    QVERIFY(QFile::setPermissions(bin + QStringLiteral("QLV.cfg"), QFile::ReadOwner));

    // Renaming needs write permission on the folders, not on the file, so the move succeeds; the
    // rewriting that would put in the new uninstall folder is then refused with EACCES.
    const QStringList errors = moveEarlierStateFiles(bin, target);
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.first().contains(QStringLiteral("\"QLV.cfg\"")), qPrintable(errors.first()));
    QVERIFY2(errors.first().endsWith(QString::fromLocal8Bit(strerror(EACCES))),
             qPrintable(errors.first()));
    // The moved file keeps its old bytes, so its settings still name the uninstall folder under
    // bin.
    QCOMPARE(readFile(target + QStringLiteral("QLV.cfg")), old.toRecord());
    QVERIFY(!QFile::exists(bin + QStringLiteral("QLV.cfg")));
}

void TstProgramFolder::nothingMovesOutOfOtherFolders_data()
{
    QTest::addColumn<QString>("executableFolder");
    QTest::addColumn<bool>("targetIsTheExecutableFolder");
    QTest::newRow("build folder") << "build" << false;
    QTest::newRow("bin that is the program folder") << "bin" << true;
}

void TstProgramFolder::nothingMovesOutOfOtherFolders()
{
    QFETCH(QString, executableFolder);
    QFETCH(bool, targetIsTheExecutableFolder);
    QTemporaryDir root;
    const QString from = root.filePath(executableFolder);
    // In the bin row the target is the source folder with a slash added, so the two differ in
    // spelling only.
    const QString target =
        targetIsTheExecutableFolder ? from + u'/' : root.filePath(QStringLiteral("data/"));
    QVERIFY(QDir().mkpath(from));
    QVERIFY(QDir().mkpath(target));
    writeFile(from + QStringLiteral("/QLV.cfg"), "stays");

    QCOMPARE(moveEarlierStateFiles(from, target), QStringList());
    QCOMPARE(readFile(from + QStringLiteral("/QLV.cfg")), "stays");
    // When both are the same folder, this path is the source file itself, which has to exist.
    if (!targetIsTheExecutableFolder)
        QVERIFY(!QFile::exists(target + QStringLiteral("QLV.cfg")));
}

// A QCoreApplication is enough, so no display is needed. The moc output is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TstProgramFolder)
#include "tst_programfolder.moc"
