/*
 * Builds a row of sunken labels from a list of panel descriptions and gives access to their texts
 * by index. The constructor fills m_labels in panel order; for an index outside it value() yields
 * a null pointer, so reading returns an empty string and writing does nothing.
 */
#include "widgets/statusbar.h"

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
        // With widths 75 and 50, the first stays at 75 pixels and the second takes the remaining
        // width.
        if (last)
            label->setMinimumWidth(panels[i].width);
        else
            label->setFixedWidth(panels[i].width);
        layout->addWidget(label, last ? 1 : 0);
        m_labels << label;
    }
}

QString StatusBar::panelText(int panel) const
{
    return m_labels.value(panel) ? m_labels[panel]->text() : QString();
}

void StatusBar::setPanelText(int panel, const QString &text)
{
    if (QLabel *label = m_labels.value(panel))
        label->setText(text);
}
