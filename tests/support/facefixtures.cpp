/*
 * Makes the font files the tests look for out of installed DejaVu and Noto fonts. A source font is
 * read into an SfntBuilder, some of its tables are replaced, and the result is built and written.
 * For each style a family should offer, the face's file, index and two of its tables are recorded,
 * so that a test can tell which face it was given. The last function replaces one glyph's outline,
 * which means rebuilding the glyph data and its index together. A source that cannot be read or a
 * fixture that cannot be written ends the whole run.
 */
#include "facefixtures.h"

#include <QFile>
#include <QPoint>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace {

const QString DejaVu = QStringLiteral("/usr/share/fonts/truetype/dejavu/");
const QString Noto = QStringLiteral("/usr/share/fonts/truetype/noto/");
// The style value for bold in ExpectedFace; 0 is regular.
constexpr quint8 Bold = 1;

QByteArray readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("face fixtures: cannot read %s", qPrintable(path));
    return file.readAll();
}

// Numbers in font tables are stored high byte first, so 400 (0x0190) becomes 01 90. The table must
// already reach offset + 1.
void setU16(QByteArray &table, int offset, quint16 value)
{
    table[offset] = char(value >> 8);
    table[offset + 1] = char(value & 0xff);
}

void write(const QString &path, const QByteArray &bytes)
{
    if (!SfntBuilder::write(path, bytes))
        qFatal("face fixtures: cannot write %s", qPrintable(path));
}

} // namespace

namespace FaceFixtures {

SfntBuilder renamed(const QString &sourceFile, const QString &family, const QString &subfamily,
                    std::optional<quint16> weightClass, std::optional<quint16> selection)
{
    SfntBuilder font = SfntBuilder::fromFont(readAll(sourceFile));
    // A PostScript name may not contain spaces: "Fixture Bold Only" with "Bold" becomes
    // "FixtureBoldOnly-Bold".
    QString postScript = family + QLatin1Char('-') + subfamily;
    postScript.remove(QLatin1Char(' '));
    font.replaceTable(
        "name",
        SfntBuilder::nameTable({SfntBuilder::english(1, family), SfntBuilder::english(2, subfamily),
                                SfntBuilder::english(4, family + QLatin1Char(' ') + subfamily),
                                SfntBuilder::english(6, postScript)}));
    // Works on a copy that is put back below. Offset 4 holds the weight class and offset 62 the
    // selection bits; what is not given keeps the source font's value.
    QByteArray os2 = font.table("OS/2");
    if (weightClass)
        setU16(os2, 4, *weightClass);
    if (selection)
        setU16(os2, 62, *selection);
    font.replaceTable("OS/2", os2);
    return font;
}

QList<ExpectedFace> writeFixtureFamilies(const QString &folder)
{
    QList<ExpectedFace> faces;
    // A font of one face, written to the folder, drawn for these styles.
    const auto single = [&](const SfntBuilder &font, const QString &fileName, const QString &family,
                            QList<quint8> styles) {
        // The file is written once, however many styles it stands for. A family with a single face
        // gets one entry per style, all naming that file.
        write(folder + fileName, font.build());
        for (quint8 style : styles)
            faces.append(
                {family, style, folder + fileName, 0, font.table("head"), font.table("name")});
    };
    const auto copied = [&](const QString &source, const QString &family, QList<quint8> styles) {
        const QString fileName = source.mid(source.lastIndexOf(QLatin1Char('/')) + 1);
        if (!QFile::exists(folder + fileName) && !QFile::copy(source, folder + fileName))
            qFatal("face fixtures: cannot copy %s", qPrintable(source));
        single(SfntBuilder::fromFont(readAll(source)), fileName, family, styles);
    };

    const QString serif = QStringLiteral("Fixture Serif");
    single(renamed(DejaVu + "DejaVuSerif.ttf", serif, "Regular"), "fixture-serif.ttf", serif, {0});
    // The weight class claims regular, while the name and the selection bits kept from the source
    // still say bold.
    single(renamed(DejaVu + "DejaVuSerif-Bold.ttf", serif, "Bold", 400), "fixture-serif-bold.ttf",
           serif, {Bold});

    const QString fett = QStringLiteral("Fixture Fett");
    // Bit 0x40 marks a regular face and 0x20, used for the next one, a bold face. Both have weight
    // class 400, and "Fett" is no English style name.
    single(renamed(DejaVu + "DejaVuSans.ttf", fett, "Normal", 400, 0x40), "fixture-fett.ttf", fett,
           {0});
    single(renamed(DejaVu + "DejaVuSans-Bold.ttf", fett, "Fett", 400, 0x20),
           "fixture-fett-bold.ttf", fett, {Bold});

    const QString boldOnly = QStringLiteral("Fixture Bold Only");
    single(renamed(DejaVu + "DejaVuSans-Bold.ttf", boldOnly, "Bold"), "fixture-bold-only.ttf",
           boldOnly, {0, Bold});

    const QString collection = QStringLiteral("Fixture Collection");
    // The order matters: a face's position here is its index in the collection file, regular 0 and
    // bold 1.
    const QList<SfntBuilder> members{
        renamed(DejaVu + "DejaVuSansMono.ttf", collection, "Regular"),
        renamed(DejaVu + "DejaVuSansMono-Bold.ttf", collection, "Bold")};
    const QString collectionFile = folder + QStringLiteral("fixture-collection.ttc");
    write(collectionFile, SfntBuilder::collection(members));
    for (int index : {0, 1}) {
        faces.append({collection, quint8(index == 1 ? Bold : 0), collectionFile, index,
                      members[index].table("head"), members[index].table("name")});
    }

    copied(DejaVu + "DejaVuSans-ExtraLight.ttf", QStringLiteral("DejaVu Sans Light"), {0, Bold});
    copied(DejaVu + "DejaVuSans.ttf", QStringLiteral("DejaVu Sans"), {0});
    copied(DejaVu + "DejaVuSans-Bold.ttf", QStringLiteral("DejaVu Sans"), {Bold});
    copied(Noto + "NotoSerifMyanmar-Regular.ttf", QStringLiteral("Noto Serif Myanmar"), {0});
    copied(Noto + "NotoSerifMyanmar-Bold.ttf", QStringLiteral("Noto Serif Myanmar"), {Bold});
    return faces;
}

} // namespace FaceFixtures

namespace {

// The bytes go through quint8 because char may be signed: 0x90 would otherwise become negative and
// spoil the high byte.
quint16 u16At(const QByteArray &data, qsizetype at)
{
    return quint16(quint8(data[at]) << 8 | quint8(data[at + 1]));
}

// Negative values are stored as two's complement: -32000 is written as 83 00.
void putU16(QByteArray &out, qint32 value)
{
    out.append(char((value >> 8) & 0xff)).append(char(value & 0xff));
}

void putU32(QByteArray &out, quint32 value)
{
    putU16(out, qint32(value >> 16));
    putU16(out, qint32(value & 0xffff));
}

} // namespace

SfntBuilder FaceFixtures::overflowingFace(const QString &dejaVuSans, const QString &family)
{
    SfntBuilder font = renamed(dejaVuSans, family, "Book");
    font.replaceTable("GSUB", {}).replaceTable("GPOS", {});
    // Before the application exists, so FreeType rather than Qt finds the glyph.
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FT_Init_FreeType(&library);
    FT_New_Face(library, dejaVuSans.toLocal8Bit().constData(), 0, &face);
    // The index found in the source file also holds for the renamed font, since renaming leaves
    // the glyphs and their order alone.
    const FT_UInt a = face ? FT_Get_Char_Index(face, 'a') : 0;
    if (face)
        FT_Done_Face(face);
    FT_Done_FreeType(library);
    QByteArray head = font.table("head");
    // This field of "head" gives the form of the "loca" entries: 1 for 32-bit byte offsets, 0 for
    // 16-bit values that hold half the offset.
    const bool longOffsets = u16At(head, 50) == 1;
    const QByteArray loca = font.table("loca");
    const QByteArray glyf = font.table("glyf");
    const int glyphs = u16At(font.table("maxp"), 4);
    // Gives where a glyph's data starts in "glyf"; a short entry of 100 means byte 200. The table
    // has one entry more than there are glyphs, so glyph + 1 is valid for the last glyph too.
    const auto offset = [&](int glyph) -> quint32 {
        if (longOffsets)
            return quint32(u16At(loca, glyph * 4)) << 16 | u16At(loca, glyph * 4 + 2);
        return quint32(u16At(loca, glyph * 2)) * 2;
    };

    // One contour of five points on the curve, each coordinate a 16-bit step.
    const QList<QPoint> points{{0, 0}, {32000, 10}, {0, 20}, {32000, 30}, {0, 40}};
    QByteArray zigzag;
    putU16(zigzag, 1);
    // The bounding box: least x and y, then greatest x and y.
    for (const qint32 bound : {0, 0, 32000, 40})
        putU16(zigzag, bound);
    // A contour is described by the index of its last point, here 4.
    putU16(zigzag, qint32(points.size()) - 1);
    putU16(zigzag, 0); // no instructions
    // One flag byte per point. Only the "on the curve" bit is set, so each coordinate is read as a
    // full 16-bit difference.
    zigzag.append(QByteArray(points.size(), '\x01'));
    // All x differences come first, then all y differences, each from the point before. The x
    // values are 0, 32000, -32000, 32000, -32000.
    for (const bool x : {true, false}) {
        QPoint last;
        for (const QPoint &point : points) {
            putU16(zigzag, x ? point.x() - last.x() : point.y() - last.y());
            last = point;
        }
    }

    QByteArray newGlyf, newLoca;
    // The new outline differs in length from the old one, so the start of every later glyph moves
    // and the whole index is written again.
    for (int glyph = 0; glyph < glyphs; ++glyph) {
        putU32(newLoca, quint32(newGlyf.size()));
        newGlyf +=
            glyph == int(a) ? zigzag : glyf.mid(offset(glyph), offset(glyph + 1) - offset(glyph));
        // Each glyph starts on a multiple of four: the new outline has 39 bytes and gets one of
        // padding.
        while (newGlyf.size() % 4)
            newGlyf.append('\0');
    }
    // The closing entry marks the end of the last glyph.
    putU32(newLoca, quint32(newGlyf.size()));
    // The index above was written with 32-bit entries, whatever the source used. If this field
    // disagreed, readers would split each entry in two.
    head[50] = 0;
    head[51] = 1; // long offsets
    return font.replaceTable("head", head)
        .replaceTable("loca", newLoca)
        .replaceTable("glyf", newGlyf);
}
