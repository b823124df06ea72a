/*
 * Runs findFamilyByPrefix against one fixed list of seven family names. search_data() gives each
 * row a text, a start index and the index expected back, with -1 for no match, and QtTest calls
 * search() once per row. The collation is built on the C locale, so results do not hang on the
 * language of the machine.
 */
#include "fontmodel/prefixsearch.h"
#include "platform/familycollation.h"

#include <QtTest>

class TstPrefixSearch : public QObject
{
    Q_OBJECT
private slots:
    void search_data();
    void search();
};

void TstPrefixSearch::search_data()
{
    const QStringList names{"Arial", "Default",   "DejaVu Sans", "Times",
                            "Tinos", "\u00c9lan", "zed"};
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("found");
    QTest::newRow("letters in any case") << names << "tIN" << 0 << 4;
    QTest::newRow("first of several") << names << "de" << 0 << 1;
    QTest::newRow("longer prefix") << names << "DEJ" << 0 << 2;
    // "tin" alone would find Tinos at 4; one character too many gives -1, not the nearest partial
    // match.
    QTest::newRow("non-matching extra character") << names << "tinx" << 0 << -1;
    // Case and accents count for nothing, as in the list's order.
    QTest::newRow("accented capital by its small letter") << names << "\u00e9" << 0 << 5;
    QTest::newRow("accented capital by its base letter") << names << "el" << 0 << 5;
    QTest::newRow("accented capital itself") << names << "\u00c9L" << 0 << 5;
    QTest::newRow("control character") << names << "\b" << 0 << -1;
    QTest::newRow("empty text") << names << "" << 0 << -1;
    QTest::newRow("negative start counts as 0") << names << "a" << -3 << 0;
    // Arial at 0 is the sole name starting with a, so a search from 1 runs off the end.
    QTest::newRow("never wraps") << names << "a" << 1 << -1;
    QTest::newRow("text longer than names") << names << "Arial Black" << 0 << -1;
    QTest::newRow("last row") << names << "Z" << 0 << 6;
}

void TstPrefixSearch::search()
{
    QFETCH(QStringList, names);
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(int, found);
    QCOMPARE(findFamilyByPrefix(names, text, start, FamilyCollation(QLocale::c())), found);
}

QTEST_GUILESS_MAIN(TstPrefixSearch)
#include "tst_prefixsearch.moc"
