#pragma once

#include "sfntbuilder.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// Families whose faces a view must find by style, made from Debian's DejaVu and Noto fonts.
namespace FaceFixtures {

// The font at `sourceFile` under another name: its naming table holds only the family (ID 1),
// subfamily (2), full name (4) and PostScript name (6); the OS/2 weight class and selection bits
// are set when given.
SfntBuilder renamed(const QString &sourceFile, const QString &family, const QString &subfamily,
                    std::optional<quint16> weightClass = std::nullopt,
                    std::optional<quint16> selection = std::nullopt);

// One face a family is expected to be drawn in with a style, and the tables that tell it from
// every other face.
struct ExpectedFace
{
    QString family;
    quint8 style = 0;
    QString file;
    int index = 0;
    QByteArray head;
    QByteArray name;
};

// Writes the fixture families into `folder` (with a trailing slash) and lists the face each of
// them is drawn in, regular and bold:
// - "Fixture Serif": Regular, and a Bold face whose OS/2 weight class is 400;
// - "Fixture Fett": "Normal", and "Fett", weight class 400: only its OS/2 selection bits say bold;
// - "Fixture Bold Only": one Bold face;
// - "Fixture Collection": Regular and Bold, faces 0 and 1 of one .ttc file;
// - "DejaVu Sans Light": the ExtraLight face of the DejaVu Sans typeface, a family of its own;
// - "Noto Serif Myanmar": Regular, and a Bold face whose weight class is 400.
// "DejaVu Sans" itself (Book and Bold) is expected from the files the folder already holds.
QList<ExpectedFace> writeFixtureFamilies(const QString &folder);

// DejaVu Sans (the file `dejaVuSans`) under the name `family`, without layout features, whose
// "a" is an outline of long, nearly level edges 15 em wide: FreeType's rasteriser overflows on
// it from about 36 points, as it does on some damaged fonts. Build it before the application
// exists, so that FreeType rather than Qt finds the glyph.
SfntBuilder overflowingFace(const QString &dejaVuSans, const QString &family);

} // namespace FaceFixtures
