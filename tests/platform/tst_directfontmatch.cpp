#include "platform/directfontmatch.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QTemporaryDir>
#include <QtTest>

#include <fontconfig/fontconfig.h>

#include <dlfcn.h>

// The direct match must give exactly what fontconfig's own search gives: the rendering settings
// Qt reads from the result (antialiasing, hinting, subpixel order, LCD filter) come from it.
class TstDirectFontMatch : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void sameResultAsTheSearchForEveryFace();
    void fileOfSeveralFacesIsSearched();
    void addedFontIsMatchedDirectly();
    void qtEnginesAreMatchedDirectly();

private:
    struct Face
    {
        QByteArray file;
        int index = 0;
        QByteArray family;
    };
    QList<Face> installedFaces() const;
    // A pattern as Qt builds it for a font engine of a face.
    static FcPattern *enginePattern(const Face &face, double pixelSize);
    // Compares the match of this program's FcFontMatch with fontconfig's own.
    static void compareWithSearch(FcPattern *pattern);

    using MatchFunction = FcPattern *(*)(FcConfig *, FcPattern *, FcResult *);
    MatchFunction m_fontconfigMatch = nullptr;
    QTemporaryDir m_temp;
};

void TstDirectFontMatch::initTestCase()
{
    FcInit();
    enableDirectFontMatch();
    m_fontconfigMatch = reinterpret_cast<MatchFunction>(dlsym(RTLD_NEXT, "FcFontMatch"));
    QVERIFY(m_fontconfigMatch);
    // The program's definition is the one every caller reaches, Qt included.
    QCOMPARE(reinterpret_cast<void *>(dlsym(RTLD_DEFAULT, "FcFontMatch")),
             reinterpret_cast<void *>(&FcFontMatch));
    QVERIFY(m_temp.isValid());
    if (installedFaces().isEmpty())
        QSKIP("fontconfig lists no fonts here");
}

QList<TstDirectFontMatch::Face> TstDirectFontMatch::installedFaces() const
{
    QList<Face> faces;
    FcPattern *all = FcPatternCreate();
    FcObjectSet *objects = FcObjectSetBuild(FC_FAMILY, FC_FILE, FC_INDEX, nullptr);
    FcFontSet *set = FcFontList(nullptr, all, objects);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(all);
    for (int i = 0; set && i < set->nfont; ++i) {
        FcChar8 *file = nullptr, *family = nullptr;
        int index = 0;
        FcPatternGetString(set->fonts[i], FC_FILE, 0, &file);
        FcPatternGetString(set->fonts[i], FC_FAMILY, 0, &family);
        FcPatternGetInteger(set->fonts[i], FC_INDEX, 0, &index);
        if (file && family)
            faces.append({QByteArray(reinterpret_cast<const char *>(file)), index,
                          QByteArray(reinterpret_cast<const char *>(family))});
    }
    if (set)
        FcFontSetDestroy(set);
    return faces;
}

FcPattern *TstDirectFontMatch::enginePattern(const Face &face, double pixelSize)
{
    FcPattern *pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY,
                       reinterpret_cast<const FcChar8 *>(face.family.constData()));
    FcPatternAddString(pattern, FC_FILE, reinterpret_cast<const FcChar8 *>(face.file.constData()));
    FcPatternAddInteger(pattern, FC_INDEX, face.index);
    FcPatternAddDouble(pattern, FC_PIXEL_SIZE, pixelSize);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    return pattern;
}

void TstDirectFontMatch::compareWithSearch(FcPattern *pattern)
{
    static const auto search = reinterpret_cast<MatchFunction>(dlsym(RTLD_NEXT, "FcFontMatch"));
    FcResult directResult = FcResultNoMatch, searchResult = FcResultNoMatch;
    FcPattern *direct = FcFontMatch(nullptr, pattern, &directResult);
    FcPattern *searched = search(nullptr, pattern, &searchResult);
    QCOMPARE(directResult, searchResult);
    QVERIFY(direct && searched);
    if (!FcPatternEqual(direct, searched)) {
        FcChar8 *a = FcNameUnparse(direct), *b = FcNameUnparse(searched);
        const QByteArray text = QByteArray("direct: ") + reinterpret_cast<char *>(a) +
                                "\nsearch: " + reinterpret_cast<char *>(b);
        FcStrFree(a);
        FcStrFree(b);
        QFAIL(text.constData());
    }
    FcPatternDestroy(direct);
    FcPatternDestroy(searched);
}

void TstDirectFontMatch::sameResultAsTheSearchForEveryFace()
{
    const QList<Face> faces = installedFaces();
    const DirectFontMatchCounts before = directFontMatchCounts();
    // Every face of a machine with many fonts takes long to search; a spread of them will do.
    const qsizetype step = qMax<qsizetype>(1, faces.size() / 150);
    int compared = 0;
    for (qsizetype i = 0; i < faces.size(); i += step) {
        for (double pixelSize : {9.0, 16.0, 40.0}) {
            FcPattern *pattern = enginePattern(faces.at(i), pixelSize);
            compareWithSearch(pattern);
            FcPatternDestroy(pattern);
            if (QTest::currentTestFailed())
                QFAIL(faces.at(i).file.constData());
        }
        // Another face's family: the file still decides.
        Face mixed = faces.at(i);
        mixed.family = faces.at((i + 1) % faces.size()).family;
        FcPattern *pattern = enginePattern(mixed, 16);
        compareWithSearch(pattern);
        FcPatternDestroy(pattern);
        if (QTest::currentTestFailed())
            QFAIL(mixed.file.constData());
        ++compared;
    }
    // Files of a single face are answered without the search.
    QVERIFY(directFontMatchCounts().direct > before.direct);
    QVERIFY(compared > 0);
}

void TstDirectFontMatch::fileOfSeveralFacesIsSearched()
{
    // The same file added twice: two faces of one file, which the file alone cannot choose.
    Face face = installedFaces().constFirst();
    const QString copy = m_temp.filePath(QStringLiteral("twice.font"));
    QVERIFY(QFile::copy(QString::fromUtf8(face.file), copy));
    face.file = QFile::encodeName(copy);
    const auto *path = reinterpret_cast<const FcChar8 *>(face.file.constData());
    QVERIFY(FcConfigAppFontAddFile(nullptr, path));
    QVERIFY(FcConfigAppFontAddFile(nullptr, path));
    const DirectFontMatchCounts before = directFontMatchCounts();
    FcPattern *pattern = enginePattern(face, 16);
    compareWithSearch(pattern);
    FcPatternDestroy(pattern);
    QCOMPARE(directFontMatchCounts().direct, before.direct);
    // Patterns that name no file are searched too.
    FcPattern *byName = FcNameParse(reinterpret_cast<const FcChar8 *>("sans-serif:pixelsize=12"));
    FcConfigSubstitute(nullptr, byName, FcMatchPattern);
    FcDefaultSubstitute(byName);
    compareWithSearch(byName);
    FcPatternDestroy(byName);
    QCOMPARE(directFontMatchCounts().direct, before.direct);
    FcConfigAppFontClear(nullptr);
}

void TstDirectFontMatch::addedFontIsMatchedDirectly()
{
    // A face added after the first match is found: the index follows the font sets.
    Face face = installedFaces().constFirst();
    FcPattern *first = enginePattern(face, 12);
    compareWithSearch(first);
    FcPatternDestroy(first);
    const QString copy = m_temp.filePath(QStringLiteral("added.font"));
    QVERIFY(QFile::copy(QString::fromUtf8(face.file), copy));
    face.file = QFile::encodeName(copy);
    QVERIFY(FcConfigAppFontAddFile(nullptr, reinterpret_cast<const FcChar8 *>(face.file.data())));
    const DirectFontMatchCounts before = directFontMatchCounts();
    FcPattern *pattern = enginePattern(face, 12);
    compareWithSearch(pattern);
    FcPatternDestroy(pattern);
    QCOMPARE(directFontMatchCounts().direct, before.direct + 1);
    FcConfigAppFontClear(nullptr);
}

void TstDirectFontMatch::qtEnginesAreMatchedDirectly()
{
    const QStringList families = QFontDatabase::families();
    QVERIFY(!families.isEmpty());
    const DirectFontMatchCounts before = directFontMatchCounts();
    QFont font(families.constFirst());
    font.setPixelSize(31); // a size no engine has yet
    font.setStyleStrategy(QFont::NoFontMerging);
    QVERIFY(QFontMetricsF(font).height() > 0);
    QVERIFY(directFontMatchCounts().direct > before.direct);
}

QTEST_MAIN(TstDirectFontMatch)
#include "tst_directfontmatch.moc"
