/*
 * Builds the controls for a DesignChoice and keeps the two in step. setChoice() discards the old
 * controls, creates new ones from the face's design, files them by tag and ends in showChoice(),
 * which copies the choice into them. A user's action takes the other way: a handler writes to the
 * choice, refreshes the controls that depend on it and emits changed(). While controls are set
 * from code, m_showing makes the handlers return early, so that showing a value is not taken for
 * an edit.
 */
#include "designpanel.h"

#include "views/designchoice.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {
// Slider positions per unit: whole units for a wide axis such as a weight (100 .. 900), tenths
// or hundredths for a narrow one such as a slant (-10 .. 0) or an optical size.
double scaleFor(const FaceAxis &axis)
{
    // The width of the range decides, not its ends: 100 to 900 spans 800 and gets 1, -10 to 0
    // spans 10 and gets 10, 0 to 1 gets 100.
    const double range = axis.maximum - axis.minimum;
    return range >= 100 ? 1 : range >= 10 ? 10 : 100;
}

QString valueText(double value, double scale)
{
    // The decimals match what one slider position can express: none at scale 1, one at 10, two at
    // 100.
    return QLocale().toString(value, 'f', scale >= 100 ? 2 : scale >= 10 ? 1 : 0);
}
} // namespace

DesignPanel::DesignPanel(QWidget *parent) : QScrollArea(parent)
{
    setObjectName(QStringLiteral("DesignPanel"));
    setAccessibleName(tr("Axes and features"));
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab goes straight to the first control; the area scrolls to whichever control has the
    // keyboard, so it needs no stop of its own.
    setFocusPolicy(Qt::NoFocus);
}

void DesignPanel::setChoice(DesignChoice *choice)
{
    m_choice = choice;
    // The maps and pointers refer to children of the old content, so they are emptied before it is
    // deleted. takeWidget() hands the content's ownership back, which is why it is deleted here; a
    // null choice then leaves an empty panel.
    m_sliders.clear();
    m_values.clear();
    m_scales.clear();
    m_features.clear();
    m_instances = nullptr;
    m_reset = nullptr;
    delete takeWidget();

    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    const QList<FaceAxis> axes = choice ? choice->visibleAxes() : QList<FaceAxis>();
    if (!axes.isEmpty()) {
        auto *group = new QGroupBox(tr("Design axes"));
        auto *form = new QFormLayout(group);
        for (const FaceAxis &axis : axes) {
            const double scale = scaleFor(axis);
            auto *slider = new QSlider(Qt::Horizontal);
            slider->setObjectName(QStringLiteral("AxisSlider_") + QString::fromLatin1(axis.tag));
            slider->setAccessibleName(axis.name);
            // Rounded inwards so that no position lies outside the axis: a minimum of 0.125 at
            // scale 100 is 12.5 and becomes 13, not 12.
            slider->setRange(int(std::ceil(axis.minimum * scale)),
                             int(std::floor(axis.maximum * scale)));
            // An arrow key moves a whole unit at scale 1 and a tenth at scales 10 and 100, where
            // that takes 1 and 10 positions.
            slider->setSingleStep(scale >= 10 ? int(scale / 10) : 1);
            // A page is a tenth of the range, 80 positions for 100 to 900, and at least one so
            // that the key still moves a very narrow axis.
            slider->setPageStep(
                std::max(1, int(std::lround((axis.maximum - axis.minimum) * scale / 10))));
            slider->setToolTip(
                tr("%1 (%2): %3 to %4, default %5")
                    .arg(axis.name, QString::fromLatin1(axis.tag), valueText(axis.minimum, scale),
                         valueText(axis.maximum, scale), valueText(axis.defaultValue, scale)));
            auto *value = new QLabel;
            // Room for a long number is reserved up front, so the slider beside it does not change
            // length as the digits change.
            value->setMinimumWidth(
                value->fontMetrics().horizontalAdvance(QStringLiteral("-0000.00")));
            value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            auto *row = new QHBoxLayout;
            row->addWidget(slider, 1);
            row->addWidget(value);
            auto *label = new QLabel(axis.name);
            label->setBuddy(slider);
            form->addRow(label, row);
            // Copied for the lambda, which outlives the local list that `axis` refers to.
            const QByteArray tag = axis.tag;
            // Connected after setRange(), which can itself move the slider, for instance from 0 to
            // a minimum of 100; that move must not reach the choice.
            connect(slider, &QSlider::valueChanged, this,
                    [this, tag](int position) { axisMoved(tag, position); });
            m_sliders.insert(tag, slider);
            m_values.insert(tag, value);
            m_scales.insert(tag, scale);
        }
        if (!choice->design().instances.isEmpty()) {
            m_instances = new QComboBox;
            m_instances->setObjectName(QStringLiteral("InstanceBox"));
            m_instances->setAccessibleName(tr("Named instance"));
            m_instances->setPlaceholderText(tr("Own values"));
            // Added in the design's order, so an index in the box is also the instance number that
            // applyInstance() and currentInstance() use.
            for (const NamedInstance &instance : choice->design().instances)
                m_instances->addItem(instance.name);
            connect(m_instances, &QComboBox::activated, this, &DesignPanel::instanceChosen);
            form->addRow(tr("Instance"), m_instances);
        }
        column->addWidget(group);
    }
    if (choice) {
        // Reset undoes feature choices too, so every face with something to choose has it.
        m_reset = new QPushButton(tr("Reset"));
        m_reset->setObjectName(QStringLiteral("ResetButton"));
        connect(m_reset, &QPushButton::clicked, this, &DesignPanel::resetClicked);
        auto *row = new QHBoxLayout;
        row->addWidget(m_reset);
        row->addStretch();
        column->addLayout(row);
    }
    // The check boxes' Ignored policy keeps their width out of the content's size hint, so the
    // widest one is measured separately for the panel's width below.
    int longest = 0;
    if (choice && !choice->design().features.isEmpty()) {
        auto *group = new QGroupBox(tr("Layout features"));
        auto *list = new QVBoxLayout(group);
        for (const FaceFeature &feature : choice->design().features) {
            auto *box = new QCheckBox(feature.name);
            // A long name is cut at the panel's edge rather than widen it; its tip shows it all.
            longest = std::max(longest, box->sizeHint().width());
            box->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
            box->setToolTip(feature.name);
            box->setObjectName(QStringLiteral("Feature_") + QString::fromLatin1(feature.tag));
            const QByteArray tag = feature.tag;
            connect(box, &QCheckBox::toggled, this,
                    [this, tag](bool on) { featureToggled(tag, on); });
            list->addWidget(box);
            m_features.insert(tag, box);
        }
        column->addWidget(group);
    }
    column->addStretch();
    setWidget(content);
    // As wide as the controls ask, within reason, so as not to take the sizes' room.
    const int controls =
        std::max(content->sizeHint().width(), longest + 2 * column->contentsMargins().left() + 24);
    // The scroll bar's width is included even while it is hidden, so its appearance does not
    // squeeze the controls. The cap is 46 average characters.
    setFixedWidth(std::min(controls + verticalScrollBar()->sizeHint().width(),
                           fontMetrics().averageCharWidth() * 46));
    showChoice();
}

void DesignPanel::showChoice()
{
    if (!m_choice)
        return;
    // setValue() and setChecked() signal at once. Without the flag, a value of 400.4 on a slider
    // of whole units would come back as 400 and overwrite the choice.
    m_showing = true;
    for (auto it = m_sliders.cbegin(); it != m_sliders.cend(); ++it) {
        const double value = m_choice->axisValue(it.key());
        const double scale = m_scales.value(it.key());
        it.value()->setValue(int(std::lround(value * scale)));
        // The label is set here because axisMoved() returns early while the flag is up.
        m_values.value(it.key())->setText(valueText(value, scale));
    }
    // With no matching instance the index is -1, and the box shows its placeholder text.
    if (m_instances)
        m_instances->setCurrentIndex(m_choice->currentInstance());
    for (auto it = m_features.cbegin(); it != m_features.cend(); ++it)
        it.value()->setChecked(m_choice->featureOn(it.key()));
    m_showing = false;
}

void DesignPanel::axisMoved(const QByteArray &tag, int position)
{
    if (m_showing || !m_choice)
        return;
    // The scale is a double, so the division keeps the fraction: position 137 at scale 10 gives
    // 13.7.
    const bool moved = m_choice->setAxisValue(tag, position / m_scales.value(tag));
    // Read back from the choice, so the label shows the value after clamping.
    m_values.value(tag)->setText(valueText(m_choice->axisValue(tag), m_scales.value(tag)));
    // Moving one axis can leave a named instance or arrive at one, so the box is matched again.
    if (m_instances) {
        m_showing = true;
        m_instances->setCurrentIndex(m_choice->currentInstance());
        m_showing = false;
    }
    if (moved)
        emit changed();
}

void DesignPanel::instanceChosen(int instance)
{
    if (m_showing || !m_choice || !m_choice->applyInstance(instance))
        return;
    // An instance can move several axes at once, so all controls are refreshed before listeners
    // hear of the change.
    showChoice();
    emit changed();
}

void DesignPanel::resetClicked()
{
    if (!m_choice)
        return;
    // Reset clears the feature choices as well as the axis values, hence the full refresh;
    // changed() follows even if the face was already at its start.
    m_choice->reset();
    showChoice();
    emit changed();
}

void DesignPanel::featureToggled(const QByteArray &tag, bool on)
{
    if (m_showing || !m_choice)
        return;
    // A toggle that leaves the choice as it was is not announced.
    if (m_choice->setFeatureOn(tag, on))
        emit changed();
}
