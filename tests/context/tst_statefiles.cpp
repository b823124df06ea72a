/*
 * Checks how settings, sample texts, the list of selected families and the program settings go to
 * disk and come back. The tests put raw bytes into files of a temporary folder, call StateFiles,
 * and compare the objects read or the bytes left behind. Load and save calls return an empty
 * string on success and an error text otherwise, which is why so many are compared with QString().
 * The folder is shared by all tests and several reuse a file name, so a test writes or removes its
 * file before it relies on it.
 */
#include "context/settings.h"
#include "context/statefiles.h"
#include "testfiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TstStateFiles : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    // Only builds the name and creates nothing. The folder lives as long as the test object, so
    // what one test leaves in it is still there for the next.
    QString path(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)); }

private slots:
    void defaultsRecordHasTheDocumentedBytes_data();
    void defaultsRecordHasTheDocumentedBytes();
    void recordRoundTripsByteForByte();
    void longerSettingsFileIsReadByItsFirstRecordAndRewrittenWhole();
    void shortSettingsFileIsAnErrorAndKeepsDefaults();
    void missingSettingsFileIsCreatedEmpty();
    void uninstallFolderNeverCutsACharacter();
    void sampleTextLines_data();
    void sampleTextLines();
    void sampleTextsAreWrittenAsExactlyFiveLines();
    void selectedListLines_data();
    void selectedListLines();
    void failedSaveKeepsTheOldFile();
    void programSettingsRoundTripThroughANewFolder();
    void programSettingsKeepWhatTheyDoNotKnow();
    void programSettingsValuesOfTheWrongKindReadAsTheFallback();
    void programSettingsPathThatIsNoFileIsAnError();
};

// Each row names a stretch of the record by its offset and the bytes expected there. Moving a
// field or changing the width of one shifts the rows after it, which would make settings files
// already on disk unreadable.
void TstStateFiles::defaultsRecordHasTheDocumentedBytes_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("bytes");
    // The explicit length is needed: a QByteArray made from the literal alone ends at the first
    // zero byte, here the very first one, and the row would compare nothing.
    QTest::newRow("TextColor") << 0 << QByteArray("\x00\x0C\x95\x00", 4);
    QTest::newRow("BackgroundColor") << 4 << QByteArray("\xFF\xFF\xFF\x00", 4);
    QTest::newRow("MinimizeToTray, padding") << 8 << QByteArray("\x01\x00", 2);
    // Numbers are stored with the low byte first: 10 00 is the font size 16.
    QTest::newRow("FontSize") << 10 << QByteArray("\x10\x00", 2);
    QTest::newRow("style, alignment, numbering, padding")
        << 12 << QByteArray("\x00\x02\x00\x00", 4);
    QTest::newRow("SelectedChar") << 16 << QByteArray("\x00\x00", 2);
    // The folder given, "/prog/", is followed by the fixed name: 24 bytes of path and one
    // terminating zero make the 25 compared.
    QTest::newRow("UninstallFolder") << 18 << QByteArray("/prog/Uninstalled Fonts/\0", 25);
    // The folder field starts at 18 and is 512 bytes long, so it ends at 529; these are its last
    // ten bytes, just before the flags at 530.
    QTest::newRow("folder tail is zero") << 520 << QByteArray(10, '\0');
    QTest::newRow("confirm and page flags") << 530 << QByteArray("\x01\x00\x01\x01\x01\x01", 6);
}

void TstStateFiles::defaultsRecordHasTheDocumentedBytes()
{
    QFETCH(int, offset);
    QFETCH(QByteArray, bytes);
    const QByteArray record = Settings::defaults(QStringLiteral("/prog/")).toRecord();
    // The last row covers 530 to 535, so a record of 536 bytes ends exactly where the rows do.
    QCOMPARE(record.size(), 536);
    QCOMPARE(record.mid(offset, bytes.size()), bytes);
}

// Changes bytes a field explains and bytes none does, then loads and saves. Comparing the whole
// file at the end shows that nothing was normalised on the way, padding and leftovers included.
void TstStateFiles::recordRoundTripsByteForByte()
{
    QByteArray record = Settings::defaults(QStringLiteral("/x/")).toRecord();
    record[12] = 5;         // bold and underline
    record[9] = char(0xA7); // padding bytes hold whatever the file held
    record[15] = char(0x3C);
    // "/x/Uninstalled Fonts/" takes 21 bytes and its terminator sits at index 21, so index 40 is
    // in the unused tail. Reading the folder must stop before it, and saving must still keep it.
    record[18 + 40] = 'z';   // bytes after the folder's terminator
    record[16] = char(0xFF); // SelectedChar -1
    record[17] = char(0xFF);
    writeFile(path("QLV.cfg"), record);

    Settings s;
    QCOMPARE(StateFiles::loadSettings(path("QLV.cfg"), s), QString());
    QCOMPARE(s.FontStyle, quint8(5));
    QCOMPARE(s.SelectedChar, qint16(-1));
    QCOMPARE(s.uninstallFolder(), QStringLiteral("/x/Uninstalled Fonts/"));
    QCOMPARE(StateFiles::saveSettings(path("QLV.cfg"), s), QString());
    QCOMPARE(readFile(path("QLV.cfg")), record);
}

// The file has 636 bytes. Loading takes the first 536 and ignores the rest, and saving leaves just
// the record: a write over the old bytes without cutting the file would leave the 100 extra ones
// behind.
void TstStateFiles::longerSettingsFileIsReadByItsFirstRecordAndRewrittenWhole()
{
    Settings stored = Settings::defaults(QStringLiteral("/y/"));
    stored.FontSize = 30;
    writeFile(path("QLV.cfg"), stored.toRecord() + QByteArray(100, 'x'));
    Settings s;
    QCOMPARE(StateFiles::loadSettings(path("QLV.cfg"), s), QString());
    QCOMPARE(s.FontSize, quint16(30));
    QCOMPARE(StateFiles::saveSettings(path("QLV.cfg"), s), QString());
    QCOMPARE(readFile(path("QLV.cfg")), stored.toRecord());
}

// A file with some bytes but fewer than 536 is reported by name, and the object passed in stays as
// it was. A load that filled it field by field before noticing the end would leave 0x07 bytes in
// it and fail the last comparison.
void TstStateFiles::shortSettingsFileIsAnErrorAndKeepsDefaults()
{
    writeFile(path("QLV.cfg"), QByteArray(100, '\x07'));
    const Settings defaults = Settings::defaults(QStringLiteral("/z/"));
    Settings s = defaults;
    const QString error = StateFiles::loadSettings(path("QLV.cfg"), s);
    QVERIFY(error.contains(QLatin1String("QLV.cfg")));
    QVERIFY(s == defaults);
}

void TstStateFiles::missingSettingsFileIsCreatedEmpty()
{
    // Earlier tests leave a QLV.cfg in the shared folder, so it has to go before the file can
    // count as missing.
    QFile::remove(path("QLV.cfg"));
    Settings s;
    QCOMPARE(StateFiles::loadSettings(path("QLV.cfg"), s), QString());
    QVERIFY(QFile::exists(path("QLV.cfg")));
    QCOMPARE(QFileInfo(path("QLV.cfg")).size(), 0);
    // The next start (the first run ended without a close) reads it as the defaults, quietly.
    Settings again = Settings::defaults(QStringLiteral("/z/"));
    QCOMPARE(StateFiles::loadSettings(path("QLV.cfg"), again), QString());
    QVERIFY(again == Settings::defaults(QStringLiteral("/z/")));
}

void TstStateFiles::uninstallFolderNeverCutsACharacter()
{
    Settings s;
    // The 510 letters take one byte each and the accented one takes two in UTF-8, 512 in all. The
    // field holds 512 bytes including its terminator, so 511 are left for text; cutting there
    // would keep half of the last character, so the whole character is dropped and 510 remain. The
    // false result tells the caller that the text was shortened.
    const QString folder = QString(510, QLatin1Char('a')) + QStringLiteral("\u00e9"); // 512 bytes
    QVERIFY(!s.setUninstallFolder(folder));
    QCOMPARE(s.uninstallFolder(), QString(510, QLatin1Char('a')));
    QCOMPARE(s.UninstallFolder[511], '\0');
}

// Whatever the file holds, reading gives exactly five lines: missing ones are filled with empty
// strings, further ones are dropped.
void TstStateFiles::sampleTextLines_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("empty") << QByteArray() << QStringList{"", "", "", "", ""};
    // The empty second line keeps its place, so "abc" stays the third text and does not move up.
    QTest::newRow("gap") << QByteArray("one\r\n\r\nabc\r\n")
                         << QStringList{"one", "", "abc", "", ""};
    QTest::newRow("seven lines") << QByteArray("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n")
                                 << QStringList{"1", "2", "3", "4", "5"};
    QTest::newRow("LF and no last ending")
        << QByteArray("a\nb") << QStringList{"a", "b", "", "", ""};
    // A CR on its own ends a line, while CR LF in the rows above counts as one ending, not two.
    QTest::newRow("CR-only endings")
        << QByteArray("one\rtwo\r") << QStringList{"one", "two", "", "", ""};
    QTest::newRow("UTF-8") << QByteArray("caf\xc3\xa9\r\n")
                           << QStringList{"caf\u00e9", "", "", "", ""};
}

void TstStateFiles::sampleTextLines()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, lines);
    writeFile(path("TestText.txt"), content);
    QStringList read;
    QCOMPARE(StateFiles::readSampleTexts(path("TestText.txt"), read), QString());
    QCOMPARE(read, lines);
}

void TstStateFiles::sampleTextsAreWrittenAsExactlyFiveLines()
{
    // Two texts are given, so three empty lines are added; each of the five ends with CR LF, the
    // last one too.
    QCOMPARE(StateFiles::writeSampleTexts(path("TestText.txt"), {"Hello", "World"}), QString());
    QCOMPARE(readFile(path("TestText.txt")), QByteArray("Hello\r\nWorld\r\n\r\n\r\n\r\n"));
    // The file written above would otherwise count as present, and the default texts could not be
    // seen being written.
    QFile::remove(path("TestText.txt"));
    QCOMPARE(StateFiles::createSampleTextsIfMissing(path("TestText.txt")), QString());
    QCOMPARE(readFile(path("TestText.txt")),
             StateFiles::defaultSampleTexts().join(QLatin1String("\r\n")).toUtf8() + "\r\n");
}

// The last column is what saving the list just read must produce. Entries come back unchanged,
// with duplicates and empty ones in their places, but whatever ended a line before becomes CR LF.
void TstStateFiles::selectedListLines_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("families");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("empty file") << QByteArray() << QStringList() << QByteArray();
    QTest::newRow("duplicate and empty line")
        << QByteArray("Arial\r\n\r\nArial\r\n") << QStringList{"Arial", "", "Arial"}
        << QByteArray("Arial\r\n\r\nArial\r\n");
    QTest::newRow("last line without ending")
        << QByteArray("A\r\nB") << QStringList{"A", "B"} << QByteArray("A\r\nB\r\n");
    // Two CRs in a row are two endings, so an empty entry stands between "DejaVu Sans" and "Last".
    QTest::newRow("CR-only endings") << QByteArray("Arial\rDejaVu Sans\r\rLast")
                                     << QStringList{"Arial", "DejaVu Sans", "", "Last"}
                                     << QByteArray("Arial\r\nDejaVu Sans\r\n\r\nLast\r\n");
    QTest::newRow("mixed endings")
        << QByteArray("A\r\nB\nC\rD\r") << QStringList{"A", "B", "C", "D"}
        << QByteArray("A\r\nB\r\nC\r\nD\r\n");
}

void TstStateFiles::selectedListLines()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, families);
    QFETCH(QByteArray, written);
    writeFile(path("Selected.cfg"), content);
    QStringList read;
    QCOMPARE(StateFiles::loadSelectedList(path("Selected.cfg"), read), QString());
    QCOMPARE(read, families);
    QCOMPARE(StateFiles::saveSelectedList(path("Selected.cfg"), read), QString());
    QCOMPARE(readFile(path("Selected.cfg")), written);
}

void TstStateFiles::failedSaveKeepsTheOldFile()
{
    const QByteArray old("Keep\r\nMe\r\n");
    writeFile(path("Selected.cfg"), old);
    // Only the file loses its write permission; the folder stays writable. Renaming a new file
    // over the old one would therefore not be stopped by the mode alone, so the save itself has to
    // respect it.
    QFile::setPermissions(path("Selected.cfg"), QFileDevice::ReadOwner);
    const QString error = StateFiles::saveSelectedList(path("Selected.cfg"), {"Other"});
    // Restored before the checks, because a failed QVERIFY returns at once and would leave the
    // file read-only for later tests.
    QFile::setPermissions(path("Selected.cfg"), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QVERIFY(error.contains(QLatin1String("Selected.cfg")));
    QVERIFY(error.contains(QString::fromLocal8Bit(strerror(EACCES))));
    QCOMPARE(readFile(path("Selected.cfg")), old);
}

void TstStateFiles::programSettingsRoundTripThroughANewFolder()
{
    const QString file = path("config/quillory/quillory.conf");
    ProgramSettings missing;
    // Neither the folder nor the file exists yet. That is how a first start looks, so it is no
    // error and gives empty settings.
    QCOMPARE(StateFiles::loadProgramSettings(file, missing), QString());
    QCOMPARE(missing.toText(), QByteArray());

    ProgramSettings settings;
    // The value holds what the line format itself uses, the equals sign, the backslash and line
    // breaks, and characters outside ASCII, one of them a surrogate pair in UTF-16.
    QVERIFY(settings.setValue("filter/contains", "a=b\\c\nd\r\n€𝄞"));
    QVERIFY(settings.setBoolValue("characters/visible", false));
    QVERIFY(settings.setIntValue("zoom/width", -12));
    // The tab does not survive inside an entry: "ar\tx" is read back as "arx", still as one entry
    // of three.
    QVERIFY(settings.setListValue("filter/languages", {"de", "ar\tx", "zh-tw"}));
    // False here means that nothing changed, since the value is already stored.
    QVERIFY(!settings.setBoolValue("characters/visible", false));
    // A line is split at its equals sign, so a key containing one, or a line break, could not be
    // read back and is refused.
    QVERIFY(!settings.setValue("bad=key", "x"));
    QVERIFY(!settings.setValue("bad\nkey", "x"));
    QVERIFY(settings.isModified());
    QCOMPARE(StateFiles::saveProgramSettings(file, settings), QString());
    QVERIFY(!settings.isModified());

    ProgramSettings read;
    QCOMPARE(StateFiles::loadProgramSettings(file, read), QString());
    QCOMPARE(read.value("filter/contains"), QString::fromUtf8("a=b\\c\nd\r\n€𝄞"));
    QCOMPARE(read.boolValue("characters/visible", true), false);
    QCOMPARE(read.intValue("zoom/width", 0), -12);
    QCOMPARE(read.listValue("filter/languages"), QStringList({"de", "arx", "zh-tw"}));
    QCOMPARE(read.toText(), settings.toText());
    QVERIFY(!read.isModified());
}

// A key the program does not know is kept with its value. The blank line, the line without an
// equals sign and the one with an empty key are gone after saving, and the CR LF ending becomes a
// plain LF.
void TstStateFiles::programSettingsKeepWhatTheyDoNotKnow()
{
    const QString file = path("kept.conf");
    writeFile(file, "later/feature=on\r\n\nno equals sign\r\n=no key\nzoom/panel=false\n");
    ProgramSettings settings;
    QCOMPARE(StateFiles::loadProgramSettings(file, settings), QString());
    QCOMPARE(settings.value("later/feature"), QString("on"));
    QVERIFY(settings.setBoolValue("zoom/panel", true));
    QCOMPARE(StateFiles::saveProgramSettings(file, settings), QString());
    QCOMPARE(readFile(file), QByteArray("later/feature=on\nzoom/panel=true\n"));
}

// A value that does not fit the type asked for counts as absent: "12x" gives the fallback 7 and
// not 12, and an empty value gives 7 and not 0. "yes" is asked for with both fallbacks, so that a
// fixed answer of either kind would fail.
void TstStateFiles::programSettingsValuesOfTheWrongKindReadAsTheFallback()
{
    const ProgramSettings settings = ProgramSettings::fromText("b=yes\ni=12x\nempty=\nlist=\n");
    QCOMPARE(settings.boolValue("b", true), true);
    QCOMPARE(settings.boolValue("b", false), false);
    QCOMPARE(settings.intValue("i", 7), 7);
    QCOMPARE(settings.intValue("empty", 7), 7);
    QCOMPARE(settings.boolValue("absent", true), true);
    // An empty value is a list without entries, not a list with one empty entry.
    QCOMPARE(settings.listValue("list"), QStringList());
    QCOMPARE(settings.value("absent", "fallback"), QString("fallback"));
}

void TstStateFiles::programSettingsPathThatIsNoFileIsAnError()
{
    const QString folder = path("folder.conf");
    QVERIFY(QDir().mkpath(folder));
    ProgramSettings settings;
    // Set before the load, so that the check below can show that a failed load leaves the object's
    // values alone.
    settings.setValue("a", "b");
    const QString error = StateFiles::loadProgramSettings(folder, settings);
    QVERIFY(error.contains(QLatin1String("folder.conf")));
    QCOMPARE(settings.value("a"), QString("b"));
    QVERIFY(!StateFiles::saveProgramSettings(folder, settings).isEmpty());
    QVERIFY(QFileInfo(folder).isDir());
}

// Runs the slots with a QCoreApplication, so no display is needed. The include after it brings in
// the moc output, which a Q_OBJECT class defined in a .cpp file requires.
QTEST_GUILESS_MAIN(TstStateFiles)
#include "tst_statefiles.moc"
