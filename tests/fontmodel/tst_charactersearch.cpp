/*
 * Checks the search that turns a typed query into characters, and the texts that describe a single
 * character. One name index is built before the first test and then only read, so the tests do not
 * depend on each other's order. Queries run through CharacterSearch::find with that index, or with
 * a null one to leave code points as the only route. The two table-driven tests take their rows
 * from a matching _data slot, and one further test drives the index build through its cancel
 * callback.
 */
#include "fontmodel/characternameindex.h"
#include "fontmodel/unicodecharacter.h"

#include <QTest>

#include <memory>

class TstCharacterSearch : public QObject
{
    Q_OBJECT
    std::shared_ptr<const CharacterNameIndex> m_index;

private slots:
    // Qt Test calls this once before the test slots. No cancel check is passed here, and the size
    // of this index is the measure for the build that has one.
    void initTestCase() { m_index = CharacterNameIndex::build(); }

    // Qt Test pairs a slot with its _data slot by name, so both must be renamed together.
    void firstResults_data();
    void firstResults();
    void withoutTheIndexOnlyCodePointsAreFound();
    void everyWordMustStartAWordOfTheName();
    void textsOfACharacter_data();
    void textsOfACharacter();
    void theBuildLooksAtItsCancelCheckAndStops();
};

void TstCharacterSearch::theBuildLooksAtItsCancelCheckAndStops()
{
    // Asked many times through the build, which then reads every name as without a check.
    int asked = 0;
    // The counter is captured by reference, so it still holds the number of calls after the build
    // returns.
    const auto full = CharacterNameIndex::build([&asked] {
        ++asked;
        return false;
    });
    QVERIFY(full);
    QCOMPARE(full->size(), m_index->size());
    // The bound is loose on purpose of the check, not an exact count: a build that asked only at
    // its start and end would fail here.
    QVERIFY2(asked > 100, qPrintable(QStringLiteral("asked %1 times").arg(asked)));

    // A yes at the third look: the build stops there and gives nothing.
    asked = 0;
    // Only the third call answers true; a fourth would answer false again. A build that went on
    // asking after the yes would therefore leave the counter above 3.
    QVERIFY(!CharacterNameIndex::build([&asked] { return ++asked == 3; }));
    QCOMPARE(asked, 3);
}

void TstCharacterSearch::firstResults_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QList<uint>>("first"); // the first results, in order; empty for none
    using L = QList<uint>;
    // EURO SIGN comes before EURO-CURRENCY SIGN although its code point is higher, so the results
    // are not simply in code point order.
    QTest::newRow("a word") << "euro" << L{0x20AC, 0x20A0};
    QTest::newRow("words in another order, any case") << "Sign EURO" << L{0x20AC};
    // "left" is only the start of LEFTWARDS in LEFTWARDS ARROW, and the words stand in the other
    // order.
    QTest::newRow("word starts") << "arrow left" << L{0x2190};
    QTest::newRow("whole words first") << "latin small letter a" << L{0x61};
    QTest::newRow("beyond the BMP by name") << "grinning face" << L{0x1F600};
    QTest::newRow("U+ code point") << "U+20AC" << L{0x20AC};
    QTest::newRow("lower-case u+") << "u+20ac" << L{0x20AC};
    QTest::newRow("0x code point") << "0x20AC" << L{0x20AC};
    QTest::newRow("bare code point") << "20ac" << L{0x20AC};
    QTest::newRow("bare code point beyond the BMP") << "1F600" << L{0x1F600};
    QTest::newRow("the character") << QStringLiteral("\u20AC") << L{0x20AC};
    QTest::newRow("a character beyond the BMP") << QStringLiteral("\U0001F600") << L{0x1F600};
    QTest::newRow("a letter: itself, then names") << "x" << L{0x78};
    // U+FACE is a valid reading of this query too, yet COW FACE has to come first.
    QTest::newRow("hex that reads as a word: names first") << "face" << L{0x1F42E};
    QTest::newRow("spaces around") << "  euro  " << L{0x20AC};
    QTest::newRow("nothing") << "" << L{};
    QTest::newRow("only spaces") << "   " << L{};
    // One past the highest code point, 10FFFF; the next two rows give the same value in the other
    // notations.
    QTest::newRow("beyond U+10FFFF") << "U+110000" << L{};
    QTest::newRow("beyond, written 0x") << "0x110000" << L{};
    QTest::newRow("beyond, bare") << "110000" << L{};
    // The value needs more than 32 bits, so it must be refused rather than cut down to some other
    // code point.
    QTest::newRow("far beyond") << "U+FFFFFFFFF" << L{};
    QTest::newRow("a surrogate") << "U+D800" << L{};
    QTest::newRow("a non-character") << "U+FFFE" << L{};
    QTest::newRow("another non-character") << "0xFDD0" << L{};
    QTest::newRow("U+ with no digits") << "U+" << L{};
    QTest::newRow("no such name") << "qqqzzz" << L{};
    // A line end does not separate words as a space does: with a space, these two words find the
    // euro sign.
    QTest::newRow("a line end in the query") << "euro\nsign" << L{};
}

void TstCharacterSearch::firstResults()
{
    QFETCH(QString, query);
    QFETCH(QList<uint>, first);
    const QList<char32_t> found = CharacterSearch::find(query, m_index.get());
    QList<uint> head;
    // Stops at the shorter list, so too few results give a short head and a failed comparison, not
    // a read past the end.
    for (qsizetype i = 0; i < qMin(found.size(), first.size()); ++i)
        head << uint(found[i]);
    // Compares only the leading results; further ones are allowed. With an empty expectation this
    // passes whatever was found, which is why the next check is needed.
    QCOMPARE(head, first);
    if (first.isEmpty())
        QVERIFY(found.isEmpty());
    // Covers the whole result list, including what lies behind the compared head.
    for (const char32_t code : found)
        QVERIFY(UnicodeCharacter::isOffered(code));
    // Each result once.
    QCOMPARE(QSet<char32_t>(found.begin(), found.end()).size(), found.size());
}

void TstCharacterSearch::withoutTheIndexOnlyCodePointsAreFound()
{
    // A null index is a valid argument: the name part yields nothing, while code points and the
    // character itself are still found.
    QVERIFY(CharacterSearch::find(QStringLiteral("euro"), nullptr).isEmpty());
    QCOMPARE(CharacterSearch::find(QStringLiteral("20ac"), nullptr), QList<char32_t>{0x20AC});
    QCOMPARE(CharacterSearch::find(QStringLiteral("\u20AC"), nullptr), QList<char32_t>{0x20AC});
}

void TstCharacterSearch::everyWordMustStartAWordOfTheName()
{
    const QList<char32_t> found =
        CharacterSearch::find(QStringLiteral("arrow left"), m_index.get());
    QVERIFY(found.contains(0x2194));  // LEFT RIGHT ARROW
    QVERIFY(!found.contains(0x2192)); // RIGHTWARDS ARROW
    // "ROW" is inside "ARROW", not at the start of a word.
    QVERIFY(!CharacterSearch::find(QStringLiteral("row"), m_index.get()).contains(0x2190));
    // A word that is also hexadecimal finds its code point after the names.
    const QList<char32_t> bed = CharacterSearch::find(QStringLiteral("bed"), m_index.get());
    // At least three results, so the first and last checked below are different entries with
    // others between them.
    QVERIFY(bed.size() > 2);
    QCOMPARE(bed.first(), char32_t(0x1F6CF)); // BED
    // U+0BED is a Tamil digit with no word starting with "bed" in its name, so only the
    // hexadecimal reading can bring it here.
    QCOMPARE(bed.last(), char32_t(0x0BED));
    // Every CJK ideograph has a name.
    QVERIFY(m_index->findByName(QStringLiteral("ideograph 4e00")).contains(0x4E00));
}

void TstCharacterSearch::textsOfACharacter_data()
{
    QTest::addColumn<uint>("code");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("codePoint");
    QTest::addColumn<QString>("utf8");
    QTest::addColumn<QString>("typing");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("block");
    // The code point is padded to four upper-case digits, while the typing text has lower-case
    // digits without leading zeros: U+0041 against 41.
    QTest::newRow("ASCII") << 0x41u << "LATIN CAPITAL LETTER A"
                           << "U+0041"
                           << "41"
                           << "Ctrl+Shift+U 41"
                           << "Uppercase Letter"
                           << "Basic Latin";
    // E9 is binary 11 101001: the upper bits go into C3 (110 00011), the lower six into A9 (10
    // 101001).
    QTest::newRow("two bytes") << 0xE9u << "LATIN SMALL LETTER E WITH ACUTE"
                               << "U+00E9"
                               << "C3 A9"
                               << "Ctrl+Shift+U e9"
                               << "Lowercase Letter"
                               << "Latin 1 Supplement";
    QTest::newRow("three bytes") << 0x20ACu << "EURO SIGN"
                                 << "U+20AC"
                                 << "E2 82 AC"
                                 << "Ctrl+Shift+U 20ac"
                                 << "Currency Symbol"
                                 << "Currency Symbols";
    QTest::newRow("beyond the BMP") << 0x1F600u << "GRINNING FACE"
                                    << "U+1F600"
                                    << "F0 9F 98 80"
                                    << "Ctrl+Shift+U 1f600"
                                    << "Other Symbol"
                                    << "Emoticons";
    // The last two values, 10FFFE and 10FFFF, are non-characters, so this is the highest one that
    // can be a character.
    QTest::newRow("the last code point") << 0x10FFFDu << "<private use area-10FFFD>"
                                         << "U+10FFFD"
                                         << "F4 8F BF BD"
                                         << "Ctrl+Shift+U 10fffd"
                                         << "Private Use"
                                         << "Supplementary Private Use Area B";
    QTest::newRow("an ideograph") << 0x4E00u << "CJK UNIFIED IDEOGRAPH-4E00"
                                  << "U+4E00"
                                  << "E4 B8 80"
                                  << "Ctrl+Shift+U 4e00"
                                  << "Other Letter"
                                  << "CJK Unified Ideographs";
    // One value, three paddings: four digits in the code point, two per UTF-8 byte, none in the
    // typing text.
    QTest::newRow("a control character") << 0x9u << "<control-0009>"
                                         << "U+0009"
                                         << "09"
                                         << "Ctrl+Shift+U 9"
                                         << "Control"
                                         << "Basic Latin";
}

void TstCharacterSearch::textsOfACharacter()
{
    QFETCH(uint, code);
    QFETCH(QString, name);
    QFETCH(QString, codePoint);
    QFETCH(QString, utf8);
    QFETCH(QString, typing);
    QFETCH(QString, category);
    QFETCH(QString, block);
    const auto c = char32_t(code);
    QCOMPARE(UnicodeCharacter::name(c), name);
    QCOMPARE(UnicodeCharacter::codePointText(c), codePoint);
    QCOMPARE(UnicodeCharacter::utf8Text(c), utf8);
    // The bytes are those of the character's own UTF-8.
    QCOMPARE(UnicodeCharacter::utf8Text(c).remove(u' '),
             QString::fromLatin1(UnicodeCharacter::text(c).toUtf8().toHex().toUpper()));
    QCOMPARE(UnicodeCharacter::typingText(c), typing);
    QCOMPARE(UnicodeCharacter::categoryName(c), category);
    // The block goes through two calls, first from character to block, then from block to its
    // name, so a fault in either shows here.
    QCOMPARE(UnicodeCharacter::blockName(UnicodeCharacter::block(c)), block);
}

// Runs the tests without creating an application object, so nothing tested here may rely on one.
QTEST_APPLESS_MAIN(TstCharacterSearch)
#include "tst_charactersearch.moc"
