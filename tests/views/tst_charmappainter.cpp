#include "charmapgridcheck.h"
#include "testenvironment.h"

#include "fontmodel/glyphtext.h"
#include "platform/codepage1252.h"
#include "platform/colorvalue.h"
#include "views/charmapfontsizes.h"
#include "views/charmapgeometry.h"
#include "views/charmappainter.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QTest>

namespace {
const QString Family = QStringLiteral("DejaVu Sans");
constexpr quint32 TextValue = 0x00950C00;
constexpr quint32 BackgroundValue = 0x00E0FFFF;

// A face of the family, as the window takes it from the font table.
QFont faceOf(const QString &family)
{
    QFont font(family);
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

CharMapState stateOf(QSize size, qint16 selectedChar, quint8 numbering = 0)
{
    CharMapState state;
    state.size = size;
    state.face = state.regularFace = faceOf(Family);
    state.TextColor = TextValue;
    state.BackgroundColor = BackgroundValue;
    state.SelectedChar = selectedChar;
    state.CharNumbering = numbering;
    return state;
}

QImage render(CharMapPainter &charMap, const CharMapState &state)
{
    QImage image(state.size, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    charMap.paint(painter, state);
    return image;
}

QColor pixel(const QImage &image, int x, int y)
{
    return image.pixelColor(x, y);
}

// Whether a pixel is nearer one colour than the other, for antialiased text.
bool nearer(QColor c, QColor to, QColor than)
{
    auto distance = [](QColor a, QColor b) {
        return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue());
    };
    return distance(c, to) < distance(c, than);
}

// The pixels where two renderings differ, within a rectangle.
QList<QPoint> differences(const QImage &a, const QImage &b, QRect area)
{
    QList<QPoint> points;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y))
                points.append(QPoint(x, y));
        }
    }
    return points;
}
} // namespace

class TstCharMapPainter : public QObject
{
    Q_OBJECT

private slots:
    void sizesFollowTheBox_data();
    void sizesFollowTheBox();
    void sizesAreTheFirstThatOverflow_data();
    void sizesAreTheFirstThatOverflow();
    void invertsTheChosenCell();
    void previewIsCentredOnTheBox();
    void labelsOfChosenAndOtherCells();
    void repeatedPaintsAreIdentical();
    void gridAndFillMeetInDevicePixels_data();
    void gridAndFillMeetInDevicePixels();

private:
    QImage m_device{1, 1, QImage::Format_RGB32};
    CharMapPainter m_charMap;
};

void TstCharMapPainter::sizesFollowTheBox_data()
{
    QTest::addColumn<QSize>("changed");
    QTest::addColumn<int>("labelChange"); // sign of the change against 1200 x 700
    QTest::addColumn<int>("glyphChange");
    QTest::newRow("taller") << QSize(1200, 1400) << 1 << 1;
    QTest::newRow("wider alone") << QSize(2400, 700) << 0 << 0;
    QTest::newRow("narrower alone") << QSize(150, 700) << 0 << -1;
}

void TstCharMapPainter::sizesFollowTheBox()
{
    QFETCH(QSize, changed);
    QFETCH(int, labelChange);
    QFETCH(int, glyphChange);
    const auto base = m_charMap.fontSizes(m_device, stateOf(QSize(1200, 700), -1));
    const auto other = m_charMap.fontSizes(m_device, stateOf(changed, -1));
    auto sign = [](int v) { return (v > 0) - (v < 0); };
    QCOMPARE(sign(other.label - base.label), labelChange);
    QCOMPARE(sign(other.glyph - base.glyph), glyphChange);
}

void TstCharMapPainter::sizesAreTheFirstThatOverflow_data()
{
    QTest::addColumn<QSize>("box");
    QTest::newRow("small") << QSize(100, 100);
    QTest::newRow("window") << QSize(800, 560);
    QTest::newRow("wide and low") << QSize(1900, 300);
    QTest::newRow("full screen") << QSize(1920, 1080);
}

void TstCharMapPainter::sizesAreTheFirstThatOverflow()
{
    QFETCH(QSize, box);
    const auto sizes = m_charMap.fontSizes(m_device, stateOf(box, 'W'));

    // Each search tries sizes in turn and ends at the first whose text overflows.
    auto overflows = [&](const QFont &font, int size, const QString &text, qreal heightBound,
                         qreal widthBound) {
        const QRawFont raw = CharMapFontSizes::rawFont(font, size, m_device);
        return GlyphText::lineHeight(raw) > heightBound ||
               GlyphText(raw, text).width() > widthBound;
    };

    const QFont label = CharMapFontSizes::labelFont(12);
    const qreal labelBound = box.height() / 65.0;
    QVERIFY(overflows(label, sizes.label, "0", labelBound, labelBound));
    QVERIFY(sizes.label == 4 || !overflows(label, sizes.label - 1, "0", labelBound, labelBound));

    const QFont family = faceOf(Family);
    auto glyphOverflows = [&](int size) {
        for (int code = 0; code <= 255; ++code) {
            if (overflows(family, size, stringFromCodePage1252(quint8(code)), box.height() / 24.0,
                          box.width() / 22.0))
                return true;
        }
        return false;
    };
    QVERIFY(glyphOverflows(sizes.glyph));
    QVERIFY(sizes.glyph == 7 || !glyphOverflows(sizes.glyph - 1));

    const qreal previewBound = box.height();
    QCOMPARE(sizes.preview % 2, 0);
    QVERIFY(overflows(family, sizes.preview, "W", previewBound, previewBound));
    QVERIFY(sizes.preview == 32 ||
            !overflows(family, sizes.preview - 2, "W", previewBound, previewBound));
}

void TstCharMapPainter::invertsTheChosenCell()
{
    // 640 x 560: cells of 40 x 40; 65 is row 2, column 1.
    const QImage image = render(m_charMap, stateOf(QSize(640, 560), 65));
    image.save(QStringLiteral("charmap.png"));
    const QColor text = colorFromValue(TextValue);
    const QColor background = colorFromValue(BackgroundValue);
    const QColor silver(192, 192, 192);

    QCOMPARE(pixel(image, 42, 82), text);    // chosen cell, top-left of the interior
    QCOMPARE(pixel(image, 78, 118), text);   // and bottom-right
    QCOMPARE(pixel(image, 40, 100), silver); // the grid line beside it stays
    QCOMPARE(pixel(image, 60, 80), silver);
    QCOMPARE(pixel(image, 82, 82), background); // the next cell is not inverted
    QCOMPARE(pixel(image, 1, 1), background);   // nor the first
    QCOMPARE(pixel(image, 400, 5), silver);     // grid lines run over the whole box
    QCOMPARE(pixel(image, 5, 520), silver);

    // The glyph of the chosen cell is drawn in the background colour.
    int glyphPixels = 0;
    for (int y = 81; y < 120; ++y) {
        for (int x = 41; x < 80; ++x)
            glyphPixels += nearer(pixel(image, x, y), background, text);
    }
    QVERIFY2(glyphPixels > 10, qPrintable(QString::number(glyphPixels)));

    // Without a chosen character no cell is inverted.
    const QImage none = render(m_charMap, stateOf(QSize(640, 560), -1));
    QCOMPARE(pixel(none, 42, 82), background);
}

void TstCharMapPainter::previewIsCentredOnTheBox()
{
    // The preview is what a chosen character adds outside its own cell.
    const QSize box(640, 560);
    const QImage chosen = render(m_charMap, stateOf(box, 'H'));
    const QImage none = render(m_charMap, stateOf(box, -1));
    const QRect cellOfH = CharMapGeometry(box).cellInterior('H');
    QRect bounds;
    int count = 0;
    for (const QPoint &p : differences(chosen, none, QRect(QPoint(0, 0), box))) {
        if (cellOfH.contains(p))
            continue;
        bounds |= QRect(p, QSize(1, 1));
        ++count;
    }
    QVERIFY2(count > 5000, qPrintable(QString::number(count)));
    // "H" is symmetric and sits on the baseline with its cap height about the middle of the
    // line: its ink is centred across and lies over the middle of the box, at least half as tall
    // as the box.
    QVERIFY2(qAbs(bounds.center().x() - box.width() / 2) <= 4,
             qPrintable(QString::number(bounds.center().x())));
    QVERIFY2(bounds.top() < box.height() / 2 && bounds.bottom() > box.height() / 2,
             qPrintable(QStringLiteral("%1..%2").arg(bounds.top()).arg(bounds.bottom())));
    QVERIFY(bounds.height() > box.height() / 2);
}

void TstCharMapPainter::labelsOfChosenAndOtherCells()
{
    const QSize box(640, 560);
    const CharMapState state = stateOf(box, 65, 3);
    const QImage labelled = render(m_charMap, state);
    const QImage plain = render(m_charMap, stateOf(box, 65, 0));
    const QColor text = colorFromValue(TextValue);
    const QColor background = colorFromValue(BackgroundValue);
    const CharMapGeometry geometry(box);
    const int labelSize = m_charMap.fontSizes(m_device, state).label;
    const QRawFont labelFont =
        CharMapFontSizes::rawFont(CharMapFontSizes::labelFont(labelSize), labelSize, m_device);

    // The label is what numbering adds to a cell: its ink, in one colour, over part of its
    // extent (a filled extent would be opaque text on the wrong colour).
    auto inkShare = [&](int code, QColor colour, QColor other) {
        const GlyphText label(labelFont, QString::number(code, 16).toUpper());
        const QRect extent(geometry.labelPosition(code),
                           QSize(qCeil(label.width()), qCeil(GlyphText::lineHeight(labelFont))));
        int ink = 0;
        for (const QPoint &p : differences(labelled, plain, extent))
            ink += nearer(labelled.pixelColor(p), colour, other);
        return qreal(ink) / (extent.width() * extent.height());
    };
    const qreal chosen = inkShare(65, background, text); // "41" on the inverted cell
    QVERIFY2(chosen > 0.05 && chosen < 0.6, qPrintable(QString::number(chosen)));
    const qreal other = inkShare(32, text, background); // "20" on the background
    QVERIFY2(other > 0.05 && other < 0.6, qPrintable(QString::number(other)));
}

void TstCharMapPainter::repeatedPaintsAreIdentical()
{
    // The second paint takes its sizes from the cache; it must draw the same picture, also
    // after another box and family came between.
    CharMapPainter charMap;
    const CharMapState state = stateOf(QSize(700, 500), 200, 2);
    const QImage first = render(charMap, state);
    CharMapState other = state;
    other.size = QSize(300, 900);
    other.face = other.regularFace = faceOf(QStringLiteral("DejaVu Serif"));
    render(charMap, other);
    QCOMPARE(render(charMap, state), first);
    CharMapPainter fresh;
    QCOMPARE(render(fresh, state), first);
}

void TstCharMapPainter::gridAndFillMeetInDevicePixels_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QSize>("box");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("lineWidth");
    // Boxes that divide evenly and that do not; cells inside the map and on its edges.
    const QList<std::pair<qreal, int>> scales{{1.0, 1}, {1.25, 1}, {1.5, 2}, {2.0, 2}};
    for (const auto &[ratio, width] : scales) {
        const QByteArray at = QByteArray::number(ratio);
        QTest::newRow(at + " even") << ratio << QSize(640, 560) << 65 << width;
        QTest::newRow(at + " uneven") << ratio << QSize(701, 467) << int('1') << width;
        QTest::newRow(at + " corner") << ratio << QSize(333, 219) << 255 << width;
    }
}

void TstCharMapPainter::gridAndFillMeetInDevicePixels()
{
    QFETCH(qreal, ratio);
    QFETCH(QSize, box);
    QFETCH(int, code);
    QFETCH(int, lineWidth);
    auto renderAt = [&](qint16 selected) {
        const CharMapState state = stateOf(box, selected);
        QImage image(CharMapGeometry::deviceBox(box, ratio), QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::black);
        QPainter painter(&image);
        m_charMap.paint(painter, state);
        return image;
    };
    const QImage plain = renderAt(-1);
    const QString lines = CharMapGridCheck::checkLines(plain, lineWidth);
    QVERIFY2(lines.isEmpty(), qPrintable(lines));
    const QString cell = CharMapGridCheck::checkChosenCell(
        renderAt(qint16(code)), plain, CharMapGeometry::rowOf(code),
        CharMapGeometry::columnOf(code), colorFromValue(TextValue));
    QVERIFY2(cell.isEmpty(), qPrintable(cell));
}

QUILLORY_TEST_GUILESS_MAIN(TstCharMapPainter)
#include "tst_charmappainter.moc"
