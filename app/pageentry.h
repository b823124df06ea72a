#pragma once

#include "app/settings.h"

#include <functional>

class QAction;
class QToolBar;
class QWidget;

// What the main window knows of one of its pages. Each page's builder fills in its entry; code
// that depends on the active page looks it up here instead of asking which page it is.
struct PageEntry
{
    // The tool-bar band shown while the page is active (two pages may share one).
    QToolBar *toolBar = nullptr;
    // The page's flag in the settings and its item in the page menu; none for a page whose tab
    // is always shown.
    quint8 ::Settings::*flag = nullptr;
    QAction *menuItem = nullptr;
    // The control that takes the keyboard when the program shows the page.
    QWidget *mainControl = nullptr;
    // Runs each time the page becomes active, however that came about.
    std::function<void()> shown;
    // Runs when the user chooses the page on the tab strip.
    std::function<void()> chosen;
    // What the page does while active when the installed fonts changed.
    std::function<void()> repaint;
    // ... when the sample's style or colours changed; a page without it repaints.
    std::function<void()> restyle;
    // ... when the sample text changed.
    std::function<void()> sampleTextChanged;
};
