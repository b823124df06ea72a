/*
 * Builds a fixed-size dialog around one progress bar; Qt's parent links delete the bar with the
 * dialog, and the dialog with its main window.
 */
#include "export/tprogressform.h"

#include "app/mainwindow.h"

#include <QProgressBar>

TProgressForm::TProgressForm(TForm1 *mainWindow) : QDialog(mainWindow), m_mainWindow(mainWindow)
{
    setObjectName(QStringLiteral("ProgressForm"));
    setWindowTitle(QStringLiteral("Please wait"));
    setFixedSize(429, 89);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(16, 33, 401, 22);
}
