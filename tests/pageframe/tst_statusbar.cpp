#include "pageframe/statusbar.h"
#include "testenvironment.h"

#include <QLabel>
#include <QtTest>

class TstStatusBar : public QObject
{
    Q_OBJECT

private slots:
    void panelsGrowToFitTheirTexts_data();
    void panelsGrowToFitTheirTexts();
};

void TstStatusBar::panelsGrowToFitTheirTexts_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QString>("text");
    // The window's panels with the longest texts they get.
    QTest::newRow("quantity") << 80 << int(Qt::AlignHCenter) << "Quantity 2011";
    QTest::newRow("size") << 50 << int(Qt::AlignHCenter) << "Size 100";
    QTest::newRow("selected") << 80 << int(Qt::AlignHCenter) << "Selected 12";
    QTest::newRow("list") << 75 << int(Qt::AlignLeft) << " List: Selected";
    QTest::newRow("short text") << 80 << int(Qt::AlignHCenter) << "Size 8";
}

void TstStatusBar::panelsGrowToFitTheirTexts()
{
    QFETCH(int, width);
    QFETCH(int, alignment);
    QFETCH(QString, text);
    StatusBar bar(QStringLiteral("StatusBarTest"),
                  {{width, Qt::Alignment(alignment)}, {150, Qt::AlignLeft}});
    bar.resize(700, 24);
    bar.show();
    bar.setPanelText(0, text);
    bar.setPanelText(1, QStringLiteral(" DejaVu Sans"));
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    QCoreApplication::processEvents();

    auto *panel = bar.findChild<QLabel *>(QStringLiteral("StatusBarTestPanel0"));
    QVERIFY(panel);
    // The whole text fits in the interface font, and the design width stays the least width.
    QVERIFY2(
        panel->width() >= panel->sizeHint().width(),
        qPrintable(QStringLiteral("%1 < %2").arg(panel->width()).arg(panel->sizeHint().width())));
    QVERIFY(panel->fontMetrics().horizontalAdvance(text) <= panel->contentsRect().width());
    QVERIFY(panel->width() >= width);
    // A shorter text afterwards does not leave the panel wider than it needs.
    bar.setPanelText(0, QStringLiteral("1"));
    QTRY_COMPARE(panel->width(), width);
}

QUILLORY_TEST_MAIN(TstStatusBar)
#include "tst_statusbar.moc"
