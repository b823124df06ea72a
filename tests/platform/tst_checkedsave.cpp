// Every file the program writes goes through the checked save: it follows a symbolic link to a
// regular file, and never puts a file in the place of a device, FIFO, socket or folder.
#include "context/settings.h"
#include "context/statefiles.h"
#include "fontmodel/fontfilecopy.h"
#include "fontmodel/htmltablewriter.h"
#include "nonregularfiles.h"
#include "platform/checkedsave.h"
#include "platform/familynamecache.h"
#include "platform/fontsregistry.h"
#include "testenvironment.h"
#include "testfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace {

// Writes the file at `path` as one of the program's writers does; the error text or empty.
using Writer = std::function<QString(const QString &path)>;

// Pairs a writer with the name of the file it writes. The name serves as the row's tag, as the
// name used inside the temporary folder, and as text the error message must contain.
struct NamedWriter
{
    const char *file;
    Writer write;
};

// `fontFolder` must end with a slash, because "a.ttf" is appended to it directly. The lambdas
// capture it by value since they are kept in the test rows and run long after this call has
// returned.
QList<NamedWriter> writers(const QString &fontFolder)
{
    return {
        {"QLV.cfg",
         [](const QString &p) {
             return StateFiles::saveSettings(p, Settings::defaults(QStringLiteral("/p/")));
         }},
        {"TestText.txt",
         [](const QString &p) {
             return StateFiles::writeSampleTexts(p, {QStringLiteral("sample")});
         }},
        {"Selected.cfg",
         [](const QString &p) {
             return StateFiles::saveSelectedList(p, {QStringLiteral("DejaVu Sans")});
         }},
        {"family-names",
         [](const QString &p) {
             FamilyNameCache cache(p);
             cache.insert(QStringLiteral("/fonts/a.ttf"), {1, 2}, QStringLiteral("A"));
             return cache.save();
         }},
        {"TableOfFonts.html",
         [](const QString &p) {
             return HtmlTableWriter(HtmlTableLook()).save(p, {QStringLiteral("DejaVu Sans")});
         }},
        {"fonts.json",
         [fontFolder](const QString &p) {
             // An error from opening is returned at once, so in the rows with special files the
             // message may come from open() or from setValue(); the test holds both to the same
             // wording.
             FontsRegistry key(p, fontFolder);
             if (const QString error = key.open(); !error.isEmpty())
                 return error;
             return key.setValue(QStringLiteral("A (True Type)"), QStringLiteral("a.ttf"));
         }},
        {"uninstalled.ttf",
         [fontFolder](const QString &p) {
             return copyFontFile(fontFolder + QStringLiteral("a.ttf"), p);
         }},
    };
}

} // namespace

// Lets a Writer be a column type in the data tables and be fetched again with QFETCH.
Q_DECLARE_METATYPE(Writer)

class TstCheckedSave : public QObject
{
    Q_OBJECT
    QTemporaryDir m_fonts;
    QString fontFolder() const { return m_fonts.path() + QLatin1Char('/'); }

private slots:
    void initTestCase();
    void neverReplacesWhatIsNotAFile_data();
    void neverReplacesWhatIsNotAFile();
    void followsALinkToARegularFile_data();
    void followsALinkToARegularFile();
};

// Runs before the rows are built and used. The copying writer needs this source file; its content
// is plain text, as the file is only copied here.
void TstCheckedSave::initTestCase()
{
    writeFile(fontFolder() + QStringLiteral("a.ttf"), "font bytes");
}

// Crosses each writer with six kinds of obstacle, so the seven writers give 42 rows. A socket is
// tried only directly and a folder only behind a link.
void TstCheckedSave::neverReplacesWhatIsNotAFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<Writer>("write");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("throughLink");
    const QList<std::pair<const char *, bool>> kinds = {{"device", false}, {"device", true},
                                                        {"FIFO", false},   {"FIFO", true},
                                                        {"socket", false}, {"folder", true}};
    for (const NamedWriter &writer : writers(fontFolder())) {
        for (const auto &[kind, link] : kinds) {
            // Gives tags such as "QLV.cfg, link to a FIFO".
            QTest::addRow("%s, %s%s", writer.file, link ? "link to a " : "", kind)
                << QString::fromLatin1(writer.file) << writer.write << QString::fromLatin1(kind)
                << link;
        }
    }
}

void TstCheckedSave::neverReplacesWhatIsNotAFile()
{
    QFETCH(QString, file);
    QFETCH(Writer, write);
    QFETCH(QString, kind);
    QFETCH(bool, throughLink);
    QTemporaryDir dir;
    // A link leads to another folder, as settings kept elsewhere would.
    const QString path = dir.filePath(file);
    // `node` is the obstacle itself. Without a link it is the path handed to the writer, and the
    // two identity checks below then look at the same place.
    const QString node = throughLink ? dir.filePath(QStringLiteral("elsewhere/node")) : path;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("elsewhere")));
    if (kind == u"device") {
        if (!SpecialFiles::makeDevice(node))
            QSKIP("this process may not make device nodes");
    } else if (kind == u"FIFO") {
        QVERIFY(SpecialFiles::makeFifo(node));
    } else if (kind == u"socket") {
        QVERIFY(SpecialFiles::makeSocket(node));
    } else {
        QVERIFY(QDir().mkdir(node));
    }
    if (throughLink)
        QVERIFY(QFile::link(node, path));
    // Taken after the node exists and before the write, so a node that was deleted and made anew
    // would show as a different one.
    const QString before = SpecialFiles::identity(node);

    const QString error = write(path);
    // The message has to name the file the caller asked for, even when the obstacle is the link's
    // target, which is called "node".
    QVERIFY2(error.contains(file), qPrintable(error));
    QVERIFY2(error.contains(u"not a regular file"), qPrintable(error));
    QCOMPARE(SpecialFiles::identity(node), before);
    QCOMPARE(SpecialFiles::identity(path), before);
    // A save that renamed a new file over the path would turn the link into a regular file.
    QCOMPARE(QFileInfo(path).isSymLink(), throughLink);
    // No temporary file is left beside either.
    const auto regularFiles = QDir::Files | QDir::Hidden | QDir::NoSymLinks;
    // QDir::Files without QDir::System passes over devices, FIFOs and sockets, and NoSymLinks
    // passes over the link, so anything listed is a file the writer left behind.
    QCOMPARE(QDir(dir.path()).entryList(regularFiles), QStringList());
    QCOMPARE(QDir(dir.filePath(QStringLiteral("elsewhere"))).entryList(regularFiles),
             QStringList());
}

void TstCheckedSave::followsALinkToARegularFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<Writer>("write");
    for (const NamedWriter &writer : writers(fontFolder()))
        QTest::newRow(writer.file) << QString::fromLatin1(writer.file) << writer.write;
}

void TstCheckedSave::followsALinkToARegularFile()
{
    QFETCH(QString, file);
    QFETCH(Writer, write);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("elsewhere")));
    const QString target = dir.filePath(QStringLiteral("elsewhere/kept"));
    // The old content is an empty JSON object, because the fonts.json writer opens the existing
    // file before it sets a value.
    writeFile(target, "{}");
    const QString path = dir.filePath(file);
    QVERIFY(QFile::link(target, path));

    QCOMPARE(write(path), QString());
    // The link must still be there and lead to the same target. A save that replaced the link
    // would report success too, but would leave "{}" in the target, which the last check catches.
    QVERIFY(QFileInfo(path).isSymLink());
    QCOMPARE(QFileInfo(path).symLinkTarget(), target);
    const QByteArray written = readFile(target);
    QVERIFY(!written.isEmpty());
    QVERIFY(written != "{}");
}

QUILLORY_TEST_GUILESS_MAIN(TstCheckedSave)
#include "tst_checkedsave.moc"
