/*
 * Checks the arithmetic of a character map that lays the codes 32 to 255 out in 16 columns and 14
 * rows, and the texts shown for a code. The tests are table-driven: a slot ending in _data fills
 * rows, and the slot of the same name runs once per row with those values. Expected numbers are
 * worked out by hand from two boxes, 640 x 560 where cells are whole pixels and 100 x 100 where
 * they are not, so rounding faults show in the second. Two results are not characters: 0 stands
 * for a point that hits no cell, and -1 for no choice or, from a key, for no move.
 */
#include "platform/codepage1252.h"
#include "views/charmapgeometry.h"
#include "views/charmaptexts.h"

#include <QStringDecoder>
#include <QTest>

// The character map's arithmetic and texts, without fonts.
class TstCharMapGeometry : public QObject
{
    Q_OBJECT

private slots:
    void codeAt_data();
    void codeAt();
    void positionsTruncateTowardZero();
    void cellInterior_data();
    void cellInterior();
    void keyText_data();
    void keyText();
    void moveKeys_data();
    void moveKeys();
    void labelText_data();
    void labelText();
    void numberingCycle();
    void codePage1252();
};

void TstCharMapGeometry::codeAt_data()
{
    QTest::addColumn<QSize>("box");
    QTest::addColumn<QPointF>("point");
    // A hit gives 32 + 16 * row + column. In the 640 x 560 box (79, 119) is column 1, row 2, so 32
    // + 32 + 1 = 65.
    QTest::addColumn<int>("code");

    // 640 x 560: cells of exactly 40 x 40.
    const QSize even(640, 560);
    QTest::newRow("first cell") << even << QPointF(1, 1) << 32;
    QTest::newRow("interior of row 1, column 1") << even << QPointF(60, 60) << 49;
    QTest::newRow("cell of A") << even << QPointF(79, 119) << 65;
    QTest::newRow("last cell") << even << QPointF(639, 559) << 255;
    // The point is compared as a real number: 39.5 is still short of the line at 40 and 79.9 short
    // of the one at 80, so this is row 1, column 0. Rounding first would put both on a line and
    // give 0.
    QTest::newRow("real point next to a boundary") << even << QPointF(39.5, 79.9) << 32 + 16;
    // A point exactly on a line belongs to neither neighbour, and the box's own edges count as
    // lines, so x = 0 or y = 0 hits nothing while (1, 1) hits the first cell.
    QTest::newRow("leftmost column") << even << QPointF(0, 60) << 0;
    QTest::newRow("top row") << even << QPointF(60, 0) << 0;
    QTest::newRow("vertical boundary") << even << QPointF(40, 60) << 0;
    QTest::newRow("horizontal boundary") << even << QPointF(60, 520) << 0;
    QTest::newRow("right edge") << even << QPointF(640, 60) << 0;
    QTest::newRow("below the box") << even << QPointF(60, 561) << 0;
    QTest::newRow("left of the box") << even << QPointF(-3, 60) << 0;

    // 100 x 100: column width 6.25, row height 7.142857...
    const QSize odd(100, 100);
    QTest::newRow("fractional: pixel 6 is in column 0") << odd << QPointF(6, 7) << 32;
    QTest::newRow("fractional: interior") << odd << QPointF(7, 8) << 49;
    // Only one coordinate lies on a line here: 25 is 4 x 6.25, while 60 / 7.142857 is 8.4. One is
    // enough to miss. The next row does the same for y, as 50 is 7 x 100 / 14.
    QTest::newRow("fractional: boundary at 4 x 6.25") << odd << QPointF(25, 60) << 0;
    QTest::newRow("fractional: boundary at 7 x 100 / 14") << odd << QPointF(30, 50) << 0;
    // The line is at 2 x 6.25 = 12.5, so 12.6 is already column 2 and gives 34, although both
    // truncate to pixel 12.
    QTest::newRow("fractional: just past a boundary") << odd << QPointF(12.6, 3) << 34;
    QTest::newRow("fractional: last cell") << odd << QPointF(99, 99) << 255;
}

void TstCharMapGeometry::codeAt()
{
    QFETCH(QSize, box);
    QFETCH(QPointF, point);
    QFETCH(int, code);
    QCOMPARE(CharMapGeometry(box).codeAt(point.x(), point.y()), code);
}

void TstCharMapGeometry::positionsTruncateTowardZero()
{
    const CharMapGeometry g(QSize(100, 100)); // cw 6.25, rh 7.142857...
    QCOMPARE(g.verticalLineX(1), 6);
    // 15 x 6.25 = 93.75 and, below, 13 x 7.142857 = 92.857. Rounding to nearest would give 94 and
    // 93, one pixel off the expected lines.
    QCOMPARE(g.verticalLineX(15), 93);
    QCOMPARE(g.horizontalLineY(7), 50);
    QCOMPARE(g.horizontalLineY(13), 92);
    // The label starts 3 pixels right of and 1 below the cell's truncated corner. Code 49 is row
    // 1, column 1, whose corner (6.25, 7.14) becomes (6, 7).
    QCOMPARE(g.labelPosition(49), QPoint(6 + 3, 7 + 1));

    // A glyph wider than its cell starts left of the box: (6.25 - 10) / 2 = -1.875 gives -1.
    QCOMPARE(g.glyphPosition(32, QSizeF(10, 8)), QPoint(-1, 0));
    // (6.25 - 3.5) / 2 + 6.25 * 1 = 7.625; (7.142857 - 4) / 2 + 7.142857 * 2 = 15.857...
    QCOMPARE(g.glyphPosition(32 + 16 * 2 + 1, QSizeF(3.5, 4)), QPoint(7, 15));
    // 50 - 75.5 = -25.5 and 50 - 60.5 = -10.5: toward zero, not down.
    QCOMPARE(g.previewPosition(QSizeF(151, 121)), QPoint(-25, -10));
    // Positive halves also lose their fraction: 50 - 20.5 = 29.5 gives 29, and 50 - 29.5 = 20.5
    // gives 20.
    QCOMPARE(g.previewPosition(QSizeF(41, 59)), QPoint(29, 20));
}

void TstCharMapGeometry::cellInterior_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QRect>("interior");

    // 640 x 560: grid lines at multiples of 40; the box's edges close the outer cells.
    QTest::newRow("top-left cell") << 32 << QRect(QPoint(0, 0), QPoint(39, 39));
    // QRect built from two points includes both corners. Code 65 lies between the lines at 40 and
    // 80 across and 80 and 120 down, so its interior is 41 to 79 by 81 to 119 and leaves the lines
    // untouched.
    QTest::newRow("inner cell") << 65 << QRect(QPoint(41, 81), QPoint(79, 119));
    QTest::newRow("right column") << 47 << QRect(QPoint(601, 0), QPoint(639, 39));
    QTest::newRow("bottom-right cell") << 255 << QRect(QPoint(601, 521), QPoint(639, 559));
}

void TstCharMapGeometry::cellInterior()
{
    QFETCH(int, code);
    QFETCH(QRect, interior);
    QCOMPARE(CharMapGeometry(QSize(640, 560)).cellInterior(code), interior);
}

void TstCharMapGeometry::keyText_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("65") << 65 << " Key: Alt+0065";
    QTest::newRow("99") << 99 << " Key: Alt+0099";
    // From 100 on one zero precedes the number, below it two, which is why 0 gives only three
    // digits.
    QTest::newRow("100") << 100 << " Key: Alt+0100";
    QTest::newRow("233") << 233 << " Key: Alt+0233";
    QTest::newRow("0, no cell hit") << 0 << " Key: Alt+000";
    QTest::newRow("-1, none") << -1 << " ";
}

void TstCharMapGeometry::moveKeys_data()
{
    QTest::addColumn<int>("code");
    // The key column holds int, so the rows cast the Qt::Key values; a streamed value of another
    // type would not match its column.
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("control");
    QTest::addColumn<int>("moved");
    // 'A' is 65: row 2, column 1.
    QTest::newRow("left") << 65 << int(Qt::Key_Left) << false << 64;
    QTest::newRow("right") << 65 << int(Qt::Key_Right) << false << 66;
    QTest::newRow("up") << 65 << int(Qt::Key_Up) << false << 49;
    QTest::newRow("down") << 65 << int(Qt::Key_Down) << false << 81;
    QTest::newRow("right wraps into the next row") << 47 << int(Qt::Key_Right) << false << 48;
    QTest::newRow("left at the first code stays") << 32 << int(Qt::Key_Left) << false << 32;
    QTest::newRow("right at the last code stays") << 255 << int(Qt::Key_Right) << false << 255;
    // A move that would leave the map is dropped, not clamped: 40 - 16 = 24 lies below 32, and in
    // the next row 250 + 16 = 266 lies above 255.
    QTest::newRow("up in the first row stays") << 40 << int(Qt::Key_Up) << false << 40;
    QTest::newRow("down in the last row stays") << 250 << int(Qt::Key_Down) << false << 250;
    QTest::newRow("home: the row's start") << 65 << int(Qt::Key_Home) << false << 64;
    QTest::newRow("end: the row's end") << 65 << int(Qt::Key_End) << false << 79;
    QTest::newRow("ctrl+home: the first code") << 65 << int(Qt::Key_Home) << true << 32;
    QTest::newRow("ctrl+end: the last code") << 65 << int(Qt::Key_End) << true << 255;
    // The column is kept: 65 is in column 1, so the top is 32 + 1 = 33 and the foot 240 + 1 = 241.
    QTest::newRow("page up: the column's top") << 65 << int(Qt::Key_PageUp) << false << 33;
    QTest::newRow("page down: the column's foot") << 65 << int(Qt::Key_PageDown) << false << 241;
    QTest::newRow("no choice: any move starts at the first")
        << -1 << int(Qt::Key_Down) << false << 32;
    QTest::newRow("press beside the cells: the first") << 0 << int(Qt::Key_End) << true << 32;
    QTest::newRow("another key moves nothing") << 65 << int(Qt::Key_A) << false << -1;
}

void TstCharMapGeometry::moveKeys()
{
    QFETCH(int, code);
    QFETCH(int, key);
    QFETCH(bool, control);
    QFETCH(int, moved);
    QCOMPARE(CharMapGeometry::codeAfterKey(code, key, control), moved);
}

void TstCharMapGeometry::keyText()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    QCOMPARE(charMapKeyText(code), text);
}

void TstCharMapGeometry::labelText_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("character") << 1 << 65 << "A";
    QTest::newRow("character of the code page") << 1 << 128 << QString(QChar(0x20AC));
    QTest::newRow("decimal, first") << 2 << 32 << "32";
    QTest::newRow("decimal, three digits") << 2 << 100 << "100";
    QTest::newRow("decimal, last") << 2 << 255 << "255";
    QTest::newRow("hexadecimal, first") << 3 << 32 << "20";
    QTest::newRow("hexadecimal, letters upper case") << 3 << 171 << "AB";
    QTest::newRow("hexadecimal, last") << 3 << 255 << "FF";
    QTest::newRow("off") << 0 << 65 << "";
    QTest::newRow("unknown mode") << 4 << 65 << "";
}

void TstCharMapGeometry::labelText()
{
    QFETCH(int, mode);
    QFETCH(int, code);
    QFETCH(QString, text);
    QCOMPARE(charMapLabelText(quint8(mode), code), text);
}

void TstCharMapGeometry::numberingCycle()
{
    // Known modes go round 0, 1, 2, 3 and back to 0. Values outside that range map to themselves,
    // so 255 must not overflow to 0.
    const QList<QPair<int, int>> steps{{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 4}, {255, 255}};
    for (const auto &[from, to] : steps)
        QCOMPARE(int(nextCharNumbering(quint8(from))), to);
}

void TstCharMapGeometry::codePage1252()
{
    // These fixed samples come before the converter is looked up, so they are checked even where
    // the rest is skipped. Code 129 has no printable character and keeps its own value, U+0081.
    QCOMPARE(charFromCodePage1252(128), QChar(0x20AC));
    QCOMPARE(charFromCodePage1252(129), QChar(0x0081));
    QCOMPARE(charFromCodePage1252(159), QChar(0x0178));
    QCOMPARE(stringFromCodePage1252(65), QStringLiteral("A"));

    // The whole code page against the system's converter, where it has one.
    QStringDecoder decoder("windows-1252");
    if (!decoder.isValid())
        QSKIP("no windows-1252 converter to compare with");
    QByteArray all;
    for (int code = 0; code <= 255; ++code)
        all.append(char(code));
    const QString expected = decoder(all);
    // One character per byte is required before the loop, which indexes the decoded text by code.
    QCOMPARE(expected.size(), 256);
    for (int code = 0; code <= 255; ++code)
        QCOMPARE(charFromCodePage1252(quint8(code)), expected.at(code));
}

QTEST_APPLESS_MAIN(TstCharMapGeometry)
#include "tst_charmapgeometry.moc"
