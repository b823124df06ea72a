#pragma once

#include <QDialog>
#include <QElapsedTimer>

class QProgressBar;

// The "Please wait" window of long commands: a progress bar, no close button, above other
// windows. Created hidden at start-up and kept for the whole run; callers show it, set the bar's
// range, move it and hide it again.
class TProgressForm : public QDialog
{
    Q_OBJECT
public:
    explicit TProgressForm(QWidget *parent);

    // Moves the bar to `position` and lets the window system show it, handling the events that
    // are not user input. A bar redraws itself at once when it moves, so this happens at most
    // once per frame of the screen, and always for the last position: drawing then costs less
    // than the work it shows. Callers must not rely on state that a timer may change.
    void setPosition(int position);

    QProgressBar *ProgressBar1 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QElapsedTimer m_sinceDrawn;
    qint64 m_frameNs = 16'666'667;
};
