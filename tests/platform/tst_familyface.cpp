/*
 * Checks which face of a font family is chosen for a wanted style, and that Qt then draws with
 * that very face. Table-driven tests cover the weight read from style names, the description of
 * one face and the choice among faces written as short text. The later tests ask m_table for faces
 * of real font files and compare the font tables Qt has opened. main() writes or installs those
 * files and fills the s_ variables before the application object exists; the data functions and
 * tests only read them.
 */
#include "facefixtures.h"
#include "fontmodel/familytraits.h"
#include "fontmodel/readnametable.h"
#include "platform/familyface.h"
#include "platform/fontstyle.h"
#include "platform/fonttable.h"
#include "testenvironment.h"
#include "testfiles.h"

#include <QFile>
#include <QGuiApplication>
#include <QRawFont>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <fontconfig/fontconfig.h>
#include <sys/stat.h>

namespace {

// Combining two of these with | gives an int by promotion, so the tests keep styles in int columns
// and cast back to quint8 at the call.
constexpr quint8 Bold = FontStyleBits::Bold;
constexpr quint8 Italic = FontStyleBits::Italic;
// Filled by main() before the tests run; each entry becomes a row of faceOfAFamily().
QList<FaceFixtures::ExpectedFace> s_fixtures;
// Two files that carry the same family and style names. `chosen` is the one m_table must return,
// `other` the one it must pass over.
struct Twin
{
    QString family, chosen, other;
};
QList<Twin> s_twins;
// Paths of the two installed Inter files. Both stay empty when the fonts are not on the system,
// and variableFontOfTwoFiles() skips on that.
QString s_interRoman, s_interBoth;

// A face of `family` from `source` whose head table gives `revision` as the font's version.
QByteArray twinFace(const QString &source, const QString &family, quint32 revision)
{
    SfntBuilder font = FaceFixtures::renamed(source, family, QStringLiteral("Regular"));
    // This is a copy of the table, so the edited bytes take effect only through replaceTable()
    // below.
    QByteArray head = font.table("head");
    // Bytes 4 to 7 of a head table hold the font's revision as a big-endian 16.16 number. For
    // 0x20000 the loop writes 00 02 00 00, which is version 2.0; the cast to char keeps the low
    // eight bits of each shift.
    for (int i = 0; i < 4; ++i)
        head[4 + i] = char(revision >> (24 - 8 * i));
    font.replaceTable("head", head);
    return font.build();
}

// Faces written as "R400", "Bi700", "O200": the weight (Regular, Bold, Other), "i" for
// italic, and the weight class; then, to tell equal styles apart, "v2" for the font's version,
// "*" for a variable font's own description, "+" for a file added for this program alone, "!"
// for a face Qt draws from another file and "@b" for the file's name.
QList<FaceStyle> facesOf(const QString &text)
{
    // The marks must come in this order, and the pattern is anchored at both ends, so a misplaced
    // mark is not silently dropped. "R400v1!@a" reads as regular, upright, class 400, version 1,
    // shadowed, in file "a".
    static const QRegularExpression token(
        QStringLiteral("^([RBO])(i?)(\\d+)(?:v(\\d+))?(\\*?)(\\+?)(!?)(?:@(\\w+))?$"));
    QList<FaceStyle> faces;
    // An empty text yields an empty list, which the "no face" row relies on.
    for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch match = token.match(word);
        // A mistyped row ends the whole program rather than testing some other face.
        if (!match.hasMatch())
            qFatal("not a face: %s", qPrintable(word));
        FaceStyle face;
        face.weight = match.captured(1) == QLatin1String("R")   ? FaceStyle::Regular
                      : match.captured(1) == QLatin1String("B") ? FaceStyle::Bold
                                                                : FaceStyle::OtherWeight;
        face.italic = !match.captured(2).isEmpty();
        face.weightClass = match.captured(3).toInt();
        // Without a "v" part the capture is empty and toInt() gives 0, so faces written without
        // versions tie on version.
        face.version = match.captured(4).toInt();
        face.variable = !match.captured(5).isEmpty();
        face.added = !match.captured(6).isEmpty();
        face.shadowed = !match.captured(7).isEmpty();
        face.file = match.captured(8);
        faces.append(face);
    }
    return faces;
}

// Turns the weight into a word so that a failed comparison can be read, with "none" for a name
// that gives no weight. A plain Weight converts to the optional, so styleOfAFace() can use it too.
QString weightName(std::optional<FaceStyle::Weight> weight)
{
    if (!weight)
        return QStringLiteral("none");
    return *weight == FaceStyle::Regular ? QStringLiteral("regular")
           : *weight == FaceStyle::Bold  ? QStringLiteral("bold")
                                         : QStringLiteral("other");
}

} // namespace

class TstFamilyFace : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void styleNames_data();
    void styleNames();
    void styleOfAFace_data();
    void styleOfAFace();
    void choice_data();
    void choice();
    void faceOfAFamily_data();
    void faceOfAFamily();
    void openedFace_data();
    void openedFace();
    void twoFilesOfOneStyle_data();
    void twoFilesOfOneStyle();
    void variableFontOfTwoFiles();

private:
    // One table shared by all the tests. It is built with the test object, which main() creates
    // after the font files and the application.
    FontTable m_table{&ReadFamilyName};
};

// Runs before each test row. QTest forgets the pattern when a test ends, so it has to be set again
// here. From then on a logged warning with this text fails the test, even if its own comparisons
// pass.
void TstFamilyFace::init()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral("drawn in another face")));
}

void TstFamilyFace::styleNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("weight");
    // A name with only a width or slant word counts as regular, while a compound such as "Demi
    // Bold" must not be taken for bold. "none" stands for names that give no answer, which lets
    // the caller turn to other sources.
    const QList<std::pair<const char *, const char *>> rows{{"Regular", "regular"},
                                                            {"Book", "regular"},
                                                            {"Italic", "regular"},
                                                            {"Book Oblique", "regular"},
                                                            {"Condensed", "regular"},
                                                            {"Bold", "bold"},
                                                            {"Bold Italic", "bold"},
                                                            {"BoldOblique", "bold"},
                                                            {"Condensed Bold", "bold"},
                                                            {"SemiBold", "other"},
                                                            {"Demi Bold", "other"},
                                                            {"ExtraBold", "other"},
                                                            {"ExtraLight", "other"},
                                                            {"Light Italic", "other"},
                                                            {"Medium", "other"},
                                                            {"Black", "other"},
                                                            {"Fett", "none"},
                                                            {"W3", "none"},
                                                            {"", "none"}};
    // The blank name gets the tag "empty" so that its row can be told apart in the output.
    for (const auto &[name, weight] : rows)
        QTest::addRow("%s", *name ? name : "empty") << QString::fromLatin1(name) << weight;
}

void TstFamilyFace::styleNames()
{
    QFETCH(QString, name);
    QFETCH(QString, weight);
    QCOMPARE(weightName(weightOfStyleName(name)), weight);
}

// The rows fix the order in which sources are asked: the subfamily name, fontconfig's style name,
// the selection bits in the file, and last the weight class. In each row an earlier source is
// silent or contradicts a later one.
void TstFamilyFace::styleOfAFace_data()
{
    QTest::addColumn<QString>("subfamily");
    QTest::addColumn<QString>("style");
    QTest::addColumn<int>("slant");
    QTest::addColumn<int>("weight");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("italic");
    const QString folder = TestEnvironment::instance()->fontFolder();
    // With a path to no file there are no selection bits to read, so these rows depend on the
    // names and the numbers alone.
    const QString noFile = folder + QStringLiteral("missing.ttf");
    QTest::newRow("subfamily Bold, weight 400")
        << "Bold"
        << "Bold" << FC_SLANT_ROMAN << FC_WEIGHT_REGULAR << noFile << "bold" << false;
    // Inside the family "Noto Sans SemiBold" the semibold face is the regular one.
    QTest::newRow("subfamily before fontconfig's style")
        << "Regular"
        << "SemiBold" << FC_SLANT_ROMAN << FC_WEIGHT_DEMIBOLD << noFile << "regular" << false;
    QTest::newRow("fontconfig's style when the subfamily does not tell")
        << "W6"
        << "Bold Italic" << FC_SLANT_ITALIC << FC_WEIGHT_REGULAR << noFile << "bold" << true;
    // Fontconfig's weight says regular here, so the expected bold can come only from the file
    // itself.
    QTest::newRow("selection bits when the names do not tell")
        << "Fett"
        << "Fett" << FC_SLANT_ROMAN << FC_WEIGHT_REGULAR << folder + "fixture-fett-bold.ttf"
        << "bold" << false;
    QTest::newRow("weight class when nothing else tells, bold")
        << "Fett"
        << "Fett" << FC_SLANT_ROMAN << FC_WEIGHT_BOLD << noFile << "bold" << false;
    // Book is 380 on the OpenType scale, so the fallback must accept classes near 400 as regular.
    // The row also shows that an oblique slant counts as italic.
    QTest::newRow("weight class when nothing else tells, regular")
        << "Normale"
        << "Normale" << FC_SLANT_OBLIQUE << FC_WEIGHT_BOOK << noFile << "regular" << true;
    QTest::newRow("weight class when nothing else tells, light")
        << "Mager"
        << "Mager" << FC_SLANT_ROMAN << FC_WEIGHT_LIGHT << noFile << "other" << false;
}

void TstFamilyFace::styleOfAFace()
{
    QFETCH(QString, subfamily);
    QFETCH(QString, style);
    QFETCH(int, slant);
    QFETCH(int, weight);
    QFETCH(QString, file);
    QFETCH(QString, expected);
    QFETCH(bool, italic);
    const FaceStyle face = describeFaceStyle({file, 0, subfamily, style, slant, weight});
    QCOMPARE(weightName(face.weight), expected);
    QCOMPARE(face.italic, italic);
    // Fontconfig has a scale of its own, on which regular is 80 and bold is 200; the description
    // must hold the OpenType values, 400 and 700.
    QCOMPARE(face.weightClass, FcWeightToOpenType(weight));
}

// `expected` is a position in the list of faces, or -1 for an empty list. The rows set the
// priorities: weight, then slant; among files of one style, a file added for the program, then the
// newer version, then a face that Qt draws under its names, then the file with more faces of the
// family, then the file name.
void TstFamilyFace::choice_data()
{
    QTest::addColumn<QString>("faces");
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("expected");
    // The face's named weight decides, not its class: both are 400, yet the regular face wins
    // although it is listed second.
    QTest::newRow("bold face of weight 400 listed first, no style") << "B400 R400" << 0 << 1;
    QTest::newRow("bold face of weight 400, bold") << "B400 R400" << int(Bold) << 0;
    QTest::newRow("only a bold face, no style") << "B700" << 0 << 0;
    QTest::newRow("regular face before a light one") << "O200 R400" << 0 << 1;
    QTest::newRow("no bold face: the regular one, made bold") << "O500 R400" << int(Bold) << 1;
    // The distances from 400 are 300, 100 and 500, so the face at position 1 wins.
    QTest::newRow("no regular face: the weight nearest 400") << "O100 O300 O900" << 0 << 1;
    QTest::newRow("no regular face: another weight before bold") << "B700 O300" << 0 << 1;
    QTest::newRow("all four, none") << "R400 B700 Ri400 Bi700" << 0 << 0;
    QTest::newRow("all four, italic") << "R400 B700 Ri400 Bi700" << int(Italic) << 2;
    QTest::newRow("all four, bold italic") << "R400 B700 Ri400 Bi700" << int(Bold | Italic) << 3;
    // No bold italic exists here. The upright bold is taken rather than the regular italic.
    QTest::newRow("weight before slant") << "Ri400 B700" << int(Bold | Italic) << 1;
    QTest::newRow("only an italic face") << "Ri400" << 0 << 0;
    QTest::newRow("underline and strike-out do not count") << "R400 B700" << int(4 | 8) << 0;
    // The distances from 700 are 100, 100 and 0, so the last face wins.
    QTest::newRow("two bold faces: weight class nearest 700") << "B600 B800 B700" << int(Bold) << 2;
    QTest::newRow("equal faces: the first") << "R400 R400" << 0 << 0;
    // Two files of one family and style: never the order they are listed in.
    QTest::newRow("the newer version, listed last") << "R400v1@a R400v2@b" << 0 << 1;
    QTest::newRow("the newer version, listed first") << "R400v2@b R400v1@a" << 0 << 0;
    QTest::newRow("style before version") << "B700v1 R400v2" << int(Bold) << 0;
    QTest::newRow("one version: the file first by name") << "R400v1@b R400v1@a" << 0 << 1;
    // File "b" holds three faces and "a" two, so the regular face of "b", at position 2, wins
    // although "a" comes first by name.
    QTest::newRow("one version: the file with more faces of the family")
        << "R400v1@a B700v1@a R400v1@b B700v1@b Ri400v1@b" << 0 << 2;
    QTest::newRow("a named face before the variable font itself") << "R400v1*@a R400v1@a" << 0 << 1;
    // File "a" has more faces and the earlier name, but Qt would draw its faces from another file,
    // so "b" wins.
    QTest::newRow("one version: the face Qt draws for its names")
        << "R400v1!@a B700v1!@a R400v1@b" << 0 << 2;
    // Here the version outweighs that mark: the newer face is kept even though Qt draws the older
    // one.
    QTest::newRow("the newer version even when Qt draws the older")
        << "R400v2!@a R400v1@b" << 0 << 0;
    // Being added for the program outweighs the version: version 1 wins over an installed version
    // 2.
    QTest::newRow("a file added for the program before an installed newer one")
        << "R400v2@a R400v1+@b" << 0 << 1;
    QTest::newRow("no face") << "" << 0 << -1;
}

void TstFamilyFace::choice()
{
    QFETCH(QString, faces);
    QFETCH(int, style);
    QFETCH(int, expected);
    QCOMPARE(chooseFace(facesOf(faces), quint8(style)), qsizetype(expected));
}

void TstFamilyFace::faceOfAFamily_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("index");
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<QByteArray>("name");
    // QTest calls this after main() has filled s_fixtures. Each row carries the bytes of the
    // expected head and name tables, so the test can recognise the face without trusting its
    // names.
    for (const FaceFixtures::ExpectedFace &face : s_fixtures) {
        QTest::addRow("%s, %s", qPrintable(face.family), face.style ? "bold" : "regular")
            << face.family << int(face.style) << face.file << face.index << face.head << face.name;
    }
}

void TstFamilyFace::faceOfAFamily()
{
    QFETCH(QString, family);
    QFETCH(int, style);
    QFETCH(QString, file);
    QFETCH(int, index);
    QFETCH(QByteArray, head);
    QFETCH(QByteArray, name);
    QVERIFY(m_table.families().contains(family));
    const FamilyFace face = m_table.face(family, quint8(style), 16);
    QCOMPARE(face.file, file);
    QCOMPARE(face.index, index);
    // With merging allowed, Qt could draw characters the face lacks from other families.
    QVERIFY(face.font.styleStrategy() & QFont::NoFontMerging);
    QCOMPARE(face.font.bold(), bool(style & Bold));
    // What Qt draws with is that face.
    const QRawFont opened = QRawFont::fromFont(face.font);
    QVERIFY(opened.fontTable("head") == head);
    QVERIFY(opened.fontTable("name") == name);
}

// Each row takes the font m_table gives for a family and asks whether it is the face at `file` and
// `index`. Other means that a different face was found there, Unknown that nothing could be read
// to compare with.
void TstFamilyFace::openedFace_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("expected");
    const QString folder = TestEnvironment::instance()->fontFolder();
    const QString collection = folder + QStringLiteral("fixture-collection.ttc");
    const QString serif = QStringLiteral("Fixture Serif");
    // The enum values are held as int, so the column needs no metatype of its own.
    const int same = int(OpenedFace::Same), other = int(OpenedFace::Other),
              unknown = int(OpenedFace::Unknown);
    QTest::newRow("the face") << "Fixture Collection" << int(Bold) << collection << 1 << same;
    // The upper 16 bits of a face index number a named instance and the lower 16 the face: 3 << 16
    // | 1 is 196609, still face 1.
    QTest::newRow("an instance of the face")
        << "Fixture Collection" << int(Bold) << collection << (3 << 16 | 1) << same;
    QTest::newRow("another face of the collection")
        << "Fixture Collection" << int(Bold) << collection << 0 << other;
    // The collection has faces 0 and 1 only. An index with no face behind it must give Unknown,
    // not Other.
    QTest::newRow("a face past the collection's end")
        << "Fixture Collection" << int(Bold) << collection << 2 << unknown;
    QTest::newRow("another file") << serif << 0 << folder + "fixture-serif-bold.ttf" << 0 << other;
    QTest::newRow("a missing file") << serif << 0 << folder + "missing.ttf" << 0 << unknown;
    // The "../" keeps this file and the FIFO out of the font folder itself; openedFace() makes
    // them when their rows run.
    QTest::newRow("not a font") << serif << 0 << folder + "../not-a-font.ttf" << 0 << unknown;
    QTest::newRow("a FIFO") << serif << 0 << folder + "../fifo.ttf" << 0 << unknown;
}

void TstFamilyFace::openedFace()
{
    QFETCH(QString, family);
    QFETCH(int, style);
    QFETCH(QString, file);
    QFETCH(int, index);
    QFETCH(int, expected);
    if (file.endsWith(QLatin1String("not-a-font.ttf"))) {
        QFile text(file);
        QVERIFY(text.open(QIODevice::WriteOnly) && text.write("not a font at all") > 0);
    } else if (file.endsWith(QLatin1String("fifo.ttf"))) {
        // A FIFO left from an earlier run would make mkfifo() fail and the row skip for no good
        // reason. The result is ignored because normally there is nothing to remove.
        QFile::remove(file);
        // A FIFO would block a reader that opened it; it must not be opened.
        if (::mkfifo(QFile::encodeName(file).constData(), 0600) != 0)
            QSKIP("cannot make a FIFO here");
    }
    const QFont font = m_table.face(family, quint8(style), 16).font;
    QCOMPARE(int(checkOpenedFace(font, file, index)), expected);
}

void TstFamilyFace::twoFilesOfOneStyle_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("file");  // the one every view draws
    QTest::addColumn<QString>("other"); // the other one of the same family and style
    for (const Twin &twin : std::as_const(s_twins))
        QTest::newRow(qPrintable(twin.family)) << twin.family << twin.chosen << twin.other;
}

void TstFamilyFace::twoFilesOfOneStyle()
{
    // Qt keeps one of two files under their names, and fontconfig lists them in an order of its
    // own; the rows, the views and the filters all take the newer file, Qt draws that one, and
    // nothing is logged (see init()).
    QFETCH(QString, family);
    QFETCH(QString, file);
    QFETCH(QString, other);
    // Two sizes, as Qt makes a font engine for each, and both must come from the chosen file.
    for (const int size : {16, 30}) {
        const FamilyFace face = m_table.face(family, 0, size);
        QCOMPARE(face.file, file);
        QVERIFY(QRawFont::fromFont(face.font).fontTable("head") ==
                SfntBuilder::fromFont(readFile(file)).table("head"));
    }
    // The filters read the same face: a character only that file has is in the family's
    // regular face, one only the other file has is not.
    const QRawFont chosen(file, 12), unchosen(other, 12);
    QString onlyChosen, onlyOther;
    // Scans U+0021 to U+2FFF and keeps the first character that only one of the files supports,
    // for each file, stopping once both are found.
    for (char32_t c = 0x21; c < 0x3000 && (onlyChosen.isEmpty() || onlyOther.isEmpty()); ++c) {
        const bool inChosen = chosen.supportsCharacter(c), inOther = unchosen.supportsCharacter(c);
        if (inChosen != inOther && (inChosen ? onlyChosen : onlyOther).isEmpty())
            (inChosen ? onlyChosen : onlyOther) = QString::fromUcs4(&c, 1);
    }
    // If the two files covered the same characters, the filter checks below could not tell which
    // one had been read.
    QVERIFY(!onlyChosen.isEmpty() && !onlyOther.isEmpty());
    // Built from the table's own faces, so the filter is tested on the same choice that face()
    // made above.
    const std::shared_ptr<const FamilyTraits> traits =
        FamilyTraits::collect(m_table.faceSnapshot());
    FamilyFilter covers;
    covers.coversSample = true;
    // The list passed in has a single family, so a match is row 0 and no match is an empty list.
    QCOMPARE(traits->rowsMatching({family}, covers, onlyChosen), QList<int>{0});
    QVERIFY(traits->rowsMatching({family}, covers, onlyOther).isEmpty());
}

void TstFamilyFace::variableFontOfTwoFiles()
{
    // Debian's Inter has its upright faces in two variable fonts of one version, one of them with
    // the italics as well: the family comes from that one, and Qt draws its regular face (face 0,
    // which the rows draw) and its italic from it. Qt registers the named instances of each file,
    // one file's in place of another's, but of a file loaded into it only the default face: for
    // a named instance that both files hold, the face named is the one Qt draws. Nothing is
    // logged (see init()).
    if (s_interRoman.isEmpty())
        QSKIP("fonts-inter-variable is not installed");
    QVERIFY(m_table.families().contains(QStringLiteral("Inter")));
    const QByteArray head = QRawFont(s_interBoth, 12).fontTable("head");
    // The head tables identify the files in the loop below; were they equal, its comparison would
    // pass for either file.
    QVERIFY(head != QRawFont(s_interRoman, 12).fontTable("head"));
    // Each element is a quint8, because the braced list needs one common type and Bold | Italic
    // alone would be an int.
    for (const quint8 style : {quint8(0), Italic, Bold, quint8(Bold | Italic)}) {
        const FamilyFace face = m_table.face(QStringLiteral("Inter"), style, 16);
        const QRawFont opened = QRawFont::fromFont(face.font);
        // Only the regular and italic faces are tied to one file. For the bold ones it is enough
        // that the file named is the one Qt opened.
        if (!(style & Bold))
            QCOMPARE(face.file, s_interBoth);
        QVERIFY2(opened.fontTable("head") == QRawFont(face.file, 12).fontTable("head"),
                 qPrintable(face.file));
        QCOMPARE(opened.weight(), style & Bold ? 700 : 400);
        QCOMPARE(opened.style(), style & Italic ? QFont::StyleItalic : QFont::StyleNormal);
    }
}

// The order matters: the environment comes first and outlives everything else, then the font files
// are written, and only then is the application created, so that Qt and fontconfig find the fonts
// when they start.
int main(int argc, char **argv)
{
    TestEnvironment environment;
    const QString folder = environment.fontFolder();
    s_fixtures = FaceFixtures::writeFixtureFamilies(folder);
    const QString dejavu = QStringLiteral("/usr/share/fonts/truetype/dejavu/");
    const QString sans = dejavu + QStringLiteral("DejaVuSans.ttf");
    const QString serif = dejavu + QStringLiteral("DejaVuSerif.ttf");
    // Versions 1.0 and 2.0; each time in the other file, and once the same in both.
    const struct
    {
        // Each entry describes one pair: its family, the font each file is made from, the revision
        // written into each, and whether file "a" is the one to be chosen.
        const char *family;
        QString sourceA, sourceB;
        quint32 revisionA, revisionB;
        bool chooseA;
    } twins[] = {{"Fixture Twin Newer Last", sans, serif, 0x10000, 0x20000, false},
                 {"Fixture Twin Newer First", sans, serif, 0x20000, 0x10000, true},
                 {"Fixture Twin One Version", serif, sans, 0x10000, 0x10000, true}};
    // The file names end in "-a.ttf" and "-b.ttf" after a common stem, such as
    // "fixture-twin-newer-last". With equal versions the name decides, which is why the third pair
    // expects "a".
    for (const auto &twin : twins) {
        const QString family = QString::fromLatin1(twin.family);
        const QString stem = folder + family.toLower().replace(QLatin1Char(' '), QLatin1Char('-'));
        const QString a = stem + QStringLiteral("-a.ttf"), b = stem + QStringLiteral("-b.ttf");
        if (!SfntBuilder::write(a, twinFace(twin.sourceA, family, twin.revisionA)) ||
            !SfntBuilder::write(b, twinFace(twin.sourceB, family, twin.revisionB)))
            qFatal("cannot write the twin faces");
        // The order is family, chosen, other, so `chooseA` swaps the two paths.
        s_twins.append({family, twin.chooseA ? a : b, twin.chooseA ? b : a});
    }
    const QString inter = QStringLiteral("/usr/share/fonts/truetype/inter-vf/");
    // Both files are needed, since the test is about the choice between them; with only one
    // present neither is installed and the test skips.
    if (QFile::exists(inter + "Inter-roman.var.ttf") && QFile::exists(inter + "Inter.var.ttf")) {
        s_interRoman = environment.installFont(inter + "Inter-roman.var.ttf");
        // Qt draws a named instance from the file it registered last, fontconfig's last by name:
        // here the other one.
        s_interBoth = environment.installFont(inter + "Inter.var.ttf", "Inter-italic.var.ttf");
    }
    // Created after the fonts and before the test object, whose m_table and fonts need a running
    // application.
    QGuiApplication app(argc, argv);
    TstFamilyFace test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_familyface.moc"
