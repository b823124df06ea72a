/*
 * Runs the functions that decide what an install or uninstall would do, without doing it: paths,
 * names and lists go in, and steps or moves come out to be compared. Most paths here are made up,
 * because the planning takes what it knows about fonts from its arguments; only the check for an
 * installed copy reads real files, which its test writes into temporary folders. Tables of rows
 * feed the tests on single paths and on installed copies, while a plan is checked against one
 * mixed list. The order of those lists matters, since the expected steps are compared by position.
 */
#include "fontfiles/installplan.h"
#include "platform/fonttable.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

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
    void installedCopyByFullNameOrBytes_data();
    void installedCopyByFullNameOrBytes();
    void uninstallMovesEveryFileOfTheFamilyInTheUserFolder();
    void uninstallNeverMovesFilesElsewhere();
};

void TstInstallPlan::fontFileTest_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("font");
    QTest::newRow("lower") << "/f/a.ttf" << true;
    QTest::newRow("upper") << "/f/FONT.TTF" << true;
    QTest::newRow("mixed") << "/f/a.tTf" << true;
    // Only the .ttf suffix counts, in any letter case; .otf and .ttc files are expected to be
    // refused.
    QTest::newRow("opentype") << "/f/font.otf" << false;
    QTest::newRow("collection") << "/f/font.ttc" << false;
    // The suffix has to end the name: here .bak follows it, and in the next row the letters come
    // without their dot.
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

void TstInstallPlan::plainFileName_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");
    QTest::newRow("path") << "/home/u/a b.ttf"
                          << "a b.ttf";
    QTest::newRow("bare") << "a.ttf"
                          << "a.ttf";
    // A last part of ".." gives no name at all, because joined to a folder it would point at the
    // folder's parent.
    QTest::newRow("up") << "/home/u/.."
                        << "";
    QTest::newRow("here") << "/home/u/."
                          << "";
    QTest::newRow("trailing slash") << "/home/u/"
                                    << "";
    // Two leading dots are refused only when they are the whole name; this is an ordinary file.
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
    // A step refers to its item by the index in this list, so Alpha is 3 and epsilon is 8. Moving
    // or adding an entry shifts the numbers expected below.
    const QList<BrowserItem> items = {
        {"/b/fonts", true},          // a folder
        {"/b/notes.txt", true},      // not a font file
        {"/b/face.otf", true},       // not a font file either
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
    // Notes each path whose name is asked for, so that the test can tell which files a real reader
    // would have opened.
    const auto fullName = [&](const QString &path) {
        asked << path;
        return names.value(path);
    };
    // One font counts as installed by its full name and one by its path, as the plan has to honour
    // either answer.
    const auto installed = [](const QString &path, const QString &fullName) {
        return fullName == QLatin1String("Gamma") || path == QLatin1String("/b/delta.ttf");
    };
    const QList<InstallStep> steps = planInstall(items, fullName, installed);
    // Of nine items three are not font files, one is not selected, two are installed and one
    // repeats a full name, which leaves two.
    QCOMPARE(steps.size(), 2);
    QCOMPARE(steps[0].item, 3);
    QCOMPARE(steps[0].source, QStringLiteral("/b/Alpha.TTF"));
    QCOMPARE(steps[0].fileName, QStringLiteral("Alpha.TTF"));
    // The value name comes from the font's full name and not from its file name, which would give
    // "Alpha.TTF".
    QCOMPARE(steps[0].valueName, QStringLiteral("Alpha (True Type)"));
    QCOMPARE(steps[1].item, 8);
    QCOMPARE(steps[1].valueName, QStringLiteral("Epsilon (True Type)"));
    // Only selected font files are read.
    QVERIFY(!asked.contains("/b/beta.ttf") && !asked.contains("/b/face.otf"));
}

void TstInstallPlan::installWithNothingSelectedDoesNothing()
{
    const QList<BrowserItem> items = {{"/b/a.ttf", false}, {"/b/b.ttf", false}};
    // Both callbacks would let every file through, so only the missing selection can empty the
    // plan.
    const auto steps = planInstall(
        items, [](const QString &) { return QStringLiteral("A"); },
        [](const QString &, const QString &) { return false; });
    QVERIFY(steps.isEmpty());
}

void TstInstallPlan::installedCopyByFullNameOrBytes_data()
{
    QTest::addColumn<QString>("fullName");
    QTest::addColumn<QByteArray>("bytes"); // of the chosen file
    QTest::addColumn<QString>("found");    // in the user's folder
    QTest::newRow("full name") << "Alpha Regular" << QByteArray("a new version") << "a.ttf";
    QTest::newRow("bytes") << "Beta Renamed" << QByteArray("font B!") << "b.ttf";
    QTest::newRow("bytes, no full name") << "" << QByteArray("font C") << "noname.ttf";
    // Six bytes, the size of a.ttf and noname.ttf, so comparing sizes alone would find a copy that
    // is not there.
    QTest::newRow("same size, other bytes") << "Delta" << QByteArray("font D") << "";
    QTest::newRow("full name in another case") << "alpha" << QByteArray("x") << "";
    // An empty full name must not match the entry that has no names.
    QTest::newRow("no full name, other bytes") << "" << QByteArray("font E!!") << "";
}

void TstInstallPlan::installedCopyByFullNameOrBytes()
{
    QFETCH(QString, fullName);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, found);
    QTemporaryDir folder;
    QTemporaryDir browsed;
    // Gives false on a failed open or a short write, which stops the test before it compares
    // incomplete files. The file closes on return, so its bytes can be read back.
    const auto write = [](const QString &path, const QByteArray &content) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
    };
    QVERIFY(write(folder.filePath("a.ttf"), "font A"));
    QVERIFY(write(folder.filePath("b.ttf"), "font B!"));
    QVERIFY(write(folder.filePath("noname.ttf"), "font C"));
    QVERIFY(write(browsed.filePath("chosen.ttf"), bytes));
    // The names are given here because the contents are not real fonts. The last entry has none,
    // so only its bytes can find it.
    const QList<SystemFontFile> installed = {
        {folder.filePath("a.ttf"), {"Alpha", "Alpha Regular"}},
        {folder.filePath("b.ttf"), {"Beta"}},
        {folder.filePath("noname.ttf"), {}},
    };
    QCOMPARE(installedCopy(browsed.filePath("chosen.ttf"), fullName, installed),
             found.isEmpty() ? QString() : folder.filePath(found));
}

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
    // Twenty numbered faces and the one whose folder lacks the slash; "Other" and the lower-case
    // "fam" stay out.
    QCOMPARE(plan.moves.size(), 21);
    QVERIFY(plan.otherFolders.isEmpty());
    QCOMPARE(plan.moves[0].source, fonts + "fam0.ttf");
    QCOMPARE(plan.moves[0].target, QStringLiteral("/p/Uninstalled Fonts/fam0.ttf"));
    QCOMPARE(plan.moves[0].valueName, QStringLiteral("Fam 0 (True Type)"));
    QCOMPARE(plan.moves[19].source, fonts + "fam19.ttf");
    QCOMPARE(plan.moves[20].source, fonts + "nofolderslash.ttf");

    const UninstallPlan none = planUninstall("Nowhere", index, fonts, "/p/U/");
    // No moves alone would not tell an unknown family from one whose files lie elsewhere; this
    // call does.
    QVERIFY(!none.familyHasFiles());
}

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
    // Two files share this folder, and it is listed once.
    QCOMPARE(system.otherFolders, QStringList{"/usr/share/fonts/truetype/dejavu/"});

    // The same folder spelled another way is still the user's folder; a subfolder is not.
    const UninstallPlan mine = planUninstall("Mine", index, fonts, "/p/U/");
    QCOMPARE(mine.moves.size(), 1);
    // The source is built on the plain spelling of the folder, not on the one with "..".
    QCOMPARE(mine.moves[0].source, fonts + "mine.ttf");
    QCOMPARE(mine.otherFolders, QStringList{fonts + "nested/"});
}

// No application object is made, as nothing here needs an event loop or a window.
QTEST_APPLESS_MAIN(TstInstallPlan)
#include "tst_installplan.moc"
