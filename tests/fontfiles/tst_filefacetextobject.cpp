/*
 * Draws text from a font file's own face inside a QTextDocument and judges the result by its
 * pixels. faceOf() loads the face, Line lays out a label and the sample in one line and paints it,
 * and inkOf() reduces the image to its bounds and amount of ink. The tests compare these figures,
 * label against sample for the baseline and plain against styled for the styles, with small
 * tolerances for the blurred edges of drawn letters.
 */
#include "fontfiles/filefacetextobject.h"
#include "platform/fontstyle.h"
#include "testenvironment.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

namespace {

const QString Sans = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
const QString SansBold = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
const QString SansOblique =
    QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans-Oblique.ttf");
const QString Serif = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf");

// An unreadable file gives an invalid font, which the tests check before they draw. The face is
// made from the file's bytes and is not added to Qt's font database.
QRawFont faceOf(const QString &path, qreal pixelSize)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QRawFont(file.readAll(), pixelSize);
}

// A one-line document: a label in a font Qt draws, then the text in the file's face.
struct Line
{
    Line(const QRawFont &face, const QString &text, quint8 style, const QString &label)
    {
        // Comes before the object is inserted, so that the document already knows how to measure
        // and draw it when it lays out the line.
        FileFaceTextObject::install(&document);
        QTextCursor cursor(&document);
        QTextCharFormat labelFormat;
        labelFormat.setFontFamilies({QStringLiteral("Arial")});
        labelFormat.setFontPointSize(8);
        cursor.insertText(label, labelFormat);
        // The position where the object goes, equal to the length of the label: 3 for "HH ", 0 for
        // an empty label.
        objectPosition = cursor.position();
        cursor.insertText(QString(QChar::ObjectReplacementCharacter),
                          FileFaceTextObject::format(face, text, style, Qt::black));
        document.documentLayout()->documentSize(); // lays it out
    }

    QTextLine line() const { return document.firstBlock().layout()->lineAt(0); }
    qreal objectX() const
    {
        // cursorToX() counts from the block's layout, so the block's own position is added to get
        // a place in the document. In an image with down at 0 this is also the pixel column.
        return document.firstBlock().layout()->position().x() + line().cursorToX(objectPosition);
    }
    qreal baseline() const
    {
        return document.firstBlock().layout()->position().y() + line().y() + line().ascent();
    }
    // The line drawn `down` pixels down, by a translated painter as a scrolled view's.
    QImage image(int down = 0) const
    {
        // The 40 extra columns leave room for slanted letters that reach past the line's width,
        // and the height grows by `down` so that the moved line still fits.
        QImage image(qCeil(document.size().width()) + 40,
                     qCeil(document.size().height()) + 4 + down, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.translate(0, down);
        document.drawContents(&painter);
        return image;
    }

    mutable QTextDocument document; // drawing it is not const
    int objectPosition = 0;
};

// The ink of the columns [from, to): its lowest and highest row, its leftmost and rightmost
// column, and how much of it there is.
struct Ink
{
    int top = -1, bottom = -1, left = -1, right = -1;
    qint64 amount = 0;
};

// A negative `to` means up to the right edge. Only pixels at least half dark count: a grey of 100
// has darkness 155 and is ink, a grey of 200 has 55 and is skipped. With no ink at all the bounds
// stay -1 and the amount 0.
Ink inkOf(const QImage &image, int from = 0, int to = -1)
{
    Ink ink;
    to = to < 0 ? image.width() : to;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = from; x < to; ++x) {
            const int darkness = 255 - qGray(image.pixel(x, y));
            if (darkness < 128)
                continue;
            ink.amount += darkness;
            // Rows are visited downwards, so the first one with ink is the top and the last one
            // seen is the bottom. Columns start over in each row and need qMin and qMax.
            ink.top = ink.top < 0 ? y : ink.top;
            ink.bottom = y;
            ink.left = ink.left < 0 ? x : qMin(ink.left, x);
            ink.right = qMax(ink.right, x);
        }
    }
    return ink;
}

} // namespace

class TstFileFaceTextObject : public QObject
{
    Q_OBJECT
private slots:
    void sampleSharesTheLabelsBaseline_data();
    void sampleSharesTheLabelsBaseline();
    void stylesTheFaceLacksAreDrawn_data();
    void stylesTheFaceLacksAreDrawn();
};

void TstFileFaceTextObject::sampleSharesTheLabelsBaseline_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<qreal>("pixelSize");
    // At 96 dots per inch a point is 4/3 of a pixel, so 12 points are 16 pixels and 60 points are
    // 80.
    QTest::newRow("12 points") << Sans << qreal(16);
    QTest::newRow("60 points") << Sans << qreal(80);
    QTest::newRow("another face") << Serif << qreal(48);
}

void TstFileFaceTextObject::sampleSharesTheLabelsBaseline()
{
    QFETCH(QString, file);
    QFETCH(qreal, pixelSize);
    const QRawFont face = faceOf(file, pixelSize);
    QVERIFY(face.isValid());
    // Letters that stand on the baseline, in the label and in the sample.
    const Line line(face, QStringLiteral("HH"), 0, QStringLiteral("HH "));
    // The line is as high as the face needs, above and below the baseline.
    QVERIFY2(qAbs(line.line().ascent() - face.ascent()) <= 1,
             qPrintable(QString::number(line.line().ascent())));
    QVERIFY2(qAbs(line.line().descent() - face.descent()) <= 1,
             qPrintable(QString::number(line.line().descent())));
    const QImage image = line.image();
    // Rounded down, so that the column in which the sample starts belongs to the sample. The space
    // that ends the label keeps its letters clear of this edge.
    const int split = qFloor(line.objectX());
    const Ink label = inkOf(image, 0, split);
    const Ink sample = inkOf(image, split);
    // Without ink both bottoms would be -1 and the comparison below would pass on an empty image.
    QVERIFY(label.amount > 0 && sample.amount > 0);
    QVERIFY2(
        qAbs(label.bottom - sample.bottom) <= 1,
        qPrintable(QStringLiteral("label %1, sample %2").arg(label.bottom).arg(sample.bottom)));
    // bottom is the index of the last row with ink, and the baseline is the edge beneath it: ink
    // ending in row 20 means a baseline near 21.
    QVERIFY(qAbs(sample.bottom + 1 - line.baseline()) <= 1);
    // The sample is the face's own letters, as tall as the face draws them.
    const qreal capHeight =
        face.boundingRect(face.glyphIndexesForString("H").constFirst()).height();
    // Both end rows count, hence the 1: ink from row 10 to row 20 is 11 pixels tall.
    QVERIFY(qAbs(sample.bottom - sample.top + 1 - capHeight) <= 1.5);
}

void TstFileFaceTextObject::stylesTheFaceLacksAreDrawn_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<quint8>("style");
    QTest::addColumn<QString>("expected");
    // The last column names the check to make. "same" stands for a face that already has the
    // style, which must not be applied a second time.
    QTest::newRow("bold of a regular face") << Sans << FontStyleBits::Bold << "more ink";
    QTest::newRow("bold of a bold face") << SansBold << FontStyleBits::Bold << "same";
    QTest::newRow("italic of a regular face") << Sans << FontStyleBits::Italic << "slanted";
    QTest::newRow("italic of an oblique face") << SansOblique << FontStyleBits::Italic << "same";
    QTest::newRow("underline") << Sans << FontStyleBits::Underline << "ink below";
    QTest::newRow("strike-out") << Sans << FontStyleBits::StrikeOut << "more ink";
}

void TstFileFaceTextObject::stylesTheFaceLacksAreDrawn()
{
    QFETCH(QString, file);
    QFETCH(quint8, style);
    QFETCH(QString, expected);
    const QRawFont face = faceOf(file, 40);
    QVERIFY(face.isValid());
    // With an empty label all the ink in the image belongs to the sample.
    const Line plainLine(face, QStringLiteral("HH"), 0, QString());
    const Line styledLine(face, QStringLiteral("HH"), style, QString());
    // Both are painted 30 pixels down. A style drawn without regard to the painter's translation
    // would land away from the plain letters and fail the comparisons.
    const QImage plainImage = plainLine.image(30), styledImage = styledLine.image(30);
    const Ink plain = inkOf(plainImage), styled = inkOf(styledImage);
    QVERIFY(plain.amount > 0);
    if (expected == QLatin1String("same")) {
        QCOMPARE(styledImage, plainImage);
    } else if (expected == QLatin1String("more ink")) {
        // At least 5 percent more ink, within the same rows give or take one: a plain amount of
        // 100000 needs more than 105000.
        QVERIFY(styled.amount > plain.amount * 1.05);
        QVERIFY(styled.top >= plain.top - 1 && styled.bottom <= plain.bottom + 1);
    } else if (expected == QLatin1String("slanted")) {
        // The tops lean to the right, the feet stay.
        QVERIFY(qAbs(styled.bottom - plain.bottom) <= 1);
        QVERIFY(styled.right > plain.right + 3);
        // Slanting moves the ink without adding much, so the amount may change by less than a
        // tenth; more would point to bold strokes.
        QVERIFY(qAbs(styled.amount - plain.amount) < plain.amount / 10);
    } else {
        // A misspelt keyword in the data would also end up in this branch, and fails here.
        QCOMPARE(expected, QStringLiteral("ink below"));
        // Just below the letters.
        QVERIFY(styled.bottom > plain.bottom + 1);
        // With the line above this allows 2 to 5 rows under the letters: for a plain bottom of 70,
        // the underline must end in rows 72 to 75.
        QVERIFY(styled.bottom < plain.bottom + 6);
    }
}

QUILLORY_TEST_GUILESS_MAIN(TstFileFaceTextObject)
#include "tst_filefacetextobject.moc"
