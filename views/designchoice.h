#pragma once

#include "fontmodel/facedesign.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

// What the user chose to see of a face on the Zoom page: a value for each of its design axes and
// which of its layout features are on. Starts at the face's own drawing (its named instance's
// values, or the axes' defaults, and the features HarfBuzz applies of its own accord).
class DesignChoice
{
public:
    // Starts over for a face; `file` and `index` only name it, nothing is read.
    void setFace(const QString &file, int index, const FaceDesign &design);
    const QString &file() const { return m_file; }
    int index() const { return m_index; }
    const FaceDesign &design() const { return m_design; }

    // The axes a user is offered (not those the font hides) and the features: whether there is
    // anything to choose at all.
    QList<FaceAxis> visibleAxes() const;
    bool offersChoices() const { return !visibleAxes().isEmpty() || !m_design.features.isEmpty(); }

    // One value per axis of the face, in the axes' order.
    const QList<AxisValue> &axisValues() const { return m_values; }
    double axisValue(const QByteArray &tag) const;
    // Sets an axis, clamped to its range; false for an axis the face lacks or no change.
    [[nodiscard]] bool setAxisValue(const QByteArray &tag, double value);
    // Every axis at the named instance's values; false for an instance the face lacks.
    [[nodiscard]] bool applyInstance(int instance);
    // The named instance whose values every axis has now; -1 for none.
    int currentInstance() const;

    bool featureOn(const QByteArray &tag) const;
    // False for a feature the face lacks or no change.
    [[nodiscard]] bool setFeatureOn(const QByteArray &tag, bool on);
    // The features switched away from what HarfBuzz does of its own accord, for the shaper.
    QList<FeatureSetting> featureSettings() const;

    // Back to the face's own drawing.
    void reset();
    // Whether the face is drawn as it is by itself, so that Qt can draw it.
    bool isAtStart() const;

private:
    QString m_file;
    int m_index = 0;
    FaceDesign m_design;
    QList<AxisValue> m_values;
    QMap<QByteArray, bool> m_features; // only those switched away from their default
};
