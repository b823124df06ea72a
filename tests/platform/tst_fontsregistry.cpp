#include "platform/fontsregistry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
}
} // namespace

class TstFontsRegistry : public QObject
{
    Q_OBJECT

private slots:
    void valuesSurviveInTheFile();
    void unreadableFileIsNeverReset_data();
    void unreadableFileIsNeverReset();
    void failedSaveKeepsTheKey();
};

void TstFontsRegistry::valuesSurviveInTheFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("quillory/fonts.json"));
    FontsRegistry key(path);
    QCOMPARE(key.open(), QString()); // no file yet: an empty key
    QVERIFY(key.isOpen());
    QVERIFY(key.valueNames().isEmpty());

    // Names with the characters a full name or a file name may hold.
    const QString name = QStringLiteral("Fünf = \"Five\" (True Type)");
    QCOMPARE(key.setValue(name, QStringLiteral("fünf five.ttf")), QString());
    QCOMPARE(key.setValue(QStringLiteral("Other (True Type)"), QStringLiteral("o.ttf")), QString());
    QVERIFY(QFile::exists(path)); // the folder was created

    FontsRegistry again(path);
    QCOMPARE(again.open(), QString());
    QVERIFY(again.contains(name));
    QCOMPARE(again.value(name), QStringLiteral("fünf five.ttf"));
    QCOMPARE(again.deleteValue(name), QString());
    QCOMPARE(again.deleteValue(QStringLiteral("never there")), QString());

    FontsRegistry third(path);
    QCOMPARE(third.open(), QString());
    QCOMPARE(third.valueNames(), QStringList{QStringLiteral("Other (True Type)")});
}

void TstFontsRegistry::unreadableFileIsNeverReset_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason");
    QTest::newRow("not json") << QByteArray("Arial (True Type)=arial.ttf\n")
                              << QStringLiteral("at byte");
    QTest::newRow("cut short") << QByteArray("{\"A (True Type)\": \"a.t")
                               << QStringLiteral("at byte");
    QTest::newRow("a list") << QByteArray("[\"a.ttf\"]") << QStringLiteral("no object");
    QTest::newRow("a number") << QByteArray("{\"A (True Type)\": 12}")
                              << QStringLiteral("\"A (True Type)\" is not a file name");
}

void TstFontsRegistry::unreadableFileIsNeverReset()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fonts.json"));
    writeFile(path, content);

    FontsRegistry key(path);
    const QString error = key.open();
    QVERIFY2(error.contains(path) && error.contains(reason), qPrintable(error));
    QVERIFY(!key.isOpen());
    QVERIFY(!key.contains(QStringLiteral("A (True Type)")));
    // Writing is refused with the same reason, and the user's file stays byte for byte.
    QCOMPARE(key.setValue(QStringLiteral("B (True Type)"), QStringLiteral("b.ttf")), error);
    QCOMPARE(key.deleteValue(QStringLiteral("A (True Type)")), error);
    QCOMPARE(readFile(path), content);
}

void TstFontsRegistry::failedSaveKeepsTheKey()
{
    QTemporaryDir dir;
    // The key's folder cannot be made: a file holds its name.
    writeFile(dir.filePath(QStringLiteral("quillory")), "in the way");
    FontsRegistry key(dir.filePath(QStringLiteral("quillory/fonts.json")));
    QCOMPARE(key.open(), QString());
    const QString error = key.setValue(QStringLiteral("A (True Type)"), QStringLiteral("a.ttf"));
    QVERIFY2(error.startsWith(QStringLiteral("Cannot create")), qPrintable(error));
    QVERIFY(!key.contains(QStringLiteral("A (True Type)")));

    // A folder standing where the file should be.
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("other/fonts.json")));
    FontsRegistry folder(dir.filePath(QStringLiteral("other/fonts.json")));
    QVERIFY(folder.open().contains(QStringLiteral("not a regular file")));
}

QTEST_GUILESS_MAIN(TstFontsRegistry)
#include "tst_fontsregistry.moc"
