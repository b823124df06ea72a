#pragma once

#include <QDialog>
#include <QElapsedTimer>

class QProgressBar;
class QPushButton;

// The "Please wait" window of long commands: a progress bar and a "Cancel" button, no close
// button, above other windows. Created hidden at start-up and kept for the whole run. A command
// that works off the interface thread connects its progress signals to begin(), setProgress()
// and end(), and cancelRequested() to its job's stop; the window never runs the event loop
// itself. Cancel, or Esc while the window is shown (in it or in the window it belongs to), asks
// once per run.
class TProgressForm : public QDialog
{
    Q_OBJECT
public:
    explicit TProgressForm(QWidget *parent);
    ~TProgressForm() override;

    // Moves the bar to `position`. A bar redraws itself at once when it moves, so this happens
    // at most once per frame of the screen, and always for the last position: drawing then
    // costs less than the work it shows.
    void setPosition(int position);
    QPushButton *cancelButton() const { return m_cancel; }

public slots:
    // Shows the window with the bar at 0 of 0 to `maximum` (0 when `maximum` is below 0: an
    // empty run leaves the bar at 0 of 0), and Cancel ready.
    void begin(int maximum);
    // The bar's range becomes 0 to `maximum`, and the bar moves to `position` as setPosition()
    // moves it.
    void setProgress(int position, int maximum);
    // Hides the window.
    void end() { hide(); }
    // What Cancel and Esc do: asks the running command to stop, once.
    void reject() override;

signals:
    // The user asked the running command to stop: it stops at its next file and keeps what it
    // did.
    void cancelRequested();

public:
    QProgressBar *ProgressBar1 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPushButton *m_cancel = nullptr;
    QElapsedTimer m_sinceDrawn;
    qint64 m_frameNs = 16'666'667;
};
