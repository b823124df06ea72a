#pragma once

#include <QString>

class MessageBoxes;
class Shell;
class TrayIcon;

// What the main window needs from outside: its folder and the platform seams that tests replace.
struct FormEnvironment
{
    QString programFolder; // with a trailing slash
    MessageBoxes *messages = nullptr;
    Shell *shell = nullptr;
    TrayIcon *tray = nullptr;
};
