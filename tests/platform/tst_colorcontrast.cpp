/*
 * Checks the contrast ratio of two colours and the shade derived from it for text on a given
 * background. The ratio is tested at its extremes and for symmetry; the shade must reach 4.5 on
 * each background, stay as it was where it is already readable, and otherwise remain a red.
 */
#include "platform/colorcontrast.h"

#include <QtTest>

class TstColorContrast : public QObject
{
    Q_OBJECT
private slots:
    void ratios();
    void readableShades_data();
    void readableShades();
};

void TstColorContrast::ratios()
{
    // Black on white is (1 + 0.05) / (0 + 0.05) = 21; scaling by 100 before rounding compares two
    // decimals.
    QCOMPARE(qRound(contrastRatio(Qt::black, Qt::white) * 100), 2100);
    QCOMPARE(contrastRatio(Qt::white, Qt::black), contrastRatio(Qt::black, Qt::white));
    QCOMPARE(contrastRatio(QColor(12, 34, 56), QColor(12, 34, 56)), 1.0);
    // Pure red on white: 4.0, below the mark for text.
    QCOMPARE(qRound(contrastRatio(QColor(255, 0, 0), Qt::white) * 100), 400);
}

void TstColorContrast::readableShades_data()
{
    QTest::addColumn<QColor>("background");
    QTest::addColumn<bool>("unchanged");
    QTest::newRow("white: a darker red") << QColor(Qt::white) << false;
    // Red on black gives about (0.2126 + 0.05) / 0.05 = 5.25, above 4.5, so the colour must come
    // back unchanged.
    QTest::newRow("black: red as it is") << QColor(Qt::black) << true;
    QTest::newRow("red: a shade far from it") << QColor(255, 0, 0) << false;
    QTest::newRow("pale yellow") << QColor(255, 255, 200) << false;
    QTest::newRow("navy") << QColor(0, 0, 128) << false;
    QTest::newRow("mid grey") << QColor(128, 128, 128) << false;
}

void TstColorContrast::readableShades()
{
    QFETCH(QColor, background);
    QFETCH(bool, unchanged);
    const QColor red(255, 0, 0);
    const QColor shade = readableShade(red, background);
    QVERIFY2(contrastRatio(shade, background) >= 4.5,
             qPrintable(shade.name() + QStringLiteral(" on ") + background.name()));
    // Works both ways: a needless change fails as well as a missing one.
    QCOMPARE(shade == red, unchanged);
    // Still a red where a red can be read: no green or blue of its own.
    if (shade != QColor(Qt::black) && shade != QColor(Qt::white) && background != red)
        QVERIFY2(shade.red() > shade.green() && shade.green() == shade.blue(),
                 qPrintable(shade.name()));
}

QTEST_GUILESS_MAIN(TstColorContrast)
#include "tst_colorcontrast.moc"
