/*
 * Checks the message boxes by reading each one while it is on the screen. The calls that show a
 * box return only after it is closed, so a test first queues a zero-delay timer and then makes the
 * call. The timer's callback runs inside the box's own event loop, copies what it needs into local
 * variables and closes the box. The checks come after the call has returned, and work on those
 * copies.
 */
#include "platform/qtmessageboxes.h"
#include "testenvironment.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>

class TstQtMessageBoxes : public QObject
{
    Q_OBJECT

private slots:
    void lineBreaksAreShownAsLineBreaks_data();
    void lineBreaksAreShownAsLineBreaks();
    void boxesWaitForTheirWindowAndStandOverIt();
    void longListFitsOnTheScreen();
};

void TstQtMessageBoxes::lineBreaksAreShownAsLineBreaks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("lines");
    // The character map's copy refusal breaks its line with CR.
    QTest::newRow("CR") << "Previously it is necessary to select the character.\r"
                           "Press the left mouse button on the necessary character."
                        << 2;
    // Two characters but one break: treating CR and LF as a break each would show three lines.
    QTest::newRow("CR LF") << "One.\r\nTwo." << 2;
    QTest::newRow("LF") << "One.\nTwo.\nThree." << 3;
    QTest::newRow("one line") << "No space left on device" << 1;
}

void TstQtMessageBoxes::lineBreaksAreShownAsLineBreaks()
{
    QFETCH(QString, text);
    QFETCH(int, lines);
    QWidget window;
    window.show();
    QtMessageBoxes boxes;
    boxes.setParentWidget(&window);
    // Keeps this value if the callback finds no label, so it can match no expected count.
    int shownLines = -1;
    QString shownText;
    // The box is modal: read it while it is up, then close it.
    QTimer::singleShot(0, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        // This is the object name Qt gives the label inside a QMessageBox. Its text is what is
        // really drawn, after any change made to the message on the way.
        auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        if (label) {
            shownText = label->text();
            const QFontMetrics metrics = label->fontMetrics();
            // Wide enough for every line, so only real breaks add height.
            shownLines = metrics.boundingRect(QRect(0, 0, 4000, 4000), Qt::AlignLeft, label->text())
                             .height() /
                         metrics.lineSpacing();
        }
        // Ends the box's event loop, which lets the showInformation call below return.
        box->accept();
    });
    boxes.showInformation(text);
    // Also proves that the callback met a box: without one the text would still be empty.
    QVERIFY(!shownText.isEmpty());
    QCOMPARE(shownLines, lines);
    // The line count alone would not notice a CR left beside a working line break.
    QVERIFY(!shownText.contains(QLatin1Char('\r')));
}

void TstQtMessageBoxes::boxesWaitForTheirWindowAndStandOverIt()
{
    QWidget window;
    // The window is given its place but not shown yet, which is the state the first half of the
    // test needs.
    window.setGeometry(200, 150, 900, 700);
    QtMessageBoxes boxes;
    boxes.setParentWidget(&window);
    QStringList shown;
    QPoint boxCentre;
    // Does nothing when no box is up, so it can be queued even where none is expected; the list
    // then simply stays empty.
    auto readBox = [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        shown << box->text();
        boxCentre = box->geometry().center();
        box->accept();
    };
    // While the window starts (not on the screen yet) nothing is shown...
    QTimer::singleShot(0, this, readBox);
    boxes.showError(QStringLiteral("first"));
    boxes.showInformation(QStringLiteral("second"));
    // Lets the queued timer fire now. Left pending, it could run later and read a box meant for
    // the second half.
    QCoreApplication::processEvents();
    QVERIFY(shown.isEmpty());
    // ... and once it is, the boxes come in their order, over the window.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The second reader is queued only after the first box has been accepted, so it runs while the
    // second box is up. Queued together, both could fire inside the first box's loop.
    QTimer::singleShot(0, this, [&] {
        readBox();
        QTimer::singleShot(0, this, readBox);
    });
    boxes.showHeld();
    QCOMPARE(shown, QStringList({"first", "second"}));
    // Each read overwrites the centre, so this is the second box's. The horizontal and vertical
    // distances are added: 30 pixels across and 20 down make 50, which passes.
    QVERIFY2((boxCentre - window.geometry().center()).manhattanLength() < 60,
             qPrintable(QStringLiteral("box centre %1,%2").arg(boxCentre.x()).arg(boxCentre.y())));
    // Held boxes are shown once.
    boxes.showHeld();
    // No reader was queued for the second call, as it must open nothing and return at once.
    QCOMPARE(shown.size(), 2);
}

void TstQtMessageBoxes::longListFitsOnTheScreen()
{
    QWidget window;
    window.setGeometry(50, 50, 700, 500);
    window.show();
    QtMessageBoxes boxes;
    boxes.setParentWidget(&window);
    QString text = QStringLiteral("300 files were not installed:");
    // Numbers are padded to three digits, file000 to file299. With the opening line the message
    // has 301 lines.
    for (int i = 0; i < 300; ++i)
        text += QStringLiteral("\n\"/home/user/Downloads/fonts/damaged/file%1.ttf\": Not a font "
                               "file that can be read")
                    .arg(i, 3, 10, QLatin1Char('0'));
    // These stay empty if the callback finds nothing, which makes the checks below fail.
    QRect box, ok, available;
    QString lead;
    int listed = 0;
    QTimer::singleShot(0, this, [&] {
        QWidget *shown = QApplication::activeModalWidget();
        if (!shown)
            return;
        available = shown->screen()->availableGeometry();
        // The frame takes in the title bar and borders, which must fit on the screen too.
        box = shown->frameGeometry();
        if (auto *label = shown->findChild<QLabel *>(QStringLiteral("MessageText")))
            lead = label->text();
        if (auto *list = shown->findChild<QPlainTextEdit *>(QStringLiteral("MessageList")))
            listed = list->document()->blockCount();
        if (auto *button = shown->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok))
            ok = QRect(button->mapTo(shown, QPoint()), button->size());
        // Esc closes it as OK does.
        QTest::keyClick(shown, Qt::Key_Escape);
    });
    boxes.showError(text);
    QCOMPARE(lead, QStringLiteral("300 files were not installed:"));
    // One block per line: a repeated opening line or an empty last line would make it 301.
    QCOMPARE(listed, 300);
    // On the screen (the test's is 600 pixels tall; no more than 1,000 either way), with its
    // button inside the box.
    QVERIFY2(available.contains(box) && box.height() <= 1000,
             qPrintable(QStringLiteral("box %1x%2 at %3,%4 on a screen of %5x%6")
                            .arg(box.width())
                            .arg(box.height())
                            .arg(box.x())
                            .arg(box.y())
                            .arg(available.width())
                            .arg(available.height())));
    QVERIFY(!ok.isEmpty());
    QVERIFY(QRect(QPoint(), box.size()).contains(ok));
}

QUILLORY_TEST_MAIN(TstQtMessageBoxes)
#include "tst_qtmessageboxes.moc"
