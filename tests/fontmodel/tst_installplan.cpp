/*
 * Checks the planning of font installs and uninstalls, which decides what is to be copied or moved
 * without doing it. The small tests cover the building blocks: which paths count as font files,
 * which file name is taken from a path, why a font is unusable and whether a copy is already
 * installed. The larger ones pass browser items or an index of font files to planInstall and
 * planUninstall and examine the returned steps, skipped files and moves. Reading names and asking
 * whether a font is installed are passed in as functions, so the planInstall tests need no real
 * fonts.
 */
#include "fontmodel/installplan.h"
#include "platform/fonttable.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

class TstInstallPlan : public QObject
{
    Q_OBJECT

private slots:
    void fontFileTest_data();
    void fontFileTest();
    void plainFileName_data();
    void plainFileName();
    void installTakesSelectedUninstalledFontFiles();
    void installWithNothingSelectedDoesNothing();
    void unusableFont_data();
    void unusableFont();
    void installSkipsEveryUnusableFile();
    void installedCopyByFullNameOrBytes_data();
    void installedCopyByFullNameOrBytes();
    void uninstallMovesEveryFileOfTheFamilyInTheUserFolder();
    void uninstallNeverMovesFilesElsewhere();
};

// The paths are not created here, so the ending alone has to decide. Case is ignored, the dot is
// required ("attf" fails) and only the last suffix counts, which rules out a.ttf.bak.
void TstInstallPlan::fontFileTest_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("font");
    QTest::newRow("lower") << "/f/a.ttf" << true;
    QTest::newRow("upper") << "/f/FONT.TTF" << true;
    QTest::newRow("mixed") << "/f/a.tTf" << true;
    QTest::newRow("opentype") << "/f/font.otf" << true;
    QTest::newRow("collection") << "/f/font.ttc" << true;
    QTest::newRow("opentype collection") << "/f/font.OTC" << true;
    QTest::newRow("web font") << "/f/font.woff" << true;
    QTest::newRow("web font 2") << "/f/font.woff2" << true;
    QTest::newRow("type 1") << "/f/font.pfb" << false;
    QTest::newRow("type 1 text") << "/f/font.t1" << false;
    QTest::newRow("bitmap") << "/f/font.pcf.gz" << false;
    QTest::newRow("backup") << "/f/a.ttf.bak" << false;
    QTest::newRow("no dot") << "/f/attf" << false;
    QTest::newRow("folder") << "/f/fonts" << false;
}

void TstInstallPlan::fontFileTest()
{
    QFETCH(QString, path);
    QFETCH(bool, font);
    QCOMPARE(isFontFile(path), font);
}

// The result is the last part of the path, or empty where that part names no file. "." and ".."
// must give nothing, since joined to a folder they would mean the folder itself or its parent, but
// "..a.ttf" is an ordinary name.
void TstInstallPlan::plainFileName_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");
    QTest::newRow("path") << "/home/u/a b.ttf"
                          << "a b.ttf";
    QTest::newRow("bare") << "a.ttf"
                          << "a.ttf";
    QTest::newRow("up") << "/home/u/.."
                        << "";
    QTest::newRow("here") << "/home/u/."
                          << "";
    QTest::newRow("trailing slash") << "/home/u/"
                                    << "";
    QTest::newRow("dots in a name") << "/home/u/..a.ttf"
                                    << "..a.ttf";
}

void TstInstallPlan::plainFileName()
{
    QFETCH(QString, path);
    QFETCH(QString, name);
    QCOMPARE(plainFontFileName(path), name);
}

void TstInstallPlan::installTakesSelectedUninstalledFontFiles()
{
    // A step's item is the index in this list, so the comments' cases can be followed by position:
    // Alpha is 3 and epsilon is 8.
    const QList<BrowserItem> items = {
        {"/b/fonts", true},          // a folder
        {"/b/notes.txt", true},      // not a font file
        {"/b/face.pfb", true},       // a Type 1 font: not offered
        {"/b/Alpha.TTF", true},      // installed: step
        {"/b/beta.ttf", false},      // not selected
        {"/b/gamma.ttf", true},      // already registered
        {"/b/alpha-copy.ttf", true}, // same full name as Alpha: the first one's value covers it
        {"/b/delta.ttf", true},      // fontconfig lists the file itself
        {"/b/epsilon.ttf", true},
    };
    const QHash<QString, QString> names = {
        {"/b/Alpha.TTF", "Alpha"},      {"/b/beta.ttf", "Beta"},   {"/b/gamma.ttf", "Gamma"},
        {"/b/alpha-copy.ttf", "Alpha"}, {"/b/delta.ttf", "Delta"}, {"/b/epsilon.ttf", "Epsilon"}};
    QStringList asked;
    // Records each path whose names are requested, then answers from the table above. The family
    // is made non-empty for each file, so none is turned down for lacking one.
    const auto readNames = [&](const QString &path) {
        asked << path;
        return FontFileNames{names.value(path) + " Family", names.value(path), true};
    };
    // Covers both ways of being installed: gamma is known by its full name, delta by its path.
    const auto installed = [](const QString &path, const QString &fullName) {
        return fullName == QLatin1String("Gamma") || path == QLatin1String("/b/delta.ttf");
    };
    const InstallPlan plan = planInstall(items, readNames, installed);
    // Files passed over for being unselected, of another type, installed already or a duplicate
    // are not reported; skipped is for fonts that cannot be used.
    QVERIFY(plan.skipped.isEmpty());
    const QList<InstallStep> &steps = plan.steps;
    QCOMPARE(steps.size(), 2);
    QCOMPARE(steps[0].item, 3);
    QCOMPARE(steps[0].source, QStringLiteral("/b/Alpha.TTF"));
    QCOMPARE(steps[0].fileName, QStringLiteral("Alpha.TTF"));
    // The value name is the font's full name with " (True Type)" added. Two files with the same
    // full name would get the same value name, which is why alpha-copy.ttf adds no second step.
    QCOMPARE(steps[0].valueName, QStringLiteral("Alpha (True Type)"));
    QCOMPARE(steps[1].item, 8);
    QCOMPARE(steps[1].valueName, QStringLiteral("Epsilon (True Type)"));
    // Only selected font files are read.
    QVERIFY(!asked.contains("/b/beta.ttf") && !asked.contains("/b/face.otf"));
}

void TstInstallPlan::installWithNothingSelectedDoesNothing()
{
    const QList<BrowserItem> items = {{"/b/a.ttf", false}, {"/b/b.ttf", false}};
    // The names are good and nothing counts as installed, so the missing selection is the one
    // thing that keeps these files out.
    const InstallPlan plan = planInstall(
        items,
        [](const QString &) {
            return FontFileNames{"A", "A", true};
        },
        [](const QString &, const QString &) { return false; });
    QVERIFY(plan.steps.isEmpty());
    QVERIFY(plan.skipped.isEmpty());
}

// With a family name present the reason is empty, even though "file" holds plain text: the names
// decide, not the bytes. With some name but no family, that lack is the reason. Only when no name
// was read do the rows turn to the file system to tell a missing file, something other than a
// regular file and an unreadable font apart.
void TstInstallPlan::unusableFont_data()
{
    QTest::addColumn<QString>("file"); // what the path names, in a temporary folder
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("anyName");
    QTest::addColumn<QString>("reason");
    QTest::newRow("font") << "file"
                          << "Fam" << true << "";
    QTest::newRow("no family name") << "file"
                                    << "" << true << "The font has no family name";
    QTest::newRow("no names") << "file"
                              << "" << false << "Not a font file that can be read";
    QTest::newRow("missing") << "missing"
                             << "" << false << "No such file or directory";
    QTest::newRow("folder") << "folder"
                            << "" << false << "Not a regular file";
    QTest::newRow("pipe") << "pipe"
                          << "" << false << "Not a regular file";
}

void TstInstallPlan::unusableFont()
{
    QFETCH(QString, file);
    QFETCH(QString, family);
    QFETCH(bool, anyName);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QFile text(dir.filePath("file"));
    // The text is 19 bytes with its line feed; comparing the count catches a short write.
    QVERIFY(text.open(QIODevice::WriteOnly) && text.write("This is not a font\n") == 19);
    text.close();
    QVERIFY(QDir(dir.path()).mkdir("folder"));
    // Never opened: a pipe without a writer would block the reader.
    QCOMPARE(mkfifo(QFile::encodeName(dir.filePath("pipe")).constData(), 0600), 0);
    const FontFileNames names{family, "Full", anyName};
    QCOMPARE(unusableFontReason(dir.filePath(file), names), reason);
}

// Both nameless files have an empty full name and would share a value name, so dropping duplicates
// before judging usability would lose the second report.
void TstInstallPlan::installSkipsEveryUnusableFile()
{
    const QList<BrowserItem> items = {{"/b/nameless.ttf", true},
                                      {"/b/missing.ttf", true},
                                      {"/b/nameless-too.ttf", true},
                                      {"/b/good.ttf", true}};
    const auto readNames = [](const QString &path) {
        // This path is not created either, yet it yields a step: names with a family are enough,
        // and the disk is not consulted for them.
        if (path == "/b/good.ttf")
            return FontFileNames{"Good", "Good", true};
        if (path == "/b/missing.ttf")
            return FontFileNames{};
        return FontFileNames{"", "", true}; // names, but no family
    };
    const InstallPlan plan =
        planInstall(items, readNames, [](const QString &, const QString &) { return false; });
    QCOMPARE(plan.steps.size(), 1);
    QCOMPARE(plan.steps[0].item, 3);
    // Each is told, not only the first of those that share a value name.
    QCOMPARE(plan.skipped.size(), 3);
    // Skipped files keep the order of the items, so their indexes run 0, 1, 2.
    QCOMPARE(plan.skipped[0].item, 0);
    QCOMPARE(plan.skipped[0].reason, QStringLiteral("The font has no family name"));
    QCOMPARE(plan.skipped[1].path, QStringLiteral("/b/missing.ttf"));
    QCOMPARE(plan.skipped[1].reason, QStringLiteral("No such file or directory"));
    QCOMPARE(plan.skipped[2].item, 2);
}

// A full name matches exactly, including case, against any name listed for an installed file;
// "Alpha Regular" is the second of its two. Failing that, equal bytes match, as "font B!" does
// under a new name. "font D" has the six bytes of "font A" and "font C" but other content, so size
// alone is not enough. An empty full name must not match noname.ttf, which lists no names.
void TstInstallPlan::installedCopyByFullNameOrBytes_data()
{
    QTest::addColumn<QString>("fullName");
    QTest::addColumn<QByteArray>("bytes"); // of the chosen file
    QTest::addColumn<QString>("found");    // in the user's folder
    QTest::newRow("full name") << "Alpha Regular" << QByteArray("a new version") << "a.ttf";
    QTest::newRow("bytes") << "Beta Renamed" << QByteArray("font B!") << "b.ttf";
    QTest::newRow("bytes, no full name") << "" << QByteArray("font C") << "noname.ttf";
    QTest::newRow("same size, other bytes") << "Delta" << QByteArray("font D") << "";
    QTest::newRow("full name in another case") << "alpha" << QByteArray("x") << "";
    QTest::newRow("no full name, other bytes") << "" << QByteArray("font E!!") << "";
}

void TstInstallPlan::installedCopyByFullNameOrBytes()
{
    QFETCH(QString, fullName);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, found);
    QTemporaryDir folder;
    QTemporaryDir browsed;
    // The file is closed, and so flushed, when the lambda returns; installedCopy can then read the
    // complete bytes.
    const auto write = [](const QString &path, const QByteArray &content) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
    };
    QVERIFY(write(folder.filePath("a.ttf"), "font A"));
    QVERIFY(write(folder.filePath("b.ttf"), "font B!"));
    QVERIFY(write(folder.filePath("noname.ttf"), "font C"));
    QVERIFY(write(browsed.filePath("chosen.ttf"), bytes));
    const QList<SystemFontFile> installed = {
        {folder.filePath("a.ttf"), {"Alpha", "Alpha Regular"}},
        {folder.filePath("b.ttf"), {"Beta"}},
        {folder.filePath("noname.ttf"), {}},
    };
    QCOMPARE(installedCopy(browsed.filePath("chosen.ttf"), fullName, installed),
             found.isEmpty() ? QString() : folder.filePath(found));
}

// Twenty files fam0 to fam19 and the one whose folder lacks a slash make 21 moves, in index order.
// "Other" stays out, and so does "fam", because family names are compared with case.
void TstInstallPlan::uninstallMovesEveryFileOfTheFamilyInTheUserFolder()
{
    const QString fonts = QStringLiteral("/u/.local/share/fonts/");
    QList<IndexedFontFile> index;
    index.append({"other.ttf", fonts, "Other", "Other"});
    // More files than a fixed list of 16 would hold.
    for (int i = 0; i < 20; ++i)
        index.append(
            {QStringLiteral("fam%1.ttf").arg(i), fonts, "Fam", QStringLiteral("Fam %1").arg(i)});
    index.append({"lower.ttf", fonts, "fam", "fam"}); // the family name differs in case
    // The folder as a caller may spell it, without the trailing slash.
    index.append({"nofolderslash.ttf", "/u/.local/share/fonts", "Fam", "Fam Extra"});

    const UninstallPlan plan = planUninstall("Fam", index, fonts, "/p/Uninstalled Fonts/");
    QCOMPARE(plan.moves.size(), 21);
    QVERIFY(plan.otherFolders.isEmpty());
    QCOMPARE(plan.moves[0].source, fonts + "fam0.ttf");
    QCOMPARE(plan.moves[0].target, QStringLiteral("/p/Uninstalled Fonts/fam0.ttf"));
    QCOMPARE(plan.moves[0].valueName, QStringLiteral("Fam 0 (True Type)"));
    QCOMPARE(plan.moves[19].source, fonts + "fam19.ttf");
    // The missing slash is supplied when folder and file name are joined; plain concatenation
    // would give ".../fontsnofolderslash.ttf".
    QCOMPARE(plan.moves[20].source, fonts + "nofolderslash.ttf");

    // A family without files is told apart from one whose files all lie in other folders: there
    // moves is empty too, but familyHasFiles() is true.
    const UninstallPlan none = planUninstall("Nowhere", index, fonts, "/p/U/");
    QVERIFY(!none.familyHasFiles());
}

// A file is moved only if its folder is the user's own and its name is a plain one. Entries such
// as "sub/inner.ttf" or ".." would otherwise lead to a source outside that folder's top level.
void TstInstallPlan::uninstallNeverMovesFilesElsewhere()
{
    const QString fonts = QStringLiteral("/u/.local/share/fonts/");
    const QList<IndexedFontFile> index = {
        {"DejaVuSans.ttf", "/usr/share/fonts/truetype/dejavu/", "DejaVu Sans", "DejaVu Sans"},
        {"DejaVuSans-Bold.ttf", "/usr/share/fonts/truetype/dejavu/", "DejaVu Sans", "B"},
        {"sub/inner.ttf", fonts, "DejaVu Sans", "Inner"}, // not a plain name in the folder
        {"..", fonts, "DejaVu Sans", "Up"},
        {"mine.ttf", "/u/.local/share/fonts/../fonts/", "Mine", "Mine"},
        {"nested.ttf", fonts + "nested/", "Mine", "Nested"},
    };
    const UninstallPlan system = planUninstall("DejaVu Sans", index, fonts, "/p/U/");
    QVERIFY(system.moves.isEmpty());
    QVERIFY(system.familyHasFiles());
    // The two system files share a folder, which is listed once. The user's folder is absent,
    // although two entries in it were refused for their names.
    QCOMPARE(system.otherFolders, QStringList{"/usr/share/fonts/truetype/dejavu/"});

    // The same folder spelled another way is still the user's folder; a subfolder is not.
    const UninstallPlan mine = planUninstall("Mine", index, fonts, "/p/U/");
    QCOMPARE(mine.moves.size(), 1);
    // The source is spelled with the folder as the caller gave it, not with the "../fonts/" detour
    // from the index.
    QCOMPARE(mine.moves[0].source, fonts + "mine.ttf");
    QCOMPARE(mine.otherFolders, QStringList{fonts + "nested/"});
}

QTEST_APPLESS_MAIN(TstInstallPlan)
#include "tst_installplan.moc"
