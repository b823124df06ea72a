#include "charmapgridcheck.h"
#include "testenvironment.h"

#include "platform/colorvalue.h"
#include "views/charmapbox.h"
#include "views/charmapgeometry.h"

#include <QApplication>
#include <QtTest>

// The map widget on a scaled screen (the program runs with a scale factor set): what it shows,
// grabbed in device pixels, has lines of one width and a chosen cell that meets them.
class TstCharMapHiDpi : public QObject
{
    Q_OBJECT

private slots:
    void chosenCellMeetsTheGrid_data();
    void chosenCellMeetsTheGrid();
};

void TstCharMapHiDpi::chosenCellMeetsTheGrid_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("code");
    QTest::newRow("even") << QSize(640, 560) << 65;
    QTest::newRow("uneven") << QSize(517, 389) << 241;
}

void TstCharMapHiDpi::chosenCellMeetsTheGrid()
{
    QFETCH(QSize, size);
    QFETCH(int, code);
    constexpr quint32 Text = 0x00950C00;
    constexpr quint32 Background = 0x00E0FFFF;
    // Device pixels per logical pixel and the grid lines' device width, by scale factor.
    const QMap<QString, std::pair<qreal, int>> scales{{QStringLiteral("2"), {2.0, 2}},
                                                      {QStringLiteral("1.5"), {1.5, 2}}};
    const QString factor = qEnvironmentVariable("QT_SCALE_FACTOR");
    QVERIFY2(scales.contains(factor), qPrintable(factor));
    const auto [ratio, lineWidth] = scales.value(factor);

    CharMapBox box;
    box.resize(size);
    QFont face(QStringLiteral("DejaVu Sans"));
    face.setStyleStrategy(QFont::NoFontMerging);
    box.setFamily(QStringLiteral("DejaVu Sans"), face, face);
    box.setColors(Text, Background);
    box.setChosenChar(-1);
    const QImage plain = box.grab().toImage();
    QCOMPARE(plain.devicePixelRatio(), ratio);
    QCOMPARE(plain.size(), CharMapGeometry::deviceBox(size, ratio));
    const QString lines = CharMapGridCheck::checkLines(plain, lineWidth);
    QVERIFY2(lines.isEmpty(), qPrintable(lines));

    box.setChosenChar(qint16(code));
    box.repaintMap();
    const QImage chosen = box.grab().toImage().convertToFormat(plain.format());
    const QString cell =
        CharMapGridCheck::checkChosenCell(chosen, plain, CharMapGeometry::rowOf(code),
                                          CharMapGeometry::columnOf(code), colorFromValue(Text));
    QVERIFY2(cell.isEmpty(), qPrintable(cell));
}

QUILLORY_TEST_MAIN(TstCharMapHiDpi)
#include "tst_charmaphidpi.moc"
