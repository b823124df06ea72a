#include "facefixtures.h"
#include "fontmodel/readnametable.h"
#include "platform/fonttable.h"
#include "platform/systemfontfiles.h"
#include "testenvironment.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

const QString DejaVuSans = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
const QString NotoMyanmar =
    QStringLiteral("/usr/share/fonts/truetype/noto/NotoSerifMyanmar-Regular.ttf");
const QString NotoWarangCiti =
    QStringLiteral("/usr/share/fonts/truetype/noto/NotoSansWarangCiti-Regular.ttf");
// A sample only the Myanmar face draws whole; the others show a sample of their own.
const QString MyanmarText = QString::fromUtf16(u"\u1019\u103C\u1014\u103A\u1019\u102C");

// A face of `family` with the characters of the font `source`.
bool writeFace(const QString &path, const QString &family, const QString &source)
{
    QFile::remove(path);
    const SfntBuilder font = FaceFixtures::renamed(source, family, QStringLiteral("Regular"));
    return SfntBuilder::write(path, font.build());
}

// Moves the folder's modification time on by a second, so that fontconfig's check of its cache
// and the table's look at the folders tell each change, however close in time.
bool touchFolder(const QString &folder)
{
    const QByteArray path = QFile::encodeName(folder);
    struct stat info;
    if (::stat(path.constData(), &info) != 0)
        return false;
    timespec times[2] = {info.st_atim, info.st_mtim};
    times[1].tv_sec += 1;
    return ::utimensat(AT_FDCWD, path.constData(), times, 0) == 0;
}

// Every answer the table gives about `family`, each from one of its caches.
QStringList answersFor(FontTable &table, const QString &family)
{
    const QStringList &families = table.families();
    const FamilyFace face = table.face(family, 0, 16);
    const DrawnSample sample = table.sampleFor(family, 0, MyanmarText);
    QStringList snapshotFiles;
    for (const FontTable::Face &each : table.faceSnapshot().faces.value(family))
        snapshotFiles << each.file;
    return {QStringLiteral("row %1").arg(families.indexOf(family)),
            QStringLiteral("face %1:%2").arg(face.file).arg(face.index),
            QStringLiteral("sample %1 [%2]")
                .arg(sample.text == MyanmarText ? "text" : sample.text, sample.script),
            QStringLiteral("snapshot %1").arg(snapshotFiles.join(QLatin1Char(' ')))};
}

} // namespace

class TstFontCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void fontChangeLeavesNoStaleAnswer_data();
    void fontChangeLeavesNoStaleAnswer();
};

enum class Change { FolderRefreshed, FolderPolled, ResourceAdded, ResourceRemoved };
Q_DECLARE_METATYPE(Change)

void TstFontCatalogue::fontChangeLeavesNoStaleAnswer_data()
{
    QTest::addColumn<Change>("change");
    // Whether the new face takes the old face's path (a file rewritten in place) or the old
    // family's name.
    QTest::addColumn<bool>("samePath");
    QTest::addColumn<bool>("sameFamily");
    QTest::newRow("folder refreshed to another file") << Change::FolderRefreshed << false << false;
    QTest::newRow("folder refreshed in place") << Change::FolderRefreshed << true << false;
    QTest::newRow("folder refreshed within the family") << Change::FolderRefreshed << false << true;
    QTest::newRow("folder changed elsewhere in place") << Change::FolderPolled << true << false;
    QTest::newRow("folder changed elsewhere within the family")
        << Change::FolderPolled << false << true;
    QTest::newRow("resource added") << Change::ResourceAdded << false << true;
    QTest::newRow("resource removed") << Change::ResourceRemoved << false << false;
}

void TstFontCatalogue::fontChangeLeavesNoStaleAnswer()
{
    QFETCH(Change, change);
    QFETCH(bool, samePath);
    QFETCH(bool, sameFamily);
    const QString folder = TestEnvironment::instance()->fontFolder();
    QTemporaryDir outside;
    const QString row =
        QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));
    // Before the change the family `before` is drawn in a face without Myanmar; after it the
    // family `after` is drawn from the file `newFile`, in a face with Myanmar or, when the file
    // is the old one rewritten, in a face whose own sample is another one.
    const QString before = QStringLiteral("Fixture ") + row;
    const QString after = sameFamily ? before : before + QStringLiteral(" After");
    const bool resources = change == Change::ResourceAdded || change == Change::ResourceRemoved;
    const QString oldFile =
        (change == Change::ResourceRemoved ? outside.path() + QLatin1Char('/') : folder) + row +
        QStringLiteral(".ttf");
    const QString newFile = samePath ? oldFile
                                     : (resources ? outside.path() + QLatin1Char('/') : folder) +
                                           row + QStringLiteral("-new.ttf");

    QVERIFY(writeFace(oldFile, before, DejaVuSans));
    QVERIFY(touchFolder(folder));
    updateFontFolderCache(folder);
    FontTable table(&ReadFamilyName);
    if (change == Change::ResourceRemoved)
        QVERIFY(table.addFontResource(oldFile));
    // Every cache holds its answer for both families, the one not listed yet included.
    const QStringList beforeAnswers = answersFor(table, before);
    QVERIFY2(beforeAnswers.at(2) != QStringLiteral("sample text []"),
             qPrintable(beforeAnswers.at(2)));
    const QStringList afterAnswers = answersFor(table, after);

    switch (change) {
    case Change::FolderRefreshed:
    case Change::FolderPolled:
        QVERIFY(QFile::remove(oldFile));
        QVERIFY(writeFace(newFile, after, samePath ? NotoWarangCiti : NotoMyanmar));
        QVERIFY(touchFolder(folder));
        if (change == Change::FolderRefreshed)
            table.refreshFontFolder(folder);
        else
            QVERIFY(table.pollSystemChanges());
        break;
    case Change::ResourceAdded:
        QVERIFY(writeFace(newFile, after, samePath ? NotoWarangCiti : NotoMyanmar));
        QVERIFY(table.addFontResource(newFile));
        break;
    case Change::ResourceRemoved:
        QVERIFY(table.removeFontResource(oldFile));
        break;
    }
    // No broadcastFontChange(): each change is one by itself.

    // A table made after the change has no answer from before it.
    FontTable fresh(&ReadFamilyName);
    if (change == Change::ResourceAdded)
        QVERIFY(fresh.addFontResource(newFile));
    QCOMPARE(table.families(), fresh.families());
    for (const QString &family : {before, after}) {
        const QStringList expected = answersFor(fresh, family);
        QCOMPARE(answersFor(table, family), expected);
    }
    // The change shows: the family of before is drawn in the new face or is gone, and the one of
    // after, when there is one, shows another sample from the new face.
    QVERIFY(answersFor(fresh, before) != beforeAnswers);
    if (change != Change::ResourceRemoved) {
        const QStringList now = answersFor(fresh, after);
        QCOMPARE(now.at(1), QStringLiteral("face %1:0").arg(newFile));
        QVERIFY2(now.at(2) != beforeAnswers.at(2), qPrintable(now.at(2)));
        if (!samePath)
            QCOMPARE(now.at(2), QStringLiteral("sample text []"));
        QVERIFY(now != afterAnswers);
    }
}

QUILLORY_TEST_GUILESS_MAIN(TstFontCatalogue)
#include "tst_fontcatalogue.moc"
