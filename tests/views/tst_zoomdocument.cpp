#include "testenvironment.h"

#include "platform/colorvalue.h"
#include "platform/fontstyle.h"
#include "views/shapedlineobject.h"
#include "views/zoomdocument.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>

namespace {
const QString Family = QStringLiteral("DejaVu Serif");
const QString Sample = QStringLiteral("Hamburgefonstiv");
constexpr quint32 TextValue = 0x00950C00;
constexpr quint32 BackgroundValue = 0x00D0E0F0;
const QStringList Labels{"8   ", "12  ", "18  ", "24  ", "36  ", "48  ", "60  ", "72  ", "84  "};
const QList<int> Sizes{8, 12, 18, 24, 36, 48, 60, 72, 84};

QTextCharFormat formatAt(const QTextBlock &block, int index)
{
    QTextCursor cursor(block);
    cursor.setPosition(block.position() + index + 1); // the format of the character before
    return cursor.charFormat();
}

// The font a character is drawn in: its format over the document's default font.
QFont effectiveFont(const QTextDocument &document, const QTextCharFormat &format)
{
    return format.font().resolve(document.defaultFont());
}

// The family's face with the style bits, as the window takes it from the font table.
QFont faceOf(quint8 style)
{
    QFont font(Family);
    font.setStyleStrategy(QFont::NoFontMerging);
    applyFontStyle(font, style);
    return font;
}

QStringList lines(const QTextDocument &document)
{
    QStringList result;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        result.append(block.text());
    return result;
}
} // namespace

class TstZoomDocument : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void linesAndLabels_data();
    void linesAndLabels();
    void characterFormats();
    void documentDefaults();
    void shapedLinesStandWhereTheTextWould();

private:
    QTextDocument m_document;
};

void TstZoomDocument::init()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(8);
    m_document.setDefaultFont(font);
}

void TstZoomDocument::linesAndLabels_data()
{
    QTest::addColumn<QString>("sample");
    QTest::newRow("sample") << Sample;
    QTest::newRow("empty sample") << QString();
}

void TstZoomDocument::linesAndLabels()
{
    QFETCH(QString, sample);
    // Whatever the document held before is replaced.
    m_document.setPlainText(QStringLiteral("typed by the user\nand more"));
    rebuildZoomDocument(m_document, faceOf(0), TextValue, BackgroundValue, sample);

    QStringList expected;
    for (const QString &label : Labels)
        expected << label + sample << QString();
    QCOMPARE(lines(m_document), expected);
    QCOMPARE(m_document.blockCount(), 18);
}

void TstZoomDocument::characterFormats()
{
    const quint8 style = 1 | 4; // bold, underline
    QFont face = faceOf(style);
    face.setStyleName(QStringLiteral("Bold"));
    rebuildZoomDocument(m_document, face, TextValue, BackgroundValue, Sample);
    const QColor text = colorFromValue(TextValue);

    for (int line = 0; line < Sizes.size(); ++line) {
        const QTextBlock block = m_document.findBlockByNumber(2 * line);
        QCOMPARE(block.text().size(), 4 + Sample.size());

        // The size number: small regular "Arial" in the text colour, whatever the style.
        for (int i = 0; i < 3; ++i) {
            const QTextCharFormat format = formatAt(block, i);
            const QFont font = effectiveFont(m_document, format);
            QCOMPARE(font.families(), QStringList{"Arial"});
            QCOMPARE(font.styleName(), QString()); // not the face's
            QCOMPARE(font.pointSizeF(), 8.0);
            QVERIFY(!font.bold() && !font.italic() && !font.underline() && !font.strikeOut());
            QCOMPARE(format.foreground().color(), text);
        }

        // The fourth character keeps the document's default format.
        const QTextCharFormat fourth = formatAt(block, 3);
        QVERIFY(!fourth.hasProperty(QTextFormat::FontFamilies));
        QVERIFY(!fourth.hasProperty(QTextFormat::FontPointSize));
        QVERIFY(!fourth.hasProperty(QTextFormat::ForegroundBrush));

        // The sample: the family with the style at the ladder size, in the text colour.
        for (int i = 4; i < block.text().size(); ++i) {
            const QTextCharFormat format = formatAt(block, i);
            const QFont font = effectiveFont(m_document, format);
            QCOMPARE(font.families(), QStringList{Family});
            QCOMPARE(font.styleName(), QStringLiteral("Bold"));
            QVERIFY(font.styleStrategy() & QFont::NoFontMerging);
            QCOMPARE(font.pointSizeF(), qreal(Sizes.at(line)));
            QVERIFY(font.bold() && font.underline());
            QVERIFY(!font.italic() && !font.strikeOut());
            QCOMPARE(format.foreground().color(), text);
        }
    }
}

void TstZoomDocument::documentDefaults()
{
    rebuildZoomDocument(m_document, faceOf(2 | 8), TextValue, BackgroundValue, Sample);
    const QFont font = m_document.defaultFont();
    QCOMPARE(font.families(), QStringList{Family});
    QVERIFY(font.italic() && font.strikeOut() && !font.bold() && !font.underline());
    QCOMPARE(font.pointSize(), 8); // the size is the control's own
    QCOMPARE(m_document.rootFrame()->frameFormat().background().color(),
             colorFromValue(BackgroundValue));

    // The empty lines do not take the large sample format of the line before.
    const QTextBlock last = m_document.lastBlock();
    QVERIFY(!last.charFormat().hasProperty(QTextFormat::FontPointSize));
}

void TstZoomDocument::shapedLinesStandWhereTheTextWould()
{
    // The face drawn by the line shaper, at the sizes Qt draws the same face at.
    LineShaper shaper;
    LineRequest request;
    request.file = TestEnvironment::instance()->fontFolder() + "DejaVuSerif.ttf";
    request.text = Sample;
    const double pixelsPerPoint = QGuiApplication::primaryScreen()->logicalDotsPerInchY() / 72;
    const QList<ShapedLine> shaped = drawZoomLines(shaper, request, pixelsPerPoint);
    QCOMPARE(shaped.size(), Sizes.size());

    QTextDocument byQt;
    byQt.setDefaultFont(m_document.defaultFont());
    rebuildZoomDocument(byQt, faceOf(0), TextValue, BackgroundValue, Sample);
    rebuildZoomDocument(m_document, faceOf(4), TextValue, BackgroundValue, Sample, shaped);
    m_document.size(); // lays both out
    byQt.size();

    const QString objects(2, QChar::ObjectReplacementCharacter);
    for (int i = 0; i < Sizes.size(); ++i) {
        const QTextBlock block = m_document.findBlockByNumber(2 * i);
        QCOMPARE(block.text(), Labels[i] + objects);
        const ShapedLine line = ShapedLineObject::lineAt(m_document, block.position() + 4);
        QCOMPARE(line.image, shaped[i].image);
        QCOMPARE(line.advance, shaped[i].advance);
        // The face's underline, drawn with the line.
        QVERIFY(formatAt(block, 4).fontUnderline());
        QVERIFY(!formatAt(block, 0).fontUnderline());

        // The line has the face's ascent and descent about its baseline, within a pixel of
        // what the same face drawn by Qt gives it, so the page keeps its spacing.
        const QTextLine laidOut = block.layout()->lineAt(0);
        const QTextLine qtLine = byQt.findBlockByNumber(2 * i).layout()->lineAt(0);
        const auto near = [&](double ours, double qts) {
            return QStringLiteral("%1: %2 %3").arg(Labels[i]).arg(ours).arg(qts);
        };
        QVERIFY2(std::abs(laidOut.ascent() - qtLine.ascent()) <= 1,
                 qPrintable(near(laidOut.ascent(), qtLine.ascent())));
        QVERIFY2(std::abs(laidOut.descent() - qtLine.descent()) <= 1,
                 qPrintable(near(laidOut.descent(), qtLine.descent())));
    }
}

QUILLORY_TEST_GUILESS_MAIN(TstZoomDocument)
#include "tst_zoomdocument.moc"
