// The icon in the notification area.
#include "app/mainwindow.h"

void TForm1::CreateTrayIcon() {}

void TForm1::DeleteTrayIcon() {}
