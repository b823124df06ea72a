/*
 * Builds the information lines of one font family from an index of font files. buildInfoLines()
 * picks the family's files with familyFiles(), then writes a summary, the damage reports and one
 * block per file through a single LineWriter. Paths, sizes and subfamilies come from the index,
 * while writeFileBlock() reads the naming records and design axes from the file itself, so the two
 * can differ if a file changed after it was indexed.
 */
#include "infolines.h"
#include "fontmodel/facedesign.h"
#include "fontmodel/fontfileformat.h"
#include "fontmodel/fontfilenames.h"
#include "fontmodel/tfontcorrespondencecol.h"

#include <QCoreApplication>

namespace InfoText {

namespace {

// The page's texts in the user's language.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(InfoText)
};

using Emphasis = InfoLine::Emphasis;

QString quoted(const QString &family)
{
    return QLatin1Char('"') + family + QLatin1Char('"');
}

// Collects lines in call order, one method per emphasis. take() moves the lines out, so it must be
// the last call on a writer.
class LineWriter
{
public:
    void navy(const QString &text) { m_lines.append({text, Emphasis::Navy}); }
    void black(const QString &text) { m_lines.append({text, Emphasis::Black}); }
    void plain(const QString &text = QString()) { m_lines.append({text, Emphasis::None}); }
    void append(const InfoLines &lines) { m_lines.append(lines); }
    InfoLines take() { return std::move(m_lines); }

private:
    InfoLines m_lines;
};

QString fullPath(const TFontCorrespondence &file)
{
    return file.Folder() + file.FileName();
}

// Seven significant digits without trailing zeros or digit grouping: 400 gives "400", 62.5 gives
// "62.5".
QString number(double value)
{
    return QString::number(value, 'g', 7);
}

// A variable font's design axes and named instances, after its names.
void writeDesign(LineWriter &out, const FaceDesign &design)
{
    if (!design.isVariable())
        return;
    out.black(Text::tr("Design axes"));
    for (const FaceAxis &axis : design.axes)
        out.plain(Text::tr("%1 - %2: minimum %3, default %4, maximum %5")
                      .arg(QString::fromLatin1(axis.tag), axis.name, number(axis.minimum),
                           number(axis.defaultValue), number(axis.maximum)));
    out.plain();
    // A variable font need not define instances; the heading is then left out too.
    if (design.instances.isEmpty())
        return;
    out.black(Text::tr("Named instances"));
    for (const NamedInstance &instance : design.instances) {
        QStringList values;
        for (const AxisValue &value : instance.coordinates)
            values.append(QString::fromLatin1(value.tag) + QLatin1Char(' ') + number(value.value));
        out.plain(Text::tr("%1: %2").arg(instance.name, values.join(QStringLiteral(", "))));
    }
    out.plain();
}

// Needed because face 0 may be a plain file or the first face of a collection, which the index
// number alone cannot tell.
bool isCollection(const TFontCorrespondence &file)
{
    return fontFileFormat(fullPath(file)) == FontFileFormat::Collection;
}

void writeFileBlock(LineWriter &out, const TFontCorrespondence &file, const FaceLines &details)
{
    out.plain();
    out.plain();
    out.navy(Text::tr("Font Subfamily - %1").arg(file.FontSubFamily()));
    out.plain();
    out.black(Text::tr("File"));
    out.plain(fullPath(file));
    if (file.FaceIndex() > 0 || isCollection(file))
        out.plain(Text::tr("Face %1 of the collection").arg(file.FaceIndex()));
    out.plain();
    out.black(Text::tr("File size"));
    out.plain(kilobytesText(file.FileSize()));
    out.plain();
    // The callback is optional; without one the block goes straight on to the names.
    if (details)
        out.append(details(file));
    // Every accepted record gets its entry, in the table's order, repeated IDs included.
    const NameTableStrings names = ReadFontNames(fullPath(file), NameTable::infoIds(),
                                                 NameTable::InfoLargestString, file.FaceIndex());
    for (const NameTableString &name : names) {
        out.black(NameTable::infoLabel(name.nameId));
        out.plain(name.text);
        out.plain();
    }
    writeDesign(out, FaceDesign::read(fullPath(file), file.FaceIndex()));
}

} // namespace

qint64 kilobytes(qint64 bytes)
{
    // Floor division, so that the remainder is 0 .. 1023 for negative sizes too.
    qint64 whole = bytes / 1024;
    // The remainder takes the sign of the dividend: -1 gives whole 0 and rest -1, which the step
    // below turns into -1 and 1023, and rounding then gives 0.
    qint64 rest = bytes % 1024;
    if (rest < 0) {
        --whole;
        rest += 1024;
    }
    // Rounds to the nearest, and a half to the even neighbour: 1536 bytes is 1 and a half and
    // gives 2, 2560 is 2 and a half and also gives 2.
    if (rest > 512 || (rest == 512 && whole % 2 != 0))
        ++whole;
    return whole;
}

QString kilobytesText(qint64 bytes)
{
    return Text::tr("%1 KB").arg(kilobytes(bytes));
}

QList<int> familyFiles(const TFontCorrespondenceCol &index, const QString &family)
{
    QList<int> files;
    // Files whose names could not be read are indexed with an empty family and would otherwise all
    // match.
    if (family.isEmpty())
        return files;
    // Returns positions in the index, in its order, and stops at MaxFamilyFiles. The comparison is
    // exact, including case.
    for (int i = 0; i < index.Count() && files.size() < MaxFamilyFiles; ++i) {
        if (index.Items(i)->FontFamily() == family)
            files.append(i);
    }
    return files;
}

InfoLines buildInfoLines(const TFontCorrespondenceCol &index, const QString &family,
                         const FaceLines &details, const ProblemsOf &problemsOf)
{
    LineWriter out;
    const QList<int> files = familyFiles(index, family);
    // Also reached for an empty family name.
    if (files.isEmpty()) {
        out.navy(Text::tr("Info about %1 font family is not available").arg(quoted(family)));
        out.plain();
        out.black(Text::tr("Font info available only for TrueType & OpenType files."));
        out.plain();
        return out.take();
    }

    // Summed in bytes and rounded once: two files of 1536 bytes show as 2 KB each but 3 KB
    // together.
    qint64 familySize = 0;
    for (int i : files)
        familySize += index.Items(i)->FileSize();
    out.navy(Text::tr("Summary of %1 Font Family").arg(quoted(family)));
    out.plain();
    out.plain(Text::tr("Quantity of font subfamilies - %1").arg(files.size()));
    out.plain(Text::tr("Family size - %1").arg(kilobytesText(familySize)));
    out.plain(Text::tr("Files:"));
    for (int i : files)
        out.plain(QStringLiteral("    - ") + fullPath(*index.Items(i)));
    out.plain();
    for (int i : files) {
        const QString path = fullPath(*index.Items(i));
        // The check is optional too; without it no file is reported as damaged.
        const QStringList problems = problemsOf ? problemsOf(path) : QStringList();
        if (problems.isEmpty())
            continue;
        out.black(Text::tr("%1 is damaged:").arg(path));
        for (const QString &problem : problems)
            out.plain(QStringLiteral("    - ") + problem);
        out.plain();
    }

    for (int i : files)
        writeFileBlock(out, *index.Items(i), details);
    return out.take();
}

} // namespace InfoText
