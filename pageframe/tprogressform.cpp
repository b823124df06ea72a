#include "pageframe/tprogressform.h"

#include <QApplication>
#include <QKeyEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>

TProgressForm::TProgressForm(QWidget *parent)
    : QDialog(parent,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("ProgressForm"));
    setWindowTitle(tr("Please wait"));
    setModal(false);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(16, 33, 401, 22);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);

    // Under the bar, at its right end; the window grows by the button's row.
    m_cancel = new QPushButton(tr("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("ButtonCancel"));
    m_cancel->setAutoDefault(false);
    const QSize button = m_cancel->sizeHint().expandedTo(QSize(88, 0));
    m_cancel->setGeometry(417 - button.width(), 67, button.width(), button.height());
    connect(m_cancel, &QPushButton::clicked, this, &TProgressForm::reject);
    setFixedSize(429, 67 + button.height() + 14);
}

TProgressForm::~TProgressForm()
{
    qApp->removeEventFilter(this);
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
    // Esc in the main window belongs to the command too while this window shows: the window
    // need not have the focus.
    qApp->installEventFilter(this);
}

void TProgressForm::hideEvent(QHideEvent *event)
{
    qApp->removeEventFilter(this);
    QDialog::hideEvent(event);
}

bool TProgressForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier)
        return false;
    // Only the program's own windows: a dialog of its own (a message box) keeps its Esc.
    const auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || !isVisible() || QApplication::activeModalWidget())
        return false;
    const QWidget *window = widget->window();
    if (window != this && (!parentWidget() || window != parentWidget()->window()))
        return false;
    // The override is taken so that no shortcut of the page takes Esc; the press cancels.
    event->accept();
    if (event->type() == QEvent::KeyPress)
        reject();
    return true;
}

void TProgressForm::reject()
{
    // The window stays until the command ends; it has nothing to close by itself.
    if (!isVisible() || !m_cancel->isEnabled())
        return;
    m_cancel->setEnabled(false);
    emit cancelRequested();
}

void TProgressForm::begin(int maximum)
{
    ProgressBar1->setRange(0, qMax(0, maximum));
    ProgressBar1->setValue(0);
    m_cancel->setEnabled(true);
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
