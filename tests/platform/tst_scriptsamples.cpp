/*
 * Checks the table of sample texts for scripts and how a sample is chosen for a font from the
 * characters it has. One test takes every built-in sample, finds an installed font that covers it
 * and shapes the text with that font. It relies on a private fontconfig configuration, built once
 * before the tests and shared through a member. The other tests need no font files: they build
 * character sets from ranges of code points, or parse a small table written in the test.
 */
#include "fontmodel/lineshaper.h"
#include "platform/scriptsamples.h"

#include <QTemporaryDir>
#include <QtTest>

#include <fontconfig/fontconfig.h>
#include <unicode/uscript.h>

#include <memory>

namespace {

using CharSet = std::unique_ptr<FcCharSet, decltype(&FcCharSetDestroy)>;

// A face's characters: each range of code points given, first and last included.
CharSet charSet(const QList<QPair<char32_t, char32_t>> &ranges)
{
    // The returned pointer owns the set and destroys it, so a caller must keep it alive while it
    // passes get() on.
    CharSet set(FcCharSetCreate(), &FcCharSetDestroy);
    for (const auto &[first, last] : ranges)
        for (char32_t c = first; c <= last; ++c)
            FcCharSetAddChar(set.get(), c);
    return set;
}

// Characters above U+FFFF become two UTF-16 units, so U+1D100 adds 2 to the string's size. Twelve
// such characters make a string of 24.
QString text(const QList<char32_t> &characters)
{
    QString out;
    for (char32_t c : characters)
        out += QString::fromUcs4(&c, 1);
    return out;
}

using Ranges = QList<QPair<char32_t, char32_t>>;

} // namespace

class TstScriptSamples : public QObject
{
    Q_OBJECT
    QTemporaryDir m_cache;
    // Owned by this class: made in initTestCase and destroyed in cleanupTestCase. It stays null if
    // the first check there fails, hence the test before destroying it.
    FcConfig *m_fonts = nullptr;

private slots:
    void initTestCase();
    void cleanupTestCase();

    void everySampleIsOfItsScriptAndDrawsInARealFont_data();
    void everySampleIsOfItsScriptAndDrawsInARealFont();
    void sampleForAFace_data();
    void sampleForAFace();
    void coversTextNeedsGlyphsOnlyForWhatDraws_data();
    void coversTextNeedsGlyphsOnlyForWhatDraws();
    void tableTextSkipsWhatItCannotUse();
};

void TstScriptSamples::initTestCase()
{
    // Debian's font packages, as fontconfig lists them, without the machine's own fonts; the
    // caches fontconfig keeps for those folders are read, a missing one is made in a private
    // folder.
    QVERIFY(m_cache.isValid());
    const QByteArray conf = "<?xml version=\"1.0\"?>\n<fontconfig>\n"
                            "<dir>/usr/share/fonts/truetype/noto</dir>\n"
                            "<dir>/usr/share/fonts/opentype/noto</dir>\n"
                            "<dir>/usr/share/fonts/truetype/dejavu</dir>\n"
                            "<cachedir>" +
                            m_cache.path().toUtf8() +
                            "</cachedir>\n<cachedir>/var/cache/fontconfig</cachedir>\n"
                            "</fontconfig>\n";
    m_fonts = FcConfigCreate();
    QVERIFY(FcConfigParseAndLoadFromMemory(m_fonts, reinterpret_cast<const FcChar8 *>(conf.data()),
                                           FcTrue));
    // Parsing only records the folders. This step scans them and builds the list of fonts that
    // FcFontList searches later.
    QVERIFY(FcConfigBuildFonts(m_fonts));
}

void TstScriptSamples::cleanupTestCase()
{
    if (m_fonts)
        FcConfigDestroy(m_fonts);
}

void TstScriptSamples::everySampleIsOfItsScriptAndDrawsInARealFont_data()
{
    QTest::addColumn<QString>("code");
    // Each row carries only the code, and the test looks the sample up again. The name serves to
    // label the row.
    for (const ScriptSample &sample : ScriptSamples::builtIn().samples())
        QTest::addRow("%s", qPrintable(sample.name)) << sample.code;
    // An empty table would add no rows at all, so make sure a known script is there.
    QVERIFY(ScriptSamples::builtIn().find(u"Arab"));
}

void TstScriptSamples::everySampleIsOfItsScriptAndDrawsInARealFont()
{
    QFETCH(QString, code);
    const ScriptSample &sample = *ScriptSamples::builtIn().find(code);

    // Its letters are of the script it stands for.
    const QList<uint> characters = sample.text.toUcs4();
    for (const uint c : characters) {
        UErrorCode error = U_ZERO_ERROR;
        const UScriptCode script = uscript_getScript(UChar32(c), &error);
        // Spaces and most punctuation are Common and many combining marks are Inherited. They are
        // shared between scripts and so say nothing against the sample.
        if (script != USCRIPT_COMMON && script != USCRIPT_INHERITED)
            QVERIFY2(script == sample.script, qPrintable(QStringLiteral("U+%1 is of %2")
                                                             .arg(quint32(c), 4, 16, QChar(u'0'))
                                                             .arg(uscript_getName(script))));
    }

    // A font of Debian's that has every character of it shapes it without a missing glyph.
    CharSet letters(FcCharSetCreate(), &FcCharSetDestroy);
    // Spaces are left out, so a font is not passed over for lacking one.
    for (const uint c : characters)
        if (!QChar::isSpace(c))
            FcCharSetAddChar(letters.get(), c);
    FcPattern *pattern = FcPatternCreate();
    FcPatternAddCharSet(pattern, FC_CHARSET, letters.get());
    FcObjectSet *objects = FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr);
    // Lists only fonts whose character set contains every character in the pattern.
    FcFontSet *fonts = FcFontList(m_fonts, pattern, objects);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    // The checks below leave the function early when they fail or skip, so the list is freed by a
    // guard rather than at the end.
    const auto destroy = qScopeGuard([fonts] { FcFontSetDestroy(fonts); });
    if (!fonts || fonts->nfont == 0)
        QSKIP("No font of this script is installed (Debian's fonts-noto-core and fonts-noto-cjk)");

    FcChar8 *file = nullptr;
    int index = 0;
    // The string belongs to the font list and lasts only as long as it does. The request below
    // takes a copy.
    QVERIFY(FcPatternGetString(fonts->fonts[0], FC_FILE, 0, &file) == FcResultMatch);
    // Stays 0, the first face, if the pattern gives no index. In a collection file it tells which
    // face was matched.
    FcPatternGetInteger(fonts->fonts[0], FC_INDEX, 0, &index);
    LineShaper shaper;
    LineRequest request;
    request.file = QString::fromUtf8(reinterpret_cast<const char *>(file));
    request.index = index;
    request.text = sample.text;
    const QList<ShapedGlyph> glyphs = shaper.shape(request);
    QVERIFY2(!glyphs.isEmpty(), qPrintable(request.file));
    // Glyph 0 is the font's "missing character" glyph.
    for (const ShapedGlyph &glyph : glyphs)
        QVERIFY2(glyph.glyph != 0, qPrintable(QStringLiteral("a missing glyph in %1 at %2")
                                                  .arg(request.file)
                                                  .arg(glyph.cluster)));
}

void TstScriptSamples::sampleForAFace_data()
{
    const ScriptSamples &table = ScriptSamples::builtIn();
    QTest::addColumn<Ranges>("ranges");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("text");

    // Holds 52 letters, A to Z and a to z, the figure the rows below are balanced against.
    const Ranges ascii = {{0x20, 0x7E}};
    QTest::newRow("Arabic only") << Ranges{{0x20, 0x20}, {0x0600, 0x06FF}} << "Arab"
                                 << table.find(u"Arab")->text;
    QTest::newRow("Arabic with ASCII: the script it has more of")
        << (ascii + Ranges{{0x0600, 0x06FF}}) << "Arab" << table.find(u"Arab")->text;
    // 64 letters and one more make 65, which beats the 52 of ASCII.
    const Ranges cyrillic = {{0x0410, 0x044F}, {0x0451, 0x0451}};
    QTest::newRow("Latin and more Cyrillic")
        << (ascii + cyrillic) << "Cyrl" << table.find(u"Cyrl")->text;
    // The 13 letters from U+00C0 to U+00CC bring Latin to 65 as well, so the counts tie and the
    // order of the table decides.
    QTest::newRow("Latin and Cyrillic as many: the table's order")
        << (ascii + Ranges{{0xC0, 0xCC}} + cyrillic) << "Latn" << table.find(u"Latn")->text;
    QTest::newRow("Japanese kana and kanji: Han has the most")
        << Ranges{{0x3041, 0x3096}, {0x30A1, 0x30FA}, {0x4E00, 0x9FFF}} << "Hani"
        << table.find(u"Hani")->text;
    // Only 17 kanji are left, against 86 hiragana. The katakana range is slightly larger, with 90,
    // and the expected answer is still Hira.
    QTest::newRow("kana without these kanji")
        << Ranges{{0x3041, 0x3096}, {0x30A1, 0x30FA}, {0x4E00, 0x4E10}} << "Hira"
        << table.find(u"Hira")->text;
    // The made-up sample is twelve characters long. The space, the hyphen and the dotted circle
    // come earlier in the set but are passed over for letters.
    QTest::newRow("a script the table has no sample of: its first letters")
        << Ranges{{0x20, 0x20}, {0x2D, 0x2D}, {0x25CC, 0x25CC}, {0x118A0, 0x118F2}} << "Wara"
        << text({0x118A0, 0x118A1, 0x118A2, 0x118A3, 0x118A4, 0x118A5, 0x118A6, 0x118A7, 0x118A8,
                 0x118A9, 0x118AA, 0x118AB});
    // There are 34 digits and signs against 18 letters, yet the script is chosen and its letters
    // alone make the sample.
    QTest::newRow("a script's letters beside ASCII digits and signs")
        << Ranges{{0x21, 0x40}, {0xD7, 0xD7}, {0xF7, 0xF7}, {0x11200, 0x11211}} << "Khoj"
        << text({0x11200, 0x11201, 0x11202, 0x11203, 0x11204, 0x11205, 0x11206, 0x11207, 0x11208,
                 0x11209, 0x1120A, 0x1120B});
    QTest::newRow("arrows: the first characters")
        << Ranges{{0x20, 0x20}, {0xA0, 0xA0}, {0x2190, 0x21FF}} << "Zsym"
        << text({0x2190, 0x2191, 0x2192, 0x2193, 0x2194, 0x2195, 0x2196, 0x2197, 0x2198, 0x2199,
                 0x219A, 0x219B});
    // The keycap characters and the dotted circle are skipped although they come first. Seven
    // characters from U+2669 and five from U+1D000 make up the twelve.
    QTest::newRow("symbols after keycap digits and a dotted circle")
        << Ranges{{'#', '#'}, {'0', '9'}, {0x25CC, 0x25CC}, {0x2669, 0x266F}, {0x1D000, 0x1D0F5}}
        << "Zsym"
        << text({0x2669, 0x266A, 0x266B, 0x266C, 0x266D, 0x266E, 0x266F, 0x1D000, 0x1D001, 0x1D002,
                 0x1D003, 0x1D004});
    // With nothing better in the face, punctuation is the sample. The space is dropped, and 12 of
    // the 15 remaining characters are taken.
    QTest::newRow("ASCII punctuation alone")
        << Ranges{{0x20, 0x2F}} << "Zsym" << QString::fromLatin1("!\"#$%&'()*+,-./").left(12);
    QTest::newRow("music outside the BMP")
        << Ranges{{0x20, 0x20}, {0x1D100, 0x1D126}} << "Zsym"
        << text({0x1D100, 0x1D101, 0x1D102, 0x1D103, 0x1D104, 0x1D105, 0x1D106, 0x1D107, 0x1D108,
                 0x1D109, 0x1D10A, 0x1D10B});
    // Five letters against 112 arrows do not make this a font of that script. The sample still
    // runs in code point order, so the five letters come first and seven arrows follow.
    QTest::newRow("symbols with a few letters of a script are symbols")
        << Ranges{{0x2190, 0x21FF}, {0x0905, 0x0909}} << "Zsym"
        << text({0x0905, 0x0906, 0x0907, 0x0908, 0x0909, 0x2190, 0x2191, 0x2192, 0x2193, 0x2194,
                 0x2195, 0x2196});
    // Nothing here draws by itself, so both the script and the text come back empty.
    QTest::newRow("marks and spaces alone: no sample")
        << Ranges{{0x20, 0x20}, {0x0300, 0x036F}, {0x200B, 0x200F}} << ""
        << "";
}

void TstScriptSamples::sampleForAFace()
{
    QFETCH(Ranges, ranges);
    QFETCH(QString, script);
    QFETCH(QString, text);
    const CharSet face = charSet(ranges);
    const DrawnSample sample = ScriptSamples::builtIn().sampleFor(face.get());
    QCOMPARE(sample.script, script);
    QCOMPARE(sample.text, text);
    // The face draws the whole of what it shows.
    QVERIFY(coversText(face.get(), sample.text));
}

void TstScriptSamples::coversTextNeedsGlyphsOnlyForWhatDraws_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("covers");
    QTest::newRow("letters it has") << "abc" << true;
    QTest::newRow("spaces, a line break, a tab and a no-break space") << "a b\nc\t\u00A0" << true;
    QTest::newRow("joiners and marks of direction")
        << QString::fromUtf16(u"a\u200Db\u200Fc\u2066") << true;
    QTest::newRow("a letter it lacks") << "abd" << false;
    // The two surrogates must be joined before the lookup, as neither half is in the face.
    QTest::newRow("outside the BMP, present") << text({0x1D100}) << true;
    QTest::newRow("outside the BMP, missing") << text({0x1D101}) << false;
    QTest::newRow("empty") << "" << true;
}

void TstScriptSamples::coversTextNeedsGlyphsOnlyForWhatDraws()
{
    QFETCH(QString, text);
    QFETCH(bool, covers);
    // The face has just a, b, c and U+1D100. It has no space, so the rows with spaces pass only if
    // those need no glyph.
    const CharSet face = charSet({{'a', 'c'}, {0x1D100, 0x1D100}});
    QCOMPARE(coversText(face.get(), text), covers);
    // Without a character set the answer is false for every row, even for the empty text that a
    // real face covers.
    QVERIFY(!coversText(nullptr, text));
}

void TstScriptSamples::tableTextSkipsWhatItCannotUse()
{
    // The fields are code, name and text, separated by tabs. The comment, the blank line, the
    // unknown code, the empty text and the line of two fields are all dropped, which leaves Arab
    // and Latn. The last line counts though no line break ends it.
    const ScriptSamples table = ScriptSamples::fromText("# a comment\n"
                                                        "\n"
                                                        "Arab\tArabic\t\xD8\xB9\xD8\xB1\xD8\xA8\r\n"
                                                        "Zzzq\tNo such script\tabc\n"
                                                        "Grek\tGreek\t\n"
                                                        "Cyrl\tCyrillic\n"
                                                        "Latn\tLatin\tabc");
    QCOMPARE(table.samples().size(), 2);
    QCOMPARE(table.samples()[0].code, QStringLiteral("Arab"));
    // The bytes are read as UTF-8, D8 B9 giving U+0639, and the CR before the line break does not
    // end up in the text.
    QCOMPARE(table.samples()[0].text, QString::fromUtf16(u"\u0639\u0631\u0628"));
    QCOMPARE(table.samples()[0].script, int(USCRIPT_ARABIC));
    QCOMPARE(table.samples()[1].name, QStringLiteral("Latin"));
    QCOMPARE(table.find(u"Cyrl"), nullptr);
}

QTEST_GUILESS_MAIN(TstScriptSamples)
#include "tst_scriptsamples.moc"
