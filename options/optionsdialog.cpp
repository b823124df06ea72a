// The main window's command that opens the options dialog.
#include "app/mainwindow.h"

#include "options/toptionsform.h"

void TForm1::OptionsDialogExecute()
{
    if (OptionsForm && !OptionsForm->isVisible())
        OptionsForm->show();
}
