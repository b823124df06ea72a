/*
 * Checks the wording InfoDetails gives to the technical facts of one font face. The embedding and
 * format tests run from tables: Qt Test calls the function ending in _data first, then its partner
 * once for each row. The others fill a FaceDetails by hand, or leave it in its default state, and
 * compare the finished text. No font file is opened and the tests share no state, so their order
 * does not matter.
 */
#include "fontfiles/infodetails.h"
#include "fontmodel/facedetails.h"

#include <QTest>

using Outlines = FaceDetails::Outlines;
using Container = FaceDetails::Container;

class TstInfoDetails : public QObject
{
    Q_OBJECT

private slots:
    void embedding_data();
    void embedding();
    void format_data();
    void format();
    void classes();
    void languageShares();
    void unreadableFace();
};

void TstInfoDetails::embedding_data()
{
    QTest::addColumn<int>("fsType");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0x0000 << "Installable";
    QTest::newRow("restricted") << 0x0002 << "Restricted";
    QTest::newRow("preview and print") << 0x0004 << "Preview and print";
    QTest::newRow("editable") << 0x0008 << "Editable";
    // Of several usage bits (an old font's way), the least restrictive applies.
    QTest::newRow("restricted and preview") << 0x0006 << "Preview and print";
    QTest::newRow("preview and editable") << 0x000C << "Editable";
    QTest::newRow("no subsetting") << 0x0100 << "Installable, no subsetting";
    QTest::newRow("bitmap only") << 0x0204 << "Preview and print, bitmap only";
    // 0x0302 is 0x0200 + 0x0100 + 0x0002. The usage comes first, then the flags in this fixed
    // order.
    QTest::newRow("both flags") << 0x0302 << "Restricted, no subsetting, bitmap only";
    // 0x00F1 sets bits 0 and 4 to 7, none of them a usage bit or a flag, so the text is the same
    // as for 0.
    QTest::newRow("reserved bits ignored") << 0x00F1 << "Installable";
}

void TstInfoDetails::embedding()
{
    QFETCH(int, fsType);
    QFETCH(QString, text);
    QCOMPARE(InfoDetails::embeddingText(quint16(fsType)), text);
}

void TstInfoDetails::format_data()
{
    QTest::addColumn<Outlines>("outlines");
    QTest::addColumn<Container>("container");
    QTest::addColumn<QString>("text");
    QTest::newRow("ttf") << Outlines::TrueType << Container::Plain << "TrueType outlines";
    QTest::newRow("otf") << Outlines::Cff << Container::Plain << "CFF outlines";
    QTest::newRow("variable otf") << Outlines::Cff2 << Container::Plain << "CFF2 outlines";
    QTest::newRow("emoji") << Outlines::Bitmap << Container::Plain << "bitmap";
    QTest::newRow("t1") << Outlines::Type1 << Container::Plain << "Type 1";
    QTest::newRow("ttc") << Outlines::Cff << Container::Collection
                         << "CFF outlines, face 2 of a collection of 10";
    QTest::newRow("woff") << Outlines::TrueType << Container::Woff
                          << "TrueType outlines, web font (WOFF)";
    QTest::newRow("woff2") << Outlines::TrueType << Container::Woff2
                           << "TrueType outlines, web font (WOFF2)";
}

void TstInfoDetails::format()
{
    QFETCH(Outlines, outlines);
    QFETCH(Container, container);
    FaceDetails details;
    details.outlines = outlines;
    details.container = container;
    // Set for every row, yet index and count may appear only in the collection's text. The index
    // is printed as stored: 2 gives "face 2".
    details.faceIndex = 2;
    details.faceCount = 10;
    QTEST(InfoDetails::formatText(details), "text");
}

void TstInfoDetails::classes()
{
    QCOMPARE(InfoDetails::weightText(400), QStringLiteral("400 (Regular)"));
    // A weight between the named hundreds takes the nearest name, a tie going to the lighter one:
    // 350 is Light, 351 already Regular. Above 900 the name stays Black, while 0 counts as no
    // value.
    QCOMPARE(InfoDetails::weightText(350), QStringLiteral("350 (Light)"));
    QCOMPARE(InfoDetails::weightText(351), QStringLiteral("351 (Regular)"));
    QCOMPARE(InfoDetails::weightText(950), QStringLiteral("950 (Black)"));
    QCOMPARE(InfoDetails::weightText(1), QStringLiteral("1 (Thin)"));
    QCOMPARE(InfoDetails::weightText(0), QStringLiteral("not stated"));
    QCOMPARE(InfoDetails::widthText(3), QStringLiteral("3 (Condensed)"));
    QCOMPARE(InfoDetails::widthText(10), QStringLiteral("not stated"));
    FaceDetails slanted;
    QCOMPARE(InfoDetails::slantText(slanted), QStringLiteral("Upright"));
    slanted.italic = true;
    slanted.italicAngle = -12;
    QCOMPARE(InfoDetails::slantText(slanted), QStringLiteral("Italic, -12°"));
    // italic is still true here, so this shows that oblique takes precedence over it; the angle is
    // kept.
    slanted.oblique = true;
    QCOMPARE(InfoDetails::slantText(slanted), QStringLiteral("Oblique, -12°"));
}

void TstInfoDetails::languageShares()
{
    FaceDetails details;
    // The two numbers are the characters covered and the characters needed. Shares are cut, not
    // rounded: 170 of 194 is 87.6 % and gives 87, while 20 of 6538 is about 0.3 % and gives "under
    // 1 %".
    details.coverage.languages = {{"de", "German", 59, 59},
                                  {"vi", "Vietnamese", 170, 194},
                                  {"ja", "Japanese", 20, 6538},
                                  {"ru", "Russian", 65, 66}};
    // 98.5 % is not yet 100, and a few characters of a large orthography are not 0.
    QCOMPARE(InfoDetails::languagesText(details),
             QStringLiteral("German 100 %, Vietnamese 87 %, Japanese under 1 %, Russian 98 %"));
    details.coverage.scripts = {{"Hani", "Han", 43027}, {"Latn", "Latin", 1000}};
    QCOMPARE(InfoDetails::scriptsText(details), QStringLiteral("Han 43,027, Latin 1,000"));
    FaceDetails none;
    QCOMPARE(InfoDetails::languagesText(none), QStringLiteral("none"));
}

void TstInfoDetails::unreadableFace()
{
    // A default FaceDetails counts as an unreadable face: it gives three lines with the message in
    // the middle, not a list of empty properties.
    const InfoLines lines = InfoDetails::lines(FaceDetails());
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines.at(1).text, QStringLiteral("The face cannot be read."));
}

QTEST_GUILESS_MAIN(TstInfoDetails)
#include "tst_infodetails.moc"
