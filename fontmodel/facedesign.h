#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

struct hb_face_t;

// A value of one axis of a variable face, in the axis's own units ("wght" 400).
struct AxisValue
{
    QByteArray tag;
    double value = 0;
    bool operator==(const AxisValue &) const = default;
};

// An OpenType layout feature switched on (1), off (0) or to an alternate (2, ...) for a whole
// line.
struct FeatureSetting
{
    QByteArray tag;
    quint32 value = 1;
    bool operator==(const FeatureSetting &) const = default;
};

// One design axis of a variable face, from its fvar table.
struct FaceAxis
{
    QByteArray tag;
    QString name; // the font's own name for the axis, else the registered one, else the tag
    double minimum = 0;
    double defaultValue = 0;
    double maximum = 0;
    bool hidden = false; // the font asks not to offer the axis to users
};

// A named instance of a variable face ("Bold", "Thin Italic").
struct NamedInstance
{
    QString name;
    QList<AxisValue> coordinates; // one per axis, in the axes' order
};

// A layout feature a face has, in its GSUB or GPOS table or both.
struct FaceFeature
{
    QByteArray tag;
    QString name; // readable: "Small capitals (smcp)", or the font's own name of a stylistic set
    bool substitutes = false; // in GSUB
    bool positions = false;   // in GPOS
    bool onByDefault = false; // applied when shaping unless switched off
};

// What a face offers beyond one fixed drawing: its design axes, its named instances and its
// layout features. Read with HarfBuzz's own table readers, which check the tables: a damaged
// fvar, avar, GSUB or GPOS table gives no axes or fewer features, never a fault.
struct FaceDesign
{
    QList<FaceAxis> axes;
    QList<NamedInstance> instances;
    QList<FaceFeature> features; // each tag once, in the order of the tags
    // The named instance the face index itself names (fontconfig lists a variable font's
    // instances as faces whose index carries the instance in its high 16 bits); -1 for none.
    int faceInstance = -1;

    bool isVariable() const { return !axes.isEmpty(); }
    // The values a drawing of the face starts from: the face index's instance, else each
    // axis's default.
    QList<AxisValue> startValues() const;

    // Face `index` of a font file (a collection's face in the low 16 bits, a named instance in
    // the high ones). Nothing for a file that is not a regular file or holds no such face.
    static FaceDesign read(const QString &file, int index);
    // The same from a font file's bytes.
    static FaceDesign read(const QByteArray &fontData, int index);
    // The same from a face HarfBuzz has open, whatever gives it its tables (FreeType does for
    // web fonts); `index` names the named instance in its high 16 bits.
    static FaceDesign read(hb_face_t *face, int index);
};

// `value` within the axis's range; the axis's default for a value that is not a number.
double clampAxisValue(const FaceAxis &axis, double value);
// One value for each axis of `axes`, in their order: the value `values` gives the axis, clamped,
// else the one `fallback` gives it, else its default. Tags the face lacks are dropped.
QList<AxisValue> clampAxisValues(const QList<FaceAxis> &axes, const QList<AxisValue> &values,
                                 const QList<AxisValue> &fallback = {});
