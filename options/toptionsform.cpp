#include "options/toptionsform.h"

#include "app/mainwindow.h"

TOptionsForm::TOptionsForm(TForm1 *mainWindow) : QDialog(mainWindow), m_mainWindow(mainWindow)
{
    setObjectName(QStringLiteral("OptionsForm"));
    setWindowTitle(QStringLiteral("Options"));
}
