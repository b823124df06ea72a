#include "fontfiles/tconfform.h"

#include "app/mainwindow.h"

TConfForm::TConfForm(TForm1 *mainWindow) : QDialog(mainWindow), m_mainWindow(mainWindow)
{
    setObjectName(QStringLiteral("ConfForm"));
    setWindowTitle(QStringLiteral("Quillory"));
}
