#include "platform/directfontmatch.h"

#include "sfntbuilder.h"
#include "testenvironment.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QtTest>

#include <fontconfig/fontconfig.h>

#include <dlfcn.h>

// The direct match must give the values fontconfig's own search gives, in the same order: the
// rendering settings Qt reads from the result (antialiasing, hinting, subpixel order, LCD
// filter) come from them. The bindings of the values are not compared: the search marks them by
// how well each property matched, and Qt does not read them.
class TstDirectFontMatch : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void everyInstalledFace();
    void addedFaces_data();
    void addedFaces();
    void faceAddedWhileRunning();
    void configurationOfItsOwn();
    void onlyAboveTheThresholdAndWhenAllowed_data();
    void onlyAboveTheThresholdAndWhenAllowed();
    void qtEnginesAreMatchedDirectly();

private:
    struct Face
    {
        QByteArray file;
        int index = 0;
        QByteArray family;
    };
    static QList<Face> systemFaces(FcConfig *config = nullptr);
    // Compares this program's FcFontMatch with fontconfig's search; true when they agree.
    static bool sameAsTheSearch(const Face &face, double pixelSize, FcConfig *config = nullptr);
    static bool addFile(const QString &path);
    static void addMadeUpFace(const QByteArrayList &files, const QByteArray &family);

    QTemporaryDir m_temp;
};

namespace {

const QString Sans = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
const QString SansBold = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
const QString Mono =
    QStringLiteral("/usr/share/fonts/truetype/liberation2/LiberationMono-Regular.ttf");
// In the system font folder: two faces in one file.
const QString CollectionName = QStringLiteral("collection.ttc");

using MatchFunction = FcPattern *(*)(FcConfig *, FcPattern *, FcResult *);

MatchFunction fontconfigSearch()
{
    static const auto search = reinterpret_cast<MatchFunction>(dlsym(RTLD_NEXT, "FcFontMatch"));
    return search;
}

QByteArray utf8(FcChar8 *text)
{
    return QByteArray(reinterpret_cast<const char *>(text));
}

// One value written out: a string exactly as it is, any other value in full.
QByteArray valueText(const FcValue &value)
{
    switch (value.type) {
    case FcTypeString:
        return "string " + QByteArray(reinterpret_cast<const char *>(value.u.s));
    case FcTypeInteger:
        return "integer " + QByteArray::number(value.u.i);
    case FcTypeDouble:
        return "double " + QByteArray::number(value.u.d, 'g', 17);
    case FcTypeBool:
        return "bool " + QByteArray::number(value.u.b);
    case FcTypeMatrix:
        return "matrix " + QByteArray::number(value.u.m->xx, 'g', 17) + ' ' +
               QByteArray::number(value.u.m->xy, 'g', 17) + ' ' +
               QByteArray::number(value.u.m->yx, 'g', 17) + ' ' +
               QByteArray::number(value.u.m->yy, 'g', 17);
    case FcTypeFTFace:
        return "face " + QByteArray::number(quintptr(value.u.f), 16);
    case FcTypeVoid:
        return "void";
    default: {
        // Character sets, language sets and ranges, as fontconfig writes them out.
        FcPattern *holder = FcPatternCreate();
        FcPatternAdd(holder, "value", value, FcTrue);
        FcChar8 *text = FcNameUnparse(holder);
        const QByteArray written = QByteArray::number(int(value.type)) + ' ' + utf8(text);
        FcStrFree(text);
        FcPatternDestroy(holder);
        return written;
    }
    }
}

// Every value of every property, in order.
QByteArrayList values(const FcPattern *pattern)
{
    QByteArrayList out;
    FcPatternIter it;
    FcPatternIterStart(pattern, &it);
    if (!FcPatternIterIsValid(pattern, &it))
        return out;
    do {
        const QByteArray object(FcPatternIterGetObject(pattern, &it));
        for (int i = 0; i < FcPatternIterValueCount(pattern, &it); ++i) {
            FcValue value;
            FcPatternIterGetValue(pattern, &it, i, &value, nullptr);
            out << object + '[' + QByteArray::number(i) + "] " + valueText(value);
        }
    } while (FcPatternIterNext(pattern, &it));
    return out;
}

// A pattern as Qt builds it for a font engine of a face.
FcPattern *enginePattern(const QByteArray &family, const QByteArray &file, int index,
                         double pixelSize)
{
    FcPattern *pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8 *>(family.constData()));
    FcPatternAddString(pattern, FC_FILE, reinterpret_cast<const FcChar8 *>(file.constData()));
    FcPatternAddInteger(pattern, FC_INDEX, index);
    FcPatternAddDouble(pattern, FC_PIXEL_SIZE, pixelSize);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    return pattern;
}

int faceCount()
{
    int count = 0;
    for (const FcSetName which : {FcSetSystem, FcSetApplication})
        if (const FcFontSet *set = FcConfigGetFonts(nullptr, which))
            count += set->nfont;
    return count;
}

} // namespace

void TstDirectFontMatch::initTestCase()
{
    QVERIFY(fontconfigSearch());
    // The program's definition is the one every caller reaches, Qt included.
    QCOMPARE(reinterpret_cast<void *>(dlsym(RTLD_DEFAULT, "FcFontMatch")),
             reinterpret_cast<void *>(&FcFontMatch));
    QVERIFY(m_temp.isValid());
    QVERIFY(systemFaces().size() > 2);
}

void TstDirectFontMatch::init()
{
    // Direct answers at any number of faces: the test world has a few.
    QVERIFY(enableDirectFontMatch(0));
}

void TstDirectFontMatch::cleanup()
{
    qunsetenv("QUILLORY_DIRECT_MATCH");
    FcConfigAppFontClear(nullptr); // the faces a test added; Qt has no application font here
}

QList<TstDirectFontMatch::Face> TstDirectFontMatch::systemFaces(FcConfig *config)
{
    QList<Face> faces;
    const FcFontSet *set = FcConfigGetFonts(config, FcSetSystem);
    for (int i = 0; set && i < set->nfont; ++i) {
        FcChar8 *file = nullptr, *family = nullptr;
        int index = 0;
        FcPatternGetString(set->fonts[i], FC_FILE, 0, &file);
        FcPatternGetString(set->fonts[i], FC_FAMILY, 0, &family);
        FcPatternGetInteger(set->fonts[i], FC_INDEX, 0, &index);
        if (file && family)
            faces.append({utf8(file), index, utf8(family)});
    }
    return faces;
}

bool TstDirectFontMatch::sameAsTheSearch(const Face &face, double pixelSize, FcConfig *config)
{
    FcPattern *pattern = enginePattern(face.family, face.file, face.index, pixelSize);
    FcResult directResult = FcResultNoMatch, searchResult = FcResultNoMatch;
    FcPattern *direct = FcFontMatch(config, pattern, &directResult);
    FcPattern *searched = fontconfigSearch()(config, pattern, &searchResult);
    FcPatternDestroy(pattern);
    const QByteArrayList directValues = direct ? values(direct) : QByteArrayList();
    const QByteArrayList searchedValues = searched ? values(searched) : QByteArrayList();
    if (direct)
        FcPatternDestroy(direct);
    if (searched)
        FcPatternDestroy(searched);
    [&] {
        QCOMPARE(directResult, searchResult);
        QVERIFY(!searchedValues.isEmpty());
        for (qsizetype i = 0; i < qMax(directValues.size(), searchedValues.size()); ++i)
            QCOMPARE(directValues.value(i), searchedValues.value(i));
    }();
    if (QTest::currentTestFailed())
        qWarning("for %s, index %d, %g px", face.file.constData(), face.index, pixelSize);
    return !QTest::currentTestFailed();
}

bool TstDirectFontMatch::addFile(const QString &path)
{
    const QByteArray file = QFile::encodeName(path);
    return FcConfigAppFontAddFile(nullptr, reinterpret_cast<const FcChar8 *>(file.constData()));
}

void TstDirectFontMatch::addMadeUpFace(const QByteArrayList &files, const QByteArray &family)
{
    FcPattern *face = FcPatternCreate();
    FcPatternAddString(face, FC_FAMILY, reinterpret_cast<const FcChar8 *>(family.constData()));
    FcPatternAddString(face, FC_STYLE, reinterpret_cast<const FcChar8 *>("Regular"));
    FcPatternAddInteger(face, FC_WEIGHT, FC_WEIGHT_REGULAR);
    for (const QByteArray &file : files)
        FcPatternAddString(face, FC_FILE, reinterpret_cast<const FcChar8 *>(file.constData()));
    FcPatternAddInteger(face, FC_INDEX, 0);
    FcFontSetAdd(FcConfigGetFonts(nullptr, FcSetApplication), face);
}

void TstDirectFontMatch::everyInstalledFace()
{
    const QList<Face> faces = systemFaces();
    for (qsizetype i = 0; i < faces.size(); ++i) {
        const Face &face = faces.at(i);
        const bool collection = face.file.endsWith(".ttc");
        const DirectFontMatchCounts before = directFontMatchCounts();
        for (double pixelSize : {9.0, 16.0, 40.0})
            QVERIFY(sameAsTheSearch(face, pixelSize));
        // Another face's family: the file still decides.
        Face mixed = face;
        mixed.family = faces.at((i + 1) % faces.size()).family;
        QVERIFY(sameAsTheSearch(mixed, 16));
        // A file of one face is answered without the search; the faces of a collection are not
        // told apart by the index, so its file goes to the search.
        QCOMPARE(directFontMatchCounts().direct - before.direct, collection ? 0u : 4u);
    }
    QVERIFY(std::any_of(faces.cbegin(), faces.cend(),
                        [](const Face &face) { return face.file.endsWith(".ttc"); }));
}

void TstDirectFontMatch::addedFaces_data()
{
    // Files added to the application set ("name in the test's folder=source"; "@collection" is
    // the system folder's collection itself), the file Qt's pattern then names, and a made-up
    // face with these files ("@asked" for the named one) when there is one.
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<bool>("madeUpFace");
    QTest::addColumn<QByteArrayList>("madeUpFiles");
    QTest::addColumn<bool>("direct");
    QTest::addColumn<bool>("madeUpWins"); // the search chooses the made-up face

    const QStringList twins{"twins/DejaVuSans.ttf=" + Sans, "twins/DEJAVUSANS.TTF=" + Sans};
    const QByteArrayList none;
    QTest::newRow("names that differ only in case")
        << twins << "twins/DEJAVUSANS.TTF" << false << none << true << false;
    QTest::newRow("the other case twin")
        << twins << "twins/DejaVuSans.ttf" << false << none << true << false;
    QTest::newRow("one file in two folders")
        << QStringList{"a/mono.ttf=" + Mono, "b/mono.ttf=" + Mono} << "b/mono.ttf" << false << none
        << true << false;
    QTest::newRow("a collection in both sets")
        << QStringList{"@collection"} << "@collection" << false << none << false << false;
    QTest::newRow("the same file added twice")
        << QStringList{"twice/sans.ttf=" + Sans, "twice/sans.ttf=" + Sans} << "twice/sans.ttf"
        << false << none << false << false;
    // A face without a file ties with the named file in the search, and then wins on the
    // family; the named file as a face's second file ranks below the face that has it first.
    QTest::newRow("a face without a file") << QStringList{"alone/sans.ttf=" + Sans}
                                           << "alone/sans.ttf" << true << none << false << true;
    QTest::newRow("the file as a face's second")
        << QStringList{"alone/sans.ttf=" + Sans} << "alone/sans.ttf" << true
        << QByteArrayList{"/nowhere/other.ttf", "@asked"} << true << false;
}

void TstDirectFontMatch::addedFaces()
{
    QFETCH(QStringList, added);
    QFETCH(QString, asked);
    QFETCH(bool, madeUpFace);
    QFETCH(QByteArrayList, madeUpFiles);
    QFETCH(bool, direct);
    QFETCH(bool, madeUpWins);
    const QString collection = TestEnvironment::instance()->systemFontFolder() + CollectionName;
    const auto path = [&](const QString &name) {
        return name == QLatin1String("@collection") ? collection : m_temp.filePath(name);
    };
    for (const QString &entry : added) {
        const QString name = entry.section(QLatin1Char('='), 0, 0);
        const QString source = entry.section(QLatin1Char('='), 1);
        if (!source.isEmpty() && !QFile::exists(path(name))) {
            QVERIFY(QDir().mkpath(QFileInfo(path(name)).path()));
            QVERIFY(QFile::copy(source, path(name)));
        }
        QVERIFY(addFile(path(name)));
    }
    const QByteArray askedFile = QFile::encodeName(path(asked));
    const QByteArray madeUpFamily = "Made Up";
    if (madeUpFace) {
        QByteArrayList files;
        for (const QByteArray &file : madeUpFiles)
            files << (file == "@asked" ? askedFile : file);
        addMadeUpFace(files, madeUpFamily);
    }

    const Face face{askedFile, 0, madeUpFace ? madeUpFamily : QByteArray("DejaVu Sans")};
    const DirectFontMatchCounts before = directFontMatchCounts();
    for (double pixelSize : {12.0, 30.0})
        QVERIFY(sameAsTheSearch(face, pixelSize));
    QCOMPARE(directFontMatchCounts().direct - before.direct, direct ? 2u : 0u);
    // The face the search chose.
    FcPattern *pattern = enginePattern(face.family, face.file, 0, 12);
    FcResult result = FcResultNoMatch;
    FcPattern *match = fontconfigSearch()(nullptr, pattern, &result);
    FcChar8 *family = nullptr;
    QVERIFY(match && FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch);
    const bool madeUpChosen = utf8(family) == madeUpFamily;
    FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    QCOMPARE(madeUpChosen, madeUpWins);
}

void TstDirectFontMatch::faceAddedWhileRunning()
{
    const QString file = m_temp.filePath(QStringLiteral("later/mono.ttf"));
    QVERIFY(QDir().mkpath(QFileInfo(file).path()));
    QVERIFY(QFile::copy(Mono, file));
    const Face face{QFile::encodeName(file), 0, "Liberation Mono"};
    // A file no set holds yet goes to the search; once added, it is answered directly.
    DirectFontMatchCounts before = directFontMatchCounts();
    QVERIFY(sameAsTheSearch(face, 14));
    QCOMPARE(directFontMatchCounts().direct, before.direct);
    QVERIFY(addFile(file));
    before = directFontMatchCounts();
    QVERIFY(sameAsTheSearch(face, 14));
    QCOMPARE(directFontMatchCounts().direct, before.direct + 1);
}

void TstDirectFontMatch::configurationOfItsOwn()
{
    // Configurations made and freed one after the other: each is answered from its own faces,
    // whatever address it gets.
    for (const QString &source : {Sans, Mono, Sans}) {
        FcConfig *config = FcConfigCreate();
        QVERIFY(config);
        const QString file = m_temp.filePath(QStringLiteral("own/") + QFileInfo(source).fileName());
        QVERIFY(QDir().mkpath(QFileInfo(file).path()));
        QVERIFY(QFile::exists(file) || QFile::copy(source, file));
        const QByteArray encoded = QFile::encodeName(file);
        QVERIFY(FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8 *>(encoded.data())));
        const DirectFontMatchCounts before = directFontMatchCounts();
        QVERIFY(sameAsTheSearch({encoded, 0, "Anything"}, 20, config));
        QCOMPARE(directFontMatchCounts().direct, before.direct + 1);
        FcConfigDestroy(config);
    }
}

void TstDirectFontMatch::onlyAboveTheThresholdAndWhenAllowed_data()
{
    QTest::addColumn<QByteArray>("setting"); // QUILLORY_DIRECT_MATCH, unset when null
    QTest::addColumn<int>("minimumBelowCount");
    QTest::addColumn<bool>("direct");
    QTest::newRow("above the threshold") << QByteArray() << 1 << true;
    QTest::newRow("at the threshold") << QByteArray() << 0 << false;
    QTest::newRow("ruled out by the user") << QByteArray("0") << 1 << false;
    QTest::newRow("another setting") << QByteArray("1") << 1 << true;
}

void TstDirectFontMatch::onlyAboveTheThresholdAndWhenAllowed()
{
    QFETCH(QByteArray, setting);
    QFETCH(int, minimumBelowCount);
    QFETCH(bool, direct);
    if (setting.isNull())
        qunsetenv("QUILLORY_DIRECT_MATCH");
    else
        qputenv("QUILLORY_DIRECT_MATCH", setting);
    const bool allowed = enableDirectFontMatch(faceCount() - minimumBelowCount);
    QCOMPARE(allowed, setting != "0");
    const QList<Face> faces = systemFaces();
    const Face face = *std::find_if(faces.cbegin(), faces.cend(),
                                    [](const Face &f) { return !f.file.endsWith(".ttc"); });
    const DirectFontMatchCounts before = directFontMatchCounts();
    QVERIFY(sameAsTheSearch(face, 18));
    QCOMPARE(directFontMatchCounts().direct - before.direct, direct ? 1u : 0u);
}

void TstDirectFontMatch::qtEnginesAreMatchedDirectly()
{
    // A family whose faces are files of their own.
    QVERIFY(QFontDatabase::families().contains(QStringLiteral("Liberation Sans")));
    const DirectFontMatchCounts before = directFontMatchCounts();
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(31); // a size no engine has yet
    font.setStyleStrategy(QFont::NoFontMerging);
    QVERIFY(QFontMetricsF(font).height() > 0);
    QVERIFY(directFontMatchCounts().direct > before.direct);
}

int main(int argc, char **argv)
{
    TestEnvironment environment;
    // A collection of two faces among the system fonts, before fontconfig reads its folders.
    QFile sans(Sans), bold(SansBold);
    if (!sans.open(QIODevice::ReadOnly) || !bold.open(QIODevice::ReadOnly) ||
        !SfntBuilder::write(environment.systemFontFolder() + CollectionName,
                            SfntBuilder::collection({sans.readAll(), bold.readAll()})))
        qFatal("cannot write the font collection");
    QGuiApplication app(argc, argv);
    TstDirectFontMatch test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_directfontmatch.moc"
