/*
 * Checks how font family names are ordered, told apart and found by typed text under a given
 * locale's rules. Tables of rows feed the order, equality and prefix tests, which build a
 * collation from an explicit locale and so do not depend on the environment. One further test
 * takes the locale from the process and compares the finished family list with the same
 * hand-written order.
 */
#include "platform/familycollation.h"
#include "platform/familylist.h"

#include <QtTest>

#include <algorithm>

// Run once under LC_ALL=C.UTF-8 and once under LC_ALL=de_DE.UTF-8 (see CMakeLists.txt).
class TstFamilyCollation : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls the slot ending in _data first, then the slot without the suffix once for each
    // row it added.
    void order_data();
    void order();
    void theUsersLocaleDecides();
    void sameName_data();
    void sameName();
    void startsWith_data();
    void startsWith();
};

namespace {
// Beyond ASCII: accents, case twins, a letter with a stroke, the sharp s, another script. No
// name follows its case twin, which the list would leave out.
const QStringList Names{"Zulu",    "Émile", "Ölfarbe", "émile",   "Oz",     "Emile",  "Ob",
                        "apple",   "Äpfel", "Łódź",    "Apple",   "Lz",     "Straße", "Strasse",
                        "Strasze", "Ωmega", "Alpha",   "Default", "Øresund"};

// The root collation's order: what C, POSIX and German give. Strokes count as accents.
const QStringList RootOrder{"Alpha",   "Äpfel",  "apple",   "Apple", "Default", "Emile",   "émile",
                            "Émile",   "Łódź",   "Lz",      "Ob",    "Ölfarbe", "Øresund", "Oz",
                            "Strasse", "Straße", "Strasze", "Zulu",  "Ωmega"};

// Swedish puts Ä, Ö and Ø after Z.
const QStringList SwedishOrder{
    "Alpha", "apple",   "Apple",  "Default", "Emile", "émile", "Émile",   "Łódź",    "Lz",   "Ob",
    "Oz",    "Strasse", "Straße", "Strasze", "Zulu",  "Äpfel", "Ölfarbe", "Øresund", "Ωmega"};

// std::sort is not stable and needs a strict ordering, so a fixed result can be expected only if
// lessThan separates all the names, case twins included.
QStringList sorted(QStringList names, const FamilyCollation &collation)
{
    std::sort(names.begin(), names.end(),
              [&](const QString &a, const QString &b) { return collation.lessThan(a, b); });
    return names;
}
} // namespace

void TstFamilyCollation::order_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("C") << "C" << RootOrder;
    QTest::newRow("C.UTF-8") << "C.UTF-8" << RootOrder;
    QTest::newRow("POSIX") << "POSIX" << RootOrder;
    QTest::newRow("German") << "de_DE" << RootOrder;
    // Only Swedish moves the umlauts: Äpfel stands second in the root order but after Zulu here.
    // Łódź stays before Lz in both, as its stroke counts as an accent and o precedes z.
    QTest::newRow("Swedish") << "sv_SE" << SwedishOrder;
}

void TstFamilyCollation::order()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, expected);
    // The braces matter: with parentheses this line would declare a function taking a QLocale.
    const FamilyCollation collation{QLocale(locale)};
    QCOMPARE(sorted(Names, collation), expected);
    // Whatever order the names come in.
    QStringList reversed = Names;
    std::reverse(reversed.begin(), reversed.end());
    QCOMPARE(sorted(reversed, collation), expected);
}

void TstFamilyCollation::theUsersLocaleDecides()
{
    // The installed list as the program builds it, in this process's locale.
    const QString locale = qEnvironmentVariable("LC_ALL");
    // Under a locale such as Swedish the expected order would be a different one, so the test is
    // skipped instead of failing.
    if (locale != u"C.UTF-8" && locale != u"de_DE.UTF-8")
        QSKIP("runs under LC_ALL=C.UTF-8 or LC_ALL=de_DE.UTF-8");
    QCOMPARE(buildFamilyList(Names), RootOrder);
}

void TstFamilyCollation::sameName_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("same");
    const auto row = [](const char *tag, const char *a, const char *b, bool same) {
        QTest::newRow(tag) << QString::fromUtf8(a) << QString::fromUtf8(b) << same;
    };
    row("identical", "Arial", "Arial", true);
    // Five characters against six: the strings differ under !=, yet compare gives 0. This row
    // therefore also needs lessThan to break a tie that compare leaves.
    row("accent composed or apart", "\u00c9mile", "E\u0301mile", true);
    row("case differs", "Arial", "ARIAL", false);
    row("accent differs", "Emile", "\u00c9mile", false);
    // Kept apart here, although the prefix search below accepts either spelling for the other.
    row("sharp s and ss", "Straße", "Strasse", false);
    row("empty", "", "", true);
}

void TstFamilyCollation::sameName()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, same);
    const FamilyCollation collation{QLocale(QLocale::C)};
    QCOMPARE(collation.compare(a, b) == 0, same);
    QCOMPARE(collation.compare(b, a) == 0, same);
    // The list's order still puts one first, the same one whichever way round.
    if (a != b)
        QVERIFY(collation.lessThan(a, b) != collation.lessThan(b, a));
}

void TstFamilyCollation::startsWith_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("begins");
    const auto row = [](const char *tag, const char *name, const char *text, bool begins,
                        const char *locale = "C") {
        QTest::newRow(tag) << QString::fromLatin1(locale) << QString::fromUtf8(name)
                           << QString::fromUtf8(text) << begins;
    };
    row("any case", "Tinos", "tIN", true);
    row("whole name", "Tinos", "TINOS", true);
    row("longer than the name", "Tinos", "Tinos Bold", false);
    row("differs after a match", "Tinos", "tinx", false);
    row("differs at once", "Tinos", "x", false);
    row("in the middle", "Tinos", "nos", false);
    row("accent in the name", "\u00c9mile", "emi", true);
    row("accent in the text", "Emile", "\u00e9", true);
    // Two typed letters cover three characters of the name, E, the combining accent and m, so a
    // match cannot be found by cutting the name to the text's length.
    row("accent apart in the name", "E\u0301mile", "em", true);
    row("accent apart in the text", "Emile", "e\u0301m", true);
    row("umlaut", "Ölfarbe", "olf", true);
    row("sharp s for ss", "Straße", "STRASS", true);
    row("ss for sharp s", "Strasse", "straß", true);
    row("stroke", "Łódź", "lodz", true);
    // Swedish reads Ö as a letter of its own.
    row("Swedish umlaut", "Ölfarbe", "olf", false, "sv_SE");
    // The row above fails because o and ö are different letters in Swedish; case is still ignored.
    row("Swedish umlaut typed", "Ölfarbe", "öl", true, "sv_SE");
    // If spaces were skipped, the S of Sans would complete this match.
    row("space counts", "Noto Sans", "notos", false);
    row("space matches", "Noto Sans", "noto s", true);
    row("pair of surrogates", "\U0001F600 Smile", "\U0001F600 s", true);
    // Both characters begin with the same high surrogate, D83D, so comparing only the first UTF-16
    // unit would wrongly match.
    row("another pair", "\U0001F600 Smile", "\U0001F601", false);
    // Collation gives a control character no weight, so it would compare like empty text; it must
    // match nothing.
    row("control character", "Tinos", "\b", false);
    // Unlike QString::startsWith, where an empty prefix matches every string.
    row("empty text", "Tinos", "", false);
    row("empty name", "", "t", false);
}

void TstFamilyCollation::startsWith()
{
    QFETCH(QString, locale);
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(bool, begins);
    const FamilyCollation collation{QLocale(locale)};
    QCOMPARE(collation.startsWith(name, text), begins);
}

// A QCoreApplication is enough, as nothing here needs a window system.
QTEST_GUILESS_MAIN(TstFamilyCollation)
#include "tst_familycollation.moc"
