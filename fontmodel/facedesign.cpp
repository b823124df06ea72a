/*
 * Fills a FaceDesign from a font's tables, and fits axis values to the ranges found there. A
 * file's bytes pass from one `read` overload to the next: the path overload loads them, the bytes
 * overload wraps them in a HarfBuzz blob, and `readFace` opens the face for the overload that does
 * the work. That one reads the axes before the instances, because an instance's coordinates are
 * counted and tagged by `design.axes`. Text and tags are copied into Qt types, so the result
 * outlives the face and its blob. The two clamping functions need no font, just the axes.
 */
#include "facedesign.h"

#include "fontmodel/featurenames.h"
#include "platform/filekind.h"

#include <QFile>
#include <QLocale>

#include <hb-ot.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

namespace {

struct FaceDeleter
{
    void operator()(hb_face_t *face) const { hb_face_destroy(face); }
};
using FacePtr = std::unique_ptr<hb_face_t, FaceDeleter>;

QByteArray tagText(hb_tag_t tag)
{
    char text[4];
    hb_tag_to_string(tag, text);
    // HarfBuzz writes four characters and no closing null, hence the explicit length. A tag padded
    // with spaces keeps them.
    return QByteArray(text, 4);
}

// A string of the naming table in `language`; empty when the face has none there.
QString nameIn(hb_face_t *face, hb_ot_name_id_t id, hb_language_t language)
{
    // Asked without a buffer, HarfBuzz just returns the length in UTF-16 units, the closing null
    // not counted. For "Bold" that is 4, so the buffer holds 5, and `size` goes in as 5 to leave
    // room for the null and comes back as 4.
    unsigned int length = hb_ot_name_get_utf16(face, id, language, nullptr, nullptr);
    if (length == 0)
        return {};
    std::vector<uint16_t> text(length + 1);
    unsigned int size = length + 1;
    hb_ot_name_get_utf16(face, id, language, &size, text.data());
    return QString::fromUtf16(reinterpret_cast<const char16_t *>(text.data()),
                              qsizetype(std::min(size, length)));
}

// The name in the user's language when the font has it, else in English.
QString name(hb_face_t *face, hb_ot_name_id_t id)
{
    if (id == HB_OT_NAME_ID_INVALID)
        return {};
    const QByteArray locale = QLocale().bcp47Name().toLatin1();
    QString text = nameIn(face, id, hb_language_from_string(locale.constData(), -1));
    if (text.isEmpty())
        text = nameIn(face, id, hb_language_from_string("en", -1));
    return text.trimmed();
}

void readAxes(hb_face_t *face, FaceDesign &design)
{
    const unsigned int count = hb_ot_var_get_axis_count(face);
    std::vector<hb_ot_var_axis_info_t> infos(count);
    // Goes in as the room in `infos` and comes back as the number of entries written; the loop
    // keeps to the smaller of the two.
    unsigned int read = count;
    hb_ot_var_get_axis_infos(face, 0, &read, infos.data());
    for (unsigned int i = 0; i < std::min(read, count); ++i) {
        const hb_ot_var_axis_info_t &info = infos[i];
        FaceAxis axis;
        axis.tag = tagText(info.tag);
        axis.name = name(face, info.name_id);
        if (axis.name.isEmpty())
            axis.name = FeatureNames::axis(axis.tag);
        if (axis.name.isEmpty())
            axis.name = QString::fromLatin1(axis.tag);
        axis.minimum = info.min_value;
        axis.defaultValue = info.default_value;
        axis.maximum = info.max_value;
        axis.hidden = info.flags & HB_OT_VAR_AXIS_FLAG_HIDDEN;
        design.axes.append(axis);
    }
}

void readInstances(hb_face_t *face, FaceDesign &design)
{
    const auto axisCount = unsigned(design.axes.size());
    const unsigned int count = hb_ot_var_get_named_instance_count(face);
    std::vector<float> coords(axisCount);
    for (unsigned int i = 0; i < count; ++i) {
        NamedInstance instance;
        instance.name = name(face, hb_ot_var_named_instance_get_subfamily_name_id(face, i));
        unsigned int length = axisCount;
        std::fill(coords.begin(), coords.end(), 0.f);
        hb_ot_var_named_instance_get_design_coords(face, i, &length, coords.data());
        if (length != axisCount)
            continue;
        // Values and axes pair up by position: coords[a] belongs to design.axes[a].
        for (unsigned int a = 0; a < axisCount; ++a)
            instance.coordinates.append({design.axes[a].tag, coords[a]});
        // An unnamed instance gets its number counted from one: the one at i = 2 becomes "3".
        if (instance.name.isEmpty())
            instance.name = QString::number(i + 1);
        design.instances.append(instance);
    }
}

void readFeatures(hb_face_t *face, FaceDesign &design)
{
    std::map<QByteArray, FaceFeature> features; // by tag, each once
    // A tag can stand several times in one table's feature list, and in both tables. The map folds
    // these into one entry: "kern" found in GSUB and in GPOS ends up with both flags set.
    for (const hb_tag_t table : {HB_OT_TAG_GSUB, HB_OT_TAG_GPOS}) {
        const unsigned int count =
            hb_ot_layout_table_get_feature_tags(face, table, 0, nullptr, nullptr);
        std::vector<hb_tag_t> tags(count);
        unsigned int read = count;
        hb_ot_layout_table_get_feature_tags(face, table, 0, &read, tags.data());
        for (unsigned int i = 0; i < std::min(read, count); ++i) {
            FaceFeature &feature = features[tagText(tags[i])];
            feature.tag = tagText(tags[i]);
            (table == HB_OT_TAG_GSUB ? feature.substitutes : feature.positions) = true;
            // Stylistic sets and character variants may carry the font's name for them.
            hb_ot_name_id_t label = HB_OT_NAME_ID_INVALID;
            // `i` serves as the feature's index in the table because the tags were read from
            // offset 0. The first name that is not empty stays; later entries with the same tag do
            // not replace it.
            if (feature.name.isEmpty() &&
                hb_ot_layout_feature_get_name_ids(face, table, i, &label, nullptr, nullptr, nullptr,
                                                  nullptr))
                feature.name = name(face, label);
        }
    }
    // The map runs through its keys in ascending order, which sorts the list by tag.
    for (auto &[tag, feature] : features) {
        feature.name = FeatureNames::feature(tag, feature.name);
        feature.onByDefault = FeatureNames::onByDefault(tag);
        design.features.append(feature);
    }
}

FaceDesign readFace(hb_blob_t *blob, int index)
{
    // The low 16 bits choose the face of a collection, the high ones a named instance.
    const FacePtr face(hb_face_create(blob, unsigned(index) & 0xffff));
    // `index` goes on uncut, as its high bits are still needed to find the named instance.
    return FaceDesign::read(face.get(), index);
}

} // namespace

QList<AxisValue> FaceDesign::startValues() const
{
    // `at` needs a valid position; `read` sets faceInstance only after checking it against the
    // list.
    if (faceInstance >= 0)
        return instances.at(faceInstance).coordinates;
    QList<AxisValue> values;
    for (const FaceAxis &axis : axes)
        values.append({axis.tag, axis.defaultValue});
    return values;
}

FaceDesign FaceDesign::read(hb_face_t *face, int index)
{
    FaceDesign design;
    if (hb_face_get_glyph_count(face) == 0)
        return design; // no such face, or none HarfBuzz can read
    readAxes(face, design);
    readInstances(face, design);
    readFeatures(face, design);
    // The high bits count instances from one, with zero for none. 0x20001 is face 1 with a high
    // part of 2, which gives position 1, the second instance; 0x00001 gives -1. The unsigned cast
    // keeps a negative index from dragging its sign through the shift.
    const int instance = int(unsigned(index) >> 16) - 1;
    if (instance >= 0 && instance < design.instances.size())
        design.faceInstance = instance;
    return design;
}

FaceDesign FaceDesign::read(const QString &file, int index)
{
    // A FIFO or device could block the reader or never end.
    if (fileKind(file) != FileKind::Regular)
        return {};
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return {};
    // Read whole, not mapped: a file cut short on disk while mapped would end the program.
    return read(in.readAll(), index);
}

FaceDesign FaceDesign::read(const QByteArray &fontData, int index)
{
    // The blob points at the bytes of `fontData` without copying them, and having no destroy
    // callback it does not free them. That holds because readFace destroys its face before it
    // returns, so nothing reads the bytes afterwards.
    hb_blob_t *blob = hb_blob_create(fontData.constData(), unsigned(fontData.size()),
                                     HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    FaceDesign design = readFace(blob, index);
    hb_blob_destroy(blob);
    return design;
}

double clampAxisValue(const FaceAxis &axis, double value)
{
    // NaN compares false with any number, so std::clamp would hand it back unchanged.
    if (std::isnan(value))
        return axis.defaultValue;
    // std::clamp requires a lower bound no higher than the upper one. An axis with minimum 900 and
    // maximum 400 shrinks to the single value 400.
    return std::clamp(value, std::min(axis.minimum, axis.maximum), axis.maximum);
}

QList<AxisValue> clampAxisValues(const QList<FaceAxis> &axes, const QList<AxisValue> &values,
                                 const QList<AxisValue> &fallback)
{
    const auto find = [](const QList<AxisValue> &list, const QByteArray &tag) {
        return std::find_if(list.cbegin(), list.cend(),
                            [&](const AxisValue &v) { return v.tag == tag; });
    };
    QList<AxisValue> result;
    for (const FaceAxis &axis : axes) {
        // For an axis from 100 to 900 with default 400, a given 950 ends as 900, a missing value
        // with a fallback of 50 ends as 100, and with neither it is 400. If a list repeats a tag,
        // its first entry counts.
        double value = axis.defaultValue;
        if (const auto given = find(values, axis.tag); given != values.cend())
            value = given->value;
        else if (const auto other = find(fallback, axis.tag); other != fallback.cend())
            value = other->value;
        result.append({axis.tag, clampAxisValue(axis, value)});
    }
    return result;
}
