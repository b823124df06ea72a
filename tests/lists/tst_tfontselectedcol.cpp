/*
 * Checks the collection of selected fonts on its own, without a form: new items are appended
 * empty, a change is signalled only when the family really differs, and a removal closes the gap.
 */
#include "lists/tfontselectedcol.h"

#include <QSignalSpy>
#include <QtTest>

class TstTFontSelectedCol : public QObject
{
    Q_OBJECT
private slots:
    void setterStoresOnlyADifferingValue();
    void deleteMovesLaterEntriesUp();
};

void TstTFontSelectedCol::setterStoresOnlyADifferingValue()
{
    TFontSelectedCol col;
    QSignalSpy changed(&col, &TFontSelectedCol::itemChanged);
    TFontSelected *item = col.Add();
    QCOMPARE(item->FontFamily(), QString());
    item->setFontFamily(QString()); // the same value: nothing happens
    QCOMPARE(changed.count(), 0);
    // The first call changes the empty name and the second repeats it, so two calls give one
    // signal.
    item->setFontFamily(QStringLiteral("Arial"));
    item->setFontFamily(QStringLiteral("Arial"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().first().value<TFontSelected *>(), item);
}

void TstTFontSelectedCol::deleteMovesLaterEntriesUp()
{
    TFontSelectedCol col;
    for (const char *name : {"A", "B", "C"})
        col.Add()->setFontFamily(QLatin1String(name));
    // Index 1 is B. C moves from 2 to 1, so an index kept from before the removal no longer names
    // the same entry.
    col.Delete(1);
    QCOMPARE(col.Count(), 2);
    QCOMPARE(col.families(), QStringList({"A", "C"}));
    QCOMPARE(col.Items(1)->FontFamily(), QStringLiteral("C"));
    col.Add(); // appended at the end, empty
    QCOMPARE(col.families(), QStringList({"A", "C", ""}));
}

QTEST_GUILESS_MAIN(TstTFontSelectedCol)
#include "tst_tfontselectedcol.moc"
