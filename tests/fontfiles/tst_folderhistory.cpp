/*
 * Checks a folder history that steps like a browser's back and forward buttons, and the function
 * that gives a folder's parent. The first test drives one history through visits and steps, so
 * each check depends on the position the lines above it left. The second runs parentFolder() over
 * a table of paths.
 */
#include "fontfiles/folderhistory.h"

#include <QtTest>

class TstFolderHistory : public QObject
{
    Q_OBJECT
private slots:
    void backAndForward();
    void parentFolders_data();
    void parentFolders();
};

void TstFolderHistory::backAndForward()
{
    FolderHistory history;
    QVERIFY(!history.canGoBack());
    QCOMPARE(history.back(), QString());
    history.visit("/a");
    history.visit("/a"); // the folder shown: no second entry
    history.visit("/a/b");
    history.visit("/a/b/c");
    QCOMPARE(history.back(), QString("/a/b"));
    QCOMPARE(history.back(), QString("/a"));
    QVERIFY(!history.canGoBack());
    // With nothing older to show, back() gives an empty string and does not move: current() is
    // still "/a" below.
    QCOMPARE(history.back(), QString());
    QCOMPARE(history.current(), QString("/a"));
    QCOMPARE(history.forward(), QString("/a/b"));
    // A new way from the middle drops what lay ahead.
    history.visit("/x");
    QVERIFY(!history.canGoForward());
    QCOMPARE(history.forward(), QString());
    QCOMPARE(history.back(), QString("/a/b"));
    QCOMPARE(history.back(), QString("/a"));

    // The oldest visits go first; the newest are kept.
    FolderHistory longHistory;
    // The visits are "/f0" to "/f149". With "/f50" as the oldest one left, 100 entries remain and
    // the first 50 are gone.
    for (int i = 0; i < 150; ++i)
        longHistory.visit(QString("/f%1").arg(i));
    QString oldest;
    while (longHistory.canGoBack())
        oldest = longHistory.back();
    QCOMPARE(oldest, QString("/f50"));
}

void TstFolderHistory::parentFolders_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("parent");
    QTest::newRow("nested") << "/home/user/fonts"
                            << "/home/user";
    QTest::newRow("trailing slash") << "/home/user/"
                                    << "/home";
    QTest::newRow("below the root") << "/home"
                                    << "/";
    QTest::newRow("the root") << "/"
                              << "";
    QTest::newRow("empty") << ""
                           << "";
    // The ".." is resolved before the last part is cut: the path becomes "/home/other", whose
    // parent is "/home". Cutting the raw text would give "/home/user/..".
    QTest::newRow("dots") << "/home/user/../other"
                          << "/home";
}

void TstFolderHistory::parentFolders()
{
    QFETCH(QString, folder);
    QFETCH(QString, parent);
    QCOMPARE(parentFolder(folder), parent);
}

QTEST_GUILESS_MAIN(TstFolderHistory)
#include "tst_folderhistory.moc"
