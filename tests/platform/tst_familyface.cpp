#include "facefixtures.h"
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
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <fontconfig/fontconfig.h>
#include <sys/stat.h>

namespace {

constexpr quint8 Bold = FontStyleBits::Bold;
constexpr quint8 Italic = FontStyleBits::Italic;
QList<FaceFixtures::ExpectedFace> s_fixtures;
QString s_twinA, s_twinB;

// Faces written as "R400", "Bi700", "O200": the weight (Regular, Bold, Other), "i" for
// italic, and the weight class.
QList<FaceStyle> facesOf(const QString &text)
{
    QList<FaceStyle> faces;
    for (const QString &token : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        FaceStyle face;
        face.weight = token[0] == QLatin1Char('R')   ? FaceStyle::Regular
                      : token[0] == QLatin1Char('B') ? FaceStyle::Bold
                                                     : FaceStyle::OtherWeight;
        face.italic = token[1] == QLatin1Char('i');
        face.weightClass = token.mid(face.italic ? 2 : 1).toInt();
        faces.append(face);
    }
    return faces;
}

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
    void faceOpenedFromAnotherFileIsLogged();

private:
    FontTable m_table{&ReadFamilyName};
};

void TstFamilyFace::init()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral("drawn in another face")));
}

void TstFamilyFace::styleNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("weight");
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
    for (const auto &[name, weight] : rows)
        QTest::addRow("%s", *name ? name : "empty") << QString::fromLatin1(name) << weight;
}

void TstFamilyFace::styleNames()
{
    QFETCH(QString, name);
    QFETCH(QString, weight);
    QCOMPARE(weightName(weightOfStyleName(name)), weight);
}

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
    QTest::newRow("selection bits when the names do not tell")
        << "Fett"
        << "Fett" << FC_SLANT_ROMAN << FC_WEIGHT_REGULAR << folder + "fixture-fett-bold.ttf"
        << "bold" << false;
    QTest::newRow("weight class when nothing else tells, bold")
        << "Fett"
        << "Fett" << FC_SLANT_ROMAN << FC_WEIGHT_BOLD << noFile << "bold" << false;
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
    QCOMPARE(face.weightClass, FcWeightToOpenType(weight));
}

void TstFamilyFace::choice_data()
{
    QTest::addColumn<QString>("faces");
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("expected");
    QTest::newRow("bold face of weight 400 listed first, no style") << "B400 R400" << 0 << 1;
    QTest::newRow("bold face of weight 400, bold") << "B400 R400" << int(Bold) << 0;
    QTest::newRow("only a bold face, no style") << "B700" << 0 << 0;
    QTest::newRow("regular face before a light one") << "O200 R400" << 0 << 1;
    QTest::newRow("no bold face: the regular one, made bold") << "O500 R400" << int(Bold) << 1;
    QTest::newRow("no regular face: the weight nearest 400") << "O100 O300 O900" << 0 << 1;
    QTest::newRow("no regular face: another weight before bold") << "B700 O300" << 0 << 1;
    QTest::newRow("all four, none") << "R400 B700 Ri400 Bi700" << 0 << 0;
    QTest::newRow("all four, italic") << "R400 B700 Ri400 Bi700" << int(Italic) << 2;
    QTest::newRow("all four, bold italic") << "R400 B700 Ri400 Bi700" << int(Bold | Italic) << 3;
    QTest::newRow("weight before slant") << "Ri400 B700" << int(Bold | Italic) << 1;
    QTest::newRow("only an italic face") << "Ri400" << 0 << 0;
    QTest::newRow("underline and strike-out do not count") << "R400 B700" << int(4 | 8) << 0;
    QTest::newRow("two bold faces: weight class nearest 700") << "B600 B800 B700" << int(Bold) << 2;
    QTest::newRow("equal faces: the first") << "R400 R400" << 0 << 0;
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
    QVERIFY(face.font.styleStrategy() & QFont::NoFontMerging);
    QCOMPARE(face.font.bold(), bool(style & Bold));
    // What Qt draws with is that face.
    const QRawFont opened = QRawFont::fromFont(face.font);
    QVERIFY(opened.fontTable("head") == head);
    QVERIFY(opened.fontTable("name") == name);
}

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
    const int same = int(OpenedFace::Same), other = int(OpenedFace::Other),
              unknown = int(OpenedFace::Unknown);
    QTest::newRow("the face") << "Fixture Collection" << int(Bold) << collection << 1 << same;
    QTest::newRow("an instance of the face")
        << "Fixture Collection" << int(Bold) << collection << (3 << 16 | 1) << same;
    QTest::newRow("another face of the collection")
        << "Fixture Collection" << int(Bold) << collection << 0 << other;
    QTest::newRow("a face past the collection's end")
        << "Fixture Collection" << int(Bold) << collection << 2 << unknown;
    QTest::newRow("another file") << serif << 0 << folder + "fixture-serif-bold.ttf" << 0 << other;
    QTest::newRow("a missing file") << serif << 0 << folder + "missing.ttf" << 0 << unknown;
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
        QFile::remove(file);
        // A FIFO would block a reader that opened it; it must not be opened.
        if (::mkfifo(QFile::encodeName(file).constData(), 0600) != 0)
            QSKIP("cannot make a FIFO here");
    }
    const QFont font = m_table.face(family, quint8(style), 16).font;
    QCOMPARE(int(checkOpenedFace(font, file, index)), expected);
}

void TstFamilyFace::faceOpenedFromAnotherFileIsLogged()
{
    // Two files of one family and style that differ in their glyphs: Qt keeps one of them under
    // the names, and the table takes the first that fontconfig lists; which one each takes may
    // vary with the order of the folder. Drawing the other file is told, once; drawing the chosen
    // one is not.
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext &, const QString &message) {
            if (type == QtWarningMsg)
                warnings << message;
        });
    const auto restore = qScopeGuard([previous] { qInstallMessageHandler(previous); });
    const FamilyFace face = m_table.face(QStringLiteral("Fixture Twin"), 0, 16);
    QVERIFY(face.file == s_twinA || face.file == s_twinB);
    const QString other = face.file == s_twinA ? s_twinB : s_twinA;
    const QByteArray opened = QRawFont::fromFont(face.font).fontTable("head");
    const bool openedOther = opened == SfntBuilder::fromFont(readFile(other)).table("head");
    QVERIFY(openedOther || opened == SfntBuilder::fromFont(readFile(face.file)).table("head"));
    m_table.face(QStringLiteral("Fixture Twin"), 0, 30);
    const QStringList told = warnings.filter(
        QRegularExpression(QStringLiteral("^The family Fixture Twin is drawn in another face")));
    QCOMPARE(told.size(), openedOther ? 1 : 0);
}

int main(int argc, char **argv)
{
    TestEnvironment environment;
    const QString folder = environment.fontFolder();
    s_fixtures = FaceFixtures::writeFixtureFamilies(folder);
    const QString dejavu = QStringLiteral("/usr/share/fonts/truetype/dejavu/");
    s_twinA = folder + QStringLiteral("fixture-twin-a.ttf");
    s_twinB = folder + QStringLiteral("fixture-twin-b.ttf");
    SfntBuilder::write(s_twinA, FaceFixtures::renamed(dejavu + "DejaVuSans.ttf",
                                                      QStringLiteral("Fixture Twin"),
                                                      QStringLiteral("Regular"))
                                    .build());
    SfntBuilder::write(s_twinB, FaceFixtures::renamed(dejavu + "DejaVuSerif.ttf",
                                                      QStringLiteral("Fixture Twin"),
                                                      QStringLiteral("Regular"))
                                    .build());
    QGuiApplication app(argc, argv);
    TstFamilyFace test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_familyface.moc"
