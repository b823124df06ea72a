/*
 * Checks how resolveBrowserTarget() turns an argument, a path or a file URL, into the folder to
 * open, the file to choose and whether the list shows that file, or into an error. The files are
 * made once in initTestCase() and shared by the rows of both tests. They are empty, so every
 * result rests on names, links and permissions and not on font data.
 */
#include "fontfiles/browsertarget.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

class TstBrowserTarget : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void resolves_data();
    void resolves();
    void unreadablePathsAreRefused_data();
    void unreadablePathsAreRefused();

private:
    QTemporaryDir m_dir;
    QString path(const QString &name) const { return m_dir.filePath(name); }
};

void TstBrowserTarget::initTestCase()
{
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("fonts/sub folder")));
    for (const char *name : {"fonts/Serif Bold.TTF", "fonts/notes.txt", "fonts/closed.ttf"}) {
        QFile file(path(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // Takes away every permission, so that opening the file fails for an ordinary user.
    QVERIFY(QFile::setPermissions(path(QStringLiteral("fonts/closed.ttf")), {}));
    QVERIFY(QFile::link(path(QStringLiteral("fonts/gone.ttf")),
                        path(QStringLiteral("fonts/dangling.ttf"))));
}

void TstBrowserTarget::resolves_data()
{
    QTest::addColumn<QString>("argument"); // "@" stands for the test's folder
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("listed");
    QTest::addColumn<QString>("error"); // the reason after the path

    QTest::newRow("font file") << "@/fonts/Serif Bold.TTF" << "@/fonts"
                               << "@/fonts/Serif Bold.TTF" << true << "";
    // The path has no leading slash and is taken from the second argument of
    // resolveBrowserTarget(), the test's folder; the "." and ".." parts must be gone from the
    // result.
    QTest::newRow("relative to the current folder")
        << "fonts/./sub folder/../Serif Bold.TTF" << "@/fonts" << "@/fonts/Serif Bold.TTF"
        << true << "";
    QTest::newRow("file URL") << "file://@/fonts/Serif%20Bold.TTF" << "@/fonts"
                              << "@/fonts/Serif Bold.TTF" << true << "";
    QTest::newRow("file URL naming this machine")
        << "file://localhost@/fonts/Serif%20Bold.TTF" << "@/fonts" << "@/fonts/Serif Bold.TTF"
        << true << "";
    // The slash at the end is dropped, and a folder leaves the file empty.
    QTest::newRow("folder") << "@/fonts/sub folder/" << "@/fonts/sub folder" << "" << true << "";
    QTest::newRow("the root") << "/" << "/" << "" << true << "";
    // Not an error: folder and file are both given, and only listed turns false. The rows with an
    // error expect listed to stay true.
    QTest::newRow("file the list leaves out")
        << "@/fonts/notes.txt" << "@/fonts" << "@/fonts/notes.txt" << false << "";
    QTest::newRow("missing") << "@/fonts/missing.ttf" << "" << "" << true
                             << "No such file or directory";
    QTest::newRow("link to nothing") << "@/fonts/dangling.ttf" << "" << "" << true
                                     << "No such file or directory";
    QTest::newRow("through a file") << "@/fonts/notes.txt/x.ttf" << "" << "" << true
                                    << "Not a directory";
    QTest::newRow("empty") << "" << "" << "" << true << "No such file or directory";
    QTest::newRow("remote URL") << "file://server/share/a.ttf" << "" << "" << true
                                << "it is not a local file";
}

void TstBrowserTarget::resolves()
{
    QFETCH(QString, argument);
    QFETCH(QString, folder);
    QFETCH(QString, file);
    QFETCH(bool, listed);
    QFETCH(QString, error);
    // Takes its text by value because replace() changes the string in place; text without "@"
    // comes back as it was.
    const auto here = [this](QString text) { return text.replace(u'@', m_dir.path()); };

    const BrowserTarget target = resolveBrowserTarget(here(argument), m_dir.path());
    QCOMPARE(target.folder, here(folder));
    QCOMPARE(target.file, here(file));
    QCOMPARE(target.listed, listed);
    // An expected error is compared at its start and its end only, so the path quoted between them
    // is left open here.
    if (error.isEmpty()) {
        QCOMPARE(target.error, QString());
    } else {
        // The message names what was asked for and the system's reason.
        QVERIFY2(target.error.startsWith(QStringLiteral("Cannot open \"")), qPrintable(target.error));
        QVERIFY2(target.error.endsWith(QStringLiteral("\": ") + error), qPrintable(target.error));
    }
}

void TstBrowserTarget::unreadablePathsAreRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("unreadable file") << "fonts/closed.ttf";
    QTest::newRow("folder that cannot be entered") << "locked";
}

void TstBrowserTarget::unreadablePathsAreRefused()
{
    // Permissions do not stop the superuser, so neither row could fail as expected.
    if (geteuid() == 0)
        QSKIP("the superuser reads every file");
    QFETCH(QString, name);
    // Runs once for each row; the second time the folder exists and mkdir() fails without harm.
    QDir(m_dir.path()).mkdir(QStringLiteral("locked"));
    // Read without execute permission: the names inside could be listed, but the folder cannot be
    // entered.
    QFile::setPermissions(path(QStringLiteral("locked")), QFile::ReadOwner);
    const BrowserTarget target = resolveBrowserTarget(path(name), m_dir.path());
    QCOMPARE(target.error,
             QStringLiteral("Cannot open \"%1\": Permission denied").arg(path(name)));
    QVERIFY(target.folder.isEmpty());
}

QTEST_GUILESS_MAIN(TstBrowserTarget)
#include "tst_browsertarget.moc"
