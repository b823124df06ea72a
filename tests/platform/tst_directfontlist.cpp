/*
 * Checks the program's own FcFontList against the one in fontconfig. compareListings asks both for
 * the same listing and pairs off the results, while the counters from directFontListCounts tell
 * whether a listing was made directly or passed on. initTestCase sets the language, initialises
 * fontconfig and turns the direct listing on, in that order, before any test lists. Tests add
 * faces to the application set of the current configuration, a state they share, and cleanup
 * empties it after each one.
 */
#include "platform/directfontlist.h"

#include <QFontDatabase>
#include <QtTest>

#include <fontconfig/fontconfig.h>

#include <dlfcn.h>

// The program's listing of every face must give what fontconfig's own FcFontList gives: the
// same patterns (values and their order), each as many times; only the order of the patterns
// may differ.
class TstDirectFontList : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void sameFacesAsFontconfig_data();
    void sameFacesAsFontconfig();
    void namesInTheUsersLanguageComeFirst();
    void equalFacesAreListedOnce();
    void otherListingsGoToFontconfig();
    void qtReadsItsDatabaseThroughIt();

private:
    static FcObjectSet *objectSet(const QByteArrayList &objects);
    // Lists with this program's FcFontList and with fontconfig's, and compares the two.
    static void compareListings(FcPattern *pattern, FcObjectSet *objects);
    static FcFontSet *applicationSet();
};

namespace {
const QByteArrayList qtObjects = {FC_FAMILY,  FC_STYLE,      FC_WEIGHT,  FC_SLANT,
                                  FC_SPACING, FC_FILE,       FC_INDEX,   FC_LANG,
                                  FC_CHARSET, FC_FOUNDRY,    FC_SCALABLE, FC_PIXEL_SIZE,
                                  FC_WIDTH,   FC_FAMILYLANG, FC_CAPABILITY};
// Names stand beside their languages, so a comparison also notices a name that has been separated
// from its language. FC_FILE is in both lists because a listing without it is passed on to
// fontconfig.
const QByteArrayList nameObjects = {FC_FILE,     FC_INDEX,     FC_FAMILY,
                                    FC_FAMILYLANG, FC_STYLE,   FC_STYLELANG,
                                    FC_FULLNAME, FC_FULLNAMELANG};

QByteArray describe(FcPattern *pattern)
{
    // The text is allocated by fontconfig and must be released with FcStrFree, so it is copied
    // first. A null result is shown as "(none)".
    FcChar8 *text = FcNameUnparse(pattern);
    const QByteArray result(text ? reinterpret_cast<const char *>(text) : "(none)");
    FcStrFree(text);
    return result;
}

// A made-up face with names in two languages; its file need not exist, since listing reads
// only the configuration's patterns.
FcPattern *namedFace(const char *file, const QList<QByteArrayList> &names)
{
    // The caller gives the new pattern to FcFontSetAdd, which keeps the pointer itself and does
    // not copy it. The set then owns the face, so tests do not destroy it.
    FcPattern *face = FcPatternCreate();
    // FcPatternAddString copies the text, so the byte array may be a temporary.
    const auto add = [face](const char *object, const QByteArray &value) {
        FcPatternAddString(face, object, reinterpret_cast<const FcChar8 *>(value.constData()));
    };
    // Values are appended in turn, which ties them together by position: the second family goes
    // with the second family language, and the same holds for the styles.
    for (const QByteArrayList &name : names) { // family, its language, style, its language
        add(FC_FAMILY, name.at(0));
        add(FC_FAMILYLANG, name.at(1));
        add(FC_STYLE, name.at(2));
        add(FC_STYLELANG, name.at(3));
    }
    add(FC_FILE, file);
    FcPatternAddInteger(face, FC_INDEX, 0);
    FcPatternAddInteger(face, FC_WEIGHT, FC_WEIGHT_REGULAR);
    return face;
}

// Reads the first value only, which is the one a listing puts in front. If the property is missing
// the pointer stays null and the result is empty. The text is copied, so it may outlive the
// pattern.
QByteArray firstString(FcPattern *pattern, const char *object)
{
    FcChar8 *value = nullptr;
    FcPatternGetString(pattern, object, 0, &value);
    return value ? QByteArray(reinterpret_cast<const char *>(value)) : QByteArray();
}

// Returns the first face with this file, or null if there is none or no set. The set still owns
// the face, so it must not be destroyed before the result has been used.
FcPattern *listedFaceOf(FcFontSet *set, const char *file)
{
    for (int i = 0; set && i < set->nfont; ++i)
        if (firstString(set->fonts[i], FC_FILE) == file)
            return set->fonts[i];
    return nullptr;
}
} // namespace

void TstDirectFontList::initTestCase()
{
    // The user's language decides which name a listing gives first; fontconfig reads it once.
    qputenv("FC_LANG", "en");
    FcInit();
    enableDirectFontList();
    // The program's definition is the one every caller reaches, Qt included.
    QCOMPARE(reinterpret_cast<void *>(dlsym(RTLD_DEFAULT, "FcFontList")),
             reinterpret_cast<void *>(&FcFontList));
    // RTLD_NEXT looks past the program's own definition. A different address shows that
    // fontconfig's function can still be reached and that there are two to compare.
    QVERIFY(reinterpret_cast<void *>(dlsym(RTLD_NEXT, "FcFontList")) !=
            reinterpret_cast<void *>(&FcFontList));
    // Skipping here skips every test of the class, so the tests may use the first system face
    // without checking that there is one.
    FcFontSet *system = FcConfigGetFonts(nullptr, FcSetSystem);
    if (!system || system->nfont == 0)
        QSKIP("fontconfig lists no fonts here");
}

void TstDirectFontList::cleanup()
{
    // This destroys the application set together with its faces, so a test must ask applicationSet
    // for it again and not keep the pointer.
    FcConfigAppFontClear(nullptr); // the faces a test added, also when it failed
}

// The caller owns the set and releases it with FcObjectSetDestroy.
FcObjectSet *TstDirectFontList::objectSet(const QByteArrayList &objects)
{
    FcObjectSet *set = FcObjectSetCreate();
    for (const QByteArray &object : objects)
        FcObjectSetAdd(set, object.constData());
    return set;
}

FcFontSet *TstDirectFontList::applicationSet()
{
    // The application set exists once a file has been added to it.
    if (!FcConfigGetFonts(nullptr, FcSetApplication)) {
        FcChar8 *file = nullptr;
        // The first system face lends its file; adding it makes the set without bringing in a font
        // the system does not have.
        FcPatternGetString(FcConfigGetFonts(nullptr, FcSetSystem)->fonts[0], FC_FILE, 0, &file);
        FcConfigAppFontAddFile(nullptr, file);
    }
    return FcConfigGetFonts(nullptr, FcSetApplication);
}

// Equal counts, and a separate partner for each direct pattern, mean that both listings hold the
// same patterns equally often, in whatever order. If the program listed X, X and fontconfig X, Y,
// the counts would agree, but the second X would find its only match already taken and the test
// would fail.
void TstDirectFontList::compareListings(FcPattern *pattern, FcObjectSet *objects)
{
    FcFontSet *direct = FcFontList(nullptr, pattern, objects);
    FcFontSet *fontconfig = fontconfigFontList(nullptr, pattern, objects);
    QVERIFY(direct && fontconfig);
    QCOMPARE(direct->nfont, fontconfig->nfont);
    QList<bool> paired(fontconfig->nfont, false);
    for (int i = 0; i < direct->nfont; ++i) {
        int partner = -1;
        // The search ends with the first free match; patterns already paired are passed over, so
        // duplicates are counted properly.
        for (int j = 0; j < fontconfig->nfont && partner < 0; ++j)
            if (!paired[j] && FcPatternEqual(direct->fonts[i], fontconfig->fonts[j]))
                partner = j;
        if (partner < 0) {
            // The text is made before the sets are destroyed, because the pattern belongs to one
            // of them.
            const QByteArray text = "not listed by fontconfig: " + describe(direct->fonts[i]);
            FcFontSetDestroy(direct);
            FcFontSetDestroy(fontconfig);
            QFAIL(text.constData());
        }
        paired[partner] = true;
    }
    FcFontSetDestroy(direct);
    FcFontSetDestroy(fontconfig);
}

void TstDirectFontList::sameFacesAsFontconfig_data()
{
    QTest::addColumn<QByteArrayList>("objects");
    QTest::newRow("what Qt lists") << qtObjects;
    QTest::newRow("names and their languages") << nameObjects;
    // The index is named before the file here, so the listing cannot rely on the order in which
    // the properties are asked for.
    QTest::newRow("file and index only") << QByteArrayList{FC_INDEX, FC_FILE};
}

void TstDirectFontList::sameFacesAsFontconfig()
{
    QFETCH(QByteArrayList, objects);
    // An empty pattern sets no condition and so matches every face.
    FcPattern *every = FcPatternCreate();
    FcObjectSet *set = objectSet(objects);
    const DirectFontListCounts before = directFontListCounts();
    compareListings(every, set);
    // The comparison calls the program's FcFontList once, so the counter must rise by exactly one.
    // Without this check a listing that was passed on would compare fontconfig with itself and
    // still succeed.
    QCOMPARE(directFontListCounts().direct, before.direct + 1);
    FcObjectSetDestroy(set);
    FcPatternDestroy(every);
}

void TstDirectFontList::namesInTheUsersLanguageComeFirst()
{
    FcFontSet *application = applicationSet();
    QVERIFY(application);
    // German first, English second: the English names are listed first.
    FcFontSetAdd(application, namedFace("/made-up/schrift.ttf",
                                        {{"Schrift", "de", "Standard", "de"},
                                         {"Type", "en", "Regular", "en"}}));
    // English of another territory counts as the language.
    FcFontSetAdd(application, namedFace("/made-up/police.ttf",
                                        {{"Police", "fr", "Normal", "fr"},
                                         {"Typeface", "en-us", "Book", "en-us"}}));
    // Only a name in another language: it stays.
    FcFontSetAdd(application, namedFace("/made-up/shrift.ttf", {{"Shrift", "ru", "Obychnyj", "ru"}}));
    FcPattern *every = FcPatternCreate();
    FcObjectSet *set = objectSet(nameObjects);
    // Checks the order against fontconfig for all faces, the made-up ones included; the table
    // below then states the expected names outright.
    compareListings(every, set);

    // Listed once more because compareListings destroys the sets it makes.
    FcFontSet *listed = FcFontList(nullptr, every, set);
    // With the language "en", the first face must give its second name, "Type", the next one its
    // "en-us" name, and the last one its only name.
    const struct
    {
        const char *file, *family, *style;
    } expected[] = {{"/made-up/schrift.ttf", "Type", "Regular"},
                    {"/made-up/police.ttf", "Typeface", "Book"},
                    {"/made-up/shrift.ttf", "Shrift", "Obychnyj"}};
    for (const auto &face : expected) {
        FcPattern *pattern = listedFaceOf(listed, face.file);
        QVERIFY2(pattern, face.file);
        QCOMPARE(firstString(pattern, FC_FAMILY), QByteArray(face.family));
        QCOMPARE(firstString(pattern, FC_STYLE), QByteArray(face.style));
    }
    FcFontSetDestroy(listed);
    FcObjectSetDestroy(set);
    FcPatternDestroy(every);
}

void TstDirectFontList::equalFacesAreListedOnce()
{
    FcFontSet *application = applicationSet();
    QVERIFY(application);
    // A system face added again as an application font, twice; and a made-up face twice.
    FcChar8 *file = nullptr;
    FcPatternGetString(FcConfigGetFonts(nullptr, FcSetSystem)->fonts[0], FC_FILE, 0, &file);
    // If applicationSet had to create the set, it has already added this same file, so the face is
    // then in the application set twice besides the system's own.
    QVERIFY(FcConfigAppFontAddFile(nullptr, file));
    const QList<QByteArrayList> names = {{"Twice", "en", "Regular", "en"}};
    FcFontSetAdd(application, namedFace("/made-up/twice.ttf", names));
    FcFontSetAdd(application, namedFace("/made-up/twice.ttf", names));
    // The same file and index with another family is another face.
    FcFontSetAdd(application, namedFace("/made-up/twice.ttf", {{"Other", "en", "Bold", "en"}}));

    FcPattern *every = FcPatternCreate();
    // Both property lists are tried, since faces count as equal or not by the properties that are
    // listed.
    for (const QByteArrayList &objects : {qtObjects, nameObjects}) {
        FcObjectSet *set = objectSet(objects);
        compareListings(every, set);
        FcFontSet *listed = FcFontList(nullptr, every, set);
        int made = 0, system = 0;
        for (int i = 0; i < listed->nfont; ++i) {
            const QByteArray listedFile = firstString(listed->fonts[i], FC_FILE);
            made += listedFile == "/made-up/twice.ttf";
            system += listedFile == reinterpret_cast<const char *>(file);
        }
        // Two: one for the pair of equal "Twice" faces and one for "Other", which has the same
        // file but different names.
        QCOMPARE(made, 2);
        // The system's face and its application copies fall together into one.
        QCOMPARE(system, 1);
        FcFontSetDestroy(listed);
        FcObjectSetDestroy(set);
    }
    FcPatternDestroy(every);
}

void TstDirectFontList::otherListingsGoToFontconfig()
{
    // A pattern to match, a listing without the file, and a face with two files are
    // fontconfig's own.
    FcPattern *bold = FcNameParse(reinterpret_cast<const FcChar8 *>(":weight=200"));
    FcPattern *every = FcPatternCreate();
    FcObjectSet *withFile = objectSet(nameObjects);
    FcObjectSet *withoutFile = objectSet({FC_FAMILY, FC_STYLE});
    DirectFontListCounts before = directFontListCounts();
    compareListings(bold, withFile);
    compareListings(every, withoutFile);
    QCOMPARE(directFontListCounts().direct, before.direct);
    // One for each of the two comparisons above; the direct count has not moved.
    QCOMPARE(directFontListCounts().passedOn, before.passedOn + 2);

    FcFontSet *application = applicationSet();
    QVERIFY(application);
    FcPattern *twoFiles = namedFace("/made-up/one.ttf", {{"Two Files", "en", "Regular", "en"}});
    // A second value for the same property, so the face no longer has one single file.
    FcPatternAddString(twoFiles, FC_FILE, reinterpret_cast<const FcChar8 *>("/made-up/two.ttf"));
    FcFontSetAdd(application, twoFiles);
    // Read again, because the comparisons above have already raised the other counter.
    before = directFontListCounts();
    // This pattern and these properties are otherwise listed directly, so the added face alone
    // makes the difference: one such face sends the whole listing to fontconfig.
    compareListings(every, withFile);
    QCOMPARE(directFontListCounts().direct, before.direct);
    QCOMPARE(directFontListCounts().passedOn, before.passedOn + 1);

    FcObjectSetDestroy(withoutFile);
    FcObjectSetDestroy(withFile);
    FcPatternDestroy(every);
    FcPatternDestroy(bold);
}

// Asking Qt for the families makes it fill its font database, and the direct counter must rise
// while it does so. The check is for more, not for exactly one more, so Qt is free to list several
// times.
void TstDirectFontList::qtReadsItsDatabaseThroughIt()
{
    const DirectFontListCounts before = directFontListCounts();
    QVERIFY(!QFontDatabase::families().isEmpty());
    QVERIFY(directFontListCounts().direct > before.direct);
}

// QFontDatabase needs a GUI application object, so the variant without a GUI would not do here.
QTEST_MAIN(TstDirectFontList)
#include "tst_directfontlist.moc"
