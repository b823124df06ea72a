#include "export/tprogressform.h"

#include "app/mainwindow.h"

TProgressForm::TProgressForm(TForm1 *mainWindow) : QDialog(mainWindow), m_mainWindow(mainWindow)
{
    setObjectName(QStringLiteral("ProgressForm"));
    setWindowTitle(QStringLiteral("Progress"));
}
