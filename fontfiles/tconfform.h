#pragma once

#include <QDialog>

class TForm1;

// Created hidden at start-up, after the main window, and kept for the whole run.
class TConfForm : public QDialog
{
    Q_OBJECT
public:
    explicit TConfForm(TForm1 *mainWindow);

private:
    TForm1 *m_mainWindow;
};
