/*
 * Checks that a message's line breaks, whether CR, CR LF or LF, show as real breaks in the box.
 * Showing a box blocks the test, so a timer set beforehand reads the label from within the box's
 * own event loop, measures its lines and closes it.
 */
#include "platform/qtmessageboxes.h"
#include "testenvironment.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

class TstQtMessageBoxes : public QObject
{
    Q_OBJECT

private slots:
    void lineBreaksAreShownAsLineBreaks_data();
    void lineBreaksAreShownAsLineBreaks();
};

void TstQtMessageBoxes::lineBreaksAreShownAsLineBreaks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("lines");
    // The character map's copy refusal breaks its line with CR.
    QTest::newRow("CR") << "Previously it is necessary to select the character.\r"
                           "Press the left mouse button on the necessary character."
                        << 2;
    QTest::newRow("CR LF") << "One.\r\nTwo." << 2;
    QTest::newRow("LF") << "One.\nTwo.\nThree." << 3;
    // A text without breaks must stay on one line.
    QTest::newRow("one line") << "No space left on device" << 1;
}

void TstQtMessageBoxes::lineBreaksAreShownAsLineBreaks()
{
    QFETCH(QString, text);
    QFETCH(int, lines);
    QtMessageBoxes boxes;
    // The -1 and the empty text remain if no box or label is found, so the checks at the end fail.
    int shownLines = -1;
    QString shownText;
    // The box is modal: read it while it is up, then close it.
    QTimer::singleShot(0, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        if (label) {
            shownText = label->text();
            // Line count is text height divided by line spacing: 40 pixels at a spacing of 20 make
            // 2.
            const QFontMetrics metrics = label->fontMetrics();
            // Wide enough for every line, so only real breaks add height.
            shownLines = metrics.boundingRect(QRect(0, 0, 4000, 4000), Qt::AlignLeft, label->text())
                             .height() /
                         metrics.lineSpacing();
        }
        // Closing ends the modal wait and lets showInformation() return; it happens even when the
        // label was not found.
        box->accept();
    });
    boxes.showInformation(text);
    QVERIFY(!shownText.isEmpty());
    QCOMPARE(shownLines, lines);
    QVERIFY(!shownText.contains(QLatin1Char('\r')));
}

QUILLORY_TEST_MAIN(TstQtMessageBoxes)
#include "tst_qtmessageboxes.moc"
