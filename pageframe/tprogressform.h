#pragma once

#include <QDialog>
#include <QElapsedTimer>

class QProgressBar;

// The "Please wait" window of long commands: a progress bar, no close button, above other
// windows. Created hidden at start-up and kept for the whole run. A command that works off the
// interface thread connects its progress signals to begin(), setProgress() and end(); the window
// never runs the event loop itself.
class TProgressForm : public QDialog
{
    Q_OBJECT
public:
    explicit TProgressForm(QWidget *parent);

    // Moves the bar to `position`. A bar redraws itself at once when it moves, so this happens
    // at most once per frame of the screen, and always for the last position: drawing then
    // costs less than the work it shows.
    void setPosition(int position);

public slots:
    // Shows the window with the bar at 0 of 0 to `maximum` (0 when `maximum` is below 0: an
    // empty run leaves the bar at 0 of 0).
    void begin(int maximum);
    // The bar's range becomes 0 to `maximum`, and the bar moves to `position` as setPosition()
    // moves it.
    void setProgress(int position, int maximum);
    // Hides the window.
    void end() { hide(); }

public:
    QProgressBar *ProgressBar1 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QElapsedTimer m_sinceDrawn;
    qint64 m_frameNs = 16'666'667;
};
