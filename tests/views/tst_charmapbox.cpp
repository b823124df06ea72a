/*
 * Drives a single CharMapBox without the program's window, through synthetic mouse presses and
 * setter calls, while a QSignalSpy records chosenCharChanged. One test checks which calls emit the
 * signal and with what code; the other grabs the widget repeatedly and compares its state and its
 * image. Both fix the size first, because cell positions depend on it.
 */
#include "testenvironment.h"
#include "views/charmapbox.h"
#include "views/charmapgeometry.h"

#include <QApplication>
#include <QSignalSpy>
#include <QtTest>

// The map widget on its own: it keeps the chosen character and tells of each change once; a
// paint draws and changes nothing.
class TstCharMapBox : public QObject
{
    Q_OBJECT

    static QPoint centreOf(const CharMapBox &box, int code)
    {
        // At 640 x 400 a cell is 40 wide and 28.57 high. 'A' is in column 1, row 2, so its centre
        // is (40 * 1.5, 28.57 * 2.5), cut to (60, 71).
        const CharMapGeometry grid(box.size());
        return QPoint(int(grid.columnWidth() * (CharMapGeometry::columnOf(code) + 0.5)),
                      int(grid.rowHeight() * (CharMapGeometry::rowOf(code) + 0.5)));
    }

private slots:
    void pressesChooseAndTellOnce();
    void paintingChangesNothing();
};

void TstCharMapBox::pressesChooseAndTellOnce()
{
    CharMapBox box;
    box.resize(640, 400);
    QSignalSpy chosen(&box, &CharMapBox::chosenCharChanged);
    QTest::mousePress(&box, Qt::LeftButton, {}, centreOf(box, 'A'));
    QTest::mousePress(&box, Qt::LeftButton, {}, centreOf(box, 'A'));
    QTest::mousePress(&box, Qt::RightButton, {}, centreOf(box, 'B'));
    QTest::mousePress(&box, Qt::LeftButton, {}, QPoint(0, 200)); // beside every cell
    box.setChosenChar(233);
    box.setChosenChar(233);
    // Six actions, four signals: the second press on 'A' and the second 233 change nothing. The
    // size is compared first because a failing QCOMPARE leaves the function before chosen[3] is
    // read.
    QCOMPARE(chosen.size(), 4);
    const QList<int> codes{chosen[0][0].toInt(), chosen[1][0].toInt(), chosen[2][0].toInt(),
                           chosen[3][0].toInt()};
    QCOMPARE(codes, QList<int>({'A', -1, 0, 233}));
    QCOMPARE(box.chosenChar(), qint16(233));
    QCOMPARE(box.mapState().SelectedChar, qint16(233));
}

void TstCharMapBox::paintingChangesNothing()
{
    CharMapBox box;
    box.resize(640, 400);
    box.setFamily(QStringLiteral("Default"), QApplication::font(), QApplication::font());
    box.setChosenChar('B');
    box.setAccessibleDescription(QStringLiteral("set by its owner"));
    // Created after setChosenChar('B'), so that the signal of that call is not counted against the
    // paints.
    QSignalSpy chosen(&box, &CharMapBox::chosenCharChanged);
    const CharMapState before = box.mapState();
    const QImage first = box.grab().toImage();
    box.grab();
    QCOMPARE(chosen.size(), 0);
    QCOMPARE(box.chosenChar(), qint16('B'));
    QCOMPARE(box.accessibleDescription(), QStringLiteral("set by its owner"));
    QCOMPARE(box.mapState().size, before.size);
    QCOMPARE(box.grab().toImage(), first);
}

QUILLORY_TEST_MAIN(TstCharMapBox)
#include "tst_charmapbox.moc"
