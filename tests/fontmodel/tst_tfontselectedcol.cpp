/*
 * Checks the list of selected families: when an entry signals a change, how positions shift after
 * Delete(), and which names contains() takes as equal. Entries start out empty and get their name
 * through setFontFamily(), with changes reported by the list's itemChanged signal. The last test
 * is table-driven and builds a fresh list of two names for each row.
 */
#include "fontmodel/tfontselectedcol.h"

#include <QSignalSpy>
#include <QtTest>

class TstTFontSelectedCol : public QObject
{
    Q_OBJECT
private slots:
    void setterStoresOnlyADifferingValue();
    void deleteMovesLaterEntriesUp();
    void containsReadsNamesAsTheListOrdersThem_data();
    void containsReadsNamesAsTheListOrdersThem();
};

void TstTFontSelectedCol::setterStoresOnlyADifferingValue()
{
    TFontSelectedCol col;
    QSignalSpy changed(&col, &TFontSelectedCol::itemChanged);
    TFontSelected *item = col.Add();
    QCOMPARE(item->FontFamily(), QString());
    item->setFontFamily(QString()); // the same value: nothing happens
    QCOMPARE(changed.count(), 0);
    item->setFontFamily(QStringLiteral("Arial"));
    // Repeating the name must not signal again, so the count stays at 1.
    item->setFontFamily(QStringLiteral("Arial"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().first().value<TFontSelected *>(), item);
}

void TstTFontSelectedCol::deleteMovesLaterEntriesUp()
{
    TFontSelectedCol col;
    for (const char *name : {"A", "B", "C"})
        col.Add()->setFontFamily(QLatin1String(name));
    // Removes B; C moves from position 2 to 1, with no gap left behind.
    col.Delete(1);
    QCOMPARE(col.Count(), 2);
    QCOMPARE(col.families(), QStringList({"A", "C"}));
    QCOMPARE(col.Items(1)->FontFamily(), QStringLiteral("C"));
    col.Add(); // appended at the end, empty
    QCOMPARE(col.families(), QStringList({"A", "C", ""}));
}

void TstTFontSelectedCol::containsReadsNamesAsTheListOrdersThem_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("contained");
    QTest::newRow("the same name") << QStringLiteral("Émile Sans") << true;
    // E followed by the combining accent U+0301 is canonically equivalent to the single letter É,
    // so the names match although one has 11 units and the other 10.
    QTest::newRow("its accent written apart") << QStringLiteral("E\u0301mile Sans") << true;
    // Families that differ in case or accents are different families.
    QTest::newRow("other case") << QStringLiteral("émile sans") << false;
    // Stricter than the prefix search, where "el" finds Élan.
    QTest::newRow("without the accent") << QStringLiteral("Emile Sans") << false;
    QTest::newRow("a prefix") << QStringLiteral("Émile") << false;
    // Neither entry has an empty name, so an empty family is not found.
    QTest::newRow("empty") << QString() << false;
}

void TstTFontSelectedCol::containsReadsNamesAsTheListOrdersThem()
{
    QFETCH(QString, family);
    QFETCH(bool, contained);
    TFontSelectedCol col;
    for (const QString &name : {QStringLiteral("Arial"), QStringLiteral("Émile Sans")})
        col.Add()->setFontFamily(name);
    QCOMPARE(col.contains(family), contained);
}

QTEST_GUILESS_MAIN(TstTFontSelectedCol)
#include "tst_tfontselectedcol.moc"
