/*
 * Tests installing and uninstalling fonts from start to finished signal, with real files in a
 * temporary folder. A test writes fonts to the browsed folder, makes a request from its listing,
 * starts the installer and waits in the event loop for the result; it then compares the font
 * folder, the JSON key and the messages. The key's lock file, held by the test, keeps a running
 * install waiting at a known point, so that a cancel, a second start or a failure can be set off
 * there. Uninstalls go through checkUninstall first, whose plan is what the installer carries out.
 */
#include "fontmodel/fontinstaller.h"
#include "sfntbuilder.h"
#include "testfiles.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {
// A small font file with a family and a full name, as the naming-table reader reads it.
QByteArray namedFont(const QString &family, const QString &fullName)
{
    // The names have the ids 1 and 4, family and full name. The full name matters to the tests
    // because the key's value is named after it: "Alpha Regular" becomes "Alpha Regular (True
    // Type)".
    return SfntBuilder::font({SfntBuilder::english(1, family), SfntBuilder::english(4, fullName)});
}
} // namespace

// The installer on its own, without a window: a private font folder, Fonts key, folder to
// browse and uninstall folder.
class TstFontInstaller : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void installCopiesChecksAndRegisters();
    void installLeavesOutWhatIsInstalled_data();
    void installLeavesOutWhatIsInstalled();
    void installToldWhatWasNotInstalled();
    void longListOfFilesNotInstalledIsCounted_data();
    void longListOfFilesNotInstalledIsCounted();
    void cancelledInstallKeepsWhatItInstalled();
    void cancelEndsTheWaitForAnotherInstancesLock();
    void unreadableKeyInstallsNothing();
    void failedKeyWriteTakesTheCopyBack();
    void failedTakingBackIsReported();
    void secondStartIsRefusedWhileOneRuns();
    void uninstallMovesAndUnregisters();
    void uninstallThatCannotStartMovesNothing_data();
    void uninstallThatCannotStartMovesNothing();
    void uninstallCheckTellsWhatCannotBeUninstalled_data();
    void uninstallCheckTellsWhatCannotBeUninstalled();

private:
    // The paths of both font folders end in a slash, so tests add a file name directly, and
    // results are compared with the same spelling.
    QString fonts() const { return m_root->filePath("fonts/"); }
    QString browsed(const QString &name) const { return m_root->filePath("browse/" + name); }
    QString keyFile() const { return m_root->filePath("config/fonts.json"); }
    QString uninstalled() const { return m_root->filePath("Uninstalled Fonts/"); }
    QJsonObject keyValues() const { return QJsonDocument::fromJson(readFile(keyFile())).object(); }
    // Writes through the registry class itself, so the value has the form the installer reads. A
    // failed comparison leaves this helper only; the calling test goes on.
    void registerFont(const QString &valueName, const QString &fileName) const
    {
        FontsRegistry key(keyFile(), fonts());
        QCOMPARE(key.open(), QString());
        QCOMPARE(key.setValue(valueName, fileName), QString());
    }
    // Lists the whole browsed folder and marks the chosen files, so files that were not chosen are
    // part of the request too. QDir sorts by name, which gives the list order the tests rely on.
    // QDir::System is needed for links whose target is gone; without it entryList leaves them out.
    InstallRequest request(const QStringList &chosen) const
    {
        InstallRequest request;
        request.fontsFolder = fonts();
        for (const QString &name :
             QDir(m_root->filePath("browse")).entryList(QDir::Files | QDir::System))
            request.items.append({browsed(name), chosen.contains(name)});
        return request;
    }
    // Installs and waits for the result.
    InstallResult install(const InstallRequest &request)
    {
        // The spy has to exist before the start, or a result signalled early would be missed. The
        // helper returns a value, so it stops with qFatal where a test would use QVERIFY.
        QSignalSpy finished(m_installer.get(), &FontInstaller::installFinished);
        if (!m_installer->install(request))
            qFatal("the install did not start");
        if (!finished.wait(20000))
            qFatal("the install did not end");
        return finished.first().first().value<InstallResult>();
    }
    UninstallResult uninstall(const QString &family, const QList<IndexedFontFile> &index,
                              const QString &uninstallFolder)
    {
        // The plan is passed on without a look at the refusal, so callers give an index that has a
        // file in the user's folder. The folder to move files to need not exist.
        const UninstallCheck check =
            FontInstaller::checkUninstall(family, index, fonts(), uninstallFolder);
        QSignalSpy finished(m_installer.get(), &FontInstaller::uninstallFinished);
        if (!m_installer->uninstall({check.plan, fonts(), uninstallFolder}))
            qFatal("the uninstall did not start");
        if (!finished.wait(20000))
            qFatal("the uninstall did not end");
        return finished.first().first().value<UninstallResult>();
    }

    // Members are destroyed in reverse order, so the installer goes before the folder it works in.
    // Keep this order.
    std::unique_ptr<QTemporaryDir> m_root;
    std::unique_ptr<FontInstaller> m_installer;
};

// Runs before every test and every data row, so none sees the files of another. The key file and
// the uninstall folder are not made here: a test that needs them creates them or leaves that to
// the installer.
void TstFontInstaller::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir(m_root->path()).mkpath("fonts"));
    QVERIFY(QDir(m_root->path()).mkpath("browse"));
    QVERIFY(QDir(m_root->path()).mkpath("config"));
    m_installer = std::make_unique<FontInstaller>(keyFile());
}

void TstFontInstaller::cleanup()
{
    // The installer goes first, while its folder still exists. This also ends the connections a
    // test made to its signals.
    m_installer.reset();
    m_root.reset();
}

void TstFontInstaller::installCopiesChecksAndRegisters()
{
    writeFile(browsed("alpha.ttf"), namedFont("Alpha", "Alpha Regular"));
    writeFile(browsed("beta.ttf"), namedFont("Beta", "Beta Regular"));
    writeFile(browsed("gamma.ttf"), namedFont("Gamma", "Gamma Regular"));
    QSignalSpy progress(m_installer.get(), &FontInstaller::progressed);
    // Three files are listed and two chosen: "beta.ttf" must be neither copied, nor registered,
    // nor counted in the progress.
    const InstallResult result = install(request({"alpha.ttf", "gamma.ttf"}));

    QCOMPARE(result.messages(), QStringList());
    QCOMPARE(result.installedFiles, QStringList({fonts() + "alpha.ttf", fonts() + "gamma.ttf"}));
    QVERIFY(result.folderChanged());
    QCOMPARE(readFile(fonts() + "alpha.ttf"), namedFont("Alpha", "Alpha Regular"));
    QVERIFY(!QFile::exists(fonts() + "beta.ttf"));
    QCOMPARE(keyValues(), QJsonObject({{"Alpha Regular (True Type)", "alpha.ttf"},
                                       {"Gamma Regular (True Type)", "gamma.ttf"}}));
    // Each copied file's place in the list, of places 0 to 2, in list order.
    QList<int> told;
    for (const QList<QVariant> &step : std::as_const(progress)) {
        QCOMPARE(step.at(1).toInt(), 2);
        told << step.at(0).toInt();
    }
    // Only the two ends and a rising order are required, so the number of signals in between is
    // left open.
    QVERIFY(told.contains(0) && told.contains(2));
    QVERIFY(std::is_sorted(told.cbegin(), told.cend()));
}

// The names stand for steps the test itself carries out, because the folders they need are made by
// init, which runs after this function.
void TstFontInstaller::installLeavesOutWhatIsInstalled_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("registered") << "key";
    QTest::newRow("fontconfig lists the file itself") << "listed";
    QTest::newRow("the same bytes in the font folder") << "copy";
}

void TstFontInstaller::installLeavesOutWhatIsInstalled()
{
    QFETCH(QString, how);
    const QByteArray alpha = namedFont("Alpha", "Alpha Regular");
    writeFile(browsed("alpha.ttf"), alpha);
    InstallRequest chosen = request({"alpha.ttf"});
    if (how == "key") {
        // The registered file has another name and other bytes, so the value's name alone must be
        // enough to count the font as installed.
        writeFile(fonts() + "elsewhere.ttf", "another file of the font");
        registerFont("Alpha Regular (True Type)", "elsewhere.ttf");
    } else if (how == "listed") {
        // Here the browsed file itself is listed, while the font folder and the key stay empty.
        chosen.listed.nearby.append({browsed("alpha.ttf"), {}});
    } else {
        // The copy has another file name and no value in the key, so only its equal content can
        // give it away.
        writeFile(fonts() + "by-hand.ttf", alpha);
        chosen.listed.userFiles.append({fonts() + "by-hand.ttf", {}});
    }
    // Taken after the setup and before the install, so that a file or value added by the install
    // shows as a difference.
    const QStringList before = QDir(fonts()).entryList(QDir::Files);
    const QByteArray key = readFile(keyFile());

    const InstallResult result = install(chosen);
    // A font that is installed already is no failure: it is left out without a message.
    QCOMPARE(result.messages(), QStringList());
    QVERIFY(!result.folderChanged());
    QCOMPARE(QDir(fonts()).entryList(QDir::Files), before);
    QCOMPARE(readFile(keyFile()), key);
}

void TstFontInstaller::installToldWhatWasNotInstalled()
{
    // The prefixes a to d fix the order of the list, and so the order of the message. This first
    // font has a full name but no family name.
    writeFile(browsed("a-nameless.ttf"), SfntBuilder::font({SfntBuilder::english(4, "Only")}));
    writeFile(browsed("b-font.ttf"), namedFont("Beta", "Beta Regular"));
    writeFile(browsed("c-text.ttf"), "not a font");
    // The target is never written, so the link is listed but cannot be opened.
    QVERIFY(QFile::link(browsed("gone.ttf"), browsed("d-broken.ttf")));
    const InstallResult result =
        install(request({"a-nameless.ttf", "b-font.ttf", "c-text.ttf", "d-broken.ttf"}));

    // One message, in list order, each file with its reason; the font among them went in.
    QCOMPARE(result.messages(),
             QStringList{"These files were not installed:\n\"" + browsed("a-nameless.ttf") +
                         "\": The font has no family name\n\"" + browsed("c-text.ttf") +
                         "\": Not a font file that can be read\n\"" + browsed("d-broken.ttf") +
                         "\": No such file or directory"});
    QCOMPARE(result.installedFiles, QStringList{fonts() + "b-font.ttf"});
    QCOMPARE(QDir(fonts()).entryList(QDir::Files), QStringList{"b-font.ttf"});
}

void TstFontInstaller::longListOfFilesNotInstalledIsCounted_data()
{
    QTest::addColumn<int>("files");
    QTest::addColumn<QString>("lead");
    // 10 and 11 lie on both sides of the change: up to ten files the lead says "These files", from
    // eleven on it gives the number.
    QTest::newRow("10") << 10 << "These files were not installed:";
    QTest::newRow("11") << 11 << "11 files were not installed:";
    QTest::newRow("300") << 300 << "300 files were not installed:";
}

void TstFontInstaller::longListOfFilesNotInstalledIsCounted()
{
    QFETCH(int, files);
    QFETCH(QString, lead);
    QStringList chosen;
    for (int i = 0; i < files; ++i) {
        // Padding to three digits makes the order by name equal to the order by number. Without it
        // "empty10" would sort before "empty9", and the last chosen file would not be the last one
        // told.
        chosen << QStringLiteral("empty%1.ttf").arg(i, 3, 10, QLatin1Char('0'));
        writeFile(browsed(chosen.last()), "");
    }
    const QStringList messages = install(request(chosen)).messages();
    QCOMPARE(messages.size(), 1);
    const QStringList lines = messages.first().split('\n');
    QCOMPARE(lines.first(), lead);
    // The lead and one line for each file: even 300 files are named in full, none cut off.
    QCOMPARE(lines.size(), files + 1);
    QCOMPARE(lines.last(), "\"" + browsed(chosen.last()) + "\": Not a font file that can be read");
}

void TstFontInstaller::cancelledInstallKeepsWhatItInstalled()
{
    // Many files, so that the stop arrives while there is still work left.
    constexpr int Files = 300;
    QStringList chosen;
    for (int i = 0; i < Files; ++i) {
        chosen << QStringLiteral("f%1.ttf").arg(i, 3, 10, QLatin1Char('0'));
        writeFile(browsed(chosen.last()),
                  namedFont(QStringLiteral("Font %1").arg(i), QStringLiteral("Font %1").arg(i)));
    }
    // Cancelled as soon as the first file is told, while the install goes on to the next ones.
    QSignalSpy finished(m_installer.get(), &FontInstaller::installFinished);
    // Progress is told more than once, so stop is called again after the first time, which must do
    // no harm. The connection ends with the installer in cleanup.
    connect(m_installer.get(), &FontInstaller::progressed, this, [this] { m_installer->stop(); });
    QVERIFY(m_installer->install(request(chosen)));
    QVERIFY(finished.wait(20000));
    const auto result = finished.first().first().value<InstallResult>();

    QVERIFY(result.cancelled);
    const int installed = int(result.installedFiles.size());
    // Where the stop takes effect depends on timing, so only the bounds are fixed; the checks
    // below are worked out from the number installed.
    QVERIFY(installed >= 1 && installed < Files);
    // What went in is the list's beginning, copied and registered; the rest is told, in order.
    QJsonObject values;
    for (int i = 0; i < installed; ++i) {
        QCOMPARE(result.installedFiles.at(i), fonts() + chosen.at(i));
        // The value carries the unpadded number of the full name and the padded one of the file:
        // "Font 7 (True Type)" has "f007.ttf".
        values.insert(QStringLiteral("Font %1 (True Type)").arg(i), chosen.at(i));
    }
    QCOMPARE(keyValues(), values);
    QCOMPARE(QDir(fonts()).entryList(QDir::Files), chosen.mid(0, installed));
    // The reasons are keyed by the place in the list. With 5 files installed the keys run from 5
    // to 299, which makes 295, and the first key equals the number installed.
    QCOMPARE(result.notInstalled.keys().size(), Files - installed);
    QCOMPARE(result.notInstalled.firstKey(), installed);
    QCOMPARE(result.notInstalled.last(),
             "\"" + browsed(chosen.last()) + "\": The install was cancelled");
    // The lead changes at the same limit as without a cancel: 11 files left are counted, 10 are
    // "these files".
    const QString lead = Files - installed > 10
                             ? QStringLiteral("The install was cancelled; %1 files were not "
                                              "installed:")
                                   .arg(Files - installed)
                             : QStringLiteral("The install was cancelled; these files were not "
                                              "installed:");
    QCOMPARE(result.messages().size(), 1);
    QCOMPARE(result.messages().first().section('\n', 0, 0), lead);
}

void TstFontInstaller::cancelEndsTheWaitForAnotherInstancesLock()
{
    writeFile(browsed("alpha.ttf"), namedFont("Alpha", "Alpha Regular"));
    writeFile(browsed("beta.ttf"), namedFont("Beta", "Beta Regular"));
    // Another instance holds the key: the first value waits for it, for up to ten seconds.
    QLockFile otherInstance(keyFile() + ".lock");
    QVERIFY(otherInstance.tryLock(0));
    QSignalSpy finished(m_installer.get(), &FontInstaller::installFinished);
    QVERIFY(m_installer->install(request({"alpha.ttf", "beta.ttf"})));
    // The copy is made before its value is written, so once the file is there the install has
    // reached the part that needs the lock.
    QTRY_VERIFY(QFile::exists(fonts() + "alpha.ttf"));
    m_installer->stop();
    QVERIFY(finished.wait(20000));
    const auto result = finished.first().first().value<InstallResult>();

    // The copy that waited went again; neither file counts as installed, and the lock's
    // time-out is not what is told.
    QVERIFY(result.cancelled);
    QVERIFY(result.keyWriteError.isEmpty());
    QVERIFY(result.installedFiles.isEmpty());
    // An empty folder shows that the copy seen above was removed again.
    QVERIFY(QDir(fonts()).isEmpty());
    QCOMPARE(result.messages(),
             QStringList{"The install was cancelled; these files were not installed:\n\"" +
                         browsed("alpha.ttf") + "\": The install was cancelled\n\"" +
                         browsed("beta.ttf") + "\": The install was cancelled"});
}

void TstFontInstaller::unreadableKeyInstallsNothing()
{
    // The content is plain text and not JSON. The install must stop before it copies anything and
    // leave the file as it is, since overwriting it would lose what the user has there.
    writeFile(keyFile(), "Alpha Regular (True Type)=alpha.ttf\n");
    writeFile(browsed("alpha.ttf"), namedFont("Alpha", "Alpha Regular"));
    const InstallResult result = install(request({"alpha.ttf"}));
    QCOMPARE(result.messages().size(), 1);
    QVERIFY2(result.messages().first().contains("is not a fonts registry file"),
             qPrintable(result.messages().first()));
    QVERIFY(QDir(fonts()).isEmpty());
    QCOMPARE(readFile(keyFile()), "Alpha Regular (True Type)=alpha.ttf\n");

    // Nothing chosen that is a font: nothing to tell.
    QVERIFY(install(request({})).messages().isEmpty());
}

void TstFontInstaller::failedKeyWriteTakesTheCopyBack()
{
    // The key's folder cannot be made: a file is in its place.
    writeFile(m_root->filePath("blocker"), "a file where a folder should be");
    // Replaces the installer that init made. The new key path lies below a regular file, so it can
    // be neither read nor created; the absent key does not stop the start, and the failure comes
    // with the first write.
    m_installer = std::make_unique<FontInstaller>(m_root->filePath("blocker/fonts.json"));
    writeFile(browsed("alpha.ttf"), namedFont("Alpha", "Alpha Regular"));
    writeFile(browsed("beta.ttf"), namedFont("Beta", "Beta Regular"));
    const InstallResult result = install(request({"alpha.ttf", "beta.ttf"}));

    // The install stops at the first file, whose copy goes again.
    QVERIFY2(result.keyWriteError.contains("Not a directory"), qPrintable(result.keyWriteError));
    // The key's error is the whole message: the two fonts are not listed as well, since the cause
    // lies in neither of them.
    QCOMPARE(result.messages(), QStringList{result.keyWriteError});
    QVERIFY(result.rollbackError.isEmpty());
    // The copy was made and removed, so the folder is as before and counts as unchanged.
    QVERIFY(!result.folderChanged());
    QVERIFY(QDir(fonts()).isEmpty());
}

void TstFontInstaller::failedTakingBackIsReported()
{
    writeFile(browsed("alpha.ttf"), namedFont("Alpha", "Alpha Regular"));
    writeFile(browsed("beta.ttf"), namedFont("Beta", "Beta Regular"));
    // Another instance holds the key while the first copy is made; meanwhile the copy's place
    // becomes a folder, which cannot be removed as a file is, and the key a file that is no
    // key, so that the value cannot be written.
    QLockFile otherInstance(keyFile() + ".lock");
    // No key file exists when the install starts, so its start succeeds. The damaged one is
    // written later, while the lock holds the install back.
    QVERIFY(otherInstance.tryLock(0));
    QSignalSpy finished(m_installer.get(), &FontInstaller::installFinished);
    QVERIFY(m_installer->install(request({"alpha.ttf", "beta.ttf"})));
    QTRY_VERIFY(QFile::exists(fonts() + "alpha.ttf"));
    // The copy's own check of its size follows its rename at once; then the value waits.
    QTest::qWait(100);
    QVERIFY(QFile::remove(fonts() + "alpha.ttf"));
    QVERIFY(QDir(fonts()).mkdir("alpha.ttf"));
    writeFile(keyFile(), "not a key");
    // The lock is given up only after both changes are in place; released earlier, the value could
    // be written and the install would succeed.
    otherInstance.unlock();
    QVERIFY(finished.wait(20000));

    const auto result = finished.first().first().value<InstallResult>();
    QVERIFY2(result.keyWriteError.contains("is not a fonts registry file"),
             qPrintable(result.keyWriteError));
    // Only the beginning is compared, because the rest is the reason for the failed removal.
    QVERIFY2(result.rollbackError.startsWith("Cannot remove \"" + fonts() + "alpha.ttf\": "),
             qPrintable(result.rollbackError));
    // Both are told, in one message; the folder changed, and nothing else was installed.
    QCOMPARE(result.messages(), QStringList{result.keyWriteError + "\n\n" + result.rollbackError});
    // What stands in the copy's place could not be taken away, so the folder counts as changed
    // although no file counts as installed.
    QVERIFY(result.folderChanged());
    QVERIFY(result.installedFiles.isEmpty());
    QVERIFY(!QFile::exists(fonts() + "beta.ttf"));
}

void TstFontInstaller::secondStartIsRefusedWhileOneRuns()
{
    writeFile(browsed("alpha.ttf"), namedFont("Alpha", "Alpha Regular"));
    writeFile(fonts() + "beta.ttf", namedFont("Beta", "Beta Regular"));
    // Registered before the lock is taken below, since writing a value to the key needs that lock.
    registerFont("Beta Regular (True Type)", "beta.ttf");
    QLockFile otherInstance(keyFile() + ".lock");
    QVERIFY(otherInstance.tryLock(0));
    QSignalSpy installed(m_installer.get(), &FontInstaller::installFinished);
    QSignalSpy uninstallEnded(m_installer.get(), &FontInstaller::uninstallFinished);
    QVERIFY(m_installer->install(request({"alpha.ttf"})));
    QTRY_VERIFY(QFile::exists(fonts() + "alpha.ttf"));

    QVERIFY(m_installer->isRunning());
    // While one runs, an install and an uninstall are refused alike, and the refusal is the return
    // value alone.
    QVERIFY(!m_installer->install(request({"alpha.ttf"})));
    const QList<IndexedFontFile> index = {{"beta.ttf", fonts(), "Beta", "Beta Regular"}};
    const UninstallCheck check =
        FontInstaller::checkUninstall("Beta", index, fonts(), uninstalled());
    QVERIFY(!m_installer->uninstall({check.plan, fonts(), uninstalled()}));
    otherInstance.unlock();
    QVERIFY(installed.wait(20000));
    QVERIFY(!m_installer->isRunning());
    // One signal for the start that was accepted and none for the refused ones, so a listener
    // never gets a result it did not ask for. "beta.ttf" is still in place.
    QCOMPARE(installed.size(), 1);
    QVERIFY(uninstallEnded.isEmpty());
    QVERIFY(QFile::exists(fonts() + "beta.ttf"));

    // Once it has ended, the next one starts.
    QCOMPARE(uninstall("Beta", index, uninstalled()).errors, QStringList());
    QVERIFY(!QFile::exists(fonts() + "beta.ttf"));
}

void TstFontInstaller::uninstallMovesAndUnregisters()
{
    const QByteArray regular = namedFont("Beta", "Beta Regular");
    const QByteArray bold = namedFont("Beta", "Beta Bold");
    writeFile(fonts() + "beta.ttf", regular);
    writeFile(fonts() + "beta-bold.ttf", bold);
    writeFile(fonts() + "alpha.ttf", namedFont("Alpha", "Alpha Regular"));
    registerFont("Beta Regular (True Type)", "beta.ttf");
    registerFont("Beta Bold (True Type)", "beta-bold.ttf");
    registerFont("Alpha Regular (True Type)", "alpha.ttf");
    // An earlier uninstalled font of the same file name keeps its file.
    QVERIFY(QDir().mkpath(uninstalled()));
    writeFile(uninstalled() + "beta.ttf", "an earlier font");
    // The other family stands between the two Beta files, so the result must pick by family and
    // keep the order of the index.
    const QList<IndexedFontFile> index = {{"beta.ttf", fonts(), "Beta", "Beta Regular"},
                                          {"alpha.ttf", fonts(), "Alpha", "Alpha Regular"},
                                          {"beta-bold.ttf", fonts(), "Beta", "Beta Bold"}};
    const UninstallResult result = uninstall("Beta", index, uninstalled());

    QCOMPARE(result.errors, QStringList());
    QVERIFY(!result.stopped);
    QCOMPARE(result.removedFiles, QStringList({fonts() + "beta.ttf", fonts() + "beta-bold.ttf"}));
    QCOMPARE(QDir(fonts()).entryList(QDir::Files), QStringList{"alpha.ttf"});
    QCOMPARE(readFile(uninstalled() + "beta.ttf"), "an earlier font");
    // The name was taken, so the moved file got "-2" before its suffix. "beta-bold.ttf" met no
    // such file and kept its name.
    QCOMPARE(readFile(uninstalled() + "beta-2.ttf"), regular);
    QCOMPARE(readFile(uninstalled() + "beta-bold.ttf"), bold);
    QCOMPARE(keyValues(), QJsonObject({{"Alpha Regular (True Type)", "alpha.ttf"}}));
}

void TstFontInstaller::uninstallThatCannotStartMovesNothing_data()
{
    QTest::addColumn<bool>("folderBlocked");
    QTest::addColumn<QString>("told");
    QTest::newRow("uninstall folder cannot be made") << true << "Cannot create the folder";
    QTest::newRow("key cannot be read") << false << "is not a fonts registry file";
}

void TstFontInstaller::uninstallThatCannotStartMovesNothing()
{
    QFETCH(bool, folderBlocked);
    QFETCH(QString, told);
    writeFile(fonts() + "beta.ttf", namedFont("Beta", "Beta Regular"));
    writeFile(m_root->filePath("blocker"), "a file where a folder should be");
    // In the first row the target lies below a regular file, so the folder cannot be made. In the
    // other row the target is usable and the key is what fails.
    const QString target = folderBlocked ? m_root->filePath("blocker/Uninstalled/") : uninstalled();
    if (!folderBlocked)
        writeFile(keyFile(), "not a key");
    const UninstallResult result =
        uninstall("Beta", {{"beta.ttf", fonts(), "Beta", "Beta Regular"}}, target);
    // Both causes are found before a file is moved: one error, nothing removed, and the font still
    // in its folder.
    QVERIFY(result.stopped);
    QCOMPARE(result.errors.size(), 1);
    QVERIFY2(result.errors.first().contains(told), qPrintable(result.errors.first()));
    QVERIFY(result.removedFiles.isEmpty());
    QVERIFY(QFile::exists(fonts() + "beta.ttf"));
}

void TstFontInstaller::uninstallCheckTellsWhatCannotBeUninstalled_data()
{
    // "user" is a placeholder for the font folder, whose path is not known here: the data function
    // runs before init has made the temporary folder.
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<bool>("elsewhere");
    QTest::newRow("no files") << QStringList() << true << false;
    QTest::newRow("only for all users") << QStringList{"/system/"} << true << true;
    QTest::newRow("in the user's folder too") << QStringList{"/system/", "user"} << false << true;
    QTest::newRow("only in the user's folder") << QStringList{"user"} << false << false;
}

void TstFontInstaller::uninstallCheckTellsWhatCannotBeUninstalled()
{
    QFETCH(QStringList, folders);
    QFETCH(bool, refused);
    QFETCH(bool, elsewhere);
    QList<IndexedFontFile> index;
    // No font file is written in this test, so the check has to work from the index alone.
    for (const QString &folder : folders)
        index.append({"beta.ttf", folder == "user" ? fonts() : folder, "Beta", "Beta Regular"});
    const UninstallCheck check =
        FontInstaller::checkUninstall("Beta", index, fonts(), uninstalled());
    // The text names the folder the font is in and the one folder that can be uninstalled from. It
    // is the same whether it explains a refusal or goes along with an uninstall that is possible.
    const QString told = "The font \"Beta\" is installed for all users in \"/system/\". Only fonts "
                         "in your own font folder, \"" +
                         fonts() + "\", can be uninstalled.";
    // A font in both places can be uninstalled, yet the plan still records the other folder and
    // the text is still given, since the font stays installed there.
    QCOMPARE(check.plan.otherFolders.isEmpty(), !elsewhere);
    if (elsewhere)
        QCOMPARE(check.elsewhere, told);
    // Without files in the index the refusal speaks of file types, because there is no other
    // folder to name.
    if (!refused)
        QCOMPARE(check.refusal, QString());
    else
        QCOMPARE(check.refusal,
                 elsewhere ? told : QString("You can uninstall only TrueType & OpenType files."));
}

// A main function without a GUI application; it still provides the event loop that the spies wait
// in. The class is declared in this source file, so moc's output for it is included after this
// line.
QTEST_GUILESS_MAIN(TstFontInstaller)
#include "tst_fontinstaller.moc"
