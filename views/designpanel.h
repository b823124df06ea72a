#pragma once

#include <QByteArray>
#include <QHash>
#include <QScrollArea>

class DesignChoice;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSlider;

// The Zoom page's controls for a face's design: a slider per design axis, a drop-down of the
// named instances and "Reset" for a variable face, and a check box per layout feature. Edits the
// DesignChoice it is given and tells of each change.
class DesignPanel : public QScrollArea
{
    Q_OBJECT
public:
    explicit DesignPanel(QWidget *parent = nullptr);

    // Builds the controls for `choice`'s face; the choice must outlive the panel's use of it.
    void setChoice(DesignChoice *choice);
    // Shows the choice's values in the controls, without telling of a change.
    void showChoice();

    QSlider *axisSlider(const QByteArray &tag) const { return m_sliders.value(tag); }
    QCheckBox *featureBox(const QByteArray &tag) const { return m_features.value(tag); }
    QComboBox *instanceBox() const { return m_instances; }
    QPushButton *resetButton() const { return m_reset; }

signals:
    // The choice changed through one of the controls.
    void changed();

private:
    void axisMoved(const QByteArray &tag, int position);
    void instanceChosen(int instance);
    void resetClicked();
    void featureToggled(const QByteArray &tag, bool on);

    DesignChoice *m_choice = nullptr;
    QHash<QByteArray, QSlider *> m_sliders;
    QHash<QByteArray, QLabel *> m_values;
    QHash<QByteArray, double> m_scales; // slider positions per unit of the axis
    QHash<QByteArray, QCheckBox *> m_features;
    QComboBox *m_instances = nullptr;
    QPushButton *m_reset = nullptr;
    bool m_showing = false; // the controls are being set, not moved by the user
};
