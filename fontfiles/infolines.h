#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>

class TFontCorrespondence;
class TFontCorrespondenceCol;

// One line of the Info page. An emphasised line is bold in navy (0, 0, 128) or black; a plain
// line is written in the page's own regular font.
struct InfoLine
{
    enum class Emphasis { None, Navy, Black };

    InfoLine() = default;
    InfoLine(QString text, Emphasis emphasis = Emphasis::None, QString link = {})
        : text(std::move(text)), emphasis(emphasis), link(std::move(link))
    {
    }

    QString text;
    Emphasis emphasis = Emphasis::None;
    // An address the line ends with, shown as a link to it.
    QString link;

    friend bool operator==(const InfoLine &, const InfoLine &) = default;
};

using InfoLines = QList<InfoLine>;

namespace InfoText {
// The page describes at most this many files of a family; further files are left out.
inline constexpr int MaxFamilyFiles = 20;

// A size in bytes as whole kilobytes: bytes / 1024 rounded to the nearest, an exact half to the
// even neighbour (1536 gives 2, 2560 gives 2).
qint64 kilobytes(qint64 bytes);
// The same, written as "<kilobytes> KB".
QString kilobytesText(qint64 bytes);

// The positions in the index of the family's files: the items whose family name equals `family`
// exactly (case matters), in index order, at most MaxFamilyFiles of them. Items without a family
// name belong to no family.
QList<int> familyFiles(const TFontCorrespondenceCol &index, const QString &family);

// Lines that describe a file's face further, written into its block above its naming-table
// strings.
using FaceLines = std::function<InfoLines(const TFontCorrespondence &file)>;

// The whole text of the Info page for a family: a summary of its files and a block per file with
// the strings of the file's naming table. Files are named by their full paths, since a family's
// files can lie in several folders. A family without files in the index gets the "not available"
// text. `details` gives the lines of a face's details; `problemsOf` gives, for a file's full
// path, what the health check found wrong with it in plain words; the summary names each damaged
// file with its problems.
using ProblemsOf = std::function<QStringList(const QString &path)>;
InfoLines buildInfoLines(const TFontCorrespondenceCol &index, const QString &family,
                         const FaceLines &details = {}, const ProblemsOf &problemsOf = {});
} // namespace InfoText
