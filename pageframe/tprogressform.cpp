#include "pageframe/tprogressform.h"

#include <QProgressBar>
#include <QScreen>

TProgressForm::TProgressForm(QWidget *parent)
    : QDialog(parent,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("ProgressForm"));
    setWindowTitle(tr("Please wait"));
    setModal(false);
    setFixedSize(429, 89);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(16, 33, 401, 22);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
}

void TProgressForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Centred over the main window each time, wherever that window is now.
    if (const QWidget *owner = parentWidget())
        move(owner->frameGeometry().center() - rect().center());
    if (const QScreen *shown = screen(); shown && shown->refreshRate() > 1)
        m_frameNs = qint64(1e9 / shown->refreshRate());
    m_sinceDrawn.invalidate();
}

void TProgressForm::begin(int maximum)
{
    ProgressBar1->setRange(0, qMax(0, maximum));
    ProgressBar1->setValue(0);
    show();
}

void TProgressForm::setProgress(int position, int maximum)
{
    if (ProgressBar1->maximum() != qMax(0, maximum))
        ProgressBar1->setRange(0, qMax(0, maximum));
    setPosition(position);
}

void TProgressForm::setPosition(int position)
{
    const bool last = position >= ProgressBar1->maximum();
    if (!last && m_sinceDrawn.isValid() && m_sinceDrawn.nsecsElapsed() < m_frameNs)
        return;
    ProgressBar1->setValue(position);
    m_sinceDrawn.start();
}
