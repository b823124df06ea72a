#include "app/tsplashform.h"

#include "app/mainwindow.h"

TSplashForm::TSplashForm(TForm1 *mainWindow) : QDialog(mainWindow), m_mainWindow(mainWindow)
{
    setObjectName(QStringLiteral("SplashForm"));
    setWindowTitle(QStringLiteral("About"));
}
