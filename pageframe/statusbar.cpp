#include "pageframe/statusbar.h"

#include <QHBoxLayout>
#include <QLabel>

StatusBar::StatusBar(const QString &name, const QList<Panel> &panels, QWidget *parent)
    : QFrame(parent)
{
    setObjectName(name);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 1, 2, 1);
    layout->setSpacing(2);
    for (int i = 0; i < panels.size(); ++i) {
        auto *label = new QLabel(this);
        label->setObjectName(QStringLiteral("%1Panel%2").arg(name).arg(i));
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        label->setAlignment(panels[i].alignment | Qt::AlignVCenter);
        const bool last = i == panels.size() - 1;
        if (last)
            label->setMinimumWidth(panels[i].width);
        else
            label->setFixedWidth(panels[i].width);
        layout->addWidget(label, last ? 1 : 0);
        m_labels << label;
        m_widths << panels[i].width;
    }
}

QString StatusBar::panelText(int panel) const
{
    return m_labels.value(panel) ? m_labels[panel]->text() : QString();
}

void StatusBar::setPanelText(int panel, const QString &text)
{
    QLabel *label = m_labels.value(panel);
    if (!label)
        return;
    label->setText(text);
    // The design width is the least a panel takes; a longer text in the interface font widens
    // it, so that nothing is cut. The last panel stretches over the rest anyway.
    if (panel < m_labels.size() - 1) {
        // The label's hint counts its present minimum in: measure it free of the old width.
        label->setMinimumWidth(0);
        label->setMaximumWidth(QWIDGETSIZE_MAX);
        label->setFixedWidth(qMax(m_widths[panel], label->sizeHint().width()));
    }
}
