/*
 * Checks the font index container and its entries. One test follows items through Add(), Items()
 * and Clear(), including positions that do not exist; the other drives five setters through one
 * shared loop and counts the container's itemChanged signals. The items report through the
 * container, so a single spy on it covers all five properties.
 */
#include "fontmodel/tfontcorrespondencecol.h"

#include <QSignalSpy>
#include <QTest>

#include <functional>

class TstTFontCorrespondenceCol : public QObject
{
    Q_OBJECT

private slots:
    void ownsItemsInOrder();
    void settersStoreOnlyNewValues();
};

void TstTFontCorrespondenceCol::ownsItemsInOrder()
{
    TFontCorrespondenceCol index;
    QCOMPARE(index.Count(), 0);
    // The pointer is compared again after a second Add(), so growing the index must not move
    // existing items.
    TFontCorrespondence *first = index.Add();
    first->setFileName(QStringLiteral("a.ttf"));
    TFontCorrespondence *second = index.Add();
    QCOMPARE(index.Count(), 2);
    QCOMPARE(index.Items(0), first);
    QCOMPARE(index.Items(1), second);
    QCOMPARE(index.Items(0)->FileName(), QStringLiteral("a.ttf"));
    // A new item is empty.
    QVERIFY(second->FileName().isEmpty() && second->FontFamily().isEmpty() &&
            second->FontSubFamily().isEmpty() && second->FullFontName().isEmpty());
    QCOMPARE(second->FileSize(), 0);
    // One past the end and a negative position both give nullptr, so callers can test the result
    // instead of the range.
    QCOMPARE(index.Items(2), nullptr);
    QCOMPARE(index.Items(-1), nullptr);

    index.Clear();
    QCOMPARE(index.Count(), 0);
    QCOMPARE(index.Items(0), nullptr);
}

void TstTFontCorrespondenceCol::settersStoreOnlyNewValues()
{
    TFontCorrespondenceCol index;
    TFontCorrespondence *item = index.Add();
    QSignalSpy spy(&index, &TFontCorrespondenceCol::itemChanged);

    // Wraps each setter and getter in string form so one loop can serve them all; FileSize
    // converts to and from int, which is why the test values are digits.
    struct Property
    {
        const char *name;
        std::function<void(const QString &)> set;
        std::function<QString()> get;
    };
    const QList<Property> properties{
        {"FileName", [&](const QString &v) { item->setFileName(v); },
         [&] { return item->FileName(); }},
        {"FontFamily", [&](const QString &v) { item->setFontFamily(v); },
         [&] { return item->FontFamily(); }},
        {"FontSubFamily", [&](const QString &v) { item->setFontSubFamily(v); },
         [&] { return item->FontSubFamily(); }},
        {"FullFontName", [&](const QString &v) { item->setFullFontName(v); },
         [&] { return item->FullFontName(); }},
        {"FileSize", [&](const QString &v) { item->setFileSize(v.toInt()); },
         [&] { return QString::number(item->FileSize()); }},
    };
    for (const Property &p : properties) {
        // Counts start afresh for each property. The first "42" signals, the repeated one does
        // not, and "7" brings the count to 2.
        spy.clear();
        p.set(QStringLiteral("42"));
        p.set(QStringLiteral("42"));
        QCOMPARE(p.get(), QStringLiteral("42"));
        QVERIFY2(spy.count() == 1, p.name);
        // The signal's argument names the item that changed.
        QCOMPARE(spy.at(0).at(0).value<TFontCorrespondence *>(), item);
        p.set(QStringLiteral("7"));
        QCOMPARE(p.get(), QStringLiteral("7"));
        QVERIFY2(spy.count() == 2, p.name);
    }
}

QTEST_GUILESS_MAIN(TstTFontCorrespondenceCol)
#include "tst_tfontcorrespondencecol.moc"
