// The main window's command that opens the options dialog.
#include "app/mainwindow.h"

#include "options/toptionsform.h"

void TForm1::OptionsDialogExecute()
{
    if (OptionsForm && !OptionsForm->isVisible()) {
        OptionsForm->show();
        // A tool window is not given the keyboard by the window manager on its own.
        OptionsForm->activateWindow();
    }
}
