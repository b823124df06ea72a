/*
 * Holds the axis values and feature switches chosen for one face and compares them with the face's
 * start. setFace() comes first, since it fills the values through reset(); the setters then look
 * up the tag or instance in the design and return false when it is not there. Axis values are
 * clamped before they are stored, and features are kept sparsely, which lets isAtStart() test for
 * an empty map.
 */
#include "designchoice.h"

#include <algorithm>

void DesignChoice::setFace(const QString &file, int index, const FaceDesign &design)
{
    m_file = file;
    m_index = index;
    m_design = design;
    // Comes after the design is stored, because the start values are taken from it.
    reset();
}

QList<FaceAxis> DesignChoice::visibleAxes() const
{
    QList<FaceAxis> axes;
    for (const FaceAxis &axis : m_design.axes)
        if (!axis.hidden)
            axes.append(axis);
    return axes;
}

double DesignChoice::axisValue(const QByteArray &tag) const
{
    for (const AxisValue &value : m_values)
        if (value.tag == tag)
            return value.value;
    // An unknown tag gives 0, which a caller cannot tell from an axis standing at 0.
    return 0;
}

bool DesignChoice::setAxisValue(const QByteArray &tag, double value)
{
    // Axes and values are paired by position, so the loop stops at the shorter list.
    for (qsizetype i = 0; i < m_design.axes.size() && i < m_values.size(); ++i) {
        if (m_design.axes[i].tag != tag)
            continue;
        const double clamped = clampAxisValue(m_design.axes[i], value);
        // Compared after clamping: on an axis of 100 to 900 already at 900, asking for 950 is no
        // change.
        if (m_values[i].value == clamped)
            return false;
        m_values[i].value = clamped;
        return true;
    }
    return false;
}

bool DesignChoice::applyInstance(int instance)
{
    if (instance < 0 || instance >= m_design.instances.size())
        return false;
    m_values = clampAxisValues(m_design.axes, m_design.instances[instance].coordinates);
    return true;
}

int DesignChoice::currentInstance() const
{
    // Clamped just as in applyInstance(), so an applied instance compares equal; of several with
    // the same values the first is reported.
    for (qsizetype i = 0; i < m_design.instances.size(); ++i)
        if (clampAxisValues(m_design.axes, m_design.instances[i].coordinates) == m_values)
            return int(i);
    return -1;
}

bool DesignChoice::featureOn(const QByteArray &tag) const
{
    if (const auto chosen = m_features.constFind(tag); chosen != m_features.constEnd())
        return *chosen;
    const auto feature = std::find_if(m_design.features.cbegin(), m_design.features.cend(),
                                      [&](const FaceFeature &f) { return f.tag == tag; });
    return feature != m_design.features.cend() && feature->onByDefault;
}

bool DesignChoice::setFeatureOn(const QByteArray &tag, bool on)
{
    const auto feature = std::find_if(m_design.features.cbegin(), m_design.features.cend(),
                                      [&](const FaceFeature &f) { return f.tag == tag; });
    if (feature == m_design.features.cend() || featureOn(tag) == on)
        return false;
    // Returning to the default removes the entry instead of storing it, so isAtStart() can become
    // true again.
    if (on == feature->onByDefault)
        m_features.remove(tag);
    else
        m_features.insert(tag, on);
    return true;
}

QList<FeatureSetting> DesignChoice::featureSettings() const
{
    QList<FeatureSetting> settings;
    for (auto it = m_features.cbegin(); it != m_features.cend(); ++it)
        settings.append({it.key(), it.value() ? 1u : 0u});
    return settings;
}

void DesignChoice::reset()
{
    m_values = clampAxisValues(m_design.axes, m_design.startValues());
    m_features.clear();
}

bool DesignChoice::isAtStart() const
{
    return m_features.isEmpty() &&
           m_values == clampAxisValues(m_design.axes, m_design.startValues());
}
