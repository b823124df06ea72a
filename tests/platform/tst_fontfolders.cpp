/*
 * Checks which font folders are indexed: the user's folder first, then fontconfig's folders,
 * without repeats and without folders lying inside another. initTestCase builds a small tree with
 * links and a fontconfig configuration in a temporary folder. The rows name folders relative to
 * that tree, and the last test asks fontconfig itself.
 */
#include "platform/fontfolders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TstFontFolders : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void indexFolders_data();
    void indexFolders();
    void fontconfigListsItsFoldersAndTheirSubfolders();

private:
    QTemporaryDir m_temp;
    QString m_root; // with a slash
};

void TstFontFolders::initTestCase()
{
    QVERIFY(m_temp.isValid());
    m_root = m_temp.path() + QLatin1Char('/');
    const QDir root(m_temp.path());
    for (const char *folder : {"user/fonts/inner", "usr/fonts/truetype/dejavu", "usr/fonts2",
                               "opt/fonts", "home/.fonts", "elsewhere", "cache"})
        QVERIFY(root.mkpath(QString::fromLatin1(folder)));
    // The first argument is the target and the second the link: "user-link" leads to "user/fonts".
    QVERIFY(QFile::link(m_root + "user/fonts", m_root + "user-link"));
    QVERIFY(QFile::link(m_root + "usr/fonts", m_root + "usr-link"));
    // This link lies inside "usr/fonts" but leads out of it, to "elsewhere".
    QVERIFY(QFile::link(m_root + "elsewhere", m_root + "usr/fonts/linked"));

    // A configuration of our own, so that the machine's folders stay out of the last case.
    const QByteArray conf = "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                            "<fontconfig>\n  <dir>" +
                            QFile::encodeName(m_root + "usr/fonts") + "</dir>\n  <dir>" +
                            QFile::encodeName(m_root + "opt/fonts") + "</dir>\n  <cachedir>" +
                            QFile::encodeName(m_root + "cache") + "</cachedir>\n</fontconfig>\n";
    // The file also serves the last row of indexFolders_data, as an entry that exists but is no
    // folder.
    QFile file(m_root + "fonts.conf");
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(conf) == conf.size());
    file.close();
    // fontconfig reads this variable when it loads its configuration, so it must be set before the
    // first call. QtTest runs initTestCase ahead of the other tests.
    qputenv("FONTCONFIG_FILE", QFile::encodeName(file.fileName()));
}

void TstFontFolders::indexFolders_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QStringList>("others");
    QTest::addColumn<QStringList>("folders");

    QTest::newRow("user folder first, as given, with a slash")
        << "user/fonts" << QStringList{"usr/fonts"} << QStringList{"user/fonts/", "usr/fonts/"};
    // A missing slash, a doubled one, a trailing "/." and a link all name the same folder, so text
    // comparison alone would list it several times.
    QTest::newRow("user folder listed again, in any spelling")
        << "user/fonts/"
        << QStringList{"usr/fonts", "user/fonts", "user/fonts/", "user//fonts/.", "user-link"}
        << QStringList{"user/fonts/", "usr/fonts/"};
    QTest::newRow("a folder inside the user folder")
        << "user/fonts/" << QStringList{"user/fonts/inner"} << QStringList{"user/fonts/"};
    // A subfolder may come before its parent, so it cannot be judged by the folders seen up to
    // then.
    QTest::newRow("subfolders, listed after or before their folder")
        << "user/fonts/"
        << QStringList{"usr/fonts/truetype/dejavu", "usr/fonts", "usr/fonts/truetype", "opt/fonts"}
        << QStringList{"user/fonts/", "usr/fonts/", "opt/fonts/"};
    // Its target is outside, but it is reached from "usr/fonts", so it gets no entry of its own.
    QTest::newRow("a link inside a listed folder, leading out of it")
        << "user/fonts/" << QStringList{"usr/fonts", "usr/fonts/linked"}
        << QStringList{"user/fonts/", "usr/fonts/"};
    QTest::newRow("one folder twice, by a link too")
        << "user/fonts/" << QStringList{"usr/fonts", "usr/fonts/", "usr-link", "usr/fonts"}
        << QStringList{"user/fonts/", "usr/fonts/"};
    // "usr/fonts2" begins with "usr/fonts" but not with "usr/fonts/"; the comparison has to
    // include the slash.
    QTest::newRow("a name that only begins like another")
        << "user/fonts/" << QStringList{"usr/fonts", "usr/fonts2"}
        << QStringList{"user/fonts/", "usr/fonts/", "usr/fonts2/"};
    QTest::newRow("missing folders, files and empty names are left out")
        << "user/fonts/" << QStringList{"nowhere", "fonts.conf", "", "home/.fonts"}
        << QStringList{"user/fonts/", "home/.fonts/"};
}

void TstFontFolders::indexFolders()
{
    QFETCH(QString, user);
    QFETCH(QStringList, others);
    QFETCH(QStringList, folders);
    // Empty names stay empty. With the root put in front they would name an existing folder, and
    // the last row would test something else.
    for (QString &other : others)
        if (!other.isEmpty())
            other.prepend(m_root);
    for (QString &folder : folders)
        folder.prepend(m_root);
    QCOMPARE(fontIndexFolders(m_root + user, others), folders);
}

void TstFontFolders::fontconfigListsItsFoldersAndTheirSubfolders()
{
    QStringList listed = fontconfigFontFolders();
    for (const char *folder :
         {"usr/fonts", "usr/fonts/truetype", "usr/fonts/truetype/dejavu", "opt/fonts"})
        QVERIFY2(listed.contains(m_root + folder), qPrintable(listed.join(' ')));
    // Without a second argument the other folders come from fontconfig. The subfolders it lists
    // are folded into "usr/fonts/", and the order of the configuration is kept.
    QCOMPARE(fontIndexFolders(m_root + "user/fonts"),
             (QStringList{m_root + "user/fonts/", m_root + "usr/fonts/", m_root + "opt/fonts/"}));
}

QTEST_GUILESS_MAIN(TstFontFolders)
#include "tst_fontfolders.moc"
