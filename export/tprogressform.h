#pragma once

#include <QDialog>

class QProgressBar;
class TForm1;

// Created hidden at start-up, after the main window, and kept for the whole run.
class TProgressForm : public QDialog
{
    Q_OBJECT
public:
    explicit TProgressForm(TForm1 *mainWindow);

    QProgressBar *ProgressBar1 = nullptr;

private:
    TForm1 *m_mainWindow;
};
