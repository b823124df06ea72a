/*
 * Builds font families in a folder together with the list of faces expected from them. Installed
 * DejaVu and Noto files are read into SfntBuilder, some get new names and OS/2 values through
 * renamed(), and the results are written out. Each list entry takes its head and name bytes from
 * the same builder that produced the file. A file that cannot be read or written ends the program
 * through qFatal.
 */
#include "facefixtures.h"

#include <QFile>

namespace {

const QString DejaVu = QStringLiteral("/usr/share/fonts/truetype/dejavu/");
const QString Noto = QStringLiteral("/usr/share/fonts/truetype/noto/");
constexpr quint8 Bold = 1;

QByteArray readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("face fixtures: cannot read %s", qPrintable(path));
    return file.readAll();
}

// Stores a value high byte first, as sfnt tables do: 400 (0x0190) becomes 01 90. Both bytes must
// already lie inside the table.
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
    QString postScript = family + QLatin1Char('-') + subfamily;
    // PostScript names may not contain spaces: "Fixture Bold Only" and "Bold" give
    // "FixtureBoldOnly-Bold".
    postScript.remove(QLatin1Char(' '));
    font.replaceTable(
        "name",
        SfntBuilder::nameTable({SfntBuilder::english(1, family), SfntBuilder::english(2, subfamily),
                                SfntBuilder::english(4, family + QLatin1Char(' ') + subfamily),
                                SfntBuilder::english(6, postScript)}));
    // table() returns the data by value, so the patched bytes reach the font only through
    // replaceTable() below.
    QByteArray os2 = font.table("OS/2");
    // Offsets 4 and 62 are the weight class and the selection bits; one that is not given keeps
    // the source font's value.
    if (weightClass)
        setU16(os2, 4, *weightClass);
    if (selection)
        setU16(os2, 62, *selection);
    font.replaceTable("OS/2", os2);
    return font;
}

// The folder must exist. The list has 14 entries, one per family and style, in the order written,
// for 11 files.
QList<ExpectedFace> writeFixtureFamilies(const QString &folder)
{
    QList<ExpectedFace> faces;
    // A font of one face, written to the folder, drawn for these styles.
    const auto single = [&](const SfntBuilder &font, const QString &fileName, const QString &family,
                            QList<quint8> styles) {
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
    single(renamed(DejaVu + "DejaVuSerif-Bold.ttf", serif, "Bold", 400), "fixture-serif-bold.ttf",
           serif, {Bold});

    const QString fett = QStringLiteral("Fixture Fett");
    // Both faces carry weight 400; 0x40 is the regular bit and 0x20 the bold one.
    single(renamed(DejaVu + "DejaVuSans.ttf", fett, "Normal", 400, 0x40), "fixture-fett.ttf", fett,
           {0});
    single(renamed(DejaVu + "DejaVuSans-Bold.ttf", fett, "Fett", 400, 0x20),
           "fixture-fett-bold.ttf", fett, {Bold});

    const QString boldOnly = QStringLiteral("Fixture Bold Only");
    // One file for two styles: single() adds an entry for 0 and one for Bold, both naming face 0.
    single(renamed(DejaVu + "DejaVuSans-Bold.ttf", boldOnly, "Bold"), "fixture-bold-only.ttf",
           boldOnly, {0, Bold});

    const QString collection = QStringLiteral("Fixture Collection");
    const QList<SfntBuilder> members{
        renamed(DejaVu + "DejaVuSansMono.ttf", collection, "Regular"),
        renamed(DejaVu + "DejaVuSansMono-Bold.ttf", collection, "Bold")};
    const QString collectionFile = folder + QStringLiteral("fixture-collection.ttc");
    write(collectionFile, SfntBuilder::collection(members));
    // The place in members is the face index in the file, so the order of that list decides which
    // face is bold.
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
