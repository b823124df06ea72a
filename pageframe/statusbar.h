#pragma once

#include <QFrame>
#include <QList>

class QLabel;

// A status bar of panels, each a text with an alignment and a width; a panel grows when its
// text needs more room, and the last panel stretches.
class StatusBar : public QFrame
{
    Q_OBJECT
public:
    struct Panel
    {
        int width;
        Qt::Alignment alignment;
    };
    StatusBar(const QString &name, const QList<Panel> &panels, QWidget *parent = nullptr);

    QString panelText(int panel) const;
    void setPanelText(int panel, const QString &text);
    int panelCount() const { return int(m_labels.size()); }

private:
    QList<QLabel *> m_labels;
    QList<int> m_widths;
};
