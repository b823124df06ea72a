#include "fontmodel/lineshaper.h"
#include "sfntbuilder.h"
#include "testfiles.h"

#include <QFontDatabase>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {
// Debian's fonts-inter-variable, fonts-noto-core, fonts-dejavu-core and fonts-liberation2.
const QString Fonts = QStringLiteral("/usr/share/fonts/truetype/");
const QString Inter = Fonts + QStringLiteral("inter-vf/Inter.var.ttf");
const QString NotoSans = Fonts + QStringLiteral("noto/NotoSans-Regular.ttf");
const QString NotoSansArabic = Fonts + QStringLiteral("noto/NotoSansArabic-Regular.ttf");
const QString NotoSansDevanagari = Fonts + QStringLiteral("noto/NotoSansDevanagari-Regular.ttf");
const QString DejaVuSans = Fonts + QStringLiteral("dejavu/DejaVuSans.ttf");
const QString LiberationSerif = Fonts + QStringLiteral("liberation2/LiberationSerif-Regular.ttf");
const QString Sample = QStringLiteral("The quick brown fox jumps over the lazy dog");

QList<quint32> glyphIds(const QList<ShapedGlyph> &glyphs)
{
    QList<quint32> ids;
    for (const ShapedGlyph &g : glyphs)
        ids.append(g.glyph);
    return ids;
}

qint64 ink(const QImage &image)
{
    qint64 sum = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            sum += qAlpha(line[x]);
    }
    return sum;
}

// The smallest rectangle holding every pixel with some ink.
QRect inkBox(const QImage &image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) > 0)
                box |= QRect(x, y, 1, 1);
    }
    return box;
}

// The mean difference of the two images' alpha over the ink boxes of both, as a fraction of
// full coverage.
double meanAlphaDifference(const QImage &a, const QImage &b)
{
    const QRect box = inkBox(a) | inkBox(b);
    qint64 sum = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            sum += std::abs(qAlpha(a.pixel(x, y)) - qAlpha(b.pixel(x, y)));
    return double(sum) / (255.0 * box.width() * box.height());
}

QImage blankImage(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}
} // namespace

class TstLineShaper : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void featuresChangeGlyphs_data();
    void featuresChangeGlyphs();
    void moreInkWhenHeavier();
    void axisValuesAreClamped();
    void namedInstanceFace();
    void rightToLeftAndComplexScripts_data();
    void rightToLeftAndComplexScripts();
    void devicePixelRatio();
    void placement();
    void matchesQtAtDefaults_data();
    void matchesQtAtDefaults();
    void fileReplacedOnDisk();
    void nothingToDraw();

private:
    QTemporaryDir m_dir;
};

void TstLineShaper::initTestCase()
{
    for (const QString &font :
         {Inter, NotoSans, NotoSansArabic, NotoSansDevanagari, DejaVuSans, LiberationSerif})
        QVERIFY2(QFile::exists(font), qPrintable(font + " is missing: run setup.sh"));
    QVERIFY(m_dir.isValid());
}

void TstLineShaper::featuresChangeGlyphs_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<FeatureSetting>>("features");
    QTest::addColumn<QList<quint32>>("glyphs");
    // The glyph IDs are HarfBuzz's own command-line shaper's answer for these fonts
    // (hb-shape --no-glyph-names [--features=...] FONT TEXT).
    using F = QList<FeatureSetting>;
    using G = QList<quint32>;
    QTest::newRow("ligatures") << NotoSans << "Office" << F{} << G{50, 1969, 70, 72};
    QTest::newRow("ligatures off")
        << NotoSans << "Office" << F{{"liga", 0}} << G{50, 73, 73, 76, 70, 72};
    QTest::newRow("small capitals")
        << NotoSans << "Office" << F{{"smcp", 1}} << G{50, 2216, 2216, 2225, 2196, 2206};
    QTest::newRow("fi ligature") << NotoSans << "fish" << F{} << G{1967, 86, 75};
    QTest::newRow("small capitals fish")
        << NotoSans << "fish" << F{{"smcp", 1}} << G{2216, 2225, 2272, 2222};
    QTest::newRow("Inter plain") << Inter << "a0 1" << F{} << G{504, 1295, 1682, 1296};
    QTest::newRow("slashed zero") << Inter << "a0 1" << F{{"zero", 1}} << G{504, 1307, 1682, 1296};
    QTest::newRow("tabular figures")
        << Inter << "a0 1" << F{{"tnum", 1}} << G{504, 1313, 1682, 1314};
}

void TstLineShaper::featuresChangeGlyphs()
{
    QFETCH(QString, file);
    QFETCH(QString, text);
    QFETCH(QList<FeatureSetting>, features);
    LineShaper shaper;
    LineRequest request{file, 0, 24, {}, features, text};
    QTEST(glyphIds(shaper.shape(request)), "glyphs");
    // The drawing is of the same glyphs.
    QTEST(glyphIds(shaper.draw(request).glyphs), "glyphs");
}

void TstLineShaper::moreInkWhenHeavier()
{
    LineShaper shaper;
    LineRequest request{Inter, 0, 36, {{"wght", 100}}, {}, Sample};
    const ShapedLine thin = shaper.draw(request);
    request.axes = {{"wght", 900}};
    const ShapedLine black = shaper.draw(request);
    QVERIFY(!thin.image.isNull() && !black.image.isNull());
    const qint64 thinInk = ink(thin.image);
    const qint64 blackInk = ink(black.image);
    QVERIFY2(blackInk > 2 * thinInk,
             qPrintable(QStringLiteral("%1 vs %2").arg(blackInk).arg(thinInk)));
    // Inter's black is wider, too: HarfBuzz applied the axis as well as FreeType.
    QVERIFY(black.advance > thin.advance * 1.05);
}

void TstLineShaper::axisValuesAreClamped()
{
    LineShaper shaper;
    const auto draw = [&](QList<AxisValue> axes) {
        return shaper.draw({Inter, 0, 24, axes, {}, Sample}).image;
    };
    QCOMPARE(draw({{"wght", 5000}}), draw({{"wght", 900}}));
    QCOMPARE(draw({{"wght", -100}, {"slnt", 30}}), draw({{"wght", 100}, {"slnt", 0}}));
    // An axis the face lacks changes nothing.
    QCOMPARE(draw({{"wdth", 50}}), draw({}));
    QVERIFY(draw({{"wght", 900}}) != draw({}));
}

void TstLineShaper::namedInstanceFace()
{
    LineShaper shaper;
    // Face 1 << 16 is the first named instance, "Thin": a request with no axes draws it, one
    // with axes moves from it.
    const QImage instance = shaper.draw({Inter, 1 << 16, 24, {}, {}, Sample}).image;
    QCOMPARE(instance, shaper.draw({Inter, 0, 24, {{"wght", 100}}, {}, Sample}).image);
    QCOMPARE(shaper.draw({Inter, 1 << 16, 24, {{"wght", 400}}, {}, Sample}).image,
             shaper.draw({Inter, 0, 24, {}, {}, Sample}).image);
}

void TstLineShaper::rightToLeftAndComplexScripts_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<quint32>>("glyphs");
    QTest::addColumn<QList<quint32>>("clusters");
    // hb-shape's answers: Arabic joins lam and alef and runs right to left, Hebrew runs right to
    // left, Devanagari puts the vowel sign i before its consonant.
    QTest::newRow("Arabic") << NotoSansArabic << QStringLiteral("سلام")
                            << QList<quint32>{769, 705, 1077} << QList<quint32>{3, 1, 0};
    QTest::newRow("Hebrew") << DejaVuSans << QStringLiteral("שלום")
                            << QList<quint32>{1332, 1324, 1331, 1344} << QList<quint32>{3, 2, 1, 0};
    QTest::newRow("Devanagari") << NotoSansDevanagari << QStringLiteral("कि")
                                << QList<quint32>{607, 25} << QList<quint32>{0, 0};
}

void TstLineShaper::rightToLeftAndComplexScripts()
{
    QFETCH(QString, file);
    QFETCH(QString, text);
    LineShaper shaper;
    const ShapedLine line = shaper.draw({file, 0, 24, {}, {}, text});
    QTEST(glyphIds(line.glyphs), "glyphs");
    QList<quint32> clusters;
    for (const ShapedGlyph &g : line.glyphs)
        clusters.append(g.cluster);
    QTEST(clusters, "clusters");
    // The glyphs are in visual order, from left to right.
    for (qsizetype i = 1; i < line.glyphs.size(); ++i)
        QVERIFY(line.glyphs[i].x >= line.glyphs[i - 1].x);
    QVERIFY(ink(line.image) > 0);
}

void TstLineShaper::devicePixelRatio()
{
    LineShaper shaper;
    LineRequest request{DejaVuSans, 0, 20, {}, {}, Sample};
    const ShapedLine one = shaper.draw(request);
    request.devicePixelRatio = 2;
    const ShapedLine two = shaper.draw(request);
    QCOMPARE(two.image.devicePixelRatio(), 2.0);
    // Device-independent sizes stay; the image has twice the pixels each way.
    QVERIFY(qAbs(two.advance - one.advance) < 0.01 * one.advance);
    QVERIFY(qAbs(two.ascent - one.ascent) < 0.5);
    const QRect oneBox = inkBox(one.image);
    const QRect twoBox = inkBox(two.image);
    QVERIFY(qAbs(twoBox.width() - 2 * oneBox.width()) <= 3);
    QVERIFY(qAbs(twoBox.height() - 2 * oneBox.height()) <= 3);
    QVERIFY(ink(two.image) > 3 * ink(one.image));
}

void TstLineShaper::placement()
{
    LineShaper shaper;
    // "p" and "l" reach below and above the face's descent and ascent less than accents do:
    // the image holds every glyph's ink, the origin marks the start of the baseline.
    const ShapedLine line =
        shaper.draw({DejaVuSans, 0, 40, {}, {}, QStringLiteral("pÅ̂l"), QColor(255, 0, 0)});
    const QRect box = inkBox(line.image);
    QVERIFY(box.top() > 0 && box.left() >= 0);
    QVERIFY(box.bottom() < line.image.height() - 1 && box.right() < line.image.width() - 1);
    QVERIFY(box.top() < line.origin.y() - line.ascent); // the stacked accents
    QVERIFY(box.bottom() > line.origin.y() + 0.1 * 40); // the descender of p
    QVERIFY(box.bottom() <= line.origin.y() + line.descent + 1);
    // In the colour asked for.
    const QRgb pixel = line.image.pixel(box.center().x(), box.center().y());
    QCOMPARE(qGreen(pixel), 0);
    QCOMPARE(qBlue(pixel), 0);
}

void TstLineShaper::matchesQtAtDefaults_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("family");
    QTest::newRow("DejaVu Sans") << DejaVuSans << QStringLiteral("DejaVu Sans");
    QTest::newRow("Liberation Serif") << LiberationSerif << QStringLiteral("Liberation Serif");
    QTest::newRow("Noto Sans") << NotoSans << QStringLiteral("Noto Sans");
}

void TstLineShaper::matchesQtAtDefaults()
{
    QFETCH(QString, file);
    QFETCH(QString, family);
    const int pixelSize = 24;
    const QPoint baseline(10, 40);
    const QSize size(700, 60);

    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setStyleStrategy(QFont::NoFontMerging);
    QImage qt = blankImage(size);
    {
        QPainter painter(&qt);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(baseline, Sample);
    }
    QCOMPARE(QFontInfo(font).family(), family);

    LineShaper shaper;
    const ShapedLine line = shaper.draw({file, 0, double(pixelSize), {}, {}, Sample});
    QImage ours = blankImage(size);
    {
        QPainter painter(&ours);
        painter.drawImage(baseline - line.origin, line.image);
    }
    qt.save(QStringLiteral("lineshaper-qt-%1.png").arg(family));
    ours.save(QStringLiteral("lineshaper-ours-%1.png").arg(family));

    // Both draw the same glyphs with the same rendering settings; a glyph may sit a fraction of
    // a pixel apart. With Debian 12's fontconfig defaults (slight hinting, grey antialiasing)
    // the mean difference was 0.020 to 0.033 of full coverage, the ink boxes within a pixel and
    // the ink within 1 %; the tolerance is 0.05, a pixel (two at the line's far end) and 5 %.
    const double difference = meanAlphaDifference(qt, ours);
    const QRect qtBox = inkBox(qt);
    const QRect ourBox = inkBox(ours);
    const double inkRatio = double(ink(ours)) / ink(qt);
    qInfo("%s: mean alpha difference %.4f, ink ratio %.4f, ink box Qt %d,%d %dx%d, ours "
          "%d,%d %dx%d",
          qPrintable(family), difference, inkRatio, qtBox.x(), qtBox.y(), qtBox.width(),
          qtBox.height(), ourBox.x(), ourBox.y(), ourBox.width(), ourBox.height());
    QVERIFY(difference < 0.05);
    QVERIFY(qAbs(qtBox.left() - ourBox.left()) <= 1);
    QVERIFY(qAbs(qtBox.top() - ourBox.top()) <= 1);
    QVERIFY(qAbs(qtBox.right() - ourBox.right()) <= 2);
    QVERIFY(qAbs(qtBox.bottom() - ourBox.bottom()) <= 1);
    QVERIFY(qAbs(inkRatio - 1) < 0.05);
}

void TstLineShaper::fileReplacedOnDisk()
{
    const QString file = m_dir.filePath("replaced.ttf");
    writeFile(file, readFile(DejaVuSans));
    LineShaper shaper;
    const LineRequest request{file, 0, 24, {}, {}, QStringLiteral("Office")};
    const QList<quint32> before = glyphIds(shaper.shape(request));
    QCOMPARE(before, glyphIds(shaper.shape({DejaVuSans, 0, 24, {}, {}, request.text})));
    // Installed again over the same name with other bytes: those are drawn from then on.
    QFile::remove(file);
    writeFile(file, readFile(NotoSans));
    QCOMPARE(glyphIds(shaper.shape(request)), (QList<quint32>{50, 1969, 70, 72}));
}

void TstLineShaper::nothingToDraw()
{
    LineShaper shaper;
    QVERIFY(shaper.draw({DejaVuSans, 0, 0, {}, {}, Sample}).image.isNull());
    QVERIFY(shaper.draw({DejaVuSans, 0, -5, {}, {}, Sample}).image.isNull());
    QVERIFY(shaper.draw({DejaVuSans, 0, 12, {}, {}, Sample, Qt::black, 0}).image.isNull());
    QVERIFY(shaper.draw({DejaVuSans, 7, 12, {}, {}, Sample}).image.isNull()); // no face 7
    // An empty line is a line: the face's height, no ink, no advance.
    const ShapedLine empty = shaper.draw({DejaVuSans, 0, 12, {}, {}, QString()});
    QVERIFY(!empty.image.isNull());
    QCOMPARE(ink(empty.image), 0);
    QCOMPARE(empty.advance, 0.0);
    QVERIFY(empty.ascent > 0);
    // Sizes past any screen's are drawn at the largest.
    QVERIFY(!shaper.draw({DejaVuSans, 0, 1e9, {}, {}, QStringLiteral("x")}).image.isNull());
}

QTEST_MAIN(TstLineShaper)
#include "tst_lineshaper.moc"
